/*
 * Builds lookup tables from the EARTH_CONTROLS list at compile time and answers name, kind and
 * index queries from them. Each table comes from one expansion of the list with a small macro: all
 * rows for controlRows, field rows for the field names and kinds, and option rows for the option
 * names. The position of each entry therefore matches its Field or Option enumerator, which the
 * index casts rely on. A static_assert checks that each row's kind belongs to the part its macro
 * names, and lookups by name are linear scans.
 */
#include "earth_form/controls.h"

#include <array>

namespace earth {

namespace {

// #name makes the identifier a literal and the u"" prefix makes it UTF-16; a result row has no
// operation, so #__VA_ARGS__ gives an empty name.
#define EARTH_ROW(name, kind, ...) ControlRow{u"" #name, ControlKind::kind, u"" #__VA_ARGS__},
constexpr std::array<ControlRow, kControlCount> kRows = {
    EARTH_CONTROLS(EARTH_ROW, EARTH_ROW, EARTH_ROW, EARTH_ROW)};
#undef EARTH_ROW

#define EARTH_NAME(name, ...) u"" #name,
// Only field rows are expanded, so entry i is the name of Field(i); e.g. entry 0 is u"Lati".
constexpr std::array<std::u16string_view, kFieldCount> kFieldNames = {EARTH_FIELD_ROWS(EARTH_NAME)};
constexpr std::array<std::u16string_view, kOptionCount> kOptionNames = {
    EARTH_OPTION_ROWS(EARTH_NAME)};
#undef EARTH_NAME

#define EARTH_KIND(name, kind, ...) ControlKind::kind,
constexpr std::array<ControlKind, kFieldCount> kFieldKinds = {EARTH_FIELD_ROWS(EARTH_KIND)};
#undef EARTH_KIND

// Each part of the table holds the kinds that do that part.
constexpr bool isInputKind(ControlKind kind) {
    return kind == ControlKind::InputField || kind == ControlKind::DigitsOnlyField;
}
constexpr bool isResultKind(ControlKind kind) {
    return kind == ControlKind::ResultField || kind == ControlKind::Label;
}
constexpr bool isOptionKind(ControlKind kind) {
    return kind == ControlKind::Option;
}
constexpr bool isClickKind(ControlKind kind) {
    return kind == ControlKind::Button || kind == ControlKind::Panel;
}

// One entry per control pairs the test for the part it is listed in with the kind it declares.
struct KindInPart {
    bool (*fits)(ControlKind);
    ControlKind kind;
};
#define EARTH_INPUT(name, kind, ...) KindInPart{isInputKind, ControlKind::kind},
#define EARTH_RESULT(name, kind, ...) KindInPart{isResultKind, ControlKind::kind},
#define EARTH_OPTION(name, kind, ...) KindInPart{isOptionKind, ControlKind::kind},
#define EARTH_CLICK(name, kind, ...) KindInPart{isClickKind, ControlKind::kind},
constexpr KindInPart kKindsInParts[] = {
    EARTH_CONTROLS(EARTH_INPUT, EARTH_RESULT, EARTH_OPTION, EARTH_CLICK)};
#undef EARTH_INPUT
#undef EARTH_RESULT
#undef EARTH_OPTION
#undef EARTH_CLICK

// Calling through a function pointer is allowed in constant evaluation, so the whole loop runs
// inside the static_assert.
constexpr bool eachKindFitsItsPart() {
    for (const KindInPart& row : kKindsInParts)
        if (!row.fits(row.kind)) return false;
    return true;
}
static_assert(eachKindFitsItsPart(), "a control in a part of the table that its kind does not do");

// Returns the first index whose name matches, cast to the enum, which inverts fieldName and
// optionName; e.g. named<Field>(kFieldNames, u"Lati") is Field::Lati, and an unknown name gives
// nullopt.
template <class Control, std::size_t Count>
std::optional<Control> named(const std::array<std::u16string_view, Count>& names,
                             std::u16string_view name) {
    for (std::size_t i = 0; i < Count; ++i)
        if (names[i] == name) return Control(i);
    return std::nullopt;
}

}  // namespace

const std::array<ControlRow, kControlCount>& controlRows() {
    return kRows;
}

std::u16string_view kindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::InputField:
            return u"InputField";
        case ControlKind::DigitsOnlyField:
            return u"DigitsOnlyField";
        case ControlKind::ResultField:
            return u"ResultField";
        case ControlKind::Label:
            return u"Label";
        case ControlKind::Option:
            return u"Option";
        case ControlKind::Button:
            return u"Button";
        case ControlKind::Panel:
            return u"Panel";
    }
    // This is reached only by a value outside the enumerators, which a cast can produce; it yields
    // an empty view.
    return {};
}

std::u16string_view fieldName(Field field) {
    // Precondition: field is one of the enumerators, because the index is not checked.
    return kFieldNames[std::size_t(field)];
}

std::u16string_view optionName(Option option) {
    return kOptionNames[std::size_t(option)];
}

ControlKind kindOf(Field field) {
    return kFieldKinds[std::size_t(field)];
}

bool isInput(Field field) {
    return isInputKind(kindOf(field));
}

bool isDigitsOnly(Field field) {
    return kindOf(field) == ControlKind::DigitsOnlyField;
}

std::optional<Field> fieldNamed(std::u16string_view name) {
    return named<Field>(kFieldNames, name);
}

std::optional<Option> optionNamed(std::u16string_view name) {
    return named<Option>(kOptionNames, name);
}

}  // namespace earth
