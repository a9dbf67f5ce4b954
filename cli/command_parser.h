#pragma once

// The one option parser of the commands, on Qt's QCommandLineParser: a
// command's own options, --help, --format where the command has it, and the
// usage errors and help texts every command shares.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <optional>
#include <string>
#include <string_view>

#include "cli/command.h"
#include "cli/records.h"

namespace earth::cli {

// The text in the user's language: the sources are marked with
// QT_TRANSLATE_NOOP in the "earthspin" context.
QString translated(const char* source);

std::string utf8(const QString& text);
QString fromUtf8(std::string_view text);

// "Usage: earthspin SYNOPSIS", in the words of the parser's own help.
QString usageLine(const QString& synopsis);

// Writes "earthspin: REASON Usage: earthspin SYNOPSIS" and a line end to
// standard error; returns kUsage.
int usageError(Streams& io, const QString& reason, const QString& synopsis);

// How a command reports a usage error: usageError() unless it says otherwise.
using UsageReport = int (*)(Streams& io, const QString& reason, const QString& synopsis);

// The parser's help with its first line, "Usage: earthspin [options]", made
// the real synopsis.
QString helpText(const QCommandLineParser& parser, const QString& synopsis);

QCommandLineOption helpOption();

// "Unexpected argument 'ARG'."
QString unexpectedArgument(const QString& argument);

enum class Format { Text, Csv, Json };

// A command's parser: its own options, --help, --format (unless the command
// has none), and the checks every command shares.
class CommandParser {
public:
    struct Choices {
        bool format = true;               // the command takes --format text|csv|json
        UsageReport report = usageError;  // how its usage errors read
    };

    explicit CommandParser(const Command& command) : CommandParser(command, Choices{}) {}
    CommandParser(const Command& command, Choices choices);

    void add(const QCommandLineOption& option) { m_parser.addOption(option); }
    // Takes "-", rows from standard input, as the one argument besides options.
    void allowStandardInput(const QString& description);

    // Parses the arguments after the command's name. Returns the exit status
    // when that is all (help shown, usage error reported), nothing when the
    // command is to run.
    std::optional<int> parse(const QStringList& arguments, Streams& io);

    bool isSet(const QCommandLineOption& option) const { return m_parser.isSet(option); }
    QString value(const QCommandLineOption& option) const { return m_parser.value(option); }
    Format format() const { return m_format; }
    // Whether "-" asked for rows from standard input.
    bool standardInput() const { return m_standardInput; }

    // Reports a usage error of the command; returns kUsage.
    int usage(Streams& io, const QString& reason) const;

private:
    QString synopsis() const { return fromUtf8(m_command.synopsis); }

    const Command& m_command;
    Choices m_choices;
    QCommandLineParser m_parser;
    bool m_standardInputAllowed = false;
    bool m_standardInput = false;
    Format m_format = Format::Text;
};

// --liquid-core, as impact and model take it.
QCommandLineOption liquidCoreOption();

// Each line followed by a line end.
template <class Lines>
void appendLines(std::string& out, const Lines& lines) {
    for (const QString& line : lines) {
        out += utf8(line);
        out += '\n';
    }
}

// One record as CSV (the header and a row) or as a JSON object.
void appendRecord(std::string& out, Format format, Record record);

}  // namespace earth::cli
