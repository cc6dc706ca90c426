// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

namespace kadrel {

// The platform's style with the program's hint timing: a hint shows after the mouse has rested
// 100 ms on a control and stays 10 s.
class StylKadrela : public QProxyStyle {
public:
    int styleHint(StyleHint wskazowka, const QStyleOption* opcja = nullptr, const QWidget* kontrolka = nullptr,
                  QStyleHintReturn* zwrot = nullptr) const override;
};

} // namespace kadrel
