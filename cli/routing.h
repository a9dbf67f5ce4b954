#pragma once

// Which part of the program handles a command line. earthspin is two parts:
// the command line, on the calculator with Qt Core alone, and the window
// module, which brings in Qt Widgets. The decision is taken on the raw
// arguments, before any Qt application object exists, so that a command never
// loads the window's libraries or a platform plugin.

#include <QtGlobal>
#include <span>
#include <string_view>

#include "cli/command.h"

namespace earth::cli {

// The program's commands, the one list of them: --help, routing and
// dispatch read it. A command that draws with the window's toolkit is listed
// with Side::Window and no runner: the window module then gets the whole
// command line (argv[1] is the command's name) and runs it, its help included.
inline constexpr Command kCommands[] = {
    {"sweep", Side::Calculator,
     QT_TRANSLATE_NOOP("earthspin",
                       "The centrifugal force sweep at one latitude, for rotation "
                       "periods from 0.1 h to 24.0 h."),
     "sweep [--latitude DEG] [--format text|csv|json]", runSweep},
    {"impact", Side::Calculator,
     QT_TRANSLATE_NOOP("earthspin",
                       "What an asteroid impact does to the Earth's rotation; with "
                       "--format csv, one row per row of standard input."),
     "impact [--density D --diameter M --velocity V | -] [--liquid-core] "
     "[--format text|csv|json]",
     runImpact},
    {"model", Side::Calculator,
     QT_TRANSLATE_NOOP("earthspin", "The layered Earth model: its angular momentum and its mass."),
     "model [--liquid-core] [--format text|csv|json]", runModel},
    {"chart", Side::Window,
     QT_TRANSLATE_NOOP("earthspin",
                       "The sweep as a chart of the force ratio and the speed against "
                       "the rotation period, written to an SVG, PNG or PDF file."),
     "chart [--latitude DEG] --output FILE.svg|FILE.png|FILE.pdf"},
};

// The options the command line itself answers without a command.
inline constexpr std::string_view kHelpOptions[] = {"-h", "--help"};
inline constexpr std::string_view kVersionOptions[] = {"-v", "--version"};

enum class Route { CommandLine, Window };

// Who handles `earthspin ARGS...` (argv[0] is the program):
// - no arguments: the window;
// - a command's name first: that command's side;
// - -h, --help, -v, --version first: the command line;
// - any other option first (the window's own options, Qt's such as -platform):
//   the window, with every argument;
// - anything else first: the command line, which reports an unknown command.
Route route(int argc, const char* const* argv, std::span<const Command> commands = kCommands);

// The command of that name, or nullptr.
const Command* findCommand(std::string_view name, std::span<const Command> commands = kCommands);

}  // namespace earth::cli
