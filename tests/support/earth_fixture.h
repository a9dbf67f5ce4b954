#pragma once

#include <memory>

#include "earth_form/earth_form.h"
#include "tests/support/headless_view.h"

namespace earth::testing {

// A calculator on a headless view, optionally after start-up.
struct HeadlessEarth {
    HeadlessView view;
    TEarth earth{view};

    static std::unique_ptr<HeadlessEarth> started() {
        auto e = std::make_unique<HeadlessEarth>();
        e->earth.FormCreate();
        return e;
    }
    QString text(Field field) const { return toQString(view.text(field)); }
    // Sets the three impact fields from code, bypassing the change rule.
    void setImpactInputs(const QString& density, const QString& size, const QString& velocity) {
        view.setText(Field::EditDencity, density);
        view.setText(Field::EditSize, size);
        view.setText(Field::EditVelocity, velocity);
    }
};

}  // namespace earth::testing
