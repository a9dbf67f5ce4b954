#include "web/page_view.h"

namespace earth::web {

namespace {

emscripten::val nameOf(Field field) {
    return emscripten::val(std::u16string(fieldName(field)));
}

emscripten::val nameOf(Option option) {
    return emscripten::val(std::u16string(optionName(option)));
}

}  // namespace

PageView::PageView(emscripten::val page) : m_page(std::move(page)) {
    for (int i = 0; i < kFieldCount; ++i)
        m_texts[std::size_t(i)] = m_page.call<std::u16string>("text", nameOf(Field(i)));
    for (int i = 0; i < kOptionCount; ++i)
        m_checked[std::size_t(i)] = m_checkedShown[std::size_t(i)] =
            m_page.call<bool>("isChecked", nameOf(Option(i)));
    m_progressMax = m_page.call<int>("progressMax");
    m_progress = m_progressShown = m_page.call<int>("progress");
}

void PageView::setText(Field field, const std::u16string& text) {
    m_texts[std::size_t(field)] = text;
    m_changed[std::size_t(field)] = true;
}

void PageView::appendLog(const std::u16string& line) {
    // Always a new line: the log starts with one empty line that stays first.
    m_pendingLog += u'\n';
    m_pendingLog += line;
}

void PageView::setChecked(Option option, bool checked) {
    m_checked[std::size_t(option)] = checked;
}

void PageView::userChecked(Option option) {
    // Both options lie on the panel: choosing one clears the other.
    for (int i = 0; i < kOptionCount; ++i)
        m_checked[std::size_t(i)] = m_checkedShown[std::size_t(i)] = Option(i) == option;
}

void PageView::setProgress(int position) {
    // As a progress bar does: a position beyond its ends leaves it where it is.
    if (position >= 0 && position <= m_progressMax) m_progress = position;
}

void PageView::close() {
    flush();
    m_page.call<void>("close");
}

void PageView::placeWindow(int top, int left, int width, int height) {
    m_page.call<void>("placeWindow", top, left, width, height);
}

void PageView::setPanelWidth(int width) {
    m_page.call<void>("setPanelWidth", width);
}

void PageView::flush() {
    // The log first: the page measures where its log is scrolled to before
    // anything else of the operation's is laid out.
    if (!m_pendingLog.empty()) {
        m_page.call<void>("appendLog", m_pendingLog);
        m_pendingLog.clear();
    }
    for (int i = 0; i < kFieldCount; ++i) {
        if (!m_changed[std::size_t(i)]) continue;
        m_changed[std::size_t(i)] = false;
        m_page.call<void>("setText", nameOf(Field(i)), m_texts[std::size_t(i)]);
    }
    for (int i = 0; i < kOptionCount; ++i) {
        if (m_checked[std::size_t(i)] == m_checkedShown[std::size_t(i)]) continue;
        m_checkedShown[std::size_t(i)] = m_checked[std::size_t(i)];
        m_page.call<void>("setChecked", nameOf(Option(i)), m_checked[std::size_t(i)]);
    }
    if (m_progress != m_progressShown) {
        m_progressShown = m_progress;
        m_page.call<void>("setProgress", m_progress);
    }
}

void PageView::showError(const std::u16string& message) {
    m_page.call<void>("showError", message);
}

}  // namespace earth::web
