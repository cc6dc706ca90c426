// SPDX-License-Identifier: MIT
#include "ui/widzety/naglowek_okna.h"
#include "ui/widzety/uklad_kotwic.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QStyle>

namespace kadrel {

// Builds the band at the top of a window from plain child widgets: a panel holding the title, the
// subtitle and the information icon, then a sunken line directly under it. Qt's parent ownership
// deletes them with the window, so the caller keeps only the returned height. With wysokosc 50 the
// line covers y 50 to 59 and 60 comes back, the first y free for the dialog's own content.
int DodajNaglowekOkna(QWidget* okno, int szerokosc, int wysokosc, const QString& tytul, const QString& podtytul,
                      int lewyPodtytulu)
{
    auto* panel = new QFrame(okno);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(0, 0, szerokosc, wysokosc);
    // A child widget does not paint its background by default; without this the window would show
    // through instead of the palette's white.
    panel->setAutoFillBackground(true);
    QPalette paleta = panel->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    paleta.setColor(QPalette::WindowText, Qt::black);
    panel->setPalette(paleta);

    auto* etykieta1 = new QLabel(tytul, panel);
    etykieta1->setObjectName(QStringLiteral("Label1"));
    QFont gruba = etykieta1->font();
    gruba.setBold(true);
    etykieta1->setFont(gruba);
    etykieta1->move(20, 5);
    etykieta1->adjustSize();

    auto* etykieta2 = new QLabel(podtytul, panel);
    etykieta2->setObjectName(QStringLiteral("Label2"));
    etykieta2->move(lewyPodtytulu, 30);
    etykieta2->adjustSize();

    auto* ikona = new QLabel(panel);
    ikona->setObjectName(QStringLiteral("Image1"));
    ikona->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    ikona->setGeometry(szerokosc - 55, 5, 32, 32);
    // In a window that grows, the icon keeps to the band's right end.
    (new UkladKotwic(panel, panel->size()))->Dodaj(ikona, UkladKotwic::Prawa | UkladKotwic::Gora);

    auto* linia = new QFrame(okno);
    linia->setObjectName(QStringLiteral("Bevel1"));
    linia->setFrameShape(QFrame::HLine);
    linia->setFrameShadow(QFrame::Sunken);
    linia->setGeometry(0, wysokosc, szerokosc, 10);
    return wysokosc + 10;
}

} // namespace kadrel
