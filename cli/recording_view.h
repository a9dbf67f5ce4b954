#pragma once

#include <array>
#include <string>

#include "earth_form/view.h"

namespace earth::cli {

// A view that keeps the texts the calculator writes instead of showing them:
// the commands run the calculator's operations on it and print what it kept.
// Fields start empty and RadioAll selected; the log and the window's
// placement go nowhere.
class RecordingView final : public View {
public:
    std::u16string text(Field field) const override { return m_texts[std::size_t(field)]; }
    void setText(Field field, const std::u16string& text) override {
        m_texts[std::size_t(field)] = text;
    }
    void appendLog(const std::u16string&) override {}
    bool isChecked(Option option) const override { return m_checked[std::size_t(option)]; }
    void setChecked(Option option, bool checked) override {
        m_checked[std::size_t(option)] = checked;
    }
    // The bar's position is shown nowhere: LabelP carries the percentage.
    void setProgress(int) override {}
    int progressMax() const override;
    void close() override {}
    void placeWindow(int, int, int, int) override {}
    void setPanelWidth(int) override {}

private:
    std::array<std::u16string, kFieldCount> m_texts;
    std::array<bool, kOptionCount> m_checked{true, false};
};

}  // namespace earth::cli
