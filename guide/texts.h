#pragma once

// The words of the guide and chart windows (guide/guide_words.h) as Qt
// strings, for the language of a locale.

#include <QLocale>
#include <QString>

namespace earth {

// True for a Japanese locale (its language, or the first of its UI languages).
bool prefersJapanese(const QLocale& locale);

struct CompanionTexts {
    QString language;  // the pages' folder: "ja" or "en"

    QString guideTitle;
    QString back;
    QString forward;
    QString contents;
    QString openChart;

    QString chartTitle;
    QString save;
    QString saveFilter;  // for QFileDialog: PNG, SVG and PDF
    QString saveFailed;  // %1: the file

    QString periodAxis;
    QString ratioAxis;
    QString speedAxis;
    QString ratioSeries;
    QString speedSeries;
    QString unitySeries;
    QString crossingSeries;
    QString todaySeries;
    QString heading;      // %1: the latitude in degrees
    QString crossingAt;   // %1: the period in hours
    QString noCrossing;   // the ratio stays below 1 from 0.1 h to 24 h
    QString hoverPeriod;  // %1 and so on: one value each
    QString hoverSpeed;
    QString hoverForce;
    QString hoverRatio;
    QString hours;             // the unit after a period, " 時間" or " h"
    QString comparisonSeries;  // the ratio with the vertical part, cos^2

    // The picture of the rotating frame: %1 the value as its field shows it.
    QString frameTitle;
    QString frameAxis;
    QString frameEquator;
    QString frameCircle;
    QString frameHeading;     // %1: the latitude in degrees
    QString frameGravity;     // %1: g
    QString frameWhole;       // %1: the centrifugal force, away from the axis
    QString frameVertical;    // %1: its part against gravity
    QString frameHorizontal;  // %1: its part along the ground
    QString frameSweep;       // %1: the sweep's CF
    QString frameScale;       // %1: how many times the force arrows are magnified
};

// The texts for a locale: Japanese for a Japanese one, English otherwise.
const CompanionTexts& companionTexts(const QLocale& locale = QLocale());

}  // namespace earth
