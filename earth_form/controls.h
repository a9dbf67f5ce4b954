#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace earth {

// What a control of the window is to the calculator.
enum class ControlKind {
    InputField,       // a field the user types in; its change runs an operation
    DigitsOnlyField,  // an input field that takes typed digits only (pastes whole)
    ResultField,      // a field the calculator writes (the user may edit it)
    Label,            // a label the calculator writes
    Option,           // an option of the impact panel; at most one is selected
    Button,
    Panel,  // the impact panel, whose own background takes clicks
};

// The window's controls and their events, by the names of the Designer form's
// members and of the TEarth operations their events run. This is the one list:
// the Field and Option enums, the names, the operations, the window's binding
// and the page's all expand from it. A row's macro says its part:
//   INPUT(name, kind, operation)   an input field; a change of its text runs operation
//   RESULT(name, kind)             a result field or label
//   OPTION(name, kind, operation)  an option; selecting it runs operation
//   CLICK(name, kind, operation)   a button or the panel; a click runs operation
// Expand it with a macro for each part, EARTH_CONTROL_SKIP for a part left out.
// Fields and options keep their order here as the enums' order.
#define EARTH_CONTROLS(INPUT, RESULT, OPTION, CLICK)         \
    INPUT(Lati, InputField, LatiChange)                      \
    INPUT(EditDencity, DigitsOnlyField, EditDencityChange)   \
    INPUT(EditSize, DigitsOnlyField, EditSizeChange)         \
    INPUT(EditVelocity, DigitsOnlyField, EditVelocityChange) \
    RESULT(Edit1, ResultField)                               \
    RESULT(Edit2, ResultField)                               \
    RESULT(Edit3, ResultField)                               \
    RESULT(Edit4, ResultField)                               \
    RESULT(Edit5, ResultField)                               \
    RESULT(Edit7, ResultField)                               \
    RESULT(Edit8, ResultField)                               \
    RESULT(energy, Label)                                    \
    RESULT(megaton, Label)                                   \
    RESULT(AsteroidM, Label)                                 \
    RESULT(NowM, Label)                                      \
    RESULT(AfterMR, Label)                                   \
    RESULT(AfterMD, Label)                                   \
    RESULT(AfterCFR, Label)                                  \
    RESULT(afterCFD, Label)                                  \
    RESULT(LabelDayR, Label)                                 \
    RESULT(LabelDayD, Label)                                 \
    RESULT(LabelDifH, Label)                                 \
    RESULT(LabelDifS, Label)                                 \
    RESULT(HEarth, Label)                                    \
    RESULT(LabelP, Label)                                    \
    OPTION(RadioAll, Option, RadioAllClick)                  \
    OPTION(RadioNC, Option, RadioNCClick)                    \
    CLICK(Calc, Button, CalcClick)                           \
    CLICK(Mom, Button, MomClick)                             \
    CLICK(Mas, Button, MasClick)                             \
    CLICK(AsteroidCalc, Button, AsteroidCalcClick)           \
    CLICK(Button1, Button, Button1Click)                     \
    CLICK(Inpact, Panel, InpactClick)

#define EARTH_CONTROL_SKIP(...)

// The rows of the fields (input and result), and those of the options.
#define EARTH_FIELD_ROWS(ROW) EARTH_CONTROLS(ROW, ROW, EARTH_CONTROL_SKIP, EARTH_CONTROL_SKIP)
#define EARTH_OPTION_ROWS(ROW) \
    EARTH_CONTROLS(EARTH_CONTROL_SKIP, EARTH_CONTROL_SKIP, ROW, EARTH_CONTROL_SKIP)

#define EARTH_CONTROL_ENUMERATOR(name, ...) name,
#define EARTH_CONTROL_COUNT(...) +1

// The display fields the calculator reads and writes.
enum class Field { EARTH_FIELD_ROWS(EARTH_CONTROL_ENUMERATOR) };
inline constexpr int kFieldCount = 0 EARTH_FIELD_ROWS(EARTH_CONTROL_COUNT);

// The options of the impact panel; at most one is selected.
enum class Option { EARTH_OPTION_ROWS(EARTH_CONTROL_ENUMERATOR) };
inline constexpr int kOptionCount = 0 EARTH_OPTION_ROWS(EARTH_CONTROL_COUNT);

inline constexpr int kControlCount = 0 EARTH_CONTROLS(EARTH_CONTROL_COUNT, EARTH_CONTROL_COUNT,
                                                      EARTH_CONTROL_COUNT, EARTH_CONTROL_COUNT);

#undef EARTH_CONTROL_ENUMERATOR
#undef EARTH_CONTROL_COUNT

// The longest text a field takes from the user, the desktop's default field
// length: an edit that would make it longer is refused whole.
inline constexpr int kMaxFieldLength = 32767;

// One row of the table: the control's name, its kind and the name of the
// operation its event runs (empty for a result).
struct ControlRow {
    std::u16string_view name;
    ControlKind kind;
    std::u16string_view operation;
};

// Every row, in the table's order.
const std::array<ControlRow, kControlCount>& controlRows();

// The kind's own name, e.g. u"DigitsOnlyField".
std::u16string_view kindName(ControlKind kind);

// The control's object name, e.g. fieldName(Field::afterCFD) == u"afterCFD".
std::u16string_view fieldName(Field field);
std::u16string_view optionName(Option option);

ControlKind kindOf(Field field);
// A field the user types in, whose change runs an operation.
bool isInput(Field field);
bool isDigitsOnly(Field field);

// The field or option of a control name, if it is one.
std::optional<Field> fieldNamed(std::u16string_view name);
std::optional<Option> optionNamed(std::u16string_view name);

}  // namespace earth
