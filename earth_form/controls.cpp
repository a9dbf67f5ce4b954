#include "earth_form/controls.h"

#include <array>

namespace earth {

namespace {

constexpr std::array<std::u16string_view, kFieldCount> kFieldNames = {
    u"Lati",      u"EditDencity", u"EditSize",  u"EditVelocity", u"Edit1",
    u"Edit2",     u"Edit3",       u"Edit4",     u"Edit5",        u"Edit7",
    u"Edit8",     u"energy",      u"megaton",   u"AsteroidM",    u"NowM",
    u"AfterMR",   u"AfterMD",     u"AfterCFR",  u"afterCFD",     u"LabelDayR",
    u"LabelDayD", u"LabelDifH",   u"LabelDifS", u"HEarth",       u"LabelP",
};

constexpr std::array<std::u16string_view, kOptionCount> kOptionNames = {u"RadioAll", u"RadioNC"};

}  // namespace

std::u16string_view fieldName(Field field) {
    return kFieldNames[std::size_t(field)];
}

std::u16string_view optionName(Option option) {
    return kOptionNames[std::size_t(option)];
}

}  // namespace earth
