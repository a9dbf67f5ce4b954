// What the impact of an asteroid does to the Earth's rotation.

#include "earth_form/earth_form.h"
#include "runtime/checked_math.h"
#include "runtime/number_text.h"

namespace earth {

void TEarth::AsteroidCalcClick(Sender) {
    Den = readNumber(Field::EditDencity);
    Siz = readNumber(Field::EditSize);
    Vel = readNumber(Field::EditVelocity);

    // Kinetic energy of a sphere of diameter Siz.
    const double Ene = store(1.0L / 12 * Pi * Siz * Siz * Siz * Den * Vel * Vel);
    assign(Field::energy, Format(u"%3.4f", Ene) + QStringLiteral(" [J]"));

    mc2 = store(1e13L * 9);
    Meg = store(divide(Ene, mc2));
    assign(Field::megaton, Format(u"%8.4f", Meg) + QStringLiteral("　倍（10kトン原爆との比)"));

    // Mass in kg (radius Siz, density in kg/m3) times speed times a lever arm of 6400 km.
    const double Change =
        store(1e5L * (((1e3L * (4.0L / 3 * Pi * Siz * Siz * Siz * Den)) * Vel) * 64));
    assign(Field::AsteroidM, Format(u"%9.4f", Change));

    Momento = store(1e27L * 1.63457L);
    if (m_view.isChecked(Option::RadioNC)) MomClick();
    assign(Field::NowM, Format(u"%6.8f", Momento));

    const double AftR = store(static_cast<long double>(Momento) + Change);
    const double AftD = store(static_cast<long double>(Momento) - Change);
    const double RetioR = store(divide(AftR, Momento));
    const double RetioD = store(divide(AftD, Momento));
    const bool reversed = AftD < 0;  // a retrograde hit would turn the Earth backwards

    assign(Field::AfterMR, Format(u"%6.8f", AftR) + QStringLiteral("（順行）"));
    assign(Field::AfterMD, Format(u"%6.8f", AftD) + (reversed ? QStringLiteral(" (逆回転）")
                                                              : QStringLiteral("（逆行）")));
    const long double squareR = static_cast<long double>(RetioR) * RetioR;
    const long double squareD = static_cast<long double>(RetioD) * RetioD;
    assign(Field::AfterCFR,
           Format(u"%8.6f", squareR) + QStringLiteral("  倍") + QStringLiteral("（順行）"));
    assign(Field::afterCFD,
           Format(u"%8.6f", squareD) +
               (reversed ? QStringLiteral(" 倍(逆回転）") : QStringLiteral("  倍（逆行）")));

    T = store(23.8488L);
    const double TR = store(divide(1, RetioR) * T);
    const double TRS = store((T - static_cast<long double>(TR)) * 3600);
    const double TD = store(divide(1, RetioD) * T);
    const double TDS = store((T - static_cast<long double>(TD)) * 3600);

    assign(Field::LabelDayR, Format(u"%3.6f", TR) + QStringLiteral(" 時間"));
    assign(Field::LabelDifH, Format(u"%3.6f", TRS) + QStringLiteral(" 秒"));
    assign(Field::LabelDayD, Format(u"%3.6f", TD) + (reversed ? QStringLiteral(" (逆回転）")
                                                              : QStringLiteral(" 時間")));
    assign(Field::LabelDifS, Format(u"%3.6f", TDS) + QStringLiteral(" 秒"));
}

}  // namespace earth
