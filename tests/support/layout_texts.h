#pragma once

#include <array>
#include <string_view>

#include "earth_form/controls.h"

namespace earth::testing {

// The text each field holds in the window's layout, before start-up: what the
// headless view starts with. test_window checks it against the Designer file.
inline std::u16string_view layoutText(Field field) {
    static constexpr std::array<std::u16string_view, kFieldCount> kTexts = {
        u"0",        u"3.5",       u"15",    u"20",      u"Edit1",   u"Edit2",
        u"Edit3",    u"Edit4",     u"Edit5", u"Edit7",   u"Edit8",   u"energy",
        u"megaton",  u"AsteroidM", u"NowM",  u"AfterMR", u"AfterMD", u"AfterCFR",
        u"AfterCFD", u"DayR",      u"DayD",  u"DifH",    u"DifS",    u"平均密度からの質量",
        u"LabelP",
    };
    return kTexts[std::size_t(field)];
}

}  // namespace earth::testing
