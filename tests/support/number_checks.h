#pragma once

#include <QString>

#include "runtime/checked_math.h"
#include "runtime/number_text.h"
#include "runtime/qt_text.h"

namespace earth::testing {

// Whether a field text reads as a number and fits a double: what a change
// operation needs to get past its parse.
inline bool storesAsDouble(const QString& text) {
    try {
        (void)store(StrToFloat(toU16String(text)));
        return true;
    } catch (const Exception&) {
        return false;
    }
}

}  // namespace earth::testing
