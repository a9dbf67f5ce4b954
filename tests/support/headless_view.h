#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "earth_form/view.h"
#include "runtime/qt_text.h"
#include "tests/support/layout_texts.h"

namespace earth::testing {

// A view on plain values, laid out as the window is before start-up.
class HeadlessView : public View {
public:
    HeadlessView() {
        for (int i = 0; i < kFieldCount; ++i) texts[i] = toQString(layoutText(Field(i)));
    }

    std::u16string text(Field field) const override { return toU16String(texts[int(field)]); }
    void setText(Field field, const std::u16string& text) override {
        texts[int(field)] = toQString(text);
        ++writes;
    }
    // Tests write their fields as Qt text.
    void setText(Field field, const QString& text) { setText(field, toU16String(text)); }
    void appendLog(const std::u16string& line) override { log.append(toQString(line)); }
    bool isChecked(Option option) const override { return checked[int(option)]; }
    void setChecked(Option option, bool on) override { checked[int(option)] = on; }
    void setProgress(int position) override {
        if (position >= 0 && position <= progressMax())  // a bar stops at its maximum
            progress = position;
    }
    int progressMax() const override { return 640; }
    void close() override { closed = true; }
    void placeWindow(int t, int l, int w, int h) override {
        top = t, left = l, width = w, height = h;
    }
    void setPanelWidth(int width) override { panelWidth = width; }

    std::array<QString, kFieldCount> texts;
    QStringList log{QString()};  // the log starts with one empty line
    std::array<bool, kOptionCount> checked{true, false};
    int progress = 0;
    int writes = 0;
    bool closed = false;
    int top = 0, left = 0, width = 0, height = 0, panelWidth = 390;
};

}  // namespace earth::testing
