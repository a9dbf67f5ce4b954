// earthspin impact: one impact as the panel shows it or as a record, or one
// record for each row of standard input.

#include "cli/batch.h"
#include "cli/calculator.h"
#include "cli/command_parser.h"
#include "cli/result_records.h"
#include "cli/values.h"

namespace earth::cli {

namespace {

// The three numbers of one impact, as typed into the panel's fields.
struct ImpactInput {
    // The texts are kept as typed. Only the calculator (text output) or impactValues (records)
    // parses them.
    QString density, size, velocity;
};

// caption<TAB>text for each label of the panel, top to bottom.
void appendImpactText(std::string& out, const ImpactInput& input, bool liquidCore) {
    // A fresh Calculator is used per call, so no state from an earlier impact carries over. The
    // texts come in kImpactPanel order, so index i pairs each text with its caption.
    const auto texts = Calculator().impact(input.density, input.size, input.velocity, liquidCore);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        out += utf8(kImpactPanel[i].caption.toString());
        out += '\t';
        out += utf8(texts[i]);
        out += '\n';
    }
}

// The values the calculator stores, as CSV or JSON.
void appendImpactRecord(std::string& out, Format format, const ImpactInput& input,
                        bool liquidCore) {
    // Records skip the Calculator and its view. The stored values come from impactValues with
    // start-up's Pi and the angular momentum for the chosen core.
    const ImpactValues values = impactValues(constants().Pi, input.density, input.size,
                                             input.velocity, impactMomento(liquidCore));
    appendRecord(out, format, impactRecord(values, liquidCore));
}

// One CSV row for each row of standard input.
int runImpactRows(Streams& io, bool liquidCore) {
    LineInput rows(io.in, &io.out);
    // Every row shares one Pi and one angular momentum, computed once before any row is read.
    const ImpactBatch batch{constants().Pi, impactMomento(liquidCore), liquidCore};
    // A bad row or a read error gives kFailure, though the good rows are still written.
    return runImpactBatch(rows, io.out, io.err, batch) ? kSuccess : kFailure;
}

}  // namespace

int runImpact(const Command& command, const QStringList& arguments, Streams& io) {
    CommandParser parser(command);
    const QCommandLineOption density(
        QStringLiteral("density"),
        translated(QT_TRANSLATE_NOOP("earthspin", "The asteroid's density in g/cm3 (密度).")),
        QStringLiteral("D"));
    const QCommandLineOption diameter(
        QStringLiteral("diameter"),
        translated(QT_TRANSLATE_NOOP("earthspin", "The asteroid's diameter in m (直径).")),
        QStringLiteral("M"));
    const QCommandLineOption velocity(
        QStringLiteral("velocity"),
        translated(QT_TRANSLATE_NOOP("earthspin", "The asteroid's speed in m/s (速度).")),
        QStringLiteral("V"));
    const QCommandLineOption liquidCore = liquidCoreOption();
    // The command's options are added before parse, which adds --format and --help after them.
    for (const auto* option : {&density, &diameter, &velocity, &liquidCore}) parser.add(*option);
    parser.allowStandardInput(
        translated(QT_TRANSLATE_NOOP("earthspin",
                                     "Read rows density,diameter,velocity from standard "
                                     "input (with --format csv; the default without "
                                     "--density, --diameter and --velocity).")));
    // parse returns a status when help was shown or a usage error was reported, and the command
    // ends with that status.
    if (const auto done = parser.parse(arguments, io)) return *done;

    // Counts how many of the three value options were given: 0 means rows from standard input, 3
    // means one impact, and 1 or 2 is a usage error.
    const int given =
        int(parser.isSet(density)) + int(parser.isSet(diameter)) + int(parser.isSet(velocity));
    // This is checked first, so all three options together with "-" read as a conflict rather than
    // as the partial-options error.
    if (given == 3 && parser.standardInput())
        return parser.usage(
            io, translated(QT_TRANSLATE_NOOP("earthspin",
                                             "Either --density, --diameter and --velocity, "
                                             "or rows from standard input, not both.")));
    if (given != 0 && given != 3)
        return parser.usage(io,
                            translated(QT_TRANSLATE_NOOP("earthspin",
                                                         "--density, --diameter and --velocity go "
                                                         "together.")));
    // With no value options, rows come from standard input even without "-", and they need csv. So
    // "earthspin impact" alone fails here, because the default format is text.
    if (given == 0 && parser.format() != Format::Csv)
        return parser.usage(io, translated(QT_TRANSLATE_NOOP("earthspin",
                                                             "Rows from standard input "
                                                             "need --format csv.")));

    const bool core = parser.isSet(liquidCore);
    // Here given is 0 only with csv, so the batch always writes CSV.
    if (given == 0) return runImpactRows(io, core);
    const ImpactInput input{parser.value(density), parser.value(diameter), parser.value(velocity)};
    // Text runs the window's calculator and prints caption, tab, text lines; csv and json print
    // the stored values as one record.
    if (parser.format() == Format::Text)
        appendImpactText(io.out.buffer(), input, core);
    else
        appendImpactRecord(io.out.buffer(), parser.format(), input, core);
    return kSuccess;
}

}  // namespace earth::cli
