// SPDX-License-Identifier: MIT
#include "core/galeria/przeniesienia.h"

#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/nowoczesne/szczeble.h"

#include <QHash>

namespace kadrel {

namespace {

// A source file as the record knows it, whatever path it has now.
struct Klucz {
    quint64 urzadzenie;
    quint64 numer;
    qint64 rozmiar;
    qint64 czasZmianyNs;

    bool operator==(const Klucz&) const = default;
};

size_t qHash(const Klucz& klucz, size_t ziarno = 0)
{
    return qHashMulti(ziarno, klucz.urzadzenie, klucz.numer, klucz.rozmiar, klucz.czasZmianyNs);
}

Klucz KluczZrodla(const WezelPliku& wezel, const StanPliku& stan)
{
    return {wezel.urzadzenie, wezel.numer, stan.rozmiar, stan.czasZmianyNs};
}

struct Wolne {
    int album;
    QString nazwa;
};

bool TeSamePudelka(const Pudelko& a, const Pudelko& b)
{
    return a.szerokosc == b.szerokosc && a.wysokosc == b.wysokosc;
}

// Every file of the entry: its images in the order a run makes them, then a video's published file.
QStringList NazwyPlikow(const WpisPamieci& wpis, const QString& nazwa)
{
    QStringList nazwy = NazwyObrazowWpisu(wpis, nazwa);
    if (wpis.film)
        nazwy << NazwaFilmuWGalerii(nazwa);
    return nazwy;
}

// How those files stood when they were written.
QList<StanPliku> StanyPlikow(const WpisPamieci& wpis)
{
    QList<StanPliku> stany = StanyObrazowWpisu(wpis);
    if (wpis.film)
        stany << wpis.film->stan;
    return stany;
}

// The entry's files would be this run's and are on disk as that run left them: the modern
// pages' images made by the same ladders, the others in the same boxes, a video's published file
// for the same longest side.
bool PasujaObrazy(const WpisPamieci& wpis, const Katalog& folder, const UstawieniaObrazow& u)
{
    if (wpis.filtr != u.filtr || wpis.dwukrotne.has_value() != u.dwukrotne || wpis.szczeble.has_value() != u.szczeble)
        return false;
    if (wpis.szczeble ? wpis.szczeble->znak != nowoczesne::ZnakSzczebli() || wpis.szczeble->obrazy.isEmpty()
                      : !TeSamePudelka(wpis.maly, u.maly) || !TeSamePudelka(wpis.duzy, u.duzy))
        return false;
    if (wpis.film && wpis.film->najdluzszyBok != NajdluzszyBokFilmu(u))
        return false;
    const QStringList nazwy = NazwyPlikow(wpis, wpis.nazwa);
    const QList<StanPliku> stany = StanyPlikow(wpis);
    for (qsizetype i = 0; i < nazwy.size(); ++i) {
        if (stany[i].rozmiar < 0 || StanPlikuZ(folder.Stan(nazwy[i])) != stany[i])
            return false;
    }
    return true;
}

// Entries whose images no photo at their place takes: the photo of that name and source is gone.
QMultiHash<Klucz, Wolne> WolneObrazy(const std::vector<AlbumZObrazami>& albumy)
{
    QMultiHash<Klucz, Wolne> wolne;
    for (int a = 0; a < static_cast<int>(albumy.size()); ++a) {
        QHash<QString, QString> zrodla;
        for (const ZadanieZdjecia& zadanie : albumy[a].zadania)
            zrodla.insert(zadanie.nazwa, zadanie.sciezkaZrodla);
        for (const WpisPamieci& wpis : albumy[a].pamiec.Poprzednie()) {
            if (wpis.wezelZrodla.numer != 0 && zrodla.value(wpis.nazwa) != wpis.zrodlo)
                wolne.insert(KluczZrodla(wpis.wezelZrodla, wpis.stanZrodla), {a, wpis.nazwa});
        }
    }
    return wolne;
}

// A move that stops part of the way leaves the photo to be made again: its images are no longer
// an earlier run's in either album.
bool Przenies(const AlbumZObrazami& z, const WpisPamieci& wpis, const AlbumZObrazami& dokad,
              const ZadanieZdjecia& zadanie)
{
    const QStringList stare = NazwyPlikow(wpis, wpis.nazwa);
    const QStringList nowe = NazwyPlikow(wpis, zadanie.nazwa);
    qsizetype przeniesione = 0;
    while (przeniesione < stare.size() && z.folder.Przenies(stare[przeniesione], dokad.folder, nowe[przeniesione]))
        ++przeniesione;
    if (przeniesione > 0)
        z.pamiec.Zapomnij(wpis.nazwa);
    if (przeniesione < stare.size())
        return false;
    QList<StanPliku> stany;
    for (const QString& nazwa : nowe)
        stany << StanPlikuZ(dokad.folder.Stan(nazwa));
    WpisPamieci przeniesiony = wpis;
    przeniesiony.nazwa = zadanie.nazwa;
    przeniesiony.zrodlo = zadanie.sciezkaZrodla;
    if (wpis.film) {
        przeniesiony.film->stan = stany.back();
        stany.removeLast();
    }
    UstawStanyObrazow(przeniesiony, stany);
    dokad.pamiec.Przyjmij(przeniesiony);
    return true;
}

} // namespace

int PrzeniesObrazy(const std::vector<AlbumZObrazami>& albumy, const UstawieniaObrazow& obrazy)
{
    QMultiHash<Klucz, Wolne> wolne = WolneObrazy(albumy);
    if (wolne.isEmpty())
        return 0;
    int przeniesione = 0;
    for (const AlbumZObrazami& dokad : albumy) {
        for (const ZadanieZdjecia& zadanie : dokad.zadania) {
            // A photo the record knows at its place is made, or kept, there.
            const auto wMiejscu = dokad.pamiec.Poprzednie().constFind(zadanie.nazwa);
            if (wMiejscu != dokad.pamiec.Poprzednie().constEnd() && wMiejscu->zrodlo == zadanie.sciezkaZrodla)
                continue;
            const auto [stan, wezel] = OdczytajStanIWezel(zadanie.sciezkaZrodla);
            if (wezel.numer == 0)
                continue;
            const Klucz klucz = KluczZrodla(wezel, stan);
            for (auto it = wolne.find(klucz); it != wolne.end() && it.key() == klucz; ++it) {
                const AlbumZObrazami& z = albumy[it->album];
                // The name may have taken images moved in since.
                const WpisPamieci wpis = z.pamiec.Poprzednie().value(it->nazwa);
                if (KluczZrodla(wpis.wezelZrodla, wpis.stanZrodla) != klucz || !PasujaObrazy(wpis, z.folder, obrazy))
                    continue;
                if (Przenies(z, wpis, dokad, zadanie))
                    ++przeniesione;
                wolne.erase(it);
                break;
            }
        }
    }
    return przeniesione;
}

} // namespace kadrel
