// Number text in and out, checked arithmetic and the error messages.

#include <QTest>
#include <cfloat>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "runtime/checked_math.h"
#include "runtime/number_text.h"
#include "runtime/qt_text.h"
#include "tests/support/expect_throw.h"
#include "tests/support/u16_text.h"

using namespace earth;

// Registering the type lets the data-driven rows carry extended values through QTest columns and
// QFETCH.
Q_DECLARE_METATYPE(earth::extended)

class NumberTextTest : public QObject {
    Q_OBJECT

private slots:
    // Every test starts with a period as the separator, because formatWithComma and parseWithComma
    // change the shared FormatSettings, and without this reset the tests that run after them would
    // see a comma.
    void init() { FormatSettings.DecimalSeparator = u'.'; }

    void format_data();
    void format();
    void formatWithComma();
    void formatRejectsPatterns_data();
    void formatRejectsPatterns();

    void parse_data();
    void parse();
    void parseWithComma();
    void parseRejects_data();
    void parseRejects();
    void parseHugeTexts_data();
    void parseHugeTexts();

    void storeAndDivide();
    void messages();
};

// The rows expect ties to round away from zero at the last kept decimal: 0.125 at two decimals
// gives 0.13, and -0.5 at none gives -1. A negative result that rounds to zero prints with no
// minus sign. The first number is a minimum width, filled with leading blanks, so "%6.2f" of 24
// gives " 24.00".
void NumberTextTest::format_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<extended>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("half up at decimals") << "%3.2f" << 0.125_ext << "0.13";
    QTest::newRow("half up at units") << "%1.0f" << 2.5_ext << "3";
    QTest::newRow("half up, negative") << "%1.0f" << -0.5_ext << "-1";
    QTest::newRow("negative rounding to zero") << "%3.2f" << -0.004_ext << "0.00";
    QTest::newRow("negative zero") << "%3.2f" << -0.0_ext << "0.00";
    QTest::newRow("zero, no decimals") << "%3.0f" << 0.0_ext << "  0";
    // As a double, 9.80665 sits just below the decimal value, so it is not a tie, and four
    // decimals give 9.8066.
    QTest::newRow("double below 9.80665") << "%2.4f" << extended(9.80665) << "9.8066";
    QTest::newRow("padding") << "%6.2f" << 24.0_ext << " 24.00";
    QTest::newRow("wider") << "%25.2f" << 1.5_ext << "                     1.50";
    QTest::newRow("width zero") << "%0.1f" << 1.25_ext << "1.3";
    QTest::newRow("carry to a new decade") << "%3.2f" << 9.999_ext << "10.00";
    // 9.995 is not exact in binary, yet the expected text is 10.00, as if the value were first cut
    // to 18 significant digits and then rounded half up.
    QTest::newRow("through 18 digits first") << "%3.2f" << 9.995_ext << "10.00";
    // Past 18 significant digits only zeros appear: 100/3 gives the digits 33 and sixteen threes,
    // then 00 to fill the 18 decimals.
    QTest::newRow("zeros beyond 18 digits") << "%3.18f" << 100.0_ext / 3 << "33.333333333333333300";
    QTest::newRow("eighteen decimals") << "%3.18f" << 1.0_ext / 3 << "0.333333333333333333";
    QTest::newRow("first digit dropped") << "%3.2f" << 0.005_ext << "0.01";
    QTest::newRow("all digits dropped") << "%3.2f" << 0.0004_ext << "0.00";
    QTest::newRow("largest fixed")
        << "%3.2f" << 123456789012345678.0_ext << "123456789012345678.00";
    // At the 18-digit limit a tie goes to the even digit instead, so ...998.5 stays ...998, while
    // ...999.5 rounds up to 1E18 and so leaves fixed notation.
    QTest::newRow("tie at 18th digit to even, down")
        << "%3.0f" << 999999999999999998.5_ext << "999999999999999998";
    QTest::newRow("tie at 18th digit to even, up") << "%3.0f" << 999999999999999999.5_ext << "1E18";
    // From 1e18 up the output is scientific, with trailing zeros of the mantissa dropped and the
    // width still applied. Precision 4 pads the exponent to four digits (E0020). Precisions 0, 2
    // and 8 print it bare (E18, E308, E20).
    QTest::newRow("1e18 is scientific") << "%7.2f" << 1e18_ext << "   1E18";
    QTest::newRow("exponent padded to 4") << "%3.4f" << 1e18_ext << "1E0018";
    QTest::newRow("exponent not padded at 0 decimals") << "%3.0f" << 1e18_ext << "1E18";
    QTest::newRow("scientific, many decimals") << "%6.8f" << 2.5e20_ext << "2.5E20";
    QTest::newRow("scientific, 4 decimals") << "%8.4f" << 2.5e20_ext << "2.5E0020";
    QTest::newRow("scientific, padded") << "%9.4f" << 2.5e20_ext << " 2.5E0020";
    QTest::newRow("scientific, negative") << "%6.8f" << -2.5e20_ext << "-2.5E20";
    // Even at the top of the double and extended ranges, the mantissa keeps 18 significant digits.
    QTest::newRow("largest double") << "%3.2f" << extended(DBL_MAX) << "1.79769313486231571E308";
    QTest::newRow("largest extended")
        << "%3.2f" << std::numeric_limits<extended>::max() << "1.18973149535723177E4932";
    // Values far below the last kept decimal print as zeros, and the negative subnormal drops its
    // sign like any other negative zero.
    QTest::newRow("subnormal double")
        << "%1.18f" << extended(std::numeric_limits<double>::denorm_min())
        << "0.000000000000000000";
    QTest::newRow("subnormal extended")
        << "%3.2f" << -std::numeric_limits<extended>::denorm_min() << "0.00";
    // Infinity and NaN print as words, padded to the width like numbers, with the sign kept for
    // -INF.
    QTest::newRow("infinity") << "%5.2f" << -std::numeric_limits<extended>::infinity() << " -INF";
    QTest::newRow("nan") << "%3.2f" << std::numeric_limits<extended>::quiet_NaN() << "NAN";
}

void NumberTextTest::format() {
    QFETCH(QString, pattern);
    QFETCH(extended, value);
    QFETCH(QString, text);
    QCOMPARE(toQString(Format(toU16String(pattern), value)), text);
}

// Only the separator character changes, and scientific output uses the same separator.
void NumberTextTest::formatWithComma() {
    FormatSettings.DecimalSeparator = u',';
    QCOMPARE(Format(u"%3.2f", 0.0_ext), u"0,00");
    QCOMPARE(Format(u"%8.4f", 50.0_ext), u" 50,0000");
    QCOMPARE(Format(u"%8.4f", 2.5e20_ext), u"2,5E0020");
}

// A pattern must be exactly a percent sign, width digits, a period, precision digits and f. A
// missing part, precision 19, another conversion, trailing text, an oversized width or a non-ASCII
// digit each throw std::invalid_argument.
void NumberTextTest::formatRejectsPatterns_data() {
    QTest::addColumn<QString>("pattern");
    QTest::newRow("empty") << "";
    QTest::newRow("no width") << "%.2f";
    QTest::newRow("no precision") << "%3f";
    QTest::newRow("no percent") << "3.2f";
    QTest::newRow("precision 19") << "%3.19f";
    QTest::newRow("other conversion") << "%3.2e";
    QTest::newRow("trailing text") << "%3.2f [J]";
    QTest::newRow("huge width") << "%99999999.2f";
    QTest::newRow("full-width digit") << "%３.2f";
}

void NumberTextTest::formatRejectsPatterns() {
    QFETCH(QString, pattern);
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, Format(toU16String(pattern), 1.0_ext));
}

// The rows expect that spaces may surround the number and that either side of the separator may be
// empty, even both, so "." reads as 0. A bare E, or an E with only a sign, adds nothing to the
// value.
void NumberTextTest::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<extended>("value");

    QTest::newRow("start-up latitude") << "0.00" << 0.0_ext;
    QTest::newRow("start-up density") << "3.6000" << 3.6_ext;
    QTest::newRow("leading blank") << " 50.0000" << 50.0_ext;
    QTest::newRow("blanks around") << "  7  " << 7.0_ext;
    QTest::newRow("integer") << "21200" << 21200.0_ext;
    QTest::newRow("no fraction digits") << "5." << 5.0_ext;
    QTest::newRow("no integer digits") << ".5" << 0.5_ext;
    QTest::newRow("lone separator") << "." << 0.0_ext;
    QTest::newRow("plus") << "+1" << 1.0_ext;
    QTest::newRow("minus") << "-2.25" << -2.25_ext;
    QTest::newRow("exponent without digits") << "1E" << 1.0_ext;
    QTest::newRow("exponent sign without digits") << "1e+" << 1.0_ext;
    QTest::newRow("negative exponent") << "25e-2" << 0.25_ext;
    // Exponents up to 500 are accepted, and the result stays an extended, so 1e400 reads even
    // though it is beyond the double range.
    QTest::newRow("exponent 499") << "1e499" << 1e499_ext;
    QTest::newRow("exponent reaching 500") << "1E500" << 1e500_ext;
    // Leading zeros in the exponent are read through, so thirteen characters of exponent still
    // mean 1.
    QTest::newRow("exponent leading zeros") << "1e0000000000001" << 10.0_ext;
    QTest::newRow("beyond double") << "1e400" << 1e400_ext;
    QTest::newRow("largest double") << "1.7976931348623157E308" << 1.7976931348623157E308_ext;
    QTest::newRow("underflow reads zero") << "1e-499" << 1e-499_ext;
    QTest::newRow("17 digits exact") << "60972644402901452" << 60972644402901452.0_ext;
    // Digits beyond what an extended can hold are read without error, and the result equals 1/3
    // computed in extended.
    QTest::newRow("more digits than kept")
        << "0.333333333333333333333333333333333333333333" << 1.0_ext / 3;
}

void NumberTextTest::parse() {
    QFETCH(QString, text);
    QFETCH(extended, value);
    QCOMPARE(StrToFloat(toU16String(text)), value);
}

// With a comma in effect the period is no longer a separator and "1.5" throws. "-0" keeps the sign
// bit of negative zero.
void NumberTextTest::parseWithComma() {
    FormatSettings.DecimalSeparator = u',';
    QCOMPARE(StrToFloat(u" 50,0000"), 50.0_ext);
    QCOMPARE(StrToFloat(u",5"), 0.5_ext);
    QVERIFY_THROWS_EXCEPTION(EConvertError, StrToFloat(u"1.5"));
    QVERIFY(signBit(StrToFloat(u"-0")));
}

// Each text here must throw EConvertError. Only the ASCII space counts as a blank, so a tab, an
// ideographic space, a blank after the sign or a blank inside the digits all fail. So do exponents
// past 500 of either sign, and digits that are not ASCII.
void NumberTextTest::parseRejects_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blanks only") << "   ";
    QTest::newRow("plus only") << "+";
    QTest::newRow("minus only") << "-";
    QTest::newRow("blank after sign") << "- 1";
    QTest::newRow("two signs") << "--1";
    QTest::newRow("blank inside") << "1 000";
    QTest::newRow("thousands separator") << "1,000";
    QTest::newRow("two separators") << "1.2.3";
    QTest::newRow("full-width digits") << "１２";
    QTest::newRow("tab before") << "\t1";
    QTest::newRow("tab after") << "1\t";
    QTest::newRow("ideographic space") << "\u30001";
    QTest::newRow("letters") << "abc";
    QTest::newRow("exponent alone") << "e5";
    QTest::newRow("exponent past 500") << "1e5000";
    QTest::newRow("exponent of many digits") << "1e99999999999";
    QTest::newRow("negative exponent past 500") << "1e-5000";
    QTest::newRow("beyond the extended range") << "1e4999";
    QTest::newRow("second exponent") << "1e5e";
    QTest::newRow("hex") << "0x10";
    QTest::newRow("inf") << "inf";
    QTest::newRow("nan") << "nan";
    // The length of 2 keeps the embedded zero character inside the QString instead of letting it
    // end the text.
    QTest::newRow("NUL") << QString::fromUtf16(u"1\u0000", 2);
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + QLatin1Char('1');
}

// The message quotes the input exactly as given, inside a fixed Japanese phrase.
void NumberTextTest::parseRejects() {
    QFETCH(QString, text);
    QString message;
    EARTH_THROWN_MESSAGE(EConvertError, StrToFloat(toU16String(text)), message);
    QCOMPARE(message, QStringLiteral("'%1' は浮動小数点数ではありません").arg(text));
}

// Length alone does not decide. A megabyte of zeros before a digit, or after "0.", must parse to a
// finite value. A megabyte of nines, of blanks only, or of digits followed by a letter must throw.
void NumberTextTest::parseHugeTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    constexpr int kMegabyte = 1 << 20;
    QTest::newRow("a megabyte of digits") << QString(kMegabyte, u'9') << false;
    QTest::newRow("a megabyte of blanks") << QString(kMegabyte, u' ') << false;
    QTest::newRow("a tiny value of a megabyte")
        << QStringLiteral("0.") + QString(kMegabyte, u'0') + QLatin1Char('1') << true;
    QTest::newRow("a megabyte of leading zeros")
        << QString(kMegabyte, u'0') + QLatin1Char('7') << true;
    QTest::newRow("a megabyte, then a letter")
        << QString(kMegabyte, u'1') + QLatin1Char('x') << false;
}

void NumberTextTest::parseHugeTexts() {
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    // Passing the result through store also checks that it fits a double, since store throws on
    // overflow.
    if (accepted)
        QVERIFY(std::isfinite(store(StrToFloat(toU16String(text)))));
    else
        QVERIFY_THROWS_EXCEPTION(EConvertError, StrToFloat(toU16String(text)));
}

// store narrows an extended to a double. DBL_MAX passes exactly, values beyond it of either sign
// throw EOverflow, NaN throws EInvalidOp, and a value too small for a double becomes 0. divide
// throws EZeroDivide for a nonzero dividend over a zero of either sign, and EInvalidOp for 0/0.
void NumberTextTest::storeAndDivide() {
    QCOMPARE(store(StrToFloat(u"1.7976931348623157E308")), DBL_MAX);
    QVERIFY_THROWS_EXCEPTION(EOverflow, store(StrToFloat(u"1e309")));
    QVERIFY_THROWS_EXCEPTION(EOverflow, store(-1e309_ext));
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, store(std::numeric_limits<extended>::quiet_NaN()));
    QCOMPARE(store(1e-400_ext), 0.0);  // underflow raises nothing
    QCOMPARE(store(1.0_ext / 3), 1.0 / 3);

    QCOMPARE(divide(1, 4), 0.25_ext);
    QVERIFY_THROWS_EXCEPTION(EZeroDivide, divide(1, 0));
    QVERIFY_THROWS_EXCEPTION(EZeroDivide, divide(-1, -0.0_ext));
    QVERIFY_THROWS_EXCEPTION(EInvalidOp, divide(0, 0));
}

// Each exception type carries a fixed Japanese message, and EConvertError quotes its text, blanks
// included.
void NumberTextTest::messages() {
    QCOMPARE(EOverflow().message(), u"浮動小数点数のオーバーフロー");
    QCOMPARE(EZeroDivide().message(), u"0 による浮動小数点数除算");
    QCOMPARE(EInvalidOp().message(), u"不正な浮動小数点数演算命令");
    QCOMPARE(EConvertError(u" 1 ").message(), u"' 1 ' は浮動小数点数ではありません");

    // errorBoxText adds a period unless the text already ends in a period, a blank or a hyphen. A
    // slash still gets one, and an empty text stays empty.
    QCOMPARE(toQString(errorBoxText(EConvertError(u"").message())),
             u"'' は浮動小数点数ではありません.");
    QCOMPARE(toQString(errorBoxText(u"done.")), u"done.");
    QCOMPARE(toQString(errorBoxText(u"trailing blank ")), u"trailing blank ");
    QCOMPARE(toQString(errorBoxText(u"a-")), u"a-");
    QCOMPARE(toQString(errorBoxText(u"a/")), u"a/.");
    QCOMPARE(toQString(errorBoxText(u"")), QString());

    // A box cuts a pasted page in the middle: 500 characters, "…", the last 500.
    const std::u16string page = std::u16string(600, u'a') + std::u16string(600, u'b');
    QCOMPARE(errorBoxMessage(page),
             std::u16string(500, u'a') + u'…' + std::u16string(500, u'b') + u'.');
    // A text of exactly 1000 characters is not cut, and it only gains the final period.
    QCOMPARE(errorBoxMessage(std::u16string(1000, u'a')), std::u16string(1000, u'a') + u'.');

    // what() is the message in UTF-8; a lone surrogate (typed text may hold
    // one) becomes U+FFFD, a pair one character of four bytes.
    QCOMPARE(QByteArray(EOverflow().what()), "浮動小数点数のオーバーフロー");
    QCOMPARE(QByteArray(EConvertError(u"\xD83D|\xD83D\xDE00").what()),
             "'\uFFFD|\U0001F600' は浮動小数点数ではありません");
}

// QTEST_GUILESS_MAIN supplies main with no GUI application. The moc include provides the
// meta-object code that lets QTest find the private slots as test functions.
QTEST_GUILESS_MAIN(NumberTextTest)
#include "test_number_text.moc"
