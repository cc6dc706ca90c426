// SPDX-License-Identifier: MIT
#include "core/gallery/generuj_galerie.h"

#include "core/gallery/nazwy_galerii.h"
#include "core/gallery/pamiec_galerii.h"
#include "core/gallery/potok_zdjec.h"
#include "core/gallery/sprzatanie.h"
#include "core/gallery/strona_indeksu.h"
#include "core/gallery/strona_pokazu.h"
#include "core/gallery/strona_zdjecia.h"
#include "core/gallery/wspolne.h"
#include "core/platform/blad.h"
#include "core/platform/pliki.h"
#include "core/platform/tekst.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// The gallery name becomes one folder inside the target folder and nothing else.
void SprawdzNazweGalerii(const QString& nazwa)
{
    if (nazwa.contains(u'/') || nazwa == QLatin1String(".") || nazwa == QLatin1String(".."))
        throw Blad(QStringLiteral("Nazwa galerii „%1” nie może zawierać znaku „/” ani być „.” lub „..”.").arg(nazwa));
}

void SprawdzKompletnosc(const UstawieniaGalerii& u, int liczbaZdjec)
{
    const QString brak = PierwszyBrak(u, liczbaZdjec);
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
        if (!pozycja.NazwaNaDysku.isEmpty() && rozmiary_.contains(pozycja.NazwaNaDysku))
            return pozycja.NazwaNaDysku;
        if (rozmiary_.contains(nazwa))
            return nazwa;
        return wedlugMalych_.value(nazwa.toLower());
    }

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
        if (!poprzednie.isEmpty() && poprzednie != zadanie.sciezkaZrodla)
            throw Blad(QStringLiteral("Zdjęcia „%1” i „%2” miałyby w galerii tę samą nazwę „%3”. Zmień nazwę jednego "
                                      "z nich.")
                           .arg(NazwaZeSciezki(poprzednie), NazwaZeSciezki(zadanie.sciezkaZrodla), zadanie.nazwa));
        zrodla.insert(zadanie.nazwa, zadanie.sciezkaZrodla);
    }
}

void SprawdzZrodloPozaGaleria(const QString& katalogZrodlowy, const QString& katalogGalerii)
{
    if (TenSamWpis(katalogZrodlowy, katalogGalerii))
        throw Blad(QStringLiteral("Katalog galerii %1 jest katalogiem źródłowym %2: galeria zastąpiłaby zdjęcia. "
                                  "Wybierz inny katalog docelowy albo inną nazwę galerii.")
                       .arg(katalogGalerii, katalogZrodlowy));
}

// A JPEG side holds at most this many pixels.
constexpr int kNajwiekszyBokJpeg = 65500;

struct PoleWymiaru {
    const char* nazwa;
    const QString& wartosc;
    Pudelko pudelko;
};

// A box that cannot be made, or whose images alone exceed the memory of a run, is a slip in the
// settings and not a fault of any photo.
void SprawdzPudelka(const PoleWymiaru& maly, const PoleWymiaru& duzy, std::int64_t budzet)
{
    for (const PoleWymiaru* pole : {&maly, &duzy}) {
        if (std::max(pole->pudelko.szerokosc, pole->pudelko.wysokosc) > kNajwiekszyBokJpeg)
            throw Blad(QStringLiteral("Ustawienie %1=%2 jest za duże: bok obrazu JPEG może mieć najwyżej %3 pikseli.")
                           .arg(QString::fromLatin1(pole->nazwa), Przytnij(pole->wartosc))
                           .arg(kNajwiekszyBokJpeg));
    }
    const std::int64_t potrzeba = PamiecWyjscia(maly.pudelko) + PamiecWyjscia(duzy.pudelko);
    if (potrzeba <= budzet)
        return;
    const PoleWymiaru& winne = PamiecWyjscia(maly.pudelko) > PamiecWyjscia(duzy.pudelko) ? maly : duzy;
    throw Blad(QStringLiteral("Ustawienie %1=%2 jest za duże: obrazy jednego zdjęcia potrzebują %3 MB pamięci, "
                              "a przebieg może zająć najwyżej %4 MB.")
                   .arg(QString::fromLatin1(winne.nazwa), Przytnij(winne.wartosc))
                   .arg(potrzeba >> 20)
                   .arg(budzet >> 20));
}

// A run that was killed left its temporary images; nobody else will ever remove them.
void UsunPozostalosciPrzerwanegoPrzebiegu(const QString& katalogGalerii)
{
    const QStringList nazwy = QDir(katalogGalerii).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& nazwa : nazwy) {
        if (NazwaTymczasowaProgramu(nazwa))
            UsunPlik(katalogGalerii + nazwa);
    }
}

QString NazwaTymczasowa(const QString& katalogGalerii, const ZadanieZdjecia& zadanie, const char* rodzaj)
{
    return katalogGalerii + NazwaTymczasowaObrazu(zadanie.pozycja, rodzaj);
}

// Writes one image under its temporary name and puts it in place; on a failure no old image of
// that name stays, as after a one-photo-at-a-time run.
void ZapiszObraz(const QByteArray& jpeg, const QString& tymczasowy, const QString& cel)
{
    try {
        ZapiszPlikObrazu(tymczasowy, jpeg, cel);
        ZastapPlik(tymczasowy, cel);
    } catch (...) {
        UsunPlik(tymczasowy);
        UsunPlik(cel);
        throw;
    }
}

void SkopiujTlo(const UstawieniaGalerii& u, const QString& katalogGalerii)
{
    const QString tlo = Przytnij(u.TloStrony);
    if (!tlo.isEmpty())
        KopiujZastepujac(tlo, katalogGalerii + NazwaTla(u), NazwaTymczasowaKopii());
}

// Puts a photo's images in place as a one-photo-at-a-time run would leave them: on a failure,
// the thumbnail's old file is gone, and so is the large image's when the thumbnail was made.
void ZatwierdzObrazy(const GotoweZdjecie& gotowe, const QString& katalogGalerii, const ZadanieZdjecia& zadanie,
                     PamiecGalerii& pamiec)
{
    const QString maly = katalogGalerii + NazwaMiniatury(zadanie.nazwa);
    const QString duzy = katalogGalerii + NazwaObrazu(zadanie.nazwa);
    if (gotowe.zPamieci) {
        pamiec.Zapamietaj(gotowe.wpis);
        return;
    }
    if (!gotowe.blad.isEmpty()) {
        UsunPlik(maly);
        throw Blad(gotowe.blad);
    }
    ZapiszObraz(gotowe.jpegMaly, NazwaTymczasowa(katalogGalerii, zadanie, "maly"), maly);
    ZapiszObraz(gotowe.jpegDuzy, NazwaTymczasowa(katalogGalerii, zadanie, "duzy"), duzy);
    WpisPamieci wpis = gotowe.wpis;
    wpis.stanMalego = OdczytajStan(maly);
    wpis.stanDuzego = OdczytajStan(duzy);
    // A damaged photo is decoded again by every run, so that every run names it.
    if (gotowe.uszkodzenie.isEmpty())
        pamiec.Zapamietaj(wpis);
}

std::vector<GotowaStrona> StronyZdjecia(const UstawieniaGalerii& u, const QString& katalogGalerii,
                                        const ZadanieZdjecia& zadanie, int m, const QDate& dzien)
{
    const QString nazwaGalerii = Przytnij(u.NazwaGalerii);
    DaneStrony dane{katalogGalerii + NazwaStronyZdjecia(zadanie.numer),
                    NazwaStronyPokazu(zadanie.numer),
                    nazwaGalerii,
                    nazwaGalerii,
                    NazwaObrazu(zadanie.nazwa),
                    zadanie.numer,
                    m,
                    zadanie.opis};
    std::vector<GotowaStrona> strony;
    if (auto strona = StronaZdjecia(u, dane, dzien))
        strony.push_back(std::move(*strona));
    dane.sciezka = katalogGalerii + NazwaStronyPokazu(zadanie.numer);
    dane.stronaPowiazana = NazwaStronyZdjecia(zadanie.numer);
    if (auto strona = StronaPokazu(u, dane, CzasPrzejsciaLiczba(u), dzien))
        strony.push_back(std::move(*strona));
    return strony;
}

} // namespace

QString KatalogGalerii(const UstawieniaGalerii& ustawienia, const QString& katalogDocelowy)
{
    return ZUkosnikiem(katalogDocelowy) + Przytnij(ustawienia.NazwaGalerii).toLower() + u'/';
}

WynikGeneracji GenerujGalerieZWynikiem(const UstawieniaGalerii& u, const ListaPlikow& lista,
                                      const QString& katalogZrodlowy, const QString& katalogDocelowy,
                                      PostepGeneracji& postep, const OpcjeGeneracji& opcje)
{
    SprawdzKompletnosc(u, lista.LiczbaZdjec());
    SprawdzNazweGalerii(Przytnij(u.NazwaGalerii));
    const Pudelko maly{SzerokoscWymiaru(u.WielkoscMiniatur), WysokoscWymiaru(u.WielkoscMiniatur)};
    const Pudelko duzy{SzerokoscWymiaru(u.WielkoscObrazu), WysokoscWymiaru(u.WielkoscObrazu)};
    SprawdzPudelka({"WielkoscMiniatur", u.WielkoscMiniatur, maly}, {"WielkoscObrazu", u.WielkoscObrazu, duzy},
                   opcje.budzetPamieci);
    const QString katalogGalerii = KatalogGalerii(u, Przytnij(katalogDocelowy));
    const QString zrodla = ZUkosnikiem(Przytnij(katalogZrodlowy));
    SprawdzZrodloPozaGaleria(zrodla, katalogGalerii);
    const QList<ZadanieZdjecia> zadania = IstniejaceZdjecia(lista, zrodla);
    SprawdzJednoznaczneNazwy(zadania);

    const BlokadaGalerii blokada(opcje.katalogPamieci, katalogGalerii);
    UtworzKatalog(ZUkosnikiem(Przytnij(katalogDocelowy)));
    UtworzKatalog(katalogGalerii);
    UsunPozostalosciPrzerwanegoPrzebiegu(katalogGalerii);
    SkopiujTlo(u, katalogGalerii);

    const int iloscKolumn = IloscKolumnLiczba(u);
    StronaIndeksu indeks(u, katalogGalerii, iloscKolumn);
    // One date for every page of the run, also when it goes on past midnight.
    const QDate dzien = QDate::currentDate();
    indeks.ZapiszNaglowekIndeksu(dzien);

    const int m = static_cast<int>(zadania.size());
    const UstawieniaPotoku ustawieniaPotoku{maly, duzy, opcje.watki, opcje.limity, opcje.budzetPamieci,
                                            opcje.wygladzanie ? Filtr::Usredniajacy : Filtr::Najblizszy};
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
        return pomijaj ? std::vector<GotowaStrona>{} : StronyZdjecia(u, katalogGalerii, zadanie, m, dzien);
    });
    WynikGeneracji wynik{katalogGalerii, {}, {}, {}};
    QSet<QString> zapisane;
    QList<ZadanieZdjecia> zapisaneZdjecia;
    const auto zapiszStrony = [&](const std::vector<GotowaStrona>& strony, const ZadanieZdjecia& zadanie, int liczba) {
        for (const GotowaStrona& strona : strony) {
            ZapiszNowyPlik(strona.sciezka, strona.bajty);
            zapisane << NazwaZeSciezki(strona.sciezka);
        }
        indeks.DodajMiniature(zadanie.numer, zadanie.nazwa, liczba);
    };
    const auto przepusc = [&postep] { postep.PrzepuscKomunikaty(); };
    for (int i = 0; i < m; ++i) {
        const ZadanieZdjecia& zadanie = zadania[i];
        postep.UstawPozycje(zadanie.pozycja - 1);
        const GotoweZdjecie gotowe = potok.Odbierz(i, przepusc);
        // Workers only read and decode; every write happens here, and a failed one ends the run.
        // A photo whose data breaks off is left out as one that cannot be read at all is.
        const QString powodPominiecia = gotowe.blad.isEmpty() ? gotowe.uszkodzenie : gotowe.powod;
        if (pomijaj && !powodPominiecia.isEmpty()) {
            wynik.pominiete.append({zadanie.sciezkaZrodla, powodPominiecia});
            postep.PrzepuscKomunikaty();
            continue;
        }
        postep.PokazZdjecie(zadanie.sciezkaZrodla, gotowe.miniatura);
        ZatwierdzObrazy(gotowe, katalogGalerii, zadanie, pamiec);
        if (!gotowe.uszkodzenie.isEmpty())
            wynik.uszkodzone.append({zadanie.sciezkaZrodla, gotowe.uszkodzenie});
        zapisane << NazwaMiniatury(zadanie.nazwa) << NazwaObrazu(zadanie.nazwa);
        if (pomijaj)
            zapisaneZdjecia.append(zadanie);
        else
            zapiszStrony(gotowe.strony, zadanie, m);
        postep.PrzepuscKomunikaty();
    }
    const int zapisanych = pomijaj ? static_cast<int>(zapisaneZdjecia.size()) : m;
    for (int i = 0; i < static_cast<int>(zapisaneZdjecia.size()); ++i) {
        ZadanieZdjecia zadanie = zapisaneZdjecia[i];
        zadanie.numer = i + 1;
        zapiszStrony(StronyZdjecia(u, katalogGalerii, zadanie, zapisanych, dzien), zadanie, zapisanych);
        if (i % 64 == 63)
            postep.PrzepuscKomunikaty();
    }
    indeks.ZakonczIndeks(zapisanych);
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
