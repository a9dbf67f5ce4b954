// Prints the impact and latitude case tables of the tests as JSON, for the web
// page's tests, which hold the page against the same cases:
//   {"impact": [{"name", "density", "size", "velocity", "labels": {Field: text}}],
//    "latitudes": [{"name", "latitude"}], "layout": {Field: text before start-up},
//    "crossings": [{"latitude", "period", "shown"}],
//    "frames": {"colours": {"text", "force", "part"}, "fontPixels",
//               "pictures": [{"latitude", "language", "svg"}]}}
// A label a case does not check is left out. A crossing is the chart's: the
// period where the ratio is 1 for the latitude as the field reads it, with the
// start-up constants, and its text on the chart ("period" null where there is
// none). A picture is the guide's of the rotating frame, as the desktop draws
// it for the same numbers, in the colours and font size given.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "earth_form/earth_model.h"
#include "guide/frame_svg.h"
#include "guide/guide_words.h"
#include "physics/sweep.h"
#include "runtime/checked_math.h"
#include "runtime/number_text.h"
#include "runtime/qt_text.h"
#include "tests/support/impact_cases.h"
#include "tests/support/latitude_cases.h"
#include "tests/support/layout_texts.h"

int main() {
    using namespace earth;
    using namespace earth::testing;
    QJsonArray impact;
    for (const ImpactCase& c : kImpactCases) {
        QJsonObject labels;
        for (std::size_t i = 0; i < c.labels.size(); ++i)
            if (*c.labels[i])
                labels[toQString(fieldName(kImpactLabels[i]))] = QString::fromUtf16(c.labels[i]);
        impact.append(QJsonObject{{"name", c.name},
                                  {"density", QString::fromUtf16(c.density)},
                                  {"size", QString::fromUtf16(c.size)},
                                  {"velocity", QString::fromUtf16(c.velocity)},
                                  {"labels", labels}});
    }
    QJsonArray latitudes;
    for (const LatitudeCase& c : kLatitudeCases)
        latitudes.append(
            QJsonObject{{"name", c.name}, {"latitude", QString::fromUtf16(c.latitude)}});
    QJsonObject layout;
    for (int i = 0; i < kFieldCount; ++i)
        layout[toQString(fieldName(Field(i)))] = toQString(layoutText(Field(i)));
    QJsonArray crossings;
    for (const char16_t* latitude : {u"0", u"35", u"60", u"-45", u"74", u"80", u"120"}) {
        const std::optional<double> period =
            crossingPeriod(store(kStartPi), store(StrToFloat(latitude)), store(kStartGravity));
        crossings.append(QJsonObject{
            {"latitude", QString::fromUtf16(latitude)},
            {"period", period ? QJsonValue(*period) : QJsonValue()},
            {"shown", period ? toQString(Format(u"%1.4f", *period)).trimmed() : QJsonValue()}});
    }
    const FrameColours colours{u"#000000", u"#0000ff", u"#ff0000"};
    const int fontPixels = 16;
    QJsonArray pictures;
    for (const char16_t* latitude : {u"0", u"35", u"-60", u"89.99", u"120"}) {
        const FrameInputs inputs{store(kStartPi), store(kStartGravity),
                                 store(StrToFloat(latitude))};
        for (const bool japanese : {true, false}) {
            const GuideWords& words = guideWords(japanese);
            pictures.append(QJsonObject{
                {"latitude", QString::fromUtf16(latitude)},
                {"language", toQString(words.language)},
                {"svg", toQString(rotatingFrameSvg(inputs, words, colours, fontPixels))}});
        }
    }
    const QJsonObject frames{{"colours", QJsonObject{{"text", toQString(colours.text)},
                                                     {"force", toQString(colours.force)},
                                                     {"part", toQString(colours.part)}}},
                             {"fontPixels", fontPixels},
                             {"pictures", pictures}};
    const QByteArray json = QJsonDocument(QJsonObject{{"impact", impact},
                                                      {"latitudes", latitudes},
                                                      {"layout", layout},
                                                      {"crossings", crossings},
                                                      {"frames", frames}})
                                .toJson();
    return std::fwrite(json.constData(), 1, std::size_t(json.size()), stdout) ==
                   std::size_t(json.size())
               ? 0
               : 1;
}
