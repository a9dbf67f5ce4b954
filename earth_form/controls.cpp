#include "earth_form/controls.h"

#include <array>

namespace earth {

namespace {

constexpr std::array<QStringView, kFieldCount> kFieldNames = {
    u"Lati",      u"EditDencity", u"EditSize",  u"EditVelocity", u"Edit1",
    u"Edit2",     u"Edit3",       u"Edit4",     u"Edit5",        u"Edit7",
    u"Edit8",     u"energy",      u"megaton",   u"AsteroidM",    u"NowM",
    u"AfterMR",   u"AfterMD",     u"AfterCFR",  u"afterCFD",     u"LabelDayR",
    u"LabelDayD", u"LabelDifH",   u"LabelDifS", u"HEarth",       u"LabelP",
};

constexpr std::array<QStringView, kOptionCount> kOptionNames = {u"RadioAll", u"RadioNC"};

}  // namespace

QStringView fieldName(Field field) {
    return kFieldNames[std::size_t(field)];
}

QStringView optionName(Option option) {
    return kOptionNames[std::size_t(option)];
}

}  // namespace earth
