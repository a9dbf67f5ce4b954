// The guide's words and picture and the chart's numbers for the page: the
// rows the sweep stores and the period where the ratio is 1, computed as the
// desktop's chart computes them, with the texts its labels show.

#include "web/guide_page.h"

#include <string>

#include "earth_form/sweep_text.h"
#include "guide/guide_words.h"
#include "runtime/errors.h"
#include "runtime/number_text.h"

namespace earth::web {

namespace {

// A number as the chart shows it: without the blanks that align the log's columns.
std::u16string shown(std::u16string text) {
    const auto first = text.find_first_not_of(u' ');
    if (first == std::u16string::npos) return {};
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

std::u16string number(std::u16string_view pattern, double value) {
    return shown(Format(pattern, value));
}

template <class Member>
emscripten::val column(const SweepRows& rows, Member member) {
    emscripten::val values = emscripten::val::array();
    for (const SweepRow& row : rows) values.call<void>("push", row.*member);
    return values;
}

}  // namespace

emscripten::val chartValues(const SweepInputs& inputs) {
    const ChartData data = chartData(inputs);
    emscripten::val chart = emscripten::val::object();
    chart.set("latitude", number(u"%3.2f", data.inputs.Latitude));
    if (data.crossing) {
        chart.set("crossing", *data.crossing);
        chart.set("crossingText", number(u"%1.4f", *data.crossing));
    } else {
        chart.set("crossing", emscripten::val::null());
        chart.set("crossingText", emscripten::val::null());
    }
    chart.set("T", column(data.rows, &SweepRow::T));
    chart.set("v", column(data.rows, &SweepRow::v));
    chart.set("CF", column(data.rows, &SweepRow::CF));
    chart.set("Retio", column(data.rows, &SweepRow::Retio));
    // Each row as the log writes its numbers, for the row under the pointer.
    emscripten::val texts = emscripten::val::array();
    for (const SweepRow& row : data.rows) {
        const SweepLineNumbers line = sweepLineNumbers(row);
        emscripten::val text = emscripten::val::array();
        for (const std::u16string* number : {&line.period, &line.speed, &line.force, &line.ratio})
            text.call<void>("push", shown(*number));
        texts.call<void>("push", text);
    }
    chart.set("rowTexts", texts);
    const SweepLineNumbers today = sweepLineNumbers(data.rows.back());
    chart.set("todaySpeed", shown(today.speed));
    chart.set("todayRatio", shown(today.ratio));
    return chart;
}

emscripten::val guideWordsOf(const std::u16string& language) {
    emscripten::val words = emscripten::val::object();
    const GuideWords& all = guideWords(language == u"ja");
    for (const GuideWordName& word : kGuideWordNames)
        words.set(word.name, std::u16string(all.*word.member));
    return words;
}

emscripten::val rotatingFrame(const FrameInputs& inputs, const std::u16string& language,
                              const emscripten::val& colours, int fontPixels) {
    const auto colour = [&](const char* name) { return colours[name].as<std::u16string>(); };
    try {
        return emscripten::val(rotatingFrameSvg(inputs, guideWords(language == u"ja"),
                                                {colour("text"), colour("force"), colour("part")},
                                                fontPixels));
    } catch (const Exception&) {
        return emscripten::val::null();
    }
}

}  // namespace earth::web
