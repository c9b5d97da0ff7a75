// The platform's colours and fonts in Qt's terms, from Graphics.cpp. Private to the layer.
#pragma once

#include "Graphics.h"

#include <QColor>
#include <QFont>

#include <vector>

// A colour as the desktop's current scheme shows it; fixed colours as they are.
QColor ToQColor(TColor Color);

// The least contrast a text keeps against what it is drawn on: WCAG's for normal text.
inline constexpr double ReadableContrast = 4.5;
// WCAG 2's contrast ratio, from 1 (no contrast) to 21 (black on white).
double ContrastRatio(const QColor& A, const QColor& B);
// The colour of text in Ink drawn on Paper: a system colour that would not read there is replaced.
QColor InkOn(TColor Ink, const QColor& Paper);
// The colour of a ground in Paper that carries text in Inks: a system colour is adjusted so that
// the fixed ones among them read on it.
QColor PaperUnder(TColor Paper, const std::vector<TColor>& Inks);

QFont ToQFont(const TFont& Font);

// Faces the descriptions name that Linux lacks, and what is drawn in their place.
void InstallFontSubstitutes();
