#pragma once

#include "cli/io.h"

namespace earth::cli {

// What every row of a batch shares: the calculator's Pi and the Earth's
// angular momentum for the chosen option.
struct ImpactBatch {
    double Pi;
    double Momento;
    bool liquidCore;
};

// One impact per input row "density,diameter,velocity", as CSV: the header of
// impactRecord(), then one row per good input row, in order.
//
// The numbers are read as the calculator reads them, with "." as the decimal
// separator whatever the locale (CSV has its own use for ","). The first line
// is a header when each of its three fields begins with a letter; empty lines
// are skipped. A bad row, whether a field the calculator refuses or a row
// without exactly three fields, writes "line N: message\n" to `errors`, N its
// line number from 1, the message as the window's error box shows it, and the
// batch goes on.
// Returns true when every row was good; empty input writes only the header.
bool runImpactBatch(LineInput& rows, Output& out, Output& errors, const ImpactBatch& batch);

}  // namespace earth::cli
