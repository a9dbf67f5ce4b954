#include "cli/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <cstring>
#include <optional>
#include <string>

#include "cli/batch.h"
#include "cli/calculator.h"
#include "cli/records.h"
#include "cli/result_records.h"
#include "cli/routing.h"
#include "cli/values.h"
#include "runtime/errors.h"
#include "runtime/utf8.h"

namespace earth::cli {

namespace {

constexpr char kContext[] = "earthspin";

// The text in the user's language: the sources are marked with QT_TRANSLATE_NOOP.
QString translated(const char* source) {
    return QCoreApplication::translate(kContext, source);
}

// QCommandLineParser's own texts in its help and its errors, so that the
// program's translation carries them too.
[[maybe_unused]] constexpr const char* kParserTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

std::string utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), std::size_t(bytes.size())};
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(QByteArrayView(text.data(), qsizetype(text.size())));
}

void appendLines(std::string& out, const auto& lines) {
    for (const QString& line : lines) {
        out += utf8(line);
        out += '\n';
    }
}

// "Usage: earthspin SYNOPSIS", in the words of the parser's own help.
QString usageLine(const QString& synopsis) {
    return QCoreApplication::translate("QCommandLineParser", "Usage: %1")
        .arg(QStringLiteral("earthspin ") + synopsis);
}

int usageError(Streams& io, const QString& reason, const QString& synopsis) {
    io.err << utf8(QStringLiteral("earthspin: ") + reason + u' ' + usageLine(synopsis)) << "\n";
    io.err.flush();
    return kUsage;
}

QString unexpectedArgument(const QString& argument) {
    return translated(QT_TRANSLATE_NOOP("earthspin", "Unexpected argument '%1'.")).arg(argument);
}

// "sweep|impact|model".
QString commandNames() {
    QStringList names;
    for (const Command& command : kCommands) names.append(fromUtf8(command.name));
    return names.join(u'|');
}

QString topSynopsis() {
    return QStringLiteral("[%1] [OPTIONS]").arg(commandNames());
}

// The parser's help with its first line, "Usage: earthspin [options]", made
// the real synopsis.
QString helpText(const QCommandLineParser& parser, const QString& synopsis) {
    const QString text = parser.helpText();
    return usageLine(synopsis) + text.mid(text.indexOf(u'\n'));
}

QCommandLineOption helpOption() {
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                              translated(QT_TRANSLATE_NOOP("earthspin", "Shows this help.")));
}

enum class Format { Text, Csv, Json };

// A command's parser: its own options, --format and --help, and the checks
// every command shares.
class CommandParser {
public:
    explicit CommandParser(const Command& command) : m_command(command) {
        m_parser.setApplicationDescription(translated(command.summary));
    }

    void add(const QCommandLineOption& option) { m_parser.addOption(option); }
    // Takes "-", rows from standard input, as the one argument besides options.
    void allowStandardInput(const QString& description) {
        m_parser.addPositionalArgument(QStringLiteral("-"), description, QStringLiteral("[-]"));
        m_standardInputAllowed = true;
    }

    // Parses the arguments after the command's name. Returns the exit status
    // when that is all (help shown, usage error reported), nothing when the
    // command is to run.
    std::optional<int> parse(const QStringList& arguments, Streams& io) {
        const QCommandLineOption format(
            QStringLiteral("format"),
            translated(QT_TRANSLATE_NOOP("earthspin",
                                         "text (the window's texts, the default), csv or json (the "
                                         "values the calculator stores).")),
            QStringLiteral("FORMAT"), QStringLiteral("text"));
        const QCommandLineOption help = helpOption();
        m_parser.addOption(format);
        m_parser.addOption(help);

        if (!m_parser.parse(QStringList(QStringLiteral("earthspin")) + arguments))
            return usage(io, m_parser.errorText());
        if (m_parser.isSet(help)) {
            io.out << utf8(helpText(m_parser, synopsis()));
            return kSuccess;
        }
        const QStringList positional = m_parser.positionalArguments();
        m_standardInput = m_standardInputAllowed && positional == QStringList(QStringLiteral("-"));
        if (!positional.isEmpty() && !m_standardInput)
            return usage(io, unexpectedArgument(positional.front()));
        const QString name = m_parser.value(format);
        if (name == u"text")
            m_format = Format::Text;
        else if (name == u"csv")
            m_format = Format::Csv;
        else if (name == u"json")
            m_format = Format::Json;
        else
            return usage(io, translated(QT_TRANSLATE_NOOP(
                                            "earthspin", "Unknown format '%1': text, csv or json."))
                                 .arg(name));
        return std::nullopt;
    }

    bool isSet(const QCommandLineOption& option) const { return m_parser.isSet(option); }
    QString value(const QCommandLineOption& option) const { return m_parser.value(option); }
    Format format() const { return m_format; }
    // Whether "-" asked for rows from standard input.
    bool standardInput() const { return m_standardInput; }

    int usage(Streams& io, const QString& reason) const {
        return usageError(io, reason, synopsis());
    }

private:
    QString synopsis() const { return fromUtf8(m_command.synopsis); }

    const Command& m_command;
    QCommandLineParser m_parser;
    bool m_standardInputAllowed = false;
    bool m_standardInput = false;
    Format m_format = Format::Text;
};

// One record as CSV (the header and a row) or as a JSON object.
void appendRecord(std::string& out, Format format, Record record) {
    if (format == Format::Csv) {
        appendCsvHeader(out, record);
        appendCsvRow(out, record);
    } else {
        appendJsonObject(out, record);
    }
}

QCommandLineOption liquidCoreOption() {
    return QCommandLineOption(
        QStringLiteral("liquid-core"),
        translated(QT_TRANSLATE_NOOP("earthspin",
                                     "Leave the liquid core out of the turning Earth, as "
                                     "コアが液体で一緒に廻らない does in the window.")));
}

int sweep(const Command& command, const QStringList& arguments, Streams& io) {
    CommandParser parser(command);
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
    const double Latitude = storedNumber(parser.value(latitude));
    const SweepRows rows = sweepRows(c.Pi, Latitude, c.g);
    std::string& out = io.out.buffer();
    switch (parser.format()) {
        case Format::Text:
            appendLines(out, sweepTexts(rows, c.g));
            break;
        case Format::Csv:
            appendCsvHeader(out, sweepRecord(rows.front()));
            for (const SweepRow& row : rows) appendCsvRow(out, sweepRecord(row));
            break;
        case Format::Json: {
            const Value head[] = {Value::of("latitude_deg", Latitude), Value::of("gravity_N", c.g)};
            out += "{\n";
            appendJsonMembers(out, head, 2);
            out += ",\n  \"rows\": [\n";
            for (std::size_t i = 0; i < rows.size(); ++i) {
                out += "    ";
                appendJsonInline(out, sweepRecord(rows[i]));
                out += i + 1 < rows.size() ? ",\n" : "\n";
            }
            out += "  ]\n}\n";
            break;
        }
    }
    return kSuccess;
}

int impact(const Command& command, const QStringList& arguments, Streams& io) {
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
    for (const auto* option : {&density, &diameter, &velocity, &liquidCore}) parser.add(*option);
    parser.allowStandardInput(
        translated(QT_TRANSLATE_NOOP("earthspin",
                                     "Read rows density,diameter,velocity from standard "
                                     "input (with --format csv; the default without "
                                     "--density, --diameter and --velocity).")));
    if (const auto done = parser.parse(arguments, io)) return *done;

    const int given =
        int(parser.isSet(density)) + int(parser.isSet(diameter)) + int(parser.isSet(velocity));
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
    if (given == 0 && parser.format() != Format::Csv)
        return parser.usage(io, translated(QT_TRANSLATE_NOOP("earthspin",
                                                             "Rows from standard input "
                                                             "need --format csv.")));

    const bool core = parser.isSet(liquidCore);
    if (given == 0) {
        LineInput rows(io.in, &io.out);
        const ImpactBatch batch{constants().Pi, impactMomento(core), core};
        return runImpactBatch(rows, io.out, io.err, batch) ? kSuccess : kFailure;
    }

    std::string& out = io.out.buffer();
    if (parser.format() == Format::Text) {
        const auto texts = Calculator().impact(parser.value(density), parser.value(diameter),
                                               parser.value(velocity), core);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            out += utf8(kImpactPanel[i].caption.toString());
            out += '\t';
            out += utf8(texts[i]);
            out += '\n';
        }
        return kSuccess;
    }
    const ImpactValues values =
        impactValues(constants().Pi, parser.value(density), parser.value(diameter),
                     parser.value(velocity), impactMomento(core));
    appendRecord(out, parser.format(), impactRecord(values, core));
    return kSuccess;
}

int model(const Command& command, const QStringList& arguments, Streams& io) {
    CommandParser parser(command);
    const QCommandLineOption liquidCore = liquidCoreOption();
    parser.add(liquidCore);
    if (const auto done = parser.parse(arguments, io)) return *done;

    const bool core = parser.isSet(liquidCore);
    std::string& out = io.out.buffer();
    if (parser.format() == Format::Text) {
        appendLines(out, Calculator().model(core));
        return kSuccess;
    }
    appendRecord(out, parser.format(), modelRecord(modelValues(core), core));
    return kSuccess;
}

// The commands this side runs, by name.
struct Runner {
    std::string_view name;
    int (*run)(const Command&, const QStringList&, Streams&);
};
constexpr Runner kRunners[] = {{"sweep", sweep}, {"impact", impact}, {"model", model}};

// earthspin --help, earthspin --version.
int programOptions(const QStringList& arguments, Streams& io) {
    QString description = translated(QT_TRANSLATE_NOOP(
                              "earthspin",
                              "The Earth's rotation: its centrifugal force against gravity, "
                              "and what an asteroid impact does to the day. Without a command, "
                              "earthspin opens its window.")) +
                          QStringLiteral("\n\n") +
                          translated(QT_TRANSLATE_NOOP("earthspin", "Commands:")) + u'\n';
    qsizetype width = 0;
    for (const Command& command : kCommands)
        width = std::max(width, qsizetype(command.name.size()));
    for (const Command& command : kCommands)
        description += QStringLiteral("  %1  %2\n")
                           .arg(fromUtf8(command.name), -int(width))
                           .arg(translated(command.summary));
    description +=
        u'\n' + translated(QT_TRANSLATE_NOOP("earthspin",
                                             "earthspin COMMAND --help shows the options "
                                             "of a command."));

    QCommandLineParser parser;
    parser.setApplicationDescription(description);
    const QCommandLineOption help = helpOption();
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        translated(QT_TRANSLATE_NOOP("earthspin", "Shows the version.")));
    parser.addOption(help);
    parser.addOption(version);
    if (!parser.parse(QStringList(QStringLiteral("earthspin")) + arguments))
        return usageError(io, parser.errorText(), topSynopsis());
    if (!parser.positionalArguments().isEmpty())
        return usageError(io, unexpectedArgument(parser.positionalArguments().front()),
                          topSynopsis());
    if (parser.isSet(help))
        io.out << utf8(helpText(parser, topSynopsis()));
    else
        io.out << utf8(
            QStringLiteral("earthspin %1\n").arg(QCoreApplication::applicationVersion()));
    return kSuccess;
}

int dispatch(const QStringList& arguments, Streams& io) {
    const QString first = arguments.value(0);
    if (first.startsWith(u'-')) return programOptions(arguments, io);
    const Command* command = findCommand(utf8(first));
    for (const Runner& runner : kRunners)
        if (command && runner.name == command->name)
            return runner.run(*command, arguments.mid(1), io);
    return usageError(
        io, translated(QT_TRANSLATE_NOOP("earthspin", "Unknown command '%1'.")).arg(first),
        topSynopsis());
}

}  // namespace

int run(const QStringList& arguments, Streams io) {
    int status;
    try {
        status = dispatch(arguments, io);
    } catch (const Exception& failure) {
        io.out.buffer().clear();  // nothing half-written
        io.err << toUtf8(errorBoxText(failure.message())) << "\n";
        status = kFailure;
    }
    io.out.flush();
    io.err.flush();
    if (io.out.failed()) {
        io.err << "earthspin: " << std::strerror(io.out.failed()) << "\n";
        io.err.flush();
        return kFailure;
    }
    return status;
}

void installTranslations(const QString& directory) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), QStringLiteral("earthspin"), QStringLiteral("_"), directory))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace earth::cli
