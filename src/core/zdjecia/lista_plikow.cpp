// SPDX-License-Identifier: MIT
#include "core/zdjecia/lista_plikow.h"

#include "core/zdjecia/kolejnosc_dat.h"
#include "core/zdjecia/narzedzia.h"
#include "core/zdjecia/opisy.h"
#include "core/platforma/pliki.h"
#include "core/platforma/tekst.h"

namespace kadrel {

// Builds the photo list of a source folder and fills it from the descriptions file and from the
// callbacks in OpcjeListy. WczytajListe drives the work: it lists the files, orders them by date
// if asked, numbers them, then adds descriptions, captions and video lengths. The steps share one
// ListaPlikow, changing its entries in place and adding to its warnings what went wrong. An empty
// callback skips its step.
QString PlikOpisow(const QString& katalogZrodlowy)
{
    return katalogZrodlowy.isEmpty() ? QString() : katalogZrodlowy + QStringLiteral("opisy.txt");
}

QString PrzyrostekKopii(const QDate& dzien)
{
    // Środa loses its Polish letter, is lower-cased and cut to three, giving "_sro". The suffix
    // comes back after a week, so a new backup takes the place of the one seven days older.
    return u'_' + BezPolskichZnakow(DzienTygodnia(dzien)).toLower().left(3);
}

QStringList RozszerzeniaZdjec(bool heif, bool filmy)
{
    QStringList rozszerzenia{QStringLiteral("jpg")};
    if (heif)
        rozszerzenia << QStringLiteral("jpeg") << QStringLiteral("jpe") << QStringLiteral("heic") << QStringLiteral("heif");
    if (filmy)
        rozszerzenia << QStringLiteral("mp4") << QStringLiteral("m4v") << QStringLiteral("mov");
    return rozszerzenia;
}

bool NazwaFilmu(const QString& nazwa)
{
    // The same endings stand in RozszerzeniaZdjec. One added only there would be listed, but its
    // file taken for a photo and given no length.
    for (const char* rozszerzenie : {".mp4", ".m4v", ".mov"}) {
        if (nazwa.endsWith(QLatin1String(rozszerzenie), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

namespace {

void WczytajOpisyListy(ListaPlikow& lista, const QString& katalog, const QDate& dzis)
{
    const QString plikOpisow = PlikOpisow(katalog);
    if (!JestZwyklymPlikiem(plikOpisow))
        return;
    // Checked before the backup, so a file that will not be read does not replace the day's
    // earlier copy. The list keeps its default encoding and line ends.
    if (const QString powod = PowodNieczytaniaOpisow(plikOpisow); !powod.isEmpty()) {
        lista.Ostrzezenia.append(powod);
        return;
    }
    QString bladKopii;
    // A failed backup is only a warning; the descriptions are read all the same.
    KopiaZapasowa(plikOpisow, PrzyrostekKopii(dzis), &bladKopii);
    if (!bladKopii.isEmpty())
        lista.Ostrzezenia.append(QStringLiteral("Nie powstała kopia zapasowa pliku opisów. %1. Poprzednia kopia z tego "
                                                "dnia tygodnia, jeśli była, została bez zmian.")
                                     .arg(bladKopii));
    QStringList klucze;
    // Keys use the lower-cased name, so IMG_1.JPG on the disk is looked up as "img_1.jpg#". The
    // lookup below must build them the same way.
    for (const PozycjaListy& pozycja : lista.Pozycje)
        klucze.append(pozycja.NazwaPliku + u'#');
    const OpisyZPliku opisy = WczytajOpisy(plikOpisow, klucze);
    for (PozycjaListy& pozycja : lista.Pozycje)
        pozycja.Opis = opisy.ZnajdzOpis(pozycja.NazwaPliku + u'#');
    lista.KodowanieOpisow = opisy.KodowaniePliku();
    lista.KonceOpisow = opisy.KonceLiniiPliku();
}

void UzupelnijPodpisy(ListaPlikow& lista, const QString& katalog, const std::function<QString(const QString&)>& podpis)
{
    for (PozycjaListy& pozycja : lista.Pozycje) {
        // A description of blanks alone counts as none. The file is opened by its real name, as
        // the lower-cased one may not exist on a case-sensitive disk.
        if (Przytnij(pozycja.Opis).isEmpty())
            pozycja.OpisZMetadanych = podpis(katalog + pozycja.NazwaNaDysku);
    }
}

void UzupelnijDlugosci(ListaPlikow& lista, const QString& katalog,
                       const std::function<std::optional<double>(const QString&)>& dlugosc)
{
    for (PozycjaListy& pozycja : lista.Pozycje) {
        if (NazwaFilmu(pozycja.NazwaNaDysku))
            pozycja.DlugoscFilmu = dlugosc(katalog + pozycja.NazwaNaDysku);
    }
}

void UporzadkujWedlugDaty(ListaPlikow& lista, const QString& katalog, const OpcjeListy& opcje)
{
    std::vector<WpisKolejnosci> wpisy;
    wpisy.reserve(lista.Pozycje.size());
    // Entries go in without gaps, a missing time included, so the positions returned below are
    // valid indices into lista.Pozycje.
    for (const PozycjaListy& pozycja : lista.Pozycje)
        wpisy.push_back({pozycja.NazwaNaDysku, opcje.dataZrobienia(katalog + pozycja.NazwaNaDysku)});
    QList<PozycjaListy> pozycje;
    pozycje.reserve(lista.Pozycje.size());
    for (int i : KolejnoscWedlugDaty(wpisy, opcje.strefa))
        pozycje.append(lista.Pozycje[i]);
    lista.Pozycje = std::move(pozycje);
}

} // namespace

ListaPlikow WczytajListe(const QString& katalogZrodlowy, const QDate& dzis, const OpcjeListy& opcje)
{
    ListaPlikow lista;
    const QString katalog = Przytnij(katalogZrodlowy);
    if (katalog.isEmpty())
        return lista;
    const QStringList nazwy = PlikiZRozszerzeniem(katalog, RozszerzeniaZdjec(opcje.heif, opcje.filmy));
    lista.Pozycje.reserve(nazwy.size());
    for (const QString& nazwa : nazwy) {
        PozycjaListy pozycja;
        pozycja.NazwaPliku = MaleLitery(nazwa);
        pozycja.NazwaNaDysku = nazwa;
        lista.Pozycje.append(pozycja);
    }
    if (opcje.dataZrobienia)
        UporzadkujWedlugDaty(lista, ZUkosnikiem(katalog), opcje);
    // Numbered after the ordering, so Lp follows the final order: " 1", " 2" and so on, with a
    // leading space.
    for (int i = 0; i < lista.Pozycje.size(); ++i)
        lista.Pozycje[i].Lp = u' ' + QString::number(i + 1);
    for (const QString& nazwa : NazwyNieUtf8(katalog, RozszerzeniaZdjec(opcje.heif, opcje.filmy)))
        lista.Ostrzezenia.append(QStringLiteral("Pominięto plik „%1”: jego nazwa nie jest zapisana w UTF-8, więc nie "
                                                "można go otworzyć. Zmień nazwę tego pliku.")
                                     .arg(nazwa));

    WczytajOpisyListy(lista, katalog, dzis);
    // Must follow the descriptions, because only photos still without one are asked for a caption.
    if (opcje.podpis)
        UzupelnijPodpisy(lista, ZUkosnikiem(katalog), opcje.podpis);
    if (opcje.dlugoscFilmu)
        UzupelnijDlugosci(lista, ZUkosnikiem(katalog), opcje.dlugoscFilmu);
    return lista;
}

} // namespace kadrel
