// SPDX-License-Identifier: MIT
#include "ui/widzety/panel_koloru.h"

#include <QColor>
#include <QLabel>
#include <QMouseEvent>

PanelKoloru::PanelKoloru(QWidget* rodzic)
    : QFrame(rodzic), podpis_(new QLabel(this))
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(true);
    podpis_->setAlignment(Qt::AlignCenter);
    podpis_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PanelKoloru::UstawKolor(KolorRgb kolor)
{
    kolor_ = kolor;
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

void PanelKoloru::resizeEvent(QResizeEvent* zdarzenie)
{
    QFrame::resizeEvent(zdarzenie);
    podpis_->setGeometry(contentsRect());
}
