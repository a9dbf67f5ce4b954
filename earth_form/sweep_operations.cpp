// The sweep operations: one table in the log, the last row in the fields.

#include "earth_form/earth_form.h"
#include "earth_form/sweep_text.h"
#include "physics/sweep.h"

namespace earth {

void TEarth::CalcClick(Sender) {
    m_view.appendLog(sweepHeader());
    for (const SweepRow& row : sweepRows(Pi, Latitude, g)) {
        T = row.T;
        R = row.R;
        v = row.v;
        CF = row.CF;
        Retio = row.Retio;

        const auto texts = sweepFieldTexts(row, g);
        for (std::size_t k = 0; k < kSweepFields.size(); ++k) assign(kSweepFields[k], texts[k]);
        m_view.appendLog(sweepLine(row));
    }
}

void TEarth::LatiChange(Sender) {
    Latitude = readNumber(Field::Lati);
    CalcClick();
}

}  // namespace earth
