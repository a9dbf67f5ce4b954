#pragma once

// What the calculator on the headless view shows for a command's input: the
// reference the command line's texts and values are held against.

#include <QStringList>
#include <memory>

#include "tests/support/earth_fixture.h"

namespace earth::testing {

// Start-up, then the latitude typed into Lati.
inline std::unique_ptr<HeadlessEarth> sweptAt(const QString& latitude) {
    auto e = HeadlessEarth::started();
    e->view.log.clear();
    e->view.setText(Field::Lati, latitude);
    e->earth.LatiChange();
    return e;
}

// The 241 lines the sweep appends to the log, then Edit1 to Edit5.
inline QStringList sweepShown(const HeadlessEarth& e) {
    QStringList lines = e.view.log;
    for (const Field f : {Field::Edit1, Field::Edit2, Field::Edit3, Field::Edit4, Field::Edit5})
        lines.append(e.text(f));
    return lines;
}

// Start-up, the option chosen, then the three impact fields and the button.
inline std::unique_ptr<HeadlessEarth> impactedBy(const QString& density, const QString& size,
                                                 const QString& velocity, bool liquidCore) {
    auto e = HeadlessEarth::started();
    e->view.checked = {!liquidCore, liquidCore};
    e->setImpactInputs(density, size, velocity);
    e->earth.AsteroidCalcClick();
    return e;
}

// Start-up, the option chosen, then 地球の質量 and 角運動量計算.
inline std::unique_ptr<HeadlessEarth> modelled(bool liquidCore) {
    auto e = HeadlessEarth::started();
    e->view.checked = {!liquidCore, liquidCore};
    e->earth.MasClick();
    e->earth.MomClick();
    return e;
}

}  // namespace earth::testing
