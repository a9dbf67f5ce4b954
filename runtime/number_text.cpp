/*
 * Converts between extended values and text, using FormatSettings.DecimalSeparator in both
 * directions. Format parses the pattern and sends NaN and infinities straight to fixed words.
 * Other values are reduced to 18 leading digits, rounded to the pattern's decimals and written as
 * fixed or scientific text into a small buffer that is padded last. StrToFloat trims blanks,
 * checks the text while rewriting it as C number text with '.', and hands it to a per-type reader.
 * Both are templates, instantiated for the software type and, on x87, for long double.
 */
#include "runtime/number_text.h"

#include <locale.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "runtime/soft_extended.h"
#include "runtime/utf8.h"

namespace earth {

namespace {

bool isAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// ---- output --------------------------------------------------------------

constexpr int kSignificantDigits = 18;
constexpr int kMaxWidth = 4096;
constexpr int kMaxPrecision = 18;

struct Pattern {
    int width = 0;
    int precision = 0;
};

// Reads "%W.Pf".
Pattern parsePattern(std::u16string_view pattern) {
    const auto fail = [&] {
        throw std::invalid_argument("number pattern must be %W.Pf, got " + toUtf8(pattern));
    };
    std::size_t pos = 0;
    const auto number = [&](int limit) {
        const std::size_t start = pos;
        int value = 0;
        while (pos < pattern.size() && isAsciiDigit(pattern[pos])) {
            value = value * 10 + (pattern[pos] - u'0');
            // The limit is checked after each digit, so value never overflows int: "%4097.2f"
            // fails on its last digit.
            if (value > limit) fail();
            ++pos;
        }
        // A pattern with no digits at this point, such as "%.2f", fails.
        if (pos == start) fail();
        return value;
    };
    const auto expect = [&](char16_t c) {
        if (pos >= pattern.size() || pattern[pos] != c) fail();
        ++pos;
    };
    Pattern result;
    expect(u'%');
    result.width = number(kMaxWidth);
    expect(u'.');
    result.precision = number(kMaxPrecision);
    expect(u'f');
    if (pos != pattern.size()) fail();
    return result;
}

// A magnitude as significant digits: value = 0.d[0]d[1]... * 10^(exponent + 1),
// that is, d[0] stands at the position 10^exponent.
struct Digits {
    std::array<char, kSignificantDigits> d{};
    int count = 0;  // 0 means the magnitude is zero
    int exponent = 0;
};

// The 18 leading significant digits of a magnitude, correctly rounded with
// ties to even: glibc's printf "%.17Le" for the x87 format, the software
// type's own exact conversion for the other.
Digits leadingDigits(const SoftExtended& magnitude) {
    Digits digits;
    if (magnitude == 0) return digits;
    const DecimalDigits exact = leadingDecimalDigits(magnitude, kSignificantDigits);
    std::copy(exact.digits, exact.digits + kSignificantDigits, digits.d.begin());
    digits.count = kSignificantDigits;
    digits.exponent = exact.exponent;
    return digits;
}

#if defined(EARTH_X87_EXTENDED)
// "%.17Le" prints one digit, the point, 17 digits, then "e" and a signed exponent. For 123.456 the
// text is "1.23456000000000000e+02": d gets the 18 digits without the point, and atoi reads "+02"
// from index 20 as 2.
Digits leadingDigits(extended magnitude) {
    Digits digits;
    if (magnitude == 0) return digits;
    char text[48];  // "d.ddddddddddddddddde+XXXX"
    std::snprintf(text, sizeof text, "%.17Le", magnitude);
    digits.d[0] = text[0];
    std::copy(text + 2, text + 2 + kSignificantDigits - 1, digits.d.begin() + 1);
    digits.count = kSignificantDigits;
    digits.exponent = std::atoi(text + kSignificantDigits + 2);
    return digits;
}
#endif

// Rounds to `precision` decimals: the first dropped digit, 5 or more, rounds up.
void roundToDecimals(Digits& digits, int precision) {
    if (digits.count == 0) return;
    // kept counts the digits down to the position 10^-precision. For 0.125 with P=2: exponent -1,
    // so kept = 2, d[2] is '5', and the '2' becomes '3', giving "13". For -0.004: kept = 0 and '4'
    // does not round up, so the count drops to 0, a zero.
    const int kept = digits.exponent + 1 + precision;
    if (kept >= digits.count) return;
    // The first dropped digit stands below 10^-(precision+1), so the value rounds to zero.
    if (kept < 0) {
        digits.count = 0;
        return;
    }
    const bool up = digits.d[kept] >= '5';
    digits.count = kept;
    if (!up) {
        if (kept == 0) digits.count = 0;
        return;
    }
    // For 0.009 with P=2, kept = 0 and '9' rounds up. With no kept digit, the else branch makes
    // "1" at exponent -2, which is 0.01.
    int i = kept - 1;
    while (i >= 0 && digits.d[i] == '9') --i;
    if (i >= 0) {
        ++digits.d[i];
        digits.count = i + 1;  // the nines that carried are now trailing zeros
    } else {
        digits.d[0] = '1';  // all nines (or nothing) kept: one more decade
        digits.count = 1;
        digits.exponent += 1;
    }
}

class TextBuilder {
public:
    void put(char16_t c) { m_text[m_length++] = c; }
    void put(const char* s) {
        while (*s) put(char16_t(*s++));
    }
    // Blanks go only in front, and a text longer than width is returned whole.
    std::u16string padded(int width) const {
        const int pad = std::max(0, width - m_length);
        std::u16string out(std::size_t(pad), u' ');
        out.append(m_text.data(), std::size_t(m_length));
        return out;
    }

private:
    // The longest text fits easily: a sign, 18 integer digits, the separator and 18 decimals make
    // 38. The width padding is built in the returned string, not here.
    std::array<char16_t, 64> m_text{};
    int m_length = 0;
};

void putFixed(TextBuilder& out, const Digits& digits, int precision) {
    // Maps a decimal position 10^position to its index in d. Positions beyond the significant
    // digits read '0'. For "13" at exponent -1, position -1 gives '1' and position -2 gives '3',
    // so P=2 prints "0.13".
    const auto digitAt = [&](int position) -> char16_t {
        const int index = digits.exponent - position;
        return index >= 0 && index < digits.count ? char16_t(digits.d[index]) : u'0';
    };
    if (digits.count == 0 || digits.exponent < 0) {
        out.put(u'0');
    } else {
        for (int position = digits.exponent; position >= 0; --position) out.put(digitAt(position));
    }
    if (precision > 0) {
        out.put(FormatSettings.DecimalSeparator);
        for (int position = -1; position >= -precision; --position)
            out.put(digits.count == 0 ? u'0' : digitAt(position));
    }
}

// roundToDecimals never cuts here, because kept is at least 19. Trailing zeros are dropped, and
// precision only pads the exponent: 2.5e20 at P=4 gives "2.5E0020", and at P=0 gives "2.5E20".
void putScientific(TextBuilder& out, const Digits& digits, int precision) {
    int count = digits.count;
    while (count > 1 && digits.d[count - 1] == '0') --count;
    out.put(char16_t(digits.d[0]));
    if (count > 1) {
        out.put(FormatSettings.DecimalSeparator);
        for (int i = 1; i < count; ++i) out.put(char16_t(digits.d[i]));
    }
    out.put(u'E');
    char exponent[16];
    const int minDigits = precision <= 4 ? precision : 0;
    std::snprintf(exponent, sizeof exponent, "%0*d", minDigits, digits.exponent);
    out.put(exponent);
}

// ---- input ---------------------------------------------------------------

constexpr int kExponentDigitLimit = 500;

// The correctly rounded value of checked C number text; infinite beyond the range.
template <class X>
X readNumber(const std::string& text);

template <>
SoftExtended readNumber<SoftExtended>(const std::string& text) {
    return SoftExtended::fromDecimal(text);
}

#if defined(EARTH_X87_EXTENDED)
// Created once. Reading with the C locale makes '.' the separator whatever the process locale is,
// which is why the text is rewritten with '.'.
locale_t cLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

template <>
extended readNumber<extended>(const std::string& text) {
    return strtold_l(text.c_str(), nullptr, cLocale());
}
#endif

}  // namespace

TFormatSettings FormatSettings;

template <class X>
std::u16string FormatAs(std::u16string_view pattern, const X& value) {
    const Pattern p = parsePattern(pattern);
    TextBuilder out;
    // Tested before the sign, so a NaN with its sign bit set still prints "NAN".
    if (isNan(value)) {
        out.put("NAN");
        return out.padded(p.width);
    }
    const bool negative = signBit(value);
    const X magnitude = earth::magnitude(value);
    if (isInfinite(magnitude)) {
        out.put(negative ? "-INF" : "INF");
        return out.padded(p.width);
    }
    Digits digits = leadingDigits(magnitude);
    roundToDecimals(digits, p.precision);
    // Tested after rounding, so -0.004 at P=2 and negative zero both print without "-".
    if (negative && digits.count > 0) out.put(u'-');
    if (digits.count > 0 && digits.exponent >= kSignificantDigits)
        putScientific(out, digits, p.precision);
    else
        putFixed(out, digits, p.precision);
    return out.padded(p.width);
}

template <class X>
X StrToFloatAs(std::u16string_view text) {
    // The message quotes the whole original text, surrounding blanks included.
    const auto fail = [&]() -> X { throw EConvertError(text); };
    const char16_t separator = FormatSettings.DecimalSeparator;

    std::size_t pos = 0;
    std::size_t end = text.size();
    while (pos < end && text[pos] == u' ') ++pos;
    while (end > pos && text[end - 1] == u' ') --end;

    // Checked and rewritten as plain C text.
    std::string number;
    number.reserve(std::size_t(end - pos) + 1);
    // The sign must directly follow the leading blanks. In "- 5" the blank stops the digit loop,
    // and the text fails.
    if (pos < end && (text[pos] == u'+' || text[pos] == u'-')) number += char(text[pos++]);
    bool mantissaDigits = false;
    bool separatorSeen = false;
    for (; pos < end; ++pos) {
        const char16_t c = text[pos];
        if (isAsciiDigit(c)) {
            number += char(c);
            mantissaDigits = true;
        } else if (c == separator && !separatorSeen) {
            number += '.';
            separatorSeen = true;
        } else {
            break;
        }
    }
    // Rejects empty text, a lone sign, and text that starts with any other character.
    if (!mantissaDigits && !separatorSeen) return fail();
    if (pos < end && (text[pos] == u'e' || text[pos] == u'E')) {
        ++pos;
        std::string exponent = "e";
        if (pos < end && (text[pos] == u'+' || text[pos] == u'-')) exponent += char(text[pos++]);
        int value = 0;
        for (; pos < end && isAsciiDigit(text[pos]); ++pos) {
            // Checked before each digit is added, so "1e500" passes and "1e5000" fails at its
            // fourth digit. This keeps the exponent small and int free of overflow.
            if (value >= kExponentDigitLimit) return fail();
            value = value * 10 + (text[pos] - u'0');
            exponent += char(text[pos]);
        }
        number += exponent;  // both readers take "1e" and "1e+" as 1, as wanted
    }
    if (pos != end) return fail();
    // Returns positive zero, so "-." also reads as 0 without its sign.
    if (!mantissaDigits) return 0;  // a lone separator reads as zero

    const X value = readNumber<X>(number);
    // A finite text beyond the extended range, such as "1e4933", reads as infinite and is
    // rejected.
    if (isInfinite(value)) return fail();
    return value;
}

std::u16string Format(std::u16string_view pattern, extended value) {
    return FormatAs(pattern, value);
}

extended StrToFloat(std::u16string_view text) {
    return StrToFloatAs<extended>(text);
}

// Makes the header's templates link for the software type. The x87 pair is instantiated only when
// extended is long double, since otherwise it would name SoftExtended again.
template std::u16string FormatAs(std::u16string_view, const SoftExtended&);
template SoftExtended StrToFloatAs<SoftExtended>(std::u16string_view);
#if defined(EARTH_X87_EXTENDED)
template std::u16string FormatAs(std::u16string_view, const extended&);
template extended StrToFloatAs<extended>(std::u16string_view);
#endif

}  // namespace earth
