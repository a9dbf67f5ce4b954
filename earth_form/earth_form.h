#pragma once

#include <array>
#include <optional>
#include <string>

#include "earth_form/controls.h"
#include "earth_form/earth_model.h"
#include "earth_form/view.h"

namespace earth {

// The calculator: the model state and the operations of the event table,
// named after the control and event that run them. Each operation takes the
// sender, which it ignores. Operations check nothing themselves: failures are
// exceptions of the run-time layer and travel up to whoever dispatched the event.
//
// TEarth knows its window only through View. It applies the two rules that make
// one operation run another itself, so that they hold for every view:
// - the change rule: assign() of a text that differs from an input field's text
//   runs that field's change operation before it returns; the same text runs
//   nothing;
// - the option rule: select() of the option already selected runs nothing.
// The user's half of both rules is here too: a window tells userEdited() and
// userSelected() what the user did, and dispatches the operation they return
// as it dispatches every event, so that a failure reaches its error box.
class TEarth : public EarthModel {
public:
    // The control that ran an operation, as the window passes it; never read.
    using Sender = const void*;
    using Operation = void (TEarth::*)(Sender);

    // The view holds the layout's texts and options: they are the first the
    // calculator has seen.
    explicit TEarth(View& view);

    // Start-up: constants, placement, default inputs, a sweep and an impact.
    void FormCreate(Sender sender = nullptr);

    // Centrifugal force sweep.
    void CalcClick(Sender sender = nullptr);
    void LatiChange(Sender sender = nullptr);

    // Layered Earth model.
    void MomClick(Sender sender = nullptr);
    void MasClick(Sender sender = nullptr);

    // Impact on rotation.
    void AsteroidCalcClick(Sender sender = nullptr);
    void EditDencityChange(Sender sender = nullptr);
    void EditSizeChange(Sender sender = nullptr);
    void EditVelocityChange(Sender sender = nullptr);
    void RadioAllClick(Sender sender = nullptr);
    void RadioNCClick(Sender sender = nullptr);

    void Button1Click(Sender sender = nullptr);
    void InpactClick(Sender sender = nullptr);

    // Assigns a field's text, applying the change rule.
    void assign(Field field, const std::u16string& text);
    // Selects an option, applying the option rule.
    void select(Option option);

    // The user has changed an input field's text to `text`, which the view
    // shows already (typing, a paste, a drop, undo, the input method, an
    // accessibility tool). Returns the field's change operation, or nullptr
    // when the text is the one the calculator last assigned or saw: the
    // calculator's own assignment reaching the window, or an edit that
    // changes nothing.
    [[nodiscard]] Operation userEdited(Field field, const std::u16string& text);
    // The user has selected an option, which the view shows selected and the
    // other cleared. Returns its click operation, or nullptr when it was the
    // option already selected.
    [[nodiscard]] Operation userSelected(Option option);

    View& view() const { return m_view; }

private:
    // The number in an input field, stored into a double.
    double readNumber(Field field) const;
    // Moves the progress bar and the percentage label to a ring of the model.
    void showRingProgress(int ringsReached);

    // Sets an option's state in the view and keeps which one is selected:
    // operations set options here, never on the view, so that userSelected()
    // knows the option already selected.
    void setChecked(Option option, bool checked);

    View& m_view;
    // The text of each input field that the calculator last assigned or saw.
    std::array<std::u16string, kFieldCount> m_seenTexts;
    // The option last selected, unless it has been cleared since.
    std::optional<Option> m_selected;
};

using Operation = TEarth::Operation;

// The change operation of an input field (TEarth::LatiChange for Field::Lati),
// or nullptr for a field without one.
Operation changeOperation(Field field);
// The click operation of an option.
Operation clickOperation(Option option);

}  // namespace earth
