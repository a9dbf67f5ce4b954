// The sweep's lines in the log and the texts of its five fields.

#include "earth_form/sweep_text.h"

#include "runtime/number_text.h"

namespace earth {

std::u16string sweepHeader() {
    return u" 自転周期（時間）　赤道速度（m/ss)　　遠心力[N]　　比  ";
}

SweepLineNumbers sweepLineNumbers(const SweepRow& row) {
    // Each number is padded to its column width so that the log lines up under the header.
    return {Format(u"%3.1f", row.T), Format(u"%10.2f", row.v), Format(u"%6.4f", row.CF),
            Format(u"%6.4f", row.Retio)};
}

// Puts units and separators between the four aligned numbers, one log line per row.
std::u16string sweepLine(const SweepRow& row) {
    const SweepLineNumbers n = sweepLineNumbers(row);
    return n.period + u" 時間  " + n.speed + u" [m/ss]    :     " + n.force + u" [N]     " +
           n.ratio;
}

std::array<std::u16string, kSweepFields.size()> sweepFieldTexts(const SweepRow& row, double g) {
    // The texts are in the order of kSweepFields, which CalcClick pairs with them by index; g is
    // the same on every row.
    return {Format(u"%6.2f", row.T), Format(u"%6.2f", row.v), Format(u"%6.4f", row.CF),
            Format(u"%2.4f", g), Format(u"%2.4f", row.Retio)};
}

}  // namespace earth
