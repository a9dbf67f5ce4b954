// The sweep's header and row lines as the log shows them.

#include "earth_form/sweep_text.h"

#include "runtime/number_text.h"

namespace earth {

std::u16string sweepHeader() {
    return u" 自転周期（時間）　赤道速度（m/ss)　　遠心力[N]　　比  ";
}

std::u16string sweepLine(const SweepRow& row) {
    return Format(u"%3.1f", row.T) + u" 時間  " + Format(u"%10.2f", row.v) + u" [m/ss]    :     " +
           Format(u"%6.4f", row.CF) + u" [N]     " + Format(u"%6.4f", row.Retio);
}

}  // namespace earth
