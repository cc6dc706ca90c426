// SPDX-License-Identifier: MIT
#include "ui/dialogi/dialogi.h"
#include "ui/dialogi/tfrm_dodaj_opis.h"
#include "ui/dialogi/tfrm_kadrel_zdjec.h"
#include "ui/dialogi/tfrm_podglad_obrazow.h"
#include "ui/dialogi/tfrm_raport.h"
#include "ui/dialogi/tfrm_wybierz_katalog.h"
#include "ui/okno_glowne/tform1.h"
#include "ui/widzety/styl_kadrela.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication aplikacja(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kadrel"));
    QApplication::setStyle(new StylKadrela);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QTranslator tlumaczenie;
    ZaladujPolskieTeksty(tlumaczenie);

    const QString katalogStartowy = QDir::currentPath();
    DialogiSystemowe dialogi;
    TfrmPodgladObrazow podglad;
    TfrmDodajOpis dodajOpis;
    TfrmWybierzKatalog wybierzKatalog;
    TfrmKadrelZdjec postep;
    TfrmRaport raport(dialogi);
    TForm1 okno(dialogi, {podglad, dodajOpis, wybierzKatalog, postep, raport}, katalogStartowy);
    okno.show();
    return QApplication::exec();
}
