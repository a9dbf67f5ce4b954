#pragma once

// The sweep's texts, for anything that shows the sweep as text: the lines of
// the log and the five fields that hold the last row.

#include <array>
#include <string>

#include "earth_form/controls.h"
#include "physics/sweep.h"

namespace earth {

// " 自転周期（時間）　赤道速度（m/ss)　　遠心力[N]　　比  "
std::u16string sweepHeader();

// The numbers of one log line, each as the line aligns it:
// {"24.0", "    462.96", "0.0335", "0.0034"} for the last row at latitude 0.
struct SweepLineNumbers {
    std::u16string period;  // T, "%3.1f"
    std::u16string speed;   // v, "%10.2f"
    std::u16string force;   // CF, "%6.4f"
    std::u16string ratio;   // Retio, "%6.4f"
};
SweepLineNumbers sweepLineNumbers(const SweepRow& row);

// One row, e.g. "24.0 時間      462.96 [m/ss]    :     0.0335 [N]     0.0034".
std::u16string sweepLine(const SweepRow& row);

// The fields the sweep rewrites on every row, and their texts for a row:
// the period, the speed, the force, gravity and the ratio, e.g.
// {" 24.00", "462.96", "0.0335", "9.8066", "0.0034"} for the last row at 0.
inline constexpr std::array<Field, 5> kSweepFields = {Field::Edit1, Field::Edit2, Field::Edit3,
                                                      Field::Edit4, Field::Edit5};
std::array<std::u16string, kSweepFields.size()> sweepFieldTexts(const SweepRow& row, double g);

}  // namespace earth
