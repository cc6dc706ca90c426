// SPDX-License-Identifier: MIT
#include "ui/widzety/styl_kadrela.h"

namespace kadrel {

int StylKadrela::styleHint(StyleHint wskazowka, const QStyleOption* opcja, const QWidget* kontrolka,
                           QStyleHintReturn* zwrot) const
{
    switch (wskazowka) {
    case SH_ToolTip_WakeUpDelay: return 100;
    case SH_ToolTip_FallAsleepDelay: return 10000;
    default: return QProxyStyle::styleHint(wskazowka, opcja, kontrolka, zwrot);
    }
}

} // namespace kadrel
