// SPDX-License-Identifier: MIT
#include "ui/widzety/styl_kadrela.h"

#include <QPainter>
#include <QStyleOption>

#include <cmath>

namespace kadrel {

// Answers the two tooltip timing hints itself, in milliseconds, and passes every other hint on to
// the underlying style.
int StylKadrela::styleHint(StyleHint wskazowka, const QStyleOption* opcja, const QWidget* kontrolka,
                           QStyleHintReturn* zwrot) const
{
    switch (wskazowka) {
    case SH_ToolTip_WakeUpDelay: return 100;
    case SH_ToolTip_FallAsleepDelay: return 10000;
    default: return QProxyStyle::styleHint(wskazowka, opcja, kontrolka, zwrot);
    }
}

// The base style draws the frame as an outline and an inner light line, each one logical pixel
// wide: at a scale of 1.5 both fall on one screen pixel, and the light one covers the outline on
// the left and at the bottom. A line of one screen pixel at each edge keeps all four.
void StylKadrela::drawPrimitive(PrimitiveElement element, const QStyleOption* opcja, QPainter* malarz,
                                const QWidget* kontrolka) const
{
    const qreal skala = malarz->deviceTransform().m11();
    if (element != PE_FrameTabWidget || skala == std::floor(skala))
        return QProxyStyle::drawPrimitive(element, opcja, malarz, kontrolka);
    malarz->save();
    malarz->fillRect(opcja->rect, opcja->palette.color(QPalette::Window));
    malarz->setRenderHint(QPainter::Antialiasing, false);
    malarz->setPen(QPen(opcja->palette.color(QPalette::Window).darker(140), 0));
    malarz->setBrush(Qt::NoBrush);
    // Through the middles of the outermost screen pixels the widget owns whole: its logical edge
    // may fall on the middle of a pixel it shares with its neighbour, and a line there is lost.
    const QTransform naEkran = malarz->deviceTransform();
    const QRectF ekran = naEkran.mapRect(QRectF(opcja->rect));
    const QRectF linie(QPointF(std::ceil(ekran.left()) + 0.5, std::ceil(ekran.top()) + 0.5),
                       QPointF(std::floor(ekran.right()) - 0.5, std::floor(ekran.bottom()) - 0.5));
    malarz->drawRect(naEkran.inverted().mapRect(linie));
    malarz->restore();
}

} // namespace kadrel
