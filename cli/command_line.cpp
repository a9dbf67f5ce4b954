/*
 * Dispatches the command line. A first argument starting with "-" goes to the program's own
 * --help/--version parser; otherwise it names a command in kCommands, whose runner gets the
 * remaining arguments. run wraps dispatch so that a calculator exception discards any buffered
 * output and prints the error-box text instead. It then flushes both streams and turns a failed
 * write to standard output into a failure status. installTranslations attaches a translator to the
 * application only when one loads.
 */
#include "cli/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <cstring>

#include "cli/command_parser.h"
#include "cli/routing.h"
#include "runtime/errors.h"
#include "runtime/utf8.h"

namespace earth::cli {

namespace {

// "sweep|impact|model|chart".
QString commandNames() {
    QStringList names;
    for (const Command& command : kCommands) names.append(fromUtf8(command.name));
    return names.join(u'|');
}

QString topSynopsis() {
    return QStringLiteral("[%1] [OPTIONS]").arg(commandNames());
}

// earthspin --help, earthspin --version.
int programOptions(const QStringList& arguments, Streams& io) {
    QString description = translated(QT_TRANSLATE_NOOP(
                              "earthspin",
                              "The Earth's rotation: its centrifugal force against gravity, "
                              "and what an asteroid impact does to the day. Without a command, "
                              "earthspin opens its window.")) +
                          QStringLiteral("\n\n") +
                          translated(QT_TRANSLATE_NOOP("earthspin", "Commands:")) + u'\n';
    // Each command name is padded to the longest name; the negative field width in arg() pads on
    // the right. For example, names of 5 and 6 characters both take 6 columns, so the summaries
    // line up.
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
    // QCommandLineParser takes the first element as the program name, so "earthspin" is put in
    // front of the arguments.
    if (!parser.parse(QStringList(QStringLiteral("earthspin")) + arguments))
        return usageError(io, parser.errorText(), topSynopsis());
    // The program-level options take no positional arguments, so any one is a usage error.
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
    // value(0) gives an empty string for an empty list instead of indexing past its end.
    const QString first = arguments.value(0);
    if (first.startsWith(u'-')) return programOptions(arguments, io);
    // A window-side command has no runner here: the program hands it to the
    // window module before it gets here.
    const Command* command = findCommand(utf8(first));
    // A command that is found but has no runner falls through to the unknown-command error too.
    if (command && command->run) return command->run(*command, arguments.mid(1), io);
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
        // The buffer is cleared before the flush below, so a failed command writes nothing to
        // standard output.
        io.out.buffer().clear();  // nothing half-written
        io.err << toUtf8(errorBoxText(failure.message())) << "\n";
        status = kFailure;
    }
    // Both streams are flushed on every path, the exception path included.
    io.out.flush();
    io.err.flush();
    // failed() holds an errno value, which is passed to strerror. A write failure replaces any
    // status the command returned, success included.
    if (io.out.failed()) {
        io.err << "earthspin: " << std::strerror(io.out.failed()) << "\n";
        io.err.flush();
        return kFailure;
    }
    return status;
}

void installTranslations(const QString& directory) {
    // The translator's parent is the application instance, so it lives as long as the application.
    // When loading fails, it is deleted at once.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), QStringLiteral("earthspin"), QStringLiteral("_"), directory))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

}  // namespace earth::cli
