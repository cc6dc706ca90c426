// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/ustawienia_galerii.h"

#include <QFrame>

class QLabel;

namespace kadrel {

// A colour swatch: a raised panel whose background is the colour, with an optional caption;
// a click, or Space or Enter while it has the focus, asks for a new colour, unless the swatch
// is disabled.
class PanelKoloru : public QFrame {
    Q_OBJECT
public:
    explicit PanelKoloru(QWidget* rodzic = nullptr);

    KolorRgb Kolor() const { return kolor_; }
    void UstawKolor(KolorRgb kolor);
    void UstawPodpis(const QString& podpis);
    QString Podpis() const;

signals:
    void Klikniety();

protected:
    void mousePressEvent(QMouseEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void paintEvent(QPaintEvent* zdarzenie) override;
    void resizeEvent(QResizeEvent* zdarzenie) override;

private:
    KolorRgb kolor_ = 0;
    QLabel* podpis_;
};

} // namespace kadrel
