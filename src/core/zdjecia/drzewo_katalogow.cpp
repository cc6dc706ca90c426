// SPDX-License-Identifier: MIT
#include "core/zdjecia/drzewo_katalogow.h"

#include "core/platforma/blad.h"
#include "core/platforma/katalog.h"
#include "core/platforma/pliki.h"
#include "core/platforma/sciezki.h"
#include "core/platforma/tekst.h"

#include <QSet>

#include <optional>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace kadrel {

namespace {

using Wezel = std::pair<quint64, quint64>;

std::optional<Wezel> WezelKatalogu(const QString& sciezka)
{
    struct stat info {};
    if (::stat(BajtySciezki(sciezka).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::nullopt;
    return Wezel{info.st_dev, info.st_ino};
}

// A folder and the folders below it that hold photos, before they get their places in the tree.
struct Galaz {
    KatalogDrzewa katalog;
    std::vector<Galaz> podgalezie;
};

class Przejscie {
public:
    Przejscie(DrzewoKatalogow& drzewo, const QStringList& rozszerzenia, const QStringList& pominiete)
        : drzewo_(drzewo), rozszerzenia_(rozszerzenia)
    {
        for (const QString& sciezka : pominiete) {
            if (const auto wezel = WezelKatalogu(sciezka))
                pominiete_.insert(*wezel);
        }
    }

    // The folder's branch, or nothing when no photo is in it or below it.
    std::optional<Galaz> Wejdz(const QString& sciezka, const QString& nazwa, int glebokosc)
    {
        const auto wezel = WezelKatalogu(sciezka);
        if (!wezel || (glebokosc > 0 && pominiete_.contains(*wezel)) || odwiedzone_.contains(*wezel))
            return std::nullopt;
        odwiedzone_.insert(*wezel);
        try {
            Katalog::Otworz(sciezka);
        } catch (const Blad& blad) {
            drzewo_.Ostrzezenia.append(QStringLiteral("Pominięto katalog %1. %2").arg(SciezkaDoPokazania(sciezka), blad.Komunikat()));
            return std::nullopt;
        }
        Galaz galaz;
        KatalogDrzewa& k = galaz.katalog;
        k.sciezka = sciezka;
        k.nazwa = nazwa;
        k.urzadzenie = wezel->first;
        k.wezel = wezel->second;
        const QStringList zdjecia = PlikiZRozszerzeniem(sciezka, rozszerzenia_);
        k.zdjec = static_cast<int>(zdjecia.size());
        k.pierwszeZdjecie = zdjecia.value(0);
        k.zdjecWDrzewie = k.zdjec;
        QStringList podkatalogi = Podkatalogi(sciezka);
        SortujNaturalnie(podkatalogi);
        if (glebokosc == kNajwiekszaGlebokoscDrzewa && !podkatalogi.isEmpty()) {
            drzewo_.Ostrzezenia.append(QStringLiteral("Katalog %1 leży %2 poziomy pod katalogiem źródłowym: jego podkatalogów "
                                                      "nie przeszukano.")
                                           .arg(SciezkaDoPokazania(sciezka))
                                           .arg(kNajwiekszaGlebokoscDrzewa));
            podkatalogi.clear();
        }
        for (const QString& podkatalog : podkatalogi) {
            const QString podsciezka = sciezka + podkatalog + u'/';
            if (!SciezkaJestTekstem(podkatalog)) {
                drzewo_.Ostrzezenia.append(QStringLiteral("Pominięto katalog %1: jego nazwa nie jest zapisana w UTF-8, więc "
                                                          "nie może być nazwą albumu. Zmień nazwę tego katalogu.")
                                               .arg(SciezkaDoPokazania(podsciezka)));
                continue;
            }
            if (auto podgalaz = Wejdz(podsciezka, podkatalog, glebokosc + 1)) {
                k.zdjecWDrzewie += podgalaz->katalog.zdjecWDrzewie;
                galaz.podgalezie.push_back(std::move(*podgalaz));
            }
        }
        if (k.zdjecWDrzewie == 0 && glebokosc > 0)
            return std::nullopt;
        return galaz;
    }

    void Umiesc(Galaz& galaz, int rodzic)
    {
        const int indeks = static_cast<int>(drzewo_.katalogi.size());
        galaz.katalog.rodzic = rodzic;
        drzewo_.katalogi.append(std::move(galaz.katalog));
        if (rodzic >= 0)
            drzewo_.katalogi[rodzic].podkatalogi.append(indeks);
        for (Galaz& podgalaz : galaz.podgalezie)
            Umiesc(podgalaz, indeks);
    }

private:
    DrzewoKatalogow& drzewo_;
    const QStringList rozszerzenia_;
    QSet<Wezel> pominiete_;
    QSet<Wezel> odwiedzone_;
};

void DodajOdDolu(const DrzewoKatalogow& drzewo, int indeks, QList<int>& kolejnosc)
{
    for (const int podkatalog : drzewo.katalogi[indeks].podkatalogi)
        DodajOdDolu(drzewo, podkatalog, kolejnosc);
    kolejnosc.append(indeks);
}

} // namespace

QList<int> DrzewoKatalogow::OdDolu() const
{
    QList<int> kolejnosc;
    if (!katalogi.isEmpty())
        DodajOdDolu(*this, 0, kolejnosc);
    return kolejnosc;
}

DrzewoKatalogow PrzejdzDrzewo(const QString& katalogZrodlowy, const QStringList& rozszerzenia,
                              const QStringList& pominiete)
{
    DrzewoKatalogow drzewo;
    const QString katalog = ZUkosnikiem(Przytnij(katalogZrodlowy));
    if (katalog.isEmpty())
        return drzewo;
    Przejscie przejscie(drzewo, rozszerzenia, pominiete);
    if (auto korzen = przejscie.Wejdz(katalog, QString(), 0))
        przejscie.Umiesc(*korzen, -1);
    return drzewo;
}

} // namespace kadrel
