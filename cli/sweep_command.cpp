// earthspin sweep: the centrifugal force sweep at one latitude.

#include "cli/calculator.h"
#include "cli/command_parser.h"
#include "cli/result_records.h"
#include "cli/values.h"

namespace earth::cli {

namespace {

// Writes {"latitude_deg", "gravity_N", "rows": [...]}, with each row an inline object on its own
// line, indented four blanks.
void appendSweepJson(std::string& out, double Latitude, double g, const SweepRows& rows) {
    const Value head[] = {Value::of("latitude_deg", Latitude), Value::of("gravity_N", g)};
    out += "{\n";
    appendJsonMembers(out, head, 2);
    // The head members end without a comma or a line end, so the rows member supplies both.
    out += ",\n  \"rows\": [\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out += "    ";
        appendJsonInline(out, sweepRecord(rows[i]));
        // A comma follows every row except the last, which keeps the array valid JSON.
        out += i + 1 < rows.size() ? ",\n" : "\n";
    }
    out += "  ]\n}\n";
}

}  // namespace

int runSweep(const Command& command, const QStringList& arguments, Streams& io) {
    CommandParser parser(command);
    // The default "0" is parsed like a typed value, so the default latitude also goes through
    // storedNumber.
    const QCommandLineOption latitude(
        QStringLiteral("latitude"),
        translated(QT_TRANSLATE_NOOP("earthspin",
                                     "The latitude in degrees, read as the window reads "
                                     "緯度 (default 0).")),
        QStringLiteral("DEG"), QStringLiteral("0"));
    parser.add(latitude);
    if (const auto done = parser.parse(arguments, io)) return *done;

    // The latitude as LatiChange reads Lati.
    const Constants c = constants();
    // storedNumber throws for text that is not a number or is beyond a double; this function does
    // not catch it.
    const double Latitude = storedNumber(parser.value(latitude));
    const SweepRows rows = sweepRows(c.Pi, Latitude, c.g);
    std::string& out = io.out.buffer();
    switch (parser.format()) {
        case Format::Text:
            appendLines(out, sweepTexts(rows, c.g));
            break;
        case Format::Csv:
            // The header takes only the names from the first row's record; rows.front() needs at
            // least one row, which the sweep's 240 rows give.
            appendCsvHeader(out, sweepRecord(rows.front()));
            for (const SweepRow& row : rows) appendCsvRow(out, sweepRecord(row));
            break;
        case Format::Json:
            appendSweepJson(out, Latitude, c.g, rows);
            break;
    }
    return kSuccess;
}

}  // namespace earth::cli
