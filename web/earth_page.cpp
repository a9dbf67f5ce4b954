// The calculator for the web page: one function for each event of the event
// table, and the page's own edits, bound with embind.

#include <emscripten/bind.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "earth_form/earth_form.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "web/page_view.h"

namespace earth::web {

namespace {

// The field or option of a control name, by the calculator's own names.
template <class Control, int Count>
std::optional<Control> named(std::u16string_view name, std::u16string_view (*nameOf)(Control)) {
    for (int i = 0; i < Count; ++i)
        if (nameOf(Control(i)) == name) return Control(i);
    return std::nullopt;
}

}  // namespace

class EarthPage {
public:
    explicit EarthPage(emscripten::val page) : m_view(std::move(page)), m_earth(m_view) {}

    // The decimal separator of the browser's language, before start-up.
    void setDecimalSeparator(const std::u16string& separator) {
        if (separator.size() != 1) throw std::invalid_argument("a separator is one character");
        FormatSettings.DecimalSeparator = separator.front();
    }

    // Runs one operation as the window's event dispatch does: a failure stops
    // it, what it wrote before stays, and the error box shows the message.
    void dispatch(Operation operation) {
        try {
            (m_earth.*operation)(nullptr);
            m_view.flush();
        } catch (const Exception& failure) {
            m_view.flush();
            m_view.showError(errorBoxMessage(failure.message()));
        }
    }

    // The user changed an input field's text (typing, deleting, a paste, a
    // drop, undo): its change operation runs unless the text is the one the
    // calculator last saw.
    void edit(const std::u16string& name, const std::u16string& text) {
        const std::optional<Field> field = named<Field, kFieldCount>(name, fieldName);
        if (!field || !changeOperation(*field)) throw std::invalid_argument("not an input field");
        if (m_view.text(*field) == text) return;
        m_view.userText(*field, text);
        dispatch(changeOperation(*field));
    }

    // The user selected an option; selecting the one already selected runs
    // nothing.
    void choose(const std::u16string& name) {
        const std::optional<Option> option = named<Option, kOptionCount>(name, optionName);
        if (!option) throw std::invalid_argument("not an option");
        if (m_view.isChecked(*option)) return;
        m_view.userChecked(*option);
        dispatch(*option == Option::RadioAll ? &TEarth::RadioAllClick : &TEarth::RadioNCClick);
    }

    template <Operation operation>
    void run() {
        dispatch(operation);
    }

private:
    PageView m_view;
    TEarth m_earth;
};

EMSCRIPTEN_BINDINGS(earth_page) {
    emscripten::class_<EarthPage>("EarthPage")
        .constructor<emscripten::val>()
        .function("setDecimalSeparator", &EarthPage::setDecimalSeparator)
        .function("edit", &EarthPage::edit)
        .function("choose", &EarthPage::choose)
        .function("FormCreate", &EarthPage::run<&TEarth::FormCreate>)
        .function("CalcClick", &EarthPage::run<&TEarth::CalcClick>)
        .function("LatiChange", &EarthPage::run<&TEarth::LatiChange>)
        .function("MomClick", &EarthPage::run<&TEarth::MomClick>)
        .function("MasClick", &EarthPage::run<&TEarth::MasClick>)
        .function("AsteroidCalcClick", &EarthPage::run<&TEarth::AsteroidCalcClick>)
        .function("EditDencityChange", &EarthPage::run<&TEarth::EditDencityChange>)
        .function("EditSizeChange", &EarthPage::run<&TEarth::EditSizeChange>)
        .function("EditVelocityChange", &EarthPage::run<&TEarth::EditVelocityChange>)
        .function("RadioAllClick", &EarthPage::run<&TEarth::RadioAllClick>)
        .function("RadioNCClick", &EarthPage::run<&TEarth::RadioNCClick>)
        .function("Button1Click", &EarthPage::run<&TEarth::Button1Click>)
        .function("InpactClick", &EarthPage::run<&TEarth::InpactClick>);
}

}  // namespace earth::web
