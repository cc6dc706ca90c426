// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace kadrel {

// The platform's style with the program's hint timing: a hint shows after the mouse has rested
// 100 ms on a control and stays 10 s; and, at a fractional scale of the screen (1.5), the tabs'
// frame drawn whole.
class StylKadrela : public QProxyStyle {
public:
    int styleHint(StyleHint wskazowka, const QStyleOption* opcja = nullptr, const QWidget* kontrolka = nullptr,
                  QStyleHintReturn* zwrot = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* opcja, QPainter* malarz,
                       const QWidget* kontrolka = nullptr) const override;
};

} // namespace kadrel
