#include "app/dialogi.h"
#include "app/styl_kadrela.h"
#include "app/tform1.h"
#include "dialogs/tfrm_podglad_obrazow.h"
#include "dialogs/tfrm_raport.h"
#include "dialogs/tfrm_wybierz_katalog.h"
#include "gallery/tfrm_kadrel_zdjec.h"
#include "photos/tfrm_dodaj_opis.h"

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
