#pragma once

// What a command is: its name, where it runs, its help and usage line, and the
// function that runs it; the exit statuses and streams every command shares.

#include <QtCore/qcontainerfwd.h>

#include <string_view>

#include "cli/io.h"

namespace earth::cli {

// Exit statuses, the Unix way.
enum ExitStatus : int {
    kSuccess = 0,
    kFailure = 1,  // a value the calculator refuses, a bad batch row, a write error
    kUsage = 2,    // an unknown command or option, a missing value, a wrong combination
};

struct Streams {
    Output& out;
    Output& err;
    int in;  // the descriptor a batch reads its rows from
};

// Where a command runs.
enum class Side {
    Calculator,  // here, on the calculator (Qt Core only)
    Window,      // in the window module, with every argument (it needs Qt Widgets)
};

struct Command;

// Runs a command with the arguments after its name; returns the exit status.
// Failures of the calculator are exceptions, which the caller reports.
using Runner = int (*)(const Command& command, const QStringList& arguments, Streams& io);

struct Command {
    std::string_view name;
    Side side;
    const char* summary;        // for --help; marked for translation in the "earthspin" context
    std::string_view synopsis;  // the usage line, after "earthspin "
    // The command's runner on the calculator side; a window-side command runs
    // in the window module, which has its runner (guide/chart/chart_command.h).
    Runner run = nullptr;
};

// The runners of the calculator side's commands (cli/*_command.cpp).
int runSweep(const Command& command, const QStringList& arguments, Streams& io);
int runImpact(const Command& command, const QStringList& arguments, Streams& io);
int runModel(const Command& command, const QStringList& arguments, Streams& io);

}  // namespace earth::cli
