#pragma once

// Number text in and out: every number the calculator shows or reads passes
// through these two functions.

#include <string>
#include <string_view>

#include "runtime/errors.h"
#include "runtime/extended.h"

namespace earth {

struct TFormatSettings {
    // The decimal separator of number text, both ways: "." until the program
    // sets the one of the user's locale (the desktop's Qt layer does so as it
    // loads, runtime/qt_text.h; the web page from the browser's language).
    char16_t DecimalSeparator = u'.';
};

extern TFormatSettings FormatSettings;

// Formats one extended value with a pattern "%W.Pf": W the minimum width
// (0 to 4096), P the decimals (0 to 18).
//
// The magnitude is first reduced to its 18 leading significant digits, rounded
// to nearest with ties to even; these are then rounded to P decimals, a first
// dropped digit of 5 or more rounding up.
// - Below 10^18 the text is fixed: the integer digits ("0" below 1), then for
//   P > 0 the decimal separator and exactly P decimals. "-" only when a non-zero
//   digit is left.
// - From 10^18 on it is scientific: the first digit, the separator and the other
//   significant digits without trailing zeros (none when only one), "E" and the
//   exponent, zero-padded to P digits when P is 4 or less.
// Blanks are put in front up to W characters; a longer text is not cut.
// Infinities and NaN, which no stored variable can hold, give "INF", "-INF", "NAN".
//
// Returns the text. Throws std::invalid_argument for a pattern of another form.
//   Format(u"%3.2f", 0.125_ext)  -> "0.13"
//   Format(u"%3.2f", -0.004_ext) -> "0.00"
//   Format(u"%9.4f", 2.5e20_ext) -> " 2.5E0020"
//   Format(u"%6.8f", 2.5e20_ext) -> "2.5E20"
std::u16string Format(std::u16string_view pattern, extended value);

// Reads field text as an extended value.
//
// Accepted: blanks (U+0020 only) around the number; an optional "+" or "-"
// directly before it; ASCII digits with at most one decimal separator, digits
// may be missing on either side ("5.", ".5", "." which reads 0); an optional
// exponent "E" or "e" with an optional sign and zero or more digits ("1E" reads
// 1). Exponent digits are read until the exponent reaches 500; a further digit
// makes the text invalid. The value is the correctly rounded extended value of
// the text.
//
// Throws EConvertError, whose message is "'<text>' は浮動小数点数ではありません"
// with the text exactly as given, for anything else (empty text, blanks only, a
// lone sign, a blank after the sign, thousands separators, full-width digits,
// tabs, U+3000, other characters) and for a value beyond the extended range.
// A value beyond the double range is returned; storing it is what overflows.
// Runs in time linear in the length of the text.
//   StrToFloat(u" 50.0000") -> 50
//   StrToFloat(u"1E")       -> 1
//   StrToFloat(u"1e400")    -> 1e400_ext
//   StrToFloat(u"1,5")      -> throws EConvertError (with "." as separator)
extended StrToFloat(std::u16string_view text);

// Format and StrToFloat on either extended type, to compare the two; the
// calculator uses the two above.
template <class X>
std::u16string FormatAs(std::u16string_view pattern, const X& value);
template <class X>
X StrToFloatAs(std::u16string_view text);

}  // namespace earth
