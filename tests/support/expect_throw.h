#pragma once

#include <QString>
#include <QTest>

#include "runtime/qt_text.h"

// Runs f and returns the message of the E it throws; fails the test when f
// throws nothing or something else.
#define EARTH_THROWN_MESSAGE(E, expr, out)                \
    do {                                                  \
        bool thrown_ = false;                             \
        try {                                             \
            (void)(expr);                                 \
        } catch (const E& e_) {                           \
            thrown_ = true;                               \
            out = earth::messageOf(e_);                   \
        }                                                 \
        QVERIFY2(thrown_, "expected " #E " from " #expr); \
    } while (false)
