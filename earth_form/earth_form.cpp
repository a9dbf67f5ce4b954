/*
 * Runs the calculator's form logic against an abstract View: TEarth writes fields and options
 * through the view and runs the operations the control table assigns to changes and selections.
 * Two tables built from EARTH_CONTROLS map each field to its change operation (null for results)
 * and each option to its click operation. TEarth remembers the last text it saw in each input
 * field and the selected option. That way a change it makes itself through assign or select,
 * followed by the view's notification through userEdited or userSelected, runs the operation only
 * once.
 */
#include "earth_form/earth_form.h"

#include "runtime/checked_math.h"
#include "runtime/number_text.h"

namespace earth {

namespace {

// The third column of each row names a TEarth member, so the table holds pointers to those member
// functions.
#define EARTH_OPERATION(name, kind, operation) &TEarth::operation,
#define EARTH_NO_OPERATION(name, kind) nullptr,
// Input and result rows expand in Field order, so indexing by a field's value finds its row;
// result rows give nullptr.
constexpr Operation kChangeOperations[] = {
    EARTH_CONTROLS(EARTH_OPERATION, EARTH_NO_OPERATION, EARTH_CONTROL_SKIP, EARTH_CONTROL_SKIP)};
constexpr Operation kClickOperations[] = {EARTH_OPTION_ROWS(EARTH_OPERATION)};
#undef EARTH_OPERATION
#undef EARTH_NO_OPERATION

}  // namespace

Operation changeOperation(Field field) {
    return kChangeOperations[std::size_t(field)];
}

Operation clickOperation(Option option) {
    return kClickOperations[std::size_t(option)];
}

// Copies the view's input texts and its checked option so that later comparisons start from what
// the view showed; if several options are checked, the last one wins.
TEarth::TEarth(View& view) : m_view(view) {
    for (int i = 0; i < kFieldCount; ++i)
        if (isInput(Field(i))) m_seenTexts[std::size_t(i)] = m_view.text(Field(i));
    for (int i = 0; i < kOptionCount; ++i)
        if (m_view.isChecked(Option(i))) m_selected = Option(i);
}

void TEarth::assign(Field field, const std::u16string& text) {
    const Operation change = changeOperation(field);
    if (!change) {
        m_view.setText(field, text);
        return;
    }
    // First: the view may tell userEdited() of the new text at once.
    m_seenTexts[std::size_t(field)] = text;
    // An unchanged text runs no operation and does not write the view.
    if (m_view.text(field) == text) return;
    m_view.setText(field, text);
    (this->*change)(nullptr);
}

void TEarth::select(Option option) {
    // Choosing the option that is already checked runs nothing; the others are unchecked first so
    // that at most one is checked when the operation runs.
    if (m_view.isChecked(option)) return;
    for (int i = 0; i < kOptionCount; ++i)
        if (Option(i) != option) setChecked(Option(i), false);
    setChecked(option, true);
    (this->*clickOperation(option))(nullptr);
}

// Returns the operation for the caller to run instead of running it; the result is nullptr for a
// result field or for a text equal to the last one seen, such as the view echoing an assign.
Operation TEarth::userEdited(Field field, const std::u16string& text) {
    const Operation change = changeOperation(field);
    if (!change) return nullptr;
    std::u16string& seen = m_seenTexts[std::size_t(field)];
    if (seen == text) return nullptr;
    seen = text;
    return change;
}

Operation TEarth::userSelected(Option option) {
    if (m_selected == option) return nullptr;
    m_selected = option;
    return clickOperation(option);
}

// Keeps m_selected in step with the view: checking sets it, and unchecking clears it only if that
// option was the selected one.
void TEarth::setChecked(Option option, bool checked) {
    m_view.setChecked(option, checked);
    if (checked)
        m_selected = option;
    else if (m_selected == option)
        m_selected.reset();
}

double TEarth::readNumber(Field field) const {
    return store(StrToFloat(m_view.text(field)));
}

void TEarth::FormCreate(Sender) {
    Pi = store(kStartPi);
    g = store(kStartGravity);

    m_view.placeWindow(150, 300, 1000, 840);
    m_view.setPanelWidth(360);

    Latitude = 0;
    // Each assign runs the field's change operation unless the view already shows that text, so
    // the impact may be computed before the later fields get their start values.
    assign(Field::Lati, Format(u"%3.2f", Latitude));
    Den = store(3.6_ext);
    assign(Field::EditDencity, Format(u"%2.4f", Den));
    Vel = 21200;
    assign(Field::EditVelocity, Format(u"%6.4f", Vel));
    Siz = 50;
    assign(Field::EditSize, Format(u"%8.4f", Siz));
    select(Option::RadioAll);

    CalcClick();
    // Both calculations run last, with all four inputs and the option set.
    AsteroidCalcClick();
}

void TEarth::EditDencityChange(Sender) {
    Den = readNumber(Field::EditDencity);
    AsteroidCalcClick();
}

void TEarth::EditSizeChange(Sender) {
    Siz = readNumber(Field::EditSize);
    AsteroidCalcClick();
}

void TEarth::EditVelocityChange(Sender) {
    Vel = readNumber(Field::EditVelocity);
    AsteroidCalcClick();
}

void TEarth::RadioAllClick(Sender) {
    // Unchecking the other option through setChecked keeps m_selected right before the impact is
    // recomputed.
    setChecked(Option::RadioNC, false);
    AsteroidCalcClick();
}

void TEarth::RadioNCClick(Sender) {
    setChecked(Option::RadioAll, false);
    AsteroidCalcClick();
}

void TEarth::Button1Click(Sender) {
    m_view.close();
}

// A click on the panel's background runs nothing.
void TEarth::InpactClick(Sender) {}

}  // namespace earth
