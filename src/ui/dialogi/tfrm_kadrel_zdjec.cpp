// SPDX-License-Identifier: MIT
#include "ui/dialogi/tfrm_kadrel_zdjec.h"

#include "ui/dialogi/dialogi.h"

#include "core/platforma/pliki.h"
#include "ui/widzety/ramki_okien.h"
#include "ui/widzety/tfejpeg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace kadrel {

namespace {

// The gauge's steps within one photo, so a long video moves it as it is transcoded.
constexpr int kKrokowZdjecia = 100;

QImage NaQImage(const ObrazRgb& obraz)
{
    if (obraz.Pusty())
        return {};
    return QImage(obraz.piksele.data(), obraz.szerokosc, obraz.wysokosc, obraz.szerokosc * 3, QImage::Format_RGB888)
        .copy();
}

} // namespace

TfrmKadrelZdjec::TfrmKadrelZdjec(Dialogi& dialogi, QWidget* rodzic)
    : QDialog(rodzic, RamkaBezPrzyciskow), dialogi_(dialogi)
{
    setObjectName(QStringLiteral("frmKadrelZdjec"));
    setWindowTitle(QStringLiteral("Generowanie galerii"));
    setFixedSize(807, 124);

    Label1 = new QLabel(QStringLiteral("Proszę czekać..."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(115, 30, 300, 20);
    Gauge1 = new QProgressBar(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setGeometry(115, 50, 666, 30);
    Gauge1->setTextVisible(true);
    Gauge1->setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid gray; text-align: center; }"
                                         "QProgressBar::chunk { background-color: #00A000; }"));
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(25, 20, 81, 76);
    Panel1->setFocusPolicy(Qt::NoFocus);
    Panel1->setAutoFillBackground(true);
    QPalette czarna = Panel1->palette();
    czarna.setColor(QPalette::Window, Qt::black);
    Panel1->setPalette(czarna);
    FEJpeg1 = new TFEJpeg(Panel1);
    FEJpeg1->setObjectName(QStringLiteral("FEJpeg1"));

    BitBtnPrzerwij = new QPushButton(style()->standardIcon(QStyle::SP_BrowserStop), QStringLiteral("Przerwij"), this);
    BitBtnPrzerwij->setObjectName(QStringLiteral("BitBtnPrzerwij"));
    BitBtnPrzerwij->setGeometry(671, 88, 110, 30);
    PodlaczChroniony(dialogi_, BitBtnPrzerwij, &QPushButton::clicked, this, &TfrmKadrelZdjec::BitBtnPrzerwijClick);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setSingleShot(true);
    PodlaczChroniony(dialogi_, &Timer1, &QTimer::timeout, this, &TfrmKadrelZdjec::Timer1Timer);
}

void TfrmKadrelZdjec::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    Chron(dialogi_, this, [this] { FormShow(); });
}

void TfrmKadrelZdjec::FormShow()
{
    przerwano_ = false;
    BitBtnPrzerwij->setEnabled(true);
    BitBtnPrzerwij->setFocus();
    Label1->setText(QStringLiteral("Proszę czekać..."));
    FEJpeg1->setGeometry(1, 1, Panel1->width() - 2, Panel1->height() - 2);
    FEJpeg1->Center = true;
    FEJpeg1->AutoSize = false;
    FEJpeg1->Stretch = true;
    FEJpeg1->show();
    FEJpeg1->raise();
    FEJpeg1->Wyczysc();
    // The first photo is shown as soon as the window is, before the run; a photo that cannot
    // be read leaves the panel black, as a missing one does.
    if (!PierwszeZdjecie.isEmpty() && PlikIstnieje(PierwszeZdjecie)) {
        try {
            FEJpeg1->WczytajPlik(PierwszeZdjecie);
        } catch (const std::exception&) {
            FEJpeg1->Wyczysc();
        }
    }
    FEJpeg1->repaint();
    Gauge1->setRange(0, std::max(LiczbaZdjec, 1) * kKrokowZdjecia);
    Gauge1->setValue(0);
    pozycja_ = 0;
    Timer1.setInterval(1000);
    Timer1.start();
}

void TfrmKadrelZdjec::Timer1Timer()
{
    Timer1.stop();
    emit CzasNaPrzebieg();
    // A run that ended with an error has shown it; the window closes all the same, so the
    // user is back in the main window.
    if (isVisible())
        done(QDialog::Rejected);
}

// The run stops after the photos in work; until then the window says it is stopping.
void TfrmKadrelZdjec::BitBtnPrzerwijClick()
{
    przerwano_ = true;
    BitBtnPrzerwij->setEnabled(false);
    Label1->setText(QStringLiteral("Przerywanie..."));
}

void TfrmKadrelZdjec::PokazZdjecie(const QString&, const ObrazRgb& miniatura)
{
    FEJpeg1->UstawObraz(NaQImage(miniatura));
    FEJpeg1->repaint();
}

void TfrmKadrelZdjec::UstawPozycje(int pozycja)
{
    pozycja_ = pozycja;
    Gauge1->setValue(pozycja * kKrokowZdjecia);
    Gauge1->repaint();
}

void TfrmKadrelZdjec::UstawCzescZdjecia(double czesc)
{
    const int wartosc = pozycja_ * kKrokowZdjecia + static_cast<int>(std::clamp(czesc, 0.0, 1.0) * kKrokowZdjecia);
    if (wartosc == Gauge1->value())
        return;
    Gauge1->setValue(wartosc);
    Gauge1->repaint();
}

void TfrmKadrelZdjec::PrzepuscKomunikaty()
{
    QCoreApplication::processEvents();
}

void TfrmKadrelZdjec::Zamknij()
{
    done(QDialog::Accepted);
}

// Esc stops the run as the button does, instead of closing the window under it.
void TfrmKadrelZdjec::keyPressEvent(QKeyEvent* zdarzenie)
{
    if (zdarzenie->key() == Qt::Key_Escape) {
        if (BitBtnPrzerwij->isEnabled())
            BitBtnPrzerwij->click();
        return;
    }
    QDialog::keyPressEvent(zdarzenie);
}

// A window manager may still offer a close box: it stops the run as the button does, and the
// window closes when the run has stopped, never with the run going on behind it.
void TfrmKadrelZdjec::closeEvent(QCloseEvent* zdarzenie)
{
    zdarzenie->ignore();
    if (BitBtnPrzerwij->isEnabled())
        BitBtnPrzerwij->click();
}

} // namespace kadrel
