// The calculator for the web page: one function for each event of the event
// table, the page's own edits and the table of the window's controls, bound
// with embind.

#include <emscripten/bind.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "earth_form/earth_form.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"
#include "web/guide_page.h"
#include "web/page_view.h"

namespace earth::web {

namespace {

// The table of the window's controls for the page script: one object for each
// control, {name, kind, operation}, in the table's order.
emscripten::val controls() {
    emscripten::val rows = emscripten::val::array();
    for (const ControlRow& row : controlRows()) {
        emscripten::val control = emscripten::val::object();
        control.set("name", std::u16string(row.name));
        control.set("kind", std::u16string(kindName(row.kind)));
        control.set("operation", std::u16string(row.operation));
        rows.call<void>("push", control);
    }
    return rows;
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
    // drop, undo), which the page shows.
    void edit(const std::u16string& name, const std::u16string& text) {
        const std::optional<Field> field = fieldNamed(name);
        if (!field || !isInput(*field)) throw std::invalid_argument("not an input field");
        if (const Operation change = m_earth.userEdited(*field, text)) {
            m_view.userText(*field, text);
            dispatch(change);
        }
    }

    // The user selected an option, which the page shows.
    void choose(const std::u16string& name) {
        const std::optional<Option> option = optionNamed(name);
        if (!option) throw std::invalid_argument("not an option");
        if (const Operation click = m_earth.userSelected(*option)) {
            m_view.userChecked(*option);
            dispatch(click);
        }
    }

    // The chart for the latitude the calculator last read (web/guide_page.h).
    emscripten::val chart() const { return chartValues({m_earth.Pi, m_earth.g, m_earth.Latitude}); }

    // The guide's and the chart's words, in the language of the pages ("ja" or "en").
    emscripten::val guideWords(const std::u16string& language) const {
        return guideWordsOf(language);
    }

    // The guide's picture of the rotating frame for the same numbers.
    emscripten::val rotatingFrame(const std::u16string& language, const emscripten::val& colours,
                                  int fontPixels) const {
        return web::rotatingFrame({m_earth.Pi, m_earth.g, m_earth.Latitude}, language, colours,
                                  fontPixels);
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
    // One function for each operation of the event table, by its name.
#define EARTH_BIND(name, kind, operation) .function(#operation, &EarthPage::run<&TEarth::operation>)
    emscripten::class_<EarthPage>("EarthPage")
        .constructor<emscripten::val>()
        .function("setDecimalSeparator", &EarthPage::setDecimalSeparator)
        .function("edit", &EarthPage::edit)
        .function("choose", &EarthPage::choose)
        .function("chart", &EarthPage::chart)
        .function("guideWords", &EarthPage::guideWords)
        .function("rotatingFrame", &EarthPage::rotatingFrame)
        .function("FormCreate", &EarthPage::run<&TEarth::FormCreate>)
            EARTH_CONTROLS(EARTH_BIND, EARTH_CONTROL_SKIP, EARTH_BIND, EARTH_BIND);
#undef EARTH_BIND
    emscripten::function("controls", &controls);
    emscripten::constant("maxFieldLength", kMaxFieldLength);
}

}  // namespace earth::web
