// SPDX-License-Identifier: MIT
#include "ui/widzety/panel_koloru.h"

#include <QColor>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

namespace kadrel {

// Shows the colour through the palette: UstawKolor puts it in the Window role, which the
// auto-filled background paints, and sets WindowText to black or white for the caption and the
// focus outline. The caption label lets mouse presses through, so the panel itself receives them,
// and the mouse and key handlers both end in Klikniety. That signal carries no colour and changes
// none.
PanelKoloru::PanelKoloru(QWidget* rodzic)
    : QFrame(rodzic), podpis_(new QLabel(this))
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAutoFillBackground(true);
    podpis_->setAlignment(Qt::AlignCenter);
    podpis_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PanelKoloru::UstawKolor(KolorRgb kolor)
{
    kolor_ = kolor;
    // fromRgb ignores the alpha bits, so the background is opaque whatever the top byte holds.
    const QColor tlo = QColor::fromRgb(static_cast<QRgb>(kolor));
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, tlo);
    // The caption stays legible on dark and light colours alike.
    paleta.setColor(QPalette::WindowText, tlo.lightness() < 128 ? Qt::white : Qt::black);
    setPalette(paleta);
    podpis_->setPalette(paleta);
}

void PanelKoloru::UstawPodpis(const QString& podpis)
{
    podpis_->setText(podpis);
}

QString PanelKoloru::Podpis() const
{
    return podpis_->text();
}

void PanelKoloru::mousePressEvent(QMouseEvent* zdarzenie)
{
    if (zdarzenie->button() == Qt::LeftButton && isEnabled())
        emit Klikniety();
}

void PanelKoloru::keyPressEvent(QKeyEvent* zdarzenie)
{
    const int klawisz = zdarzenie->key();
    // Other keys go to the base class, which ignores them, so Escape can still reach the dialog.
    if (klawisz != Qt::Key_Space && klawisz != Qt::Key_Return && klawisz != Qt::Key_Enter)
        return QFrame::keyPressEvent(zdarzenie);
    if (isEnabled())
        emit Klikniety();
}

void PanelKoloru::paintEvent(QPaintEvent* zdarzenie)
{
    QFrame::paintEvent(zdarzenie);
    if (!hasFocus())
        return;
    // Dotted in the caption's colour, which stands out on whatever colour the swatch holds.
    QPainter malarz(this);
    malarz.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    // A one-pixel pen draws one pixel past the rectangle's width and height, hence 3 on the far
    // sides against 2 on the near ones.
    malarz.drawRect(contentsRect().adjusted(2, 2, -3, -3));
}

void PanelKoloru::resizeEvent(QResizeEvent* zdarzenie)
{
    QFrame::resizeEvent(zdarzenie);
    podpis_->setGeometry(contentsRect());
}

} // namespace kadrel
