#include "earth_form/controls.h"

#include <array>

namespace earth {

namespace {

struct FieldInfo {
    QStringView name;
    QStringView layoutText;
};

constexpr std::array<FieldInfo, kFieldCount> kFields = {{
    {u"Lati", u"0"},
    {u"EditDencity", u"3.5"},
    {u"EditSize", u"15"},
    {u"EditVelocity", u"20"},
    {u"Edit1", u"Edit1"},
    {u"Edit2", u"Edit2"},
    {u"Edit3", u"Edit3"},
    {u"Edit4", u"Edit4"},
    {u"Edit5", u"Edit5"},
    {u"Edit7", u"Edit7"},
    {u"Edit8", u"Edit8"},
    {u"energy", u"energy"},
    {u"megaton", u"megaton"},
    {u"AsteroidM", u"AsteroidM"},
    {u"NowM", u"NowM"},
    {u"AfterMR", u"AfterMR"},
    {u"AfterMD", u"AfterMD"},
    {u"AfterCFR", u"AfterCFR"},
    {u"afterCFD", u"AfterCFD"},
    {u"LabelDayR", u"DayR"},
    {u"LabelDayD", u"DayD"},
    {u"LabelDifH", u"DifH"},
    {u"LabelDifS", u"DifS"},
    {u"HEarth", u"平均密度からの質量"},
    {u"LabelP", u"LabelP"},
}};

constexpr std::array<QStringView, kOptionCount> kOptionNames = {u"RadioAll", u"RadioNC"};

}  // namespace

QStringView fieldName(Field field) {
    return kFields[std::size_t(field)].name;
}

QStringView layoutText(Field field) {
    return kFields[std::size_t(field)].layoutText;
}

QStringView optionName(Option option) {
    return kOptionNames[std::size_t(option)];
}

}  // namespace earth
