// The sweep operations: one table in the log, the last row in the fields.

#include "earth_form/earth_form.h"
#include "earth_form/sweep_text.h"
#include "physics/sweep.h"
#include "runtime/number_text.h"

namespace earth {

void TEarth::CalcClick(Sender) {
    m_view.appendLog(sweepHeader());
    const extended c = latitudeCosine(Pi, Latitude);
    for (int i = 1; i <= kSweepRows; ++i) {
        const SweepRow row = sweepRow(i, c, g);
        T = row.T;
        R = row.R;
        v = row.v;
        CF = row.CF;
        Retio = row.Retio;

        assign(Field::Edit1, Format(u"%6.2f", T));
        assign(Field::Edit2, Format(u"%6.2f", v));
        assign(Field::Edit3, Format(u"%6.4f", CF));
        assign(Field::Edit4, Format(u"%2.4f", g));
        assign(Field::Edit5, Format(u"%2.4f", Retio));
        m_view.appendLog(sweepLine(row));
    }
}

void TEarth::LatiChange(Sender) {
    Latitude = readNumber(Field::Lati);
    CalcClick();
}

}  // namespace earth
