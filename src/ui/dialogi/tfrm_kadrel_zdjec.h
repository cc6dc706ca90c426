// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/postep_generacji.h"

#include <QDialog>
#include <QTimer>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

namespace kadrel {

class Dialogi;
class TFEJpeg;

// The modal window that stands while a gallery is written: a view of the run, which the main
// window starts when this window's timer asks for it, one second after it is shown. The run
// reports through the PostepGeneracji operations; "Przerwij" (or Esc) asks it to stop.
class TfrmKadrelZdjec : public QDialog, public PostepGeneracji {
    Q_OBJECT
public:
    explicit TfrmKadrelZdjec(Dialogi& dialogi, QWidget* rodzic = nullptr);

    // Set before every showing: the first photo to show and the photo count.
    QString PierwszeZdjecie;
    int LiczbaZdjec = 0;

    bool ChcePodgladu() const override { return true; }
    void PokazZdjecie(const QString& sciezka, const ObrazRgb& miniatura) override;
    void UstawPozycje(int pozycja) override;
    void UstawCzescZdjecia(double czesc) override;
    void PrzepuscKomunikaty() override;
    bool Przerwano() const override { return przerwano_; }
    void Zamknij() override;

signals:
    // One second after the window is shown: time to run.
    void CzasNaPrzebieg();

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    Dialogi& dialogi_;
    void FormShow();
    void Timer1Timer();
    void BitBtnPrzerwijClick();

    QLabel* Label1;
    QProgressBar* Gauge1;
    QFrame* Panel1;
    TFEJpeg* FEJpeg1;
    QPushButton* BitBtnPrzerwij;
    QTimer Timer1;
    bool przerwano_ = false;
    int pozycja_ = 0;
};

} // namespace kadrel
