#pragma once

#include <QString>
#include <QStringList>

#include "cli/command.h"

namespace earth::cli {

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
