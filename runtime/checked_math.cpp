#include "runtime/checked_math.h"

#include "runtime/errors.h"

namespace earth {

void raiseStoreError(long double value) {
    if (std::isnan(value)) throw EInvalidOp();
    throw EOverflow();
}

void raiseDivideError(long double dividend) {
    if (dividend == 0 || std::isnan(dividend)) throw EInvalidOp();
    throw EZeroDivide();
}

}  // namespace earth
