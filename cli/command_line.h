#pragma once

#include <QString>
#include <QStringList>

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

// Runs `earthspin ARGUMENTS...` for the command-line side (routing.h): a
// command, --help or --version. Needs a QCoreApplication for the help texts.
//
// A command's output goes to `out` once it is complete. A failure of the
// calculator writes the window's error box text (errorBoxText) and a line end
// to `err` and nothing to `out`; a usage error writes one line
// "earthspin: REASON Usage: SYNOPSIS" to `err`.
// Returns the exit status.
int run(const QStringList& arguments, Streams streams);

// Loads the help texts for the user's language (earthspin_<language>.qm) from
// `directory`, if there is a translation for it.
void installTranslations(const QString& directory);

}  // namespace earth::cli
