#pragma once

class QMainWindow;

namespace earth {

// Puts the window's form, its central widget, into a scroll area. The form's
// controls keep their designed places; where the window is smaller than the
// form (a screen of 1366 x 768, a large scale factor, the user's own resize)
// scroll bars appear, so every control stays reachable, and Tab scrolls the
// focused control into view. A window larger than the form shows the form's
// colour to its edges. Call once the form's controls are in place: the form is
// never made smaller than they need.
void makeFormScrollable(QMainWindow* window);

}  // namespace earth
