// The centrifugal force sweep: periods 0.1 h to 24.0 h at the current latitude.

#include <cmath>

#include "earth_form/earth_form.h"
#include "runtime/checked_math.h"
#include "runtime/number_text.h"

namespace earth {

void TEarth::CalcClick(Sender) {
    m_view.appendLog(QStringLiteral(" 自転周期（時間）　赤道速度（m/ss)　　遠心力[N]　　比  "));
    for (int i = 1; i <= 240; ++i) {
        T = store(divide(i, 10));
        R = 6400000;
        // The cosine is evaluated afresh for each use, never stored.
        const auto c = [this] { return std::cos(Pi * static_cast<long double>(Latitude) / 180); };
        v = store(c() * divide(divide(40000000, T), 3600));
        CF = store(c() * (c() * divide(static_cast<long double>(v) * v, R)));
        Retio = store(divide(CF, g));

        assign(Field::Edit1, Format(u"%6.2f", T));
        assign(Field::Edit2, Format(u"%6.2f", v));
        assign(Field::Edit3, Format(u"%6.4f", CF));
        assign(Field::Edit4, Format(u"%2.4f", g));
        assign(Field::Edit5, Format(u"%2.4f", Retio));
        m_view.appendLog(Format(u"%3.1f", T) + QStringLiteral(" 時間  ") + Format(u"%10.2f", v) +
                         QStringLiteral(" [m/ss]    :     ") + Format(u"%6.4f", CF) +
                         QStringLiteral(" [N]     ") + Format(u"%6.4f", Retio));
    }
}

}  // namespace earth
