/*
 * Shared helpers for every command's option parsing on QCommandLineParser: translation in the
 * "earthspin" context, UTF-8 conversion, usage-line and usage-error formatting, and help text
 * whose first line becomes the command's synopsis. CommandParser collects a command's own options
 * through add. parse then adds --help and, when chosen, --format, and runs the parser. It answers
 * --help, checks the positional arguments and reads the format. isSet, value, format and
 * standardInput are meant to be read after parse returns nothing.
 */
#include "cli/command_parser.h"

#include <QCoreApplication>

namespace earth::cli {

namespace {

constexpr char kContext[] = "earthspin";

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

}  // namespace

QString translated(const char* source) {
    return QCoreApplication::translate(kContext, source);
}

std::string utf8(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), std::size_t(bytes.size())};
}

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(QByteArrayView(text.data(), qsizetype(text.size())));
}

QString usageLine(const QString& synopsis) {
    // "Usage: %1" is looked up in the QCommandLineParser context, the same text Qt's help uses, so
    // one translation serves both.
    return QCoreApplication::translate("QCommandLineParser", "Usage: %1")
        .arg(QStringLiteral("earthspin ") + synopsis);
}

int usageError(Streams& io, const QString& reason, const QString& synopsis) {
    // The whole error is one line, e.g. "earthspin: Unexpected argument 'x'. Usage: earthspin "
    // followed by the synopsis.
    io.err << utf8(QStringLiteral("earthspin: ") + reason + u' ' + usageLine(synopsis)) << "\n";
    io.err.flush();
    return kUsage;
}

QString unexpectedArgument(const QString& argument) {
    return translated(QT_TRANSLATE_NOOP("earthspin", "Unexpected argument '%1'.")).arg(argument);
}

QString helpText(const QCommandLineParser& parser, const QString& synopsis) {
    const QString text = parser.helpText();
    // Qt's help text begins with its own usage line. Everything from its first line end on is kept
    // and placed after the real usage line, so "Usage: earthspin [options]\n…" becomes "Usage:
    // earthspin SYNOPSIS\n…".
    return usageLine(synopsis) + text.mid(text.indexOf(u'\n'));
}

QCommandLineOption helpOption() {
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                              translated(QT_TRANSLATE_NOOP("earthspin", "Shows this help.")));
}

CommandParser::CommandParser(const Command& command, Choices choices)
    : m_command(command), m_choices(choices) {
    m_parser.setApplicationDescription(translated(command.summary));
}

void CommandParser::allowStandardInput(const QString& description) {
    // "[-]" is the syntax the help shows, marking the argument as optional.
    m_parser.addPositionalArgument(QStringLiteral("-"), description, QStringLiteral("[-]"));
    m_standardInputAllowed = true;
}

// --format and --help are added here rather than in the constructor, after the options the command
// added.
std::optional<int> CommandParser::parse(const QStringList& arguments, Streams& io) {
    const QCommandLineOption format(
        QStringLiteral("format"),
        translated(QT_TRANSLATE_NOOP("earthspin",
                                     "text (the window's texts, the default), csv or json (the "
                                     "values the calculator stores).")),
        QStringLiteral("FORMAT"), QStringLiteral("text"));
    const QCommandLineOption help = helpOption();
    if (m_choices.format) m_parser.addOption(format);
    m_parser.addOption(help);

    // A parse error ends the command with kUsage, and --help ends it with kSuccess after the help
    // text is written.
    if (!m_parser.parse(QStringList(QStringLiteral("earthspin")) + arguments))
        return usage(io, m_parser.errorText());
    if (m_parser.isSet(help)) {
        io.out << utf8(helpText(m_parser, synopsis()));
        return kSuccess;
    }
    const QStringList positional = m_parser.positionalArguments();
    // Standard input is chosen only when it was allowed and "-" is the sole positional argument.
    // For example, "- x" fails the check below, naming "-" as the unexpected argument.
    m_standardInput = m_standardInputAllowed && positional == QStringList(QStringLiteral("-"));
    if (!positional.isEmpty() && !m_standardInput)
        return usage(io, unexpectedArgument(positional.front()));
    // Without --format, m_format stays Text.
    if (!m_choices.format) return std::nullopt;
    // The option's default "text" makes an absent --format read as text.
    const QString name = m_parser.value(format);
    // Names are compared exactly, so "CSV" is an unknown format.
    if (name == u"text")
        m_format = Format::Text;
    else if (name == u"csv")
        m_format = Format::Csv;
    else if (name == u"json")
        m_format = Format::Json;
    else
        return usage(io, translated(QT_TRANSLATE_NOOP("earthspin",
                                                      "Unknown format '%1': text, csv or json."))
                             .arg(name));
    return std::nullopt;
}

int CommandParser::usage(Streams& io, const QString& reason) const {
    // The error goes through the command's chosen report function (usageError unless the command
    // said otherwise) with the command's own synopsis.
    return m_choices.report(io, reason, synopsis());
}

QCommandLineOption liquidCoreOption() {
    return QCommandLineOption(
        QStringLiteral("liquid-core"),
        translated(QT_TRANSLATE_NOOP("earthspin",
                                     "Leave the liquid core out of the turning Earth, as "
                                     "コアが液体で一緒に廻らない does in the window.")));
}

void appendRecord(std::string& out, Format format, Record record) {
    // Each CSV call writes its own header, so one record is a complete two-line CSV text.
    if (format == Format::Csv) {
        appendCsvHeader(out, record);
        appendCsvRow(out, record);
    } else {
        appendJsonObject(out, record);
    }
}

}  // namespace earth::cli
