// The x87 format against SoftExtended on any bytes: the first byte picks the
// operation, the next ones are x87 operands (10 bytes each), a pattern or a
// text. Any difference in value, stored double, error or text aborts.

#include <QString>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "runtime/qt_text.h"
#include "tests/support/extended_compare.h"

namespace {

using earth::SoftExtended;
using earth::toSoft;
namespace t = earth::testing;

void check(bool ok) {
    if (!ok) std::abort();
}

// The outcome of one checked operation: a value, or which error it raised.
template <class X, class F>
std::optional<X> outcome(F f, int& error) {
    try {
        return f();
    } catch (const earth::EZeroDivide&) {
        error = 1;
    } catch (const earth::EInvalidOp&) {
        error = 2;
    } catch (const earth::EOverflow&) {
        error = 3;
    }
    return std::nullopt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int op = data[0] % 12;
    unsigned char bytes[21] = {};
    std::memcpy(bytes, data + 1, std::min<size_t>(size - 1, sizeof bytes));
    const std::optional<long double> a = t::x87FromBytes(bytes);
    const std::optional<long double> b = t::x87FromBytes(bytes + 10);
    if ((op < 8 || op >= 10) && (!a || !b)) return 0;

    switch (op) {
        case 0:
            check(t::sameExtended(*a + *b, toSoft(*a) + toSoft(*b)));
            break;
        case 1:
            check(t::sameExtended(*a - *b, toSoft(*a) - toSoft(*b)));
            break;
        case 2:
            check(t::sameExtended(*a * *b, toSoft(*a) * toSoft(*b)));
            break;
        case 3: {
            int hardError = 0, softError = 0;
            const auto hard =
                outcome<long double>([&] { return earth::divideAs(*a, *b); }, hardError);
            const auto soft = outcome<SoftExtended>(
                [&] { return earth::divideAs(toSoft(*a), toSoft(*b)); }, softError);
            check(hardError == softError && (!hard || t::sameExtended(*hard, *soft)));
            break;
        }
        case 4:
            check(t::sameExtended(earth::squareRoot(*a), earth::squareRoot(toSoft(*a))));
            break;
        case 5:
            check(t::sameExtended(earth::cosine(*a), earth::cosine(toSoft(*a))));
            break;
        case 6: {
            int hardError = 0, softError = 0;
            const auto hard = outcome<double>([&] { return earth::storeAs(*a); }, hardError);
            const auto soft =
                outcome<double>([&] { return earth::storeAs(toSoft(*a)); }, softError);
            check(hardError == softError &&
                  (!hard || std::memcmp(&*hard, &*soft, sizeof(double)) == 0));
            break;
        }
        case 7: {
            const QString pattern = QString::asprintf("%%%d.%df", bytes[20] % 40, bytes[19] % 19);
            check(earth::FormatAs(earth::toU16String(pattern), *a) ==
                  earth::FormatAs(earth::toU16String(pattern), toSoft(*a)));
            break;
        }
        case 10: {  // the stored sum of two doubles, taken in double arithmetic
            const double x = double(*a), y = double(*b);
            int hardError = 0, softError = 0;
            const auto hard = outcome<double>(
                [&] { return earth::storeAs((long double)x + (long double)y); }, hardError);
            const auto soft = outcome<double>(
                [&] {
                    return earth::storedSum(
                        x, y, [](const SoftExtended& sum) { return earth::storeAs(sum); });
                },
                softError);
            check(hardError == softError &&
                  (!hard || std::memcmp(&*hard, &*soft, sizeof(double)) == 0));
            break;
        }
        case 11: {  // a product with a double operand read in place
            const double y = double(*b);
            check(t::sameExtended(*a * (long double)y, toSoft(*a) * y));
            break;
        }
        default: {
            // Text: Latin-1 bytes, with '.' or ',' as the separator.
            earth::FormatSettings.DecimalSeparator = op == 8 ? u'.' : u',';
            check(t::sameParse(
                QString::fromLatin1(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1))));
        }
    }
    return 0;
}
