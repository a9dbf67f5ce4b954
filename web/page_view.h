#pragma once

#include <emscripten/val.h>

#include <array>
#include <string>

#include "earth_form/view.h"

namespace earth::web {

// The calculator's view on the web page. It keeps the texts, the options and
// the progress itself, so that an operation's reads never leave WebAssembly,
// and hands what an operation changed to the page in one go at its end
// (flush()): the page cannot paint before the operation returns anyway.
//
// The page object (JavaScript) has: text(name), isChecked(name), progress()
// and progressMax(), read once here, so the page's markup is where the texts
// start; setText(name, text), appendLog(lines), setChecked(name, on),
// setProgress(position), close(), placeWindow(top, left, width, height),
// setPanelWidth(width) and showError(message).
class PageView final : public View {
public:
    explicit PageView(emscripten::val page);

    std::u16string text(Field field) const override { return m_texts[std::size_t(field)]; }
    void setText(Field field, const std::u16string& text) override;
    void appendLog(const std::u16string& line) override;
    bool isChecked(Option option) const override { return m_checked[std::size_t(option)]; }
    void setChecked(Option option, bool checked) override;
    void setProgress(int position) override;
    int progressMax() const override { return m_progressMax; }
    void close() override;
    void placeWindow(int top, int left, int width, int height) override;
    void setPanelWidth(int width) override;

    // The user's own change of a field or of the options, which the page has
    // already shown: only remembered here.
    void userText(Field field, const std::u16string& text) { m_texts[std::size_t(field)] = text; }
    void userChecked(Option option);

    // Hands the changes since the last flush to the page.
    void flush();
    void showError(const std::u16string& message);

private:
    emscripten::val m_page;
    std::array<std::u16string, kFieldCount> m_texts;
    std::array<bool, kFieldCount> m_changed{};
    std::array<bool, kOptionCount> m_checked{};
    std::array<bool, kOptionCount> m_checkedShown{};
    std::u16string m_pendingLog;  // "\n" + line for each line not yet on the page
    int m_progressMax = 0;
    int m_progress = 0;
    int m_progressShown = 0;
};

}  // namespace earth::web
