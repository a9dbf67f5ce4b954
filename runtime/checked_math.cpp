/*
 * Throws the run-time errors: EInvalidOp for a NaN or 0/0, else EOverflow or EZeroDivide.
 */
#include "runtime/checked_math.h"

#include "runtime/errors.h"

namespace earth {

void raiseStoreError(bool nan) {
    if (nan) throw EInvalidOp();
    throw EOverflow();
}

void raiseDivideError(bool invalid) {
    if (invalid) throw EInvalidOp();
    throw EZeroDivide();
}

}  // namespace earth
