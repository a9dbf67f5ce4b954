#pragma once

// The sweep's lines in the log, for anything that shows the sweep as text.

#include <string>

#include "physics/sweep.h"

namespace earth {

// " 自転周期（時間）　赤道速度（m/ss)　　遠心力[N]　　比  "
std::u16string sweepHeader();

// One row, e.g. "24.0 時間      462.96 [m/ss]    :     0.0335 [N]     0.0034".
std::u16string sweepLine(const SweepRow& row);

}  // namespace earth
