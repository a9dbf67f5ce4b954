#pragma once

#include <QStringList>

namespace earth {

// earthspin chart [--latitude DEG] --output FILE.svg|.png|.pdf
//
// The runner of the window-side command "chart" of the command table
// (cli/routing.h), on the command line's option parser and exit statuses.
// Writes the chart for a latitude (default 0) to a file, without a display:
// the latitude is taken as the calculator takes the text of its latitude
// field, so a text that is not a number fails with the text of the window's
// error box, on standard error, exit status 1; so does a file that cannot be
// written. A usage error (unknown option, missing value, no --output, another
// suffix) prints "earthspin chart: REASON" and the usage line on standard
// error, exit status 2; --help prints the command's help. Success prints
// nothing and returns 0. PNG is drawn at twice the chart's 960 × 600
// logical pixels.
//
// arguments: the command's words, the command's name first, e.g.
// {"chart", "--latitude", "35", "--output", "chart.svg"}.
// Call it before any application object exists (it makes a QApplication on
// the offscreen platform), or while a QApplication exists.
int runChartCommand(const QStringList& arguments);

// Whether the program's arguments ask for the chart command: argv[1] is "chart".
bool isChartCommand(int argc, char* argv[]);

}  // namespace earth
