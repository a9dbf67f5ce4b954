#pragma once

#include <string>

#include "earth_form/controls.h"

namespace earth {

// What the calculator needs of its window. The real window implements it on
// Qt widgets; tests implement it on plain values.
//
// A view only stores and shows: the rules that make an assignment run a change
// operation live in TEarth, so a view never calls back into the calculator
// from these functions.
class View {
public:
    virtual ~View() = default;

    virtual std::u16string text(Field field) const = 0;
    virtual void setText(Field field, const std::u16string& text) = 0;

    // Adds one line at the end of the log.
    virtual void appendLog(const std::u16string& line) = 0;

    virtual bool isChecked(Option option) const = 0;
    virtual void setChecked(Option option, bool checked) = 0;

    virtual void setProgress(int position) = 0;
    virtual int progressMax() const = 0;

    virtual void close() = 0;

    // Outer (frame-inclusive) geometry of the window, and the impact panel's width.
    virtual void placeWindow(int top, int left, int width, int height) = 0;
    virtual void setPanelWidth(int width) = 0;
};

}  // namespace earth
