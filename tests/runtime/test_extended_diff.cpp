// The two extended types against each other on x86-64: the x87 format
// (long double) and SoftExtended, which arm64 and WebAssembly use. Every
// operation the calculator uses must give the same bits, the same stored
// double, the same error and the same text, on EARTH_DIFF_SAMPLES random cases
// each (default a million), on the classes where rounding is hardest (ties,
// exponent gaps around 64, cancellation, the ends of the range) and on the
// example inputs of the calculator. The cosine, which both types take from
// the software, is held against MPFR's.

#include <gmp.h>
#include <mpfr.h>

#include <QTest>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "runtime/checked_math.h"
#include "runtime/extended.h"
#include "runtime/number_text.h"
#include "runtime/qt_text.h"
#include "runtime/soft_extended.h"
#include "tests/support/extended_compare.h"

using namespace earth;

namespace {

using Hard = long double;
using Soft = SoftExtended;
using testing::sameExtended;

long samples() {
    const char* text = std::getenv("EARTH_DIFF_SAMPLES");
    return text ? std::atol(text) : 1'000'000;
}

QString hex(Hard x) {
    char text[64];
    std::snprintf(text, sizeof text, "%La", x);
    return QString::fromLatin1(text);
}

Hard fromBits(std::uint64_t significand, int exponent, bool negative) {
    const Hard value =
        std::ldexp(static_cast<Hard>(significand | std::uint64_t(1) << 63), exponent - 63);
    return negative ? -value : value;
}

// Random operands: a 64-bit significand, now and then with trailing zeros (short
// decimals, exact ties), an exponent from a range, a sign.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : m_rng(seed) {}

    // Normal values from 2^minExponent up to below 2^(maxExponent + 1).
    Hard next(int minExponent, int maxExponent) {
        minExponent = std::clamp(minExponent, -16382, 16383);
        maxExponent = std::clamp(maxExponent, minExponent, 16383);
        std::uint64_t m = m_rng();
        if (m_rng() % 4 == 0) m &= ~std::uint64_t(0) << (m_rng() % 64);
        const int e = minExponent + int(m_rng() % std::uint64_t(maxExponent - minExponent + 1));
        return fromBits(m, e, m_rng() & 1);
    }
    // A subnormal value: below 2^-16382, fewer than 64 significant bits.
    Hard subnormal() {
        const std::uint64_t m = m_rng() >> (1 + m_rng() % 63);
        const Hard value = std::ldexp(static_cast<Hard>(m == 0 ? 1 : m), -16382 - 63);
        return m_rng() & 1 ? -value : value;
    }
    // Mostly the calculator's range, sometimes the whole range.
    Hard any() {
        switch (m_rng() % 16) {
            case 0:
                return next(-16382, 16383);
            case 1:
                return next(-16382, -16300);
            case 2:
                return subnormal();
            case 3:
                return next(16300, 16383);
            case 4:
            case 5:
                return next(-1100, 1100);
            default:
                return next(-70, 70);
        }
    }
    // A second operand near the first: cancellation, or exponents about 64 apart.
    Hard near(Hard a) {
        const int e = std::ilogb(a);
        switch (m_rng() % 4) {
            case 0:
                return a * (1 + std::ldexp(static_cast<Hard>(m_rng() % 4096), -62));
            case 1:
                return next(e - 70, e - 58);
            case 2:
                return next(e + 58, e + 70);
            default:
                return any();
        }
    }
    std::uint64_t raw() { return m_rng(); }

private:
    std::mt19937_64 m_rng;
};

enum class Op { add, subtract, multiply, divide, checkedDivide };

}  // namespace

class ExtendedDiffTest : public QObject {
    Q_OBJECT

private slots:
    void arithmetic_data();
    void arithmetic();
    void ties();
    void exponentGaps();
    void cancellation();
    void rangeEnds();
    void storedOperands();
    void storedSums();
    void specialValues();
    void integers();
    void squareRoot();
    void squareRootNearHalfUnits();
    void squareRootRangeEnds();
    void cosine();
    void cosineIsCorrectlyRounded();
    void store();
    void format();
    void strToFloat();
    void strToFloatMidpoints();
    void examples_data();
    void examples();
    void literals();
};

namespace {

// One operation on both types: the hardware's result and the software type's.
std::pair<Hard, Soft> applyOp(Op op, Hard a, Hard b) {
    switch (op) {
        case Op::add:
            return {a + b, toSoft(a) + toSoft(b)};
        case Op::subtract:
            return {a - b, toSoft(a) - toSoft(b)};
        case Op::multiply:
            return {a * b, toSoft(a) * toSoft(b)};
        case Op::divide:
            return {a / b, toSoft(a) / toSoft(b)};
        case Op::checkedDivide:
            return {divideAs<Hard>(a, b), divideAs<Soft>(toSoft(a), toSoft(b))};
    }
    std::abort();
}

}  // namespace

void ExtendedDiffTest::arithmetic_data() {
    QTest::addColumn<int>("op");
    QTest::newRow("add") << int(Op::add);
    QTest::newRow("subtract") << int(Op::subtract);
    QTest::newRow("multiply") << int(Op::multiply);
    QTest::newRow("divide") << int(Op::divide);
    QTest::newRow("checked divide") << int(Op::checkedDivide);
}

void ExtendedDiffTest::arithmetic() {
    QFETCH(int, op);
    Operands operands(1000 + op);
    long belowNormal = 0;
    const long count = samples();
    for (long n = count; n-- > 0;) {
        const Hard a = operands.any();
        const Hard b =
            op == int(Op::add) || op == int(Op::subtract) ? operands.near(a) : operands.any();
        const auto [hard, soft] = applyOp(Op(op), a, b);
        if (!sameExtended(hard, soft))
            QFAIL(qPrintable(QStringLiteral("%1 and %2 give %3 and %4")
                                 .arg(hex(a), hex(b), hex(hard), hex(toHard(soft)))));
        belowNormal += hard != 0 && std::fabs(hard) < LDBL_MIN;
    }
    qInfo("%ld cases, %ld of them with a subnormal result", count, belowNormal);
}

namespace {

// One operation on both types; the first difference fails the test.
void compareOp(Op op, Hard a, Hard b) {
    const auto [hard, soft] = applyOp(op, a, b);
    if (!sameExtended(hard, soft))
        QFAIL(qPrintable(QStringLiteral("%1 %2 %3 gives %4 and %5")
                             .arg(hex(a), QString(QLatin1Char("+-*//"[int(op)])), hex(b), hex(hard),
                                  hex(toHard(soft)))));
}

// Every operation of both types on a and b, in both orders and signs.
void compareAll(Hard a, Hard b) {
    for (const Hard x : {a, -a})
        for (const Hard y : {b, -b})
            for (const Op op : {Op::add, Op::subtract, Op::multiply, Op::divide}) {
                compareOp(op, x, y);
                compareOp(op, y, x);
            }
}

}  // namespace

void ExtendedDiffTest::ties() {
    // Sums exactly halfway between two neighbours: a plus an odd number of
    // half units, at every exponent gap from 1 to 66; and products whose exact
    // value is one or two bits too long (short odd significands), which half
    // of the time end in a lone 1 bit: a tie. (A quotient or a square root of
    // 64-bit numbers is never a tie.)
    Operands operands(9000);
    long sumTies = 0, productTies = 0;
    const long count = samples();
    for (long n = 0; n < count; ++n) {
        const Hard a = n % 8 == 0 ? operands.next(-16382, 16383) : operands.next(-60, 60);
        const int e = std::ilogb(a);
        const int gap = 1 + int(n % 66);
        // (2k + 1) * 2^(e - 64), k below 2^(63 - gap): an odd number of half
        // units of a (or of a's unit below when a is a power of two), gap
        // exponents below a; beyond gap 64, a quarter and an eighth unit.
        const std::uint64_t k = operands.raw() % (std::uint64_t(1) << std::max(0, 63 - gap));
        const Hard b = std::ldexp(static_cast<Hard>(2 * k + 1), e - 64 - std::max(0, gap - 64));
        compareOp(Op::add, a, b);
        compareOp(Op::subtract, a, b);
        compareOp(Op::add, -a, -b);
        if (QTest::currentTestFailed()) return;
        sumTies += 3;

        const int bits = 32 + int(operands.raw() % 2);
        const Hard x = Hard((operands.raw() >> (64 - bits)) | 1 | std::uint64_t(1) << (bits - 1));
        const Hard y = Hard((operands.raw() >> 31) | 1 | std::uint64_t(1) << 32);
        const int scale = int(operands.raw() % 200) - 100;
        compareOp(Op::multiply, std::ldexp(x, scale), y);
        compareOp(Op::multiply, -x, std::ldexp(y, -scale));
        // the same ties at the subnormal precision
        compareOp(Op::multiply, std::ldexp(x, -16400), std::ldexp(y, -20 - int(n % 64)));
        if (QTest::currentTestFailed()) return;
        productTies += 3;
    }
    qInfo("%ld sums and %ld products at or near ties", sumTies, productTies);
}

void ExtendedDiffTest::exponentGaps() {
    // Exponents 62 to 66 apart, where the smaller operand meets the rounding
    // bits: random significands and the extreme ones, on powers of two too.
    Operands operands(10000);
    const std::uint64_t top = std::uint64_t(1) << 63;
    const std::vector<std::uint64_t> special = {top, top | 1, ~std::uint64_t(0), top | top >> 1,
                                                ~std::uint64_t(0) - 1};
    const long count = samples() / 4;
    for (long n = 0; n < count; ++n) {
        const int ea = int(operands.raw() % 400) - 200 + (n % 50 == 0 ? -16100 : 0);
        for (int gap = 62; gap <= 66; ++gap) {
            const std::uint64_t ma =
                n % 3 == 0 ? special[std::size_t(n / 3 % special.size())] : operands.raw() | top;
            const std::uint64_t mb =
                n % 5 == 0 ? special[std::size_t(n / 5 % special.size())] : operands.raw() | top;
            const Hard a = fromBits(ma, ea, false);
            const Hard b = fromBits(mb, ea - gap, false);
            compareAll(a, b);
            if (QTest::currentTestFailed()) return;
        }
    }
    qInfo("%ld pairs at each gap from 62 to 66", count);
}

void ExtendedDiffTest::cancellation() {
    // Differences that cancel to zero (+0, or -0 for -0 - +0), and those that
    // cancel down to a few bits, into the subnormal range near the bottom.
    Operands operands(11000);
    const long count = samples() / 4;
    for (long n = 0; n < count; ++n) {
        const Hard a = n % 4 == 0 ? operands.next(-16382, -16370) : operands.any();
        compareAll(a, a);
        const Hard next = std::nextafterl(a, 2 * a);
        compareAll(a, next);
        compareAll(a, std::nextafterl(a, 0));
        if (QTest::currentTestFailed()) return;
    }
    for (const Hard zero : {0.0L, -0.0L})
        for (const Hard other : {0.0L, -0.0L, 1.0L, LDBL_MIN, -LDBL_MIN}) compareAll(zero, other);
}

void ExtendedDiffTest::rangeEnds() {
    // Results at the overflow threshold of the format and of double, and below
    // the smallest normal value (bits as extended, then stored).
    Operands operands(12000);
    const long count = samples() / 4;
    for (long n = 0; n < count; ++n) {
        Hard a, b;
        switch (n % 4) {
            case 0:  // around LDBL_MAX
                a = operands.next(16380, 16383);
                b = n % 8 ? operands.next(-2, 3) : operands.next(16380, 16383);
                break;
            case 1:  // around DBL_MAX as stored
                a = operands.next(1000, 1023);
                b = operands.next(-2, 23);
                break;
            case 2:  // into and below the subnormal range
                a = operands.next(-16382, -16300);
                b = operands.next(-100, 2);
                break;
            default:  // the subnormal values themselves
                a = operands.subnormal();
                b = n % 8 == 3 ? operands.subnormal() : operands.next(-70, 70);
        }
        compareAll(a, b);
        for (const Hard r : {a * b, a / b, a + b, b - a, a * (1 / b)}) {
            const std::optional<double> hard = testing::storedOrOverflow(r);
            const std::optional<double> soft = testing::storedOrOverflow(toSoft(r));
            QCOMPARE(hard.has_value(), soft.has_value());
            if (hard) QCOMPARE(std::memcmp(&*hard, &*soft, sizeof(double)), 0);
        }
        if (QTest::currentTestFailed()) return;
    }
    compareAll(LDBL_MAX, LDBL_MAX);
    compareAll(LDBL_MAX, LDBL_MIN);
    compareAll(LDBL_TRUE_MIN, LDBL_TRUE_MIN);
    compareAll(LDBL_TRUE_MIN, 0.5L);
    compareAll(LDBL_MIN, 0.5L);
}

void ExtendedDiffTest::storedOperands() {
    // The calculator's real operands: doubles (stored values), and integers.
    Operands operands(13000);
    const long count = samples() / 4;
    for (long n = 0; n < count; ++n) {
        const double a = double(operands.any());
        const double b = n % 2 ? double(operands.any()) : double(int(operands.raw() % 100000));
        if (!std::isfinite(a) || !std::isfinite(b)) continue;
        compareAll(a, b);
        if (QTest::currentTestFailed()) return;
    }
    // An extended value times a double read in place, either way round.
    for (long n = samples(); n-- > 0;) {
        const Hard x = operands.any();
        const double b = n % 2 ? double(operands.any()) : double(operands.next(-60, 60));
        const Hard hard = x * Hard(b);
        const Soft soft = toSoft(x) * b, swapped = b * toSoft(x);
        if (!sameExtended(hard, soft) || !sameExtended(hard, swapped))
            QFAIL(qPrintable(hex(x) + " * " + hex(b)));
    }
    // The double's cases beside the normal ones.
    for (const double b :
         {0.0, -0.0, DBL_TRUE_MIN, -DBL_MIN / 3, double(INFINITY), -double(INFINITY), double(NAN)})
        for (const Hard x : {1.5L, -LDBL_MAX, LDBL_TRUE_MIN, 0.0L, Hard(INFINITY)})
            QVERIFY2(sameExtended(x * Hard(b), toSoft(x) * b), qPrintable(hex(x) + " * " + hex(b)));
}

namespace {

// The stored double of a + b in each type, or the error the store raises.
QString storedSumAs(double a, double b, bool soft) {
    try {
        const double stored = soft ? storedSum(a, b, [](const Soft& sum) { return storeAs(sum); })
                                   : storeAs(Hard(a) + Hard(b));
        return hex(stored);
    } catch (const EOverflow&) {
        return QStringLiteral("overflow");
    } catch (const EInvalidOp&) {
        return QStringLiteral("invalid");
    }
}

}  // namespace

void ExtendedDiffTest::storedSums() {
    // The ring sums' store(a + b) of two doubles, which the software type
    // takes in double arithmetic. Hardest where the sum rounded to 64 bits
    // lands on the half-way point between two doubles: an odd or even s and an
    // error e within a 64-bit unit of half a double unit, either side of it.
    Operands operands(13500);
    const auto check = [](double a, double b) {
        const QString hard = storedSumAs(a, b, false), soft = storedSumAs(a, b, true);
        if (hard != soft) QFAIL(qPrintable(hex(a) + " + " + hex(b) + ": " + hard + " / " + soft));
    };
    const long count = samples();
    long nearHalves = 0;
    for (long n = 0; n < count && !QTest::currentTestFailed(); ++n) {
        const double a = double(operands.any());
        switch (n % 4) {
            case 0:  // any two, from the whole double range and beyond it
                check(a, double(operands.any()));
                break;
            case 1:  // cancellation and gaps around 53 and 64 bits
                if (std::isfinite(a) && a != 0) check(a, double(operands.near(a)));
                break;
            default: {  // e close to half a unit of s, on either side of the threshold
                const double s = double(operands.next(-1010, 1023));
                if (!std::isfinite(s) || s == 0) break;
                const double half = (std::nextafter(std::fabs(s), INFINITY) - std::fabs(s)) / 2;
                const double g = std::ldexp(half, -10);  // the 64-bit unit
                const double steps[] = {0, -g / 2, -g, g / 2 - half};
                const double e = half + steps[operands.raw() % 4] +
                                 std::ldexp(half, -40) * double(int(operands.raw() % 5) - 2);
                check(s, operands.raw() & 1 ? e : -e);
                ++nearHalves;
            }
        }
    }
    // The top of the double range, where the two-sum's own steps can overflow,
    // the bottom, zeros, infinities and NaN.
    const double ulp = std::ldexp(1.0, 971);
    for (const auto& [a, b] :
         std::initializer_list<std::pair<double, double>>{{-1.5 * ulp, DBL_MAX},
                                                          {DBL_MAX, -1.5 * ulp},
                                                          {DBL_MAX, ulp / 2},
                                                          {DBL_MAX, ulp / 2 - 1e280},
                                                          {DBL_MAX, -DBL_MAX},
                                                          {DBL_MAX, DBL_MAX},
                                                          {-DBL_MAX, -ulp},
                                                          {DBL_MIN, -DBL_TRUE_MIN},
                                                          {DBL_TRUE_MIN, DBL_TRUE_MIN},
                                                          {0.0, -0.0},
                                                          {-0.0, -0.0},
                                                          {1.0, -1.0},
                                                          {INFINITY, 1.0},
                                                          {INFINITY, -INFINITY},
                                                          {double(NAN), 1.0},
                                                          {1e308, 1e308}})
        for (const auto& [x, y] : {std::pair{a, b}, std::pair{b, a}}) check(x, y);
    qInfo("%ld sums, %ld of them beside a half unit", count, nearHalves);
}

void ExtendedDiffTest::integers() {
    // From the integers and back (truncated), as the calculator converts.
    Operands operands(14000);
    for (long n = samples(); n-- > 0;) {
        const std::int64_t i = std::int64_t(operands.raw()) >> (operands.raw() % 64);
        if (!sameExtended(Hard(i), Soft(i))) QFAIL(qPrintable(QString::number(i)));
        if (!sameExtended(Hard(std::uint64_t(i)), Soft(std::uint64_t(i))))
            QFAIL(qPrintable(QString::number(std::uint64_t(i))));
        const Hard x = operands.next(-5, 62);
        QCOMPARE(std::int64_t(toSoft(x)), static_cast<std::int64_t>(x));
        QCOMPARE(std::int64_t(toSoft(-x)), static_cast<std::int64_t>(-x));
    }
}

void ExtendedDiffTest::specialValues() {
    const Hard inf = INFINITY;
    const std::vector<Hard> values = {0.0L,
                                      -0.0L,
                                      1.0L,
                                      -1.0L,
                                      inf,
                                      -inf,
                                      NAN,
                                      LDBL_MAX,
                                      -LDBL_MAX,
                                      LDBL_MIN,
                                      -LDBL_MIN,
                                      LDBL_TRUE_MIN,
                                      LDBL_MIN / 3,
                                      0.5L,
                                      LDBL_EPSILON,
                                      DBL_MAX,
                                      DBL_MIN,
                                      3.0L,
                                      1e27L,
                                      0x1p63L,
                                      0x1p-63L,
                                      0x1p64L,
                                      0x1p65L,
                                      0x1.fffffffffffffffep0L,
                                      1.0L + LDBL_EPSILON};
    for (const Hard a : values) {
        for (const Hard b : values) {
            const Soft sa = toSoft(a), sb = toSoft(b);
            QVERIFY2(sameExtended(a + b, sa + sb), qPrintable(hex(a) + " + " + hex(b)));
            QVERIFY2(sameExtended(a - b, sa - sb), qPrintable(hex(a) + " - " + hex(b)));
            QVERIFY2(sameExtended(a * b, sa * sb), qPrintable(hex(a) + " * " + hex(b)));
            if (b != 0) QVERIFY2(sameExtended(a / b, sa / sb), qPrintable(hex(a) + " / " + hex(b)));
            QCOMPARE(a < b, sa < sb);
            QCOMPARE(a == b, sa == sb);
            QCOMPARE(a >= b, sa >= sb);
        }
        QVERIFY2(sameExtended(-a, -toSoft(a)), qPrintable(hex(a)));
        QVERIFY2(sameExtended(std::sqrt(a), earth::squareRoot(toSoft(a))), qPrintable(hex(a)));
        QVERIFY2(sameExtended(earth::cosine(a), earth::cosine(toSoft(a))), qPrintable(hex(a)));
    }
    // Conversions from the calculator's integers and doubles are exact.
    for (const double d : {0.1, -2.5e-320, DBL_MAX, DBL_MIN, 4.9e-324, -0.0})
        QVERIFY2(sameExtended(Hard(d), Soft(d)), qPrintable(hex(d)));
    for (const std::int64_t i :
         {std::int64_t(0), std::int64_t(-1), std::int64_t(40960000), INT64_MAX, INT64_MIN})
        QVERIFY2(sameExtended(Hard(i), Soft(i)), qPrintable(QString::number(i)));
}

void ExtendedDiffTest::squareRoot() {
    Operands operands(2000);
    long squares = 0;
    for (long n = samples(); n-- > 0;) {
        Hard a = std::fabs(operands.any());
        if (n % 4 == 0) {
            // a square of up to 32 bits, or one off, or a unit of the last
            // place off, times an even power of two (subnormal ones too)
            const Hard root = Hard(operands.raw() >> (32 + operands.raw() % 32));
            const int scale = n % 16 == 0 ? -16444 + int(operands.raw() % 40) * 2
                                          : 2 * (int(operands.raw() % 200) - 100);
            switch (operands.raw() % 4) {
                case 0:
                    a = std::ldexp(root * root, scale);
                    break;
                case 1:
                    a = std::ldexp(root * root + Hard(int(operands.raw() % 3) - 1), scale);
                    break;
                default: {
                    const Hard square = std::ldexp(root * root, scale);
                    a = std::nextafterl(square, operands.raw() % 2 ? 0.0L : HUGE_VALL);
                }
            }
            ++squares;
        }
        const Hard hard = std::sqrt(a);
        const Soft soft = earth::squareRoot(toSoft(a));
        if (!sameExtended(hard, soft)) QFAIL(qPrintable(hex(a)));
    }
    qInfo("%ld of them perfect or near-perfect squares", squares);
}

// Radicands whose root lies a hair's breadth from half a unit of the last
// place, above or below: the only ones where the rounding needs the exact
// remainder. The root of M = m * 2^(64 - odd) is j / 2 - c / 4j when
// j^2 = 4M + c (j odd, c = 1 mod 8 and small): j is a square root of c modulo
// 2^(66 - odd), lifted bit by bit. Each radicand with its neighbours, at
// exponents across the range.
void ExtendedDiffTest::squareRootNearHalfUnits() {
    using U128 = unsigned __int128;
    long count = 0;
    for (const int odd : {0, 1}) {
        const int bits = 66 - odd;
        for (int c = -8 * 60 + 1; c <= 8 * 60 + 1; c += 8) {
            U128 x = 1;  // x^2 = c modulo 8
            for (int b = 3; b < bits; ++b)
                if ((x * x - U128(c)) >> b & 1) x += U128(1) << (b - 1);
            const U128 half = U128(1) << (bits - 1);
            for (const U128 low : {x % half, half - x % half}) {
                const U128 j = odd ? (U128(1) << 64) + low % (U128(1) << 64) : low;
                if (j >> 64 != 1) continue;
                const std::uint64_t l = std::uint64_t(j);
                // M = (j^2 - c) / 4, j^2 = 2^128 + 2^65 l + l^2
                const U128 M = (U128(1) << 126) + (U128(l) << 63) + (U128(l) * l - U128(c)) / 4;
                QVERIFY(std::uint64_t(M << (64 + odd)) == 0);  // a significand's bits only
                const std::uint64_t m = std::uint64_t(M >> (64 - odd));
                if (!(m >> 63)) continue;
                for (const int e : {1, 3, -401, 16381, -16381, -16401})
                    for (const std::int64_t step : {-1, 0, 1}) {
                        const Hard a = fromBits(m + std::uint64_t(step), e + odd, false);
                        QVERIFY2(sameExtended(std::sqrt(a), earth::squareRoot(toSoft(a))),
                                 qPrintable(hex(a)));
                        ++count;
                    }
            }
        }
    }
    QVERIFY(count > 1000);
    qInfo("%ld radicands near half units", count);
}

// The largest significands (whose double estimate rounds up to 2^64), the ends
// of the normal and subnormal ranges, and powers of two.
void ExtendedDiffTest::squareRootRangeEnds() {
    std::vector<Hard> values = {LDBL_MAX,
                                LDBL_MIN,
                                LDBL_TRUE_MIN,
                                2 * LDBL_TRUE_MIN,
                                std::nextafterl(LDBL_MIN, 0),
                                std::nextafterl(LDBL_MIN, 1)};
    for (const int e : {-16382, -1, 0, 1, 2, 62, 63, 64, 16382, 16383})
        for (std::uint64_t k = 0; k < 4096; k += 7) {
            values.push_back(fromBits(~std::uint64_t(0) - k, e, false));
            values.push_back(fromBits(k, e, false));
        }
    for (int e = -16445; e <= 16383; ++e) values.push_back(std::ldexp(Hard(1), e));
    for (const Hard a : values)
        QVERIFY2(sameExtended(std::sqrt(a), earth::squareRoot(toSoft(a))), qPrintable(hex(a)));
}

void ExtendedDiffTest::cosine() {
    Operands operands(3000);
    for (long n = samples(); n-- > 0;) {
        // Latitudes in radians mostly; now and then any size.
        const Hard x = n % 100 == 0 ? operands.next(-100, 16383) : operands.next(-70, 12);
        const Hard hard = earth::cosine(x);
        const Soft soft = earth::cosine(toSoft(x));
        if (!sameExtended(hard, soft)) QFAIL(qPrintable(hex(x)));
    }
}

void ExtendedDiffTest::cosineIsCorrectlyRounded() {
    // Against MPFR's cosine, correctly rounded to 64 bits, over latitudes in
    // radians and over the whole range; and never more than one unit from
    // glibc's cosl.
    mpfr_t x, c;
    mpfr_init2(x, 64);
    mpfr_init2(c, 64);
    Operands operands(4000);
    const long count = std::max(samples() / 10, 100L);
    for (long n = 0; n < count; ++n) {
        const Hard a = n % 10 == 0 ? operands.next(-16382, 16383) : operands.next(-40, 12);
        const Hard soft = toHard(earth::cosine(toSoft(a)));
        mpfr_set_ld(x, a, MPFR_RNDN);  // exact
        mpfr_cos(c, x, MPFR_RNDN);
        const Hard reference = mpfr_get_ld(c, MPFR_RNDN);  // exact
        if (std::memcmp(&soft, &reference, 10) != 0)
            QFAIL(qPrintable(hex(a) + ": " + hex(soft) + " / MPFR " + hex(reference)));
        if (std::fabs(a) < 1e6L) {
            const Hard glibc = cosl(a);
            QVERIFY2(std::fabs(glibc - soft) <= std::fabs(std::nextafterl(glibc, 0) - glibc),
                     qPrintable(hex(a)));
        }
    }
    mpfr_clear(x);
    mpfr_clear(c);
    qInfo("%ld cosines", count);
}

void ExtendedDiffTest::store() {
    Operands operands(5000);
    for (long n = samples(); n-- > 0;) {
        Hard a;
        switch (n % 4) {
            case 0:
                a = operands.next(-1100, -1000);
                break;  // subnormal doubles
            case 1:
                a = operands.next(1020, 1024);
                break;  // the double overflow
            case 2: {   // halfway between two doubles
                const double d = double(operands.next(-1074, 1023));
                a = (Hard(d) + Hard(std::nextafter(d, 0.0))) / 2;
                break;
            }
            default:
                a = operands.any();
        }
        const std::optional<double> hard = testing::storedOrOverflow(a);
        const std::optional<double> soft = testing::storedOrOverflow(toSoft(a));
        QVERIFY2(hard.has_value() == soft.has_value(), qPrintable(hex(a)));
        if (hard && std::memcmp(&*hard, &*soft, sizeof(double)) != 0) QFAIL(qPrintable(hex(a)));
    }
    // Around the double overflow threshold 2^1024 - 2^970 (below it DBL_MAX,
    // from it an overflow) and the smallest normal double.
    const Hard threshold = std::ldexp(Hard(1), 1024) - std::ldexp(Hard(1), 970);
    for (const Hard a :
         {threshold, std::nextafterl(threshold, 0), std::nextafterl(threshold, INFINITY),
          std::nextafterl(std::ldexp(Hard(1), 1024), 0), std::ldexp(Hard(1), 1023), Hard(DBL_MIN),
          std::nextafterl(DBL_MIN, 0), Hard(DBL_MIN) / 2 * 3})
        for (const Hard x : {a, -a}) {
            const std::optional<double> hard = testing::storedOrOverflow(x);
            const std::optional<double> soft = testing::storedOrOverflow(toSoft(x));
            QVERIFY2(hard.has_value() == soft.has_value(), qPrintable(hex(x)));
            if (hard)
                QVERIFY2(std::memcmp(&*hard, &*soft, sizeof(double)) == 0, qPrintable(hex(x)));
        }
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, storeAs(toSoft(NAN)));
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, storeAs(Hard(NAN)));
}

void ExtendedDiffTest::format() {
    Operands operands(6000);
    FormatSettings.DecimalSeparator = u'.';
    for (long n = samples(); n-- > 0;) {
        Hard a;
        switch (n % 4) {
            case 0: {  // m * 5^k of 19 digits ending in 5, times 2^-k: a tie at 18 digits
                const int k = int(operands.raw() % 28);
                std::uint64_t five = 1;
                for (int i = 0; i < k; ++i) five *= 5;
                const std::uint64_t low = (1000000000000000000ULL + five - 1) / five;
                const std::uint64_t high = 9999999999999999999ULL / five;
                std::uint64_t m = low + operands.raw() % (high - low + 1);
                if (k == 0)
                    m = m / 10 * 10 + 5;
                else if (m % 2 == 0)
                    m = m + 1 <= high ? m + 1 : m - 1;
                a = std::ldexp(static_cast<Hard>(m), -k);
                break;
            }
            case 1:
                a = operands.next(-64, 64);
                break;
            default:
                a = operands.any();
        }
        const QString pattern =
            QString::asprintf("%%%d.%df", int(operands.raw() % 30), int(operands.raw() % 19));
        const QString hard = toQString(FormatAs<Hard>(toU16String(pattern), a));
        const QString soft = toQString(FormatAs<Soft>(toU16String(pattern), toSoft(a)));
        if (hard != soft) QFAIL(qPrintable(hex(a) + ' ' + pattern + ": " + hard + " / " + soft));
    }
}

namespace {

void compareParsed(const QString& text) {
    QVERIFY2(testing::sameParse(text), qPrintable(text));
}

}  // namespace

void ExtendedDiffTest::strToFloat() {
    Operands operands(7000);
    FormatSettings.DecimalSeparator = u'.';
    for (long n = samples(); n-- > 0;) {
        QString text;
        const int digits = 1 + int(operands.raw() % 25);
        if (n % 3 == 0) {
            // a value printed to a few digits, read back
            text = QString::asprintf("%.*Lg", digits, operands.any());
        } else {
            // digits, a separator somewhere, an exponent now and then
            for (int i = 0; i < digits; ++i) text += QChar(u'0' + int(operands.raw() % 10));
            text.insert(int(operands.raw() % (digits + 1)), u'.');
            if (operands.raw() % 2) {
                const int range = operands.raw() % 10 ? 800 : 10000;  // now and then beyond
                text += QStringLiteral("e%1").arg(int(operands.raw() % range) - range / 2);
            }
            if (operands.raw() % 2) text.prepend(u'-');
        }
        compareParsed(text);
        if (QTest::currentTestFailed()) return;
    }
}

void ExtendedDiffTest::strToFloatMidpoints() {
    // The exact decimal midpoint between two neighbouring extended values
    // rounds to the even one; a digit more on either side decides it.
    Operands operands(8000);
    const long count = std::max(samples() / 20, 100L);
    mpz_t odd;
    mpz_init(odd);
    for (long n = 0; n < count; ++n) {
        const std::uint64_t m = operands.raw() | std::uint64_t(1) << 63;
        const int e = int(operands.raw() % 400) - 200;
        // midpoint = (2m + 1) * 2^(e - 64), exactly in decimal
        mpz_set_ui(odd, m);
        mpz_mul_2exp(odd, odd, 1);
        mpz_add_ui(odd, odd, 1);
        int exponent10 = 0;
        if (e >= 64) {
            mpz_mul_2exp(odd, odd, unsigned(e - 64));
        } else {
            mpz_t five;
            mpz_init(five);
            mpz_ui_pow_ui(five, 5, unsigned(64 - e));
            mpz_mul(odd, odd, five);
            mpz_clear(five);
            exponent10 = e - 64;
        }
        char* text = mpz_get_str(nullptr, 10, odd);
        const std::string digits = text;
        void (*freeString)(void*, size_t);
        mp_get_memory_functions(nullptr, nullptr, &freeString);
        freeString(text, std::strlen(text) + 1);
        const QString midpoint =
            QString::fromStdString(digits) + QStringLiteral("e%1").arg(exponent10);
        compareParsed(midpoint);
        compareParsed(QString::fromStdString(digits) + QStringLiteral("1e%1").arg(exponent10 - 1));
        std::string below = digits;
        below.back() = char(below.back() - 1);  // the midpoint ends in 5
        compareParsed(QString::fromStdString(below) + QStringLiteral("9e%1").arg(exponent10 - 1));
        if (QTest::currentTestFailed()) break;
    }
    mpz_clear(odd);
}

void ExtendedDiffTest::examples_data() {
    QTest::addColumn<QString>("text");
    for (const char* text : {"0.00",
                             "3.6000",
                             " 50.0000",
                             "21200.0000",
                             "0",
                             "35",
                             "60",
                             "90",
                             "120",
                             "-1",
                             "1.63457e27",
                             "1.63457E27",
                             "23.8488",
                             "9.80665",
                             "3.141592",
                             "3.141592323645",
                             "6.378",
                             "5.5",
                             "6.2",
                             "3.2",
                             "1e27",
                             "1e13",
                             "1e400",
                             "1e4932",
                             "1.18973149535723176e4932",
                             "1.18973149535723177e4932",
                             "1e-4932",
                             "1e-4950",
                             "1E",
                             "1e+",
                             ".",
                             "5.",
                             ".5",
                             "+1",
                             "60972644402901452",
                             "100000",
                             "0.333333333333333333333333333333333333333",
                             "1.7976931348623157E308",
                             "1.7976931348623159E308",
                             "2.2250738585072014e-308",
                             "4.9406564584124654e-324",
                             "2.4703282292062328e-324",
                             "1e499",
                             "1E500",
                             "1e0000000000001",
                             "1e5000",
                             "- 1",
                             "1,5",
                             "abc",
                             ""})
        QTest::newRow(text) << QString::fromLatin1(text);
}

void ExtendedDiffTest::examples() {
    QFETCH(QString, text);
    FormatSettings.DecimalSeparator = u'.';
    compareParsed(text);
    const std::optional<Hard> value = testing::parsedAs<Hard>(text);
    if (!value) return;
    for (const char* pattern : {"%6.2f", "%10.2f", "%6.4f", "%2.4f", "%3.1f", "%3.4f", "%8.4f",
                                "%9.4f", "%6.8f", "%8.6f", "%3.6f", "%7.2f", "%3.2f"}) {
        QCOMPARE(
            toQString(FormatAs<Soft>(toU16String(QString::fromLatin1(pattern)), toSoft(*value))),
            toQString(FormatAs<Hard>(toU16String(QString::fromLatin1(pattern)), *value)));
    }
    const std::optional<double> hard = testing::storedOrOverflow(*value);
    const std::optional<double> soft = testing::storedOrOverflow(toSoft(*value));
    QCOMPARE(soft.has_value(), hard.has_value());
    if (hard) QCOMPARE(std::memcmp(&*soft, &*hard, sizeof(double)), 0);
}

void ExtendedDiffTest::literals() {
    // The calculator's decimal constants: the compiler's x87 literal and the
    // software reading of the same text.
#define EARTH_LITERAL(x) std::pair<const char*, Hard>(#x, x##_ext)
    for (const auto& [text, hard] : {EARTH_LITERAL(1.63457),
                                     EARTH_LITERAL(23.8488),
                                     EARTH_LITERAL(6.378),
                                     EARTH_LITERAL(5.5),
                                     EARTH_LITERAL(6.2),
                                     EARTH_LITERAL(3.2),
                                     EARTH_LITERAL(3.141592323645),
                                     EARTH_LITERAL(9.80665),
                                     EARTH_LITERAL(3.141592),
                                     EARTH_LITERAL(14.0),
                                     EARTH_LITERAL(12.0),
                                     EARTH_LITERAL(1e27),
                                     EARTH_LITERAL(1e17),
                                     EARTH_LITERAL(1e18),
                                     EARTH_LITERAL(1e13),
                                     EARTH_LITERAL(1e14),
                                     EARTH_LITERAL(1e5),
                                     EARTH_LITERAL(1e3),
                                     EARTH_LITERAL(0.1),
                                     EARTH_LITERAL(1e-400),
                                     EARTH_LITERAL(40000000)})
        QVERIFY2(sameExtended(hard, Soft::fromDecimal(text)), text);
#undef EARTH_LITERAL
}

QTEST_GUILESS_MAIN(ExtendedDiffTest)
#include "test_extended_diff.moc"
