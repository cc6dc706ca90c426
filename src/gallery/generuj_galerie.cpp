/*
 * Builds a gallery folder from a photo list: it checks the settings, pairs the list's rows with
 * files on disk, and then takes the finished photos from PotokZdjec in list order to put images,
 * pages and index entries in place. The checks come before the first folder is created, so a
 * refused run leaves the disk as it was. Workers write images under temporary names, and the
 * calling thread alone moves them to their final names. When damaged photos are skipped, the final
 * numbering is known only after the last image, so pages and index entries wait for a second loop.
 */
#include "gallery/generuj_galerie.h"

#include "gallery/pamiec_galerii.h"
#include "gallery/potok_zdjec.h"
#include "gallery/sprzatanie.h"
#include "gallery/strona_indeksu.h"
#include "gallery/strona_pokazu.h"
#include "gallery/strona_zdjecia.h"
#include "gallery/wspolne.h"
#include "platform/blad.h"
#include "platform/pliki.h"
#include "platform/tekst.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

namespace {

// The gallery name becomes one folder inside the target folder and nothing else.
void SprawdzNazweGalerii(const QString& nazwa)
{
    // Expects the name already trimmed, the way KatalogGalerii uses it. With ".." the path would
    // lead to the parent of the target folder, and with "." the gallery's files would land in the
    // target folder itself.
    if (nazwa.contains(u'/') || nazwa == QLatin1String(".") || nazwa == QLatin1String(".."))
        throw Blad(QStringLiteral("Nazwa galerii „%1” nie może zawierać znaku „/” ani być „.” lub „..”.").arg(nazwa));
}

void SprawdzKompletnosc(const UstawieniaGalerii& u, int liczbaZdjec)
{
    const QString brak = PierwszyBrak(u, liczbaZdjec);
    // An empty list comes back from PierwszyBrak under a name like a missing field, but it is no
    // setting the user could fill in, so it gets its own message.
    if (brak == QLatin1String("LiczbaZdjec"))
        throw Blad(QStringLiteral("Lista zdjęć jest pusta: nie ma z czego wygenerować galerii."));
    if (!brak.isEmpty())
        throw Blad(QStringLiteral("Nie ustawiono pola %1 ustawień galerii.").arg(brak));
}

// The folder is read once, so finding the file of each of thousands of entries costs no scan.
class NazwyWKatalogu {
public:
    explicit NazwyWKatalogu(const QString& katalog)
    {
        // Only regular files: a dangling symlink is a missing photo, a FIFO would block the decoder.
        const QFileInfoList wpisy = QDir(katalog).entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
        // The first name in sort order answers for its lower-cased form, unless a file is really
        // named that way. With "IMG.JPG" and "Img.jpg", the key "img.jpg" gives "IMG.JPG"; an
        // "img.jpg" in the folder takes the key over.
        for (const QFileInfo& info : wpisy) {
            if (!info.isFile())
                continue;
            const QString wpis = info.fileName();
            rozmiary_.insert(wpis, info.size());
            if (!wedlugMalych_.contains(wpis.toLower()) || wpis == wpis.toLower())
                wedlugMalych_.insert(wpis.toLower(), wpis);
        }
    }

    // The real name for a list entry: its own on-disk name when still there, else the name
    // compared without regard to case.
    QString Znajdz(const PozycjaListy& pozycja, const QString& nazwa) const
    {
        // The remembered disk name goes first, so two rows that differ only in case each find
        // their own file. An empty result means that no file matches, and IstniejaceZdjecia then
        // leaves the row out.
        if (!pozycja.NazwaNaDysku.isEmpty() && rozmiary_.contains(pozycja.NazwaNaDysku))
            return pozycja.NazwaNaDysku;
        if (rozmiary_.contains(nazwa))
            return nazwa;
        return wedlugMalych_.value(nazwa.toLower());
    }

    // An unknown name gives 0, so ask only for a name that Znajdz returned.
    qint64 Rozmiar(const QString& naDysku) const { return rozmiary_.value(naDysku); }

private:
    QHash<QString, qint64> rozmiary_;
    QHash<QString, QString> wedlugMalych_;
};

QList<ZadanieZdjecia> IstniejaceZdjecia(const ListaPlikow& lista, const QString& katalogZrodlowy)
{
    QList<ZadanieZdjecia> zadania;
    const NazwyWKatalogu nazwy(katalogZrodlowy);
    for (int k = 1; k <= lista.LiczbaZdjec(); ++k) {
        const PozycjaListy& pozycja = lista.Pozycje[k - 1];
        const QString nazwa = Przytnij(pozycja.NazwaPliku).toLower();
        if (nazwa.isEmpty())
            continue;
        const QString naDysku = nazwy.Znajdz(pozycja, nazwa);
        if (naDysku.isEmpty())
            continue;
        // Two counters run side by side: k counts rows, numer counts photos found. If the second
        // of three files is missing, the third row gets k = 3 and numer = 2, which keeps the page
        // numbers without gaps.
        const int numer = static_cast<int>(zadania.size()) + 1;
        zadania.append({k, numer, nazwa, katalogZrodlowy + naDysku, pozycja.Opis, nazwy.Rozmiar(naDysku)});
    }
    return zadania;
}

// On a case-sensitive file system two photos can share one lower-cased name; the second would
// overwrite the first one's images.
void SprawdzJednoznaczneNazwy(const QList<ZadanieZdjecia>& zadania)
{
    QHash<QString, QString> zrodla;
    for (const ZadanieZdjecia& zadanie : zadania) {
        const QString poprzednie = zrodla.value(zadanie.nazwa);
        // The same file listed twice passes, because both rows give the same images. Only two
        // different sources are refused, such as "A.JPG" and "a.jpg".
        if (!poprzednie.isEmpty() && poprzednie != zadanie.sciezkaZrodla)
            throw Blad(QStringLiteral("Zdjęcia „%1” i „%2” miałyby w galerii tę samą nazwę „%3”. Zmień nazwę jednego "
                                      "z nich i odśwież listę plików.")
                           .arg(NazwaZeSciezki(poprzednie), NazwaZeSciezki(zadanie.sciezkaZrodla), zadanie.nazwa));
        zrodla.insert(zadanie.nazwa, zadanie.sciezkaZrodla);
    }
}

void SprawdzZrodloPozaGaleria(const QString& katalogZrodlowy, const QString& katalogGalerii)
{
    // A source folder "/foto/lato/" meets this when the target is "/foto" and the gallery is named
    // "Lato", since the gallery folder is then "/foto/lato/".
    if (TenSamWpis(katalogZrodlowy, katalogGalerii))
        throw Blad(QStringLiteral("Katalog galerii %1 jest katalogiem źródłowym %2: galeria zastąpiłaby zdjęcia. "
                                  "Wybierz inny katalog docelowy albo inną nazwę galerii.")
                       .arg(katalogGalerii, katalogZrodlowy));
}

void SkopiujTlo(const UstawieniaGalerii& u, const QString& katalogGalerii)
{
    const QString tlo = Przytnij(u.TloStrony);
    if (!tlo.isEmpty())
        KopiujZastepujac(tlo, katalogGalerii + NazwaTla(u));
}

// Puts a photo's images in place as a one-photo-at-a-time run would leave them: on a failure,
// the thumbnail's old file is gone, and so is the large image's when the thumbnail was made.
void ZatwierdzObrazy(const GotoweZdjecie& gotowe, const QString& katalogGalerii, const QString& nazwa,
                     PamiecGalerii& pamiec)
{
    const QString maly = katalogGalerii + QStringLiteral("maly_") + nazwa;
    const QString duzy = katalogGalerii + QStringLiteral("duzy_") + nazwa;
    // Nothing has to be moved here, but the entry must still be remembered: the new record holds
    // just what this run passes in, and without it the next run would make the photo again.
    if (gotowe.zPamieci) {
        pamiec.Zapamietaj(gotowe.wpis);
        return;
    }
    try {
        if (gotowe.malyGotowy)
            ZastapPlik(gotowe.tymczasowyMaly, maly);
        else
            UsunPlik(maly);
        if (!gotowe.blad.isEmpty()) {
            // A finished thumbnail has already replaced the old one, so the old large image would
            // no longer belong to it.
            if (gotowe.malyGotowy)
                UsunPlik(duzy);
            throw Blad(gotowe.blad);
        }
        ZastapPlik(gotowe.tymczasowyDuzy, duzy);
        WpisPamieci wpis = gotowe.wpis;
        // The states are read after the files are in place. Those the worker put into the entry
        // describe the files that stood here before, and with them the next run would find a
        // mismatch.
        wpis.stanMalego = OdczytajStan(maly);
        wpis.stanDuzego = OdczytajStan(duzy);
        pamiec.Zapamietaj(wpis);
    } catch (...) {
        QFile::remove(gotowe.tymczasowyMaly);
        QFile::remove(gotowe.tymczasowyDuzy);
        throw;
    }
}

// Runs on the workers or on the calling thread, so it works from its arguments alone. Either page
// may come back empty, so the result holds from zero to two pages.
std::vector<GotowaStrona> StronyZdjecia(const UstawieniaGalerii& u, const QString& katalogGalerii,
                                        const ZadanieZdjecia& zadanie, int m)
{
    const QString numer = QString::number(zadanie.numer);
    const QString nazwaGalerii = Przytnij(u.NazwaGalerii);
    DaneStrony dane{katalogGalerii + QStringLiteral("zdj") + numer + QStringLiteral(".htm"),
                    QStringLiteral("ani") + numer + QStringLiteral(".htm"),
                    nazwaGalerii,
                    nazwaGalerii,
                    QStringLiteral("duzy_") + zadanie.nazwa,
                    zadanie.numer,
                    m,
                    zadanie.opis};
    std::vector<GotowaStrona> strony;
    if (auto strona = StronaZdjecia(u, dane, QDate::currentDate()))
        strony.push_back(std::move(*strona));
    // The same data serves both pages once path and link are swapped: zdj7.htm links to ani7.htm,
    // and ani7.htm back to zdj7.htm.
    dane.sciezka = katalogGalerii + QStringLiteral("ani") + numer + QStringLiteral(".htm");
    dane.stronaPowiazana = QStringLiteral("zdj") + numer + QStringLiteral(".htm");
    if (auto strona = StronaPokazu(u, dane, CzasPrzejsciaLiczba(u), QDate::currentDate()))
        strony.push_back(std::move(*strona));
    return strony;
}

} // namespace

// Used both for the check against the source folder and for writing. The result ends with a slash,
// because file names are appended to it directly.
QString KatalogGalerii(const UstawieniaGalerii& ustawienia, const QString& katalogDocelowy)
{
    return ZUkosnikiem(katalogDocelowy) + Przytnij(ustawienia.NazwaGalerii).toLower() + u'/';
}

WynikGeneracji GenerujGalerieZWynikiem(const UstawieniaGalerii& u, const ListaPlikow& lista,
                                      const QString& katalogZrodlowy, const QString& katalogDocelowy,
                                      PostepGeneracji& postep, const OpcjeGeneracji& opcje)
{
    // This counts rows, not files found, so a list whose files are all missing passes and the run
    // goes on with m = 0.
    SprawdzKompletnosc(u, lista.LiczbaZdjec());
    SprawdzNazweGalerii(Przytnij(u.NazwaGalerii));
    const QString katalogGalerii = KatalogGalerii(u, Przytnij(katalogDocelowy));
    const QString zrodla = ZUkosnikiem(Przytnij(katalogZrodlowy));
    SprawdzZrodloPozaGaleria(zrodla, katalogGalerii);
    const QList<ZadanieZdjecia> zadania = IstniejaceZdjecia(lista, zrodla);
    SprawdzJednoznaczneNazwy(zadania);

    UtworzKatalog(ZUkosnikiem(Przytnij(katalogDocelowy)));
    UtworzKatalog(katalogGalerii);
    SkopiujTlo(u, katalogGalerii);

    const int iloscKolumn = IloscKolumnLiczba(u);
    StronaIndeksu indeks(u, katalogGalerii, iloscKolumn);
    indeks.ZapiszNaglowekIndeksu(QDate::currentDate());

    // Without skipping, this is already the final total, because the first failed photo ends the
    // run. That is what lets workers prepare pages with "N of M" before the last photo is decoded.
    const int m = static_cast<int>(zadania.size());
    const UstawieniaPotoku ustawieniaPotoku{{SzerokoscWymiaru(u.WielkoscMiniatur), WysokoscWymiaru(u.WielkoscMiniatur)},
                                            {SzerokoscWymiaru(u.WielkoscObrazu), WysokoscWymiaru(u.WielkoscObrazu)},
                                            opcje.watki, opcje.limity,
                                            opcje.wygladzanie ? Filtr::Usredniajacy : Filtr::Najblizszy,
                                            opcje.budzetPamieci};
    // The order of declarations matters here. The pipeline keeps a reference to this object, and
    // leaving the function destroys the pipeline first, which joins its workers, then saves the
    // record, and destroys the record last.
    PamiecGalerii pamiec(opcje.katalogPamieci, katalogGalerii);
    // What was committed is remembered whether the run ends well or not.
    struct ZapisPamieci {
        const PamiecGalerii& pamiec;
        ~ZapisPamieci() { pamiec.Zapisz(); }
    } zapisPamieci{pamiec};
    // Left-out photos are known only once decoded, and with them M: the workers then make no
    // pages, and the pages are written after the last image.
    const bool pomijaj = opcje.pominUszkodzone;
    PotokZdjec potok(zadania, katalogGalerii, ustawieniaPotoku, pamiec, [&](const ZadanieZdjecia& zadanie) {
        return pomijaj ? std::vector<GotowaStrona>{} : StronyZdjecia(u, katalogGalerii, zadanie, m);
    });
    WynikGeneracji wynik{katalogGalerii, {}, {}};
    QSet<QString> zapisane;
    QList<ZadanieZdjecia> zapisaneZdjecia;
    const auto przepusc = [&postep] { postep.PrzepuscKomunikaty(); };
    for (int i = 0; i < m; ++i) {
        const ZadanieZdjecia& zadanie = zadania[i];
        // The progress row starts at 0 and counts list rows, so it jumps over rows whose file is
        // missing.
        postep.UstawPozycje(zadanie.pozycja - 1);
        const GotoweZdjecie gotowe = potok.Odbierz(i, przepusc);
        // A failed write is not skipped, as it says nothing against the photo. It goes on to
        // ZatwierdzObrazy, which throws and ends the run.
        if (pomijaj && !gotowe.blad.isEmpty() && !gotowe.bladZapisu) {
            for (const QString& tymczasowy : {gotowe.tymczasowyMaly, gotowe.tymczasowyDuzy}) {
                if (!tymczasowy.isEmpty())
                    QFile::remove(tymczasowy);
            }
            // The reason is stored without the added photo name, since the path stands beside it.
            // The photo gets no number and its names do not enter zapisane.
            wynik.pominiete.append({zadanie.sciezkaZrodla, gotowe.powod});
            postep.PrzepuscKomunikaty();
            continue;
        }
        postep.PokazZdjecie(zadanie.sciezkaZrodla, gotowe.miniatura);
        ZatwierdzObrazy(gotowe, katalogGalerii, zadanie.nazwa, pamiec);
        zapisane << QStringLiteral("maly_") + zadanie.nazwa << QStringLiteral("duzy_") + zadanie.nazwa;
        if (pomijaj) {
            zapisaneZdjecia.append(zadanie);
        } else {
            for (const GotowaStrona& strona : gotowe.strony) {
                ZapiszNowyPlik(strona.sciezka, strona.bajty);
                zapisane << NazwaZeSciezki(strona.sciezka);
            }
            indeks.DodajMiniature(zadanie.numer, zadanie.nazwa, m);
        }
        postep.PrzepuscKomunikaty();
    }
    const int zapisanych = pomijaj ? static_cast<int>(zapisaneZdjecia.size()) : m;
    for (int i = 0; i < static_cast<int>(zapisaneZdjecia.size()); ++i) {
        ZadanieZdjecia zadanie = zapisaneZdjecia[i];
        // Numbers close up over the skipped photos: if the third of five is damaged, the fourth
        // becomes 3 and the fifth 4, each out of 4. Image names carry no number, so the files
        // already in place stay valid.
        zadanie.numer = i + 1;
        for (const GotowaStrona& strona : StronyZdjecia(u, katalogGalerii, zadanie, zapisanych)) {
            ZapiszNowyPlik(strona.sciezka, strona.bajty);
            zapisane << NazwaZeSciezki(strona.sciezka);
        }
        indeks.DodajMiniature(zadanie.numer, zadanie.nazwa, zapisanych);
        // Only pages are written here, so messages are let through after every 64th photo, first
        // at i = 63.
        if (i % 64 == 63)
            postep.PrzepuscKomunikaty();
    }
    indeks.ZakonczIndeks(zapisanych);
    // Reached only when everything above succeeded, so an aborted run deletes no leftovers by this
    // step. The background has to be added to the names because SkopiujTlo put it in the folder
    // outside the loops.
    if (opcje.sprzataj) {
        if (!Przytnij(u.TloStrony).isEmpty())
            zapisane << NazwaTla(u);
        wynik.usuniete = SprzatnijGalerie(katalogGalerii, zapisane);
    }
    postep.Zamknij();
    return wynik;
}

QString GenerujGalerie(const UstawieniaGalerii& u, const ListaPlikow& lista, const QString& katalogZrodlowy,
                       const QString& katalogDocelowy, PostepGeneracji& postep, const OpcjeGeneracji& opcje)
{
    return GenerujGalerieZWynikiem(u, lista, katalogZrodlowy, katalogDocelowy, postep, opcje).katalogGalerii;
}
