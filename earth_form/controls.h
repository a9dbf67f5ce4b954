#pragma once

#include <string_view>

namespace earth {

// The display fields the calculator reads and writes, by the names of their
// controls.
enum class Field {
    Lati,
    EditDencity,
    EditSize,
    EditVelocity,
    Edit1,
    Edit2,
    Edit3,
    Edit4,
    Edit5,
    Edit7,
    Edit8,
    energy,
    megaton,
    AsteroidM,
    NowM,
    AfterMR,
    AfterMD,
    AfterCFR,
    afterCFD,
    LabelDayR,
    LabelDayD,
    LabelDifH,
    LabelDifS,
    HEarth,
    LabelP,
};
inline constexpr int kFieldCount = int(Field::LabelP) + 1;

// The fields whose text the user types and the calculator parses; each has a
// change operation.
inline constexpr Field kInputFields[] = {Field::Lati, Field::EditDencity, Field::EditSize,
                                         Field::EditVelocity};

// The two options of the impact panel; at most one is selected.
enum class Option { RadioAll, RadioNC };
inline constexpr int kOptionCount = 2;

// The control's object name, e.g. fieldName(Field::afterCFD) == u"afterCFD".
std::u16string_view fieldName(Field field);
std::u16string_view optionName(Option option);

}  // namespace earth
