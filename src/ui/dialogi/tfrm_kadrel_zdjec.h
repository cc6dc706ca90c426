// SPDX-License-Identifier: MIT
#pragma once

#include "core/gallery/postep_generacji.h"

#include <QDialog>
#include <QTimer>

#include <functional>

class QFrame;
class QLabel;
class QProgressBar;
class TFEJpeg;

// The modal window that stands while a gallery is written. One second after it is shown its
// timer starts the run, which it was handed as uruchom; the run reports back through the
// PostepGeneracji operations and the window closes when the run ends, well or not.
class TfrmKadrelZdjec : public QDialog, public PostepGeneracji {
    Q_OBJECT
public:
    explicit TfrmKadrelZdjec(QWidget* rodzic = nullptr);

    // Set before every showing: the first photo to show, the photo count and the run itself,
    // which shows its own error when it fails.
    QString PierwszeZdjecie;
    int LiczbaZdjec = 0;
    std::function<void(PostepGeneracji&)> Uruchom;

    // The last run reached its end and closed the window.
    bool Udany() const { return udany_; }

    bool ChcePodgladu() const override { return true; }
    void PokazZdjecie(const QString& sciezka, const ObrazRgb& miniatura) override;
    void UstawPozycje(int pozycja) override;
    void PrzepuscKomunikaty() override;
    void Zamknij() override;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;

private:
    void FormShow();
    void Timer1Timer();

    QLabel* Label1;
    QProgressBar* Gauge1;
    QFrame* Panel1;
    TFEJpeg* FEJpeg1;
    QTimer Timer1;
    bool udany_ = false;
};
