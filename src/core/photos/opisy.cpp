// SPDX-License-Identifier: MIT
#include "core/photos/opisy.h"

#include "core/platform/blad.h"
#include "core/platform/kodowanie.h"
#include "core/platform/pliki.h"
#include "core/platform/tekst.h"

#include <QFileInfo>

// Reads, looks up and rewrites a text file of photo descriptions. WczytajOpisy loads the bytes,
// OpisyZBajtow splits them into lines, and DodajLinie files each line in a hash that ZnajdzOpis
// queries. A line is stored once per "#": "a#b#c" answers "a#" with "b#c" and "a#b#" with "c", and
// a key already present keeps its earlier text. ZapiszOpisy goes the other way, from the list
// through LinieOpisow to the file.
void OpisyZPliku::DodajLinie(const QString& linia)
{
    for (qsizetype krzyzyk = linia.indexOf(u'#'); krzyzyk >= 0; krzyzyk = linia.indexOf(u'#', krzyzyk + 1)) {
        const QString klucz = linia.left(krzyzyk + 1);
        if (!opisy_.contains(klucz))
            opisy_.insert(klucz, Przytnij(linia.mid(krzyzyk + 1)));
    }
}

QString OpisyZPliku::ZnajdzOpis(const QString& klucz) const
{
    return opisy_.value(klucz.toLower());
}

bool PlikOpisowZaDuzy(const QString& sciezka)
{
    return JestZwyklymPlikiem(sciezka) && QFileInfo(sciezka).size() > kNajwiekszyPlikOpisow;
}

QString KomunikatOZaDuzymPlikuOpisow(const QString& sciezka)
{
    return QStringLiteral("Plik opisów %1 jest większy niż 16 MiB, więc nie został wczytany i nie zostanie "
                          "zastąpiony. Przenieś go z katalogu zdjęć albo zmniejsz.")
        .arg(sciezka);
}

OpisyZPliku OpisyZBajtow(const QByteArray& bajty)
{
    OpisyZPliku opisy;
    for (const QString& linia : PodzielNaLinie(ZCp1250LubUtf8(bajty)))
        opisy.DodajLinie(linia);
    return opisy;
}

OpisyZPliku WczytajOpisy(const QString& sciezka)
{
    const QString plik = Przytnij(sciezka);
    if (plik.isEmpty() || !JestZwyklymPlikiem(plik))
        return {};
    try {
        return OpisyZBajtow(CzytajPlik(plik, kNajwiekszyPlikOpisow));
    } catch (const Blad&) {
        return {};
    }
}

// Loads the whole file on each call with a key; for many keys, load an OpisyZPliku once and ask
// that.
QString ZnajdzOpis(const QString& sciezka, const QString& klucz)
{
    if (klucz.isEmpty())
        return {};
    return WczytajOpisy(sciezka).ZnajdzOpis(klucz);
}

QStringList LinieOpisow(const ListaPlikow& lista)
{
    QStringList linie;
    for (const PozycjaListy& pozycja : lista.Pozycje) {
        const QString nazwa = Przytnij(pozycja.NazwaPliku);
        if (!nazwa.isEmpty())
            linie.append(nazwa + u'#' + Przytnij(pozycja.Opis));
    }
    return linie;
}

void ZapiszOpisy(const ListaPlikow& lista, const QString& plikOpisow)
{
    const QString plik = Przytnij(plikOpisow);
    if (plik.isEmpty())
        return;
    // Checked before anything is deleted or written: WczytajOpisy gives no descriptions for such a
    // file, so saving over it would lose texts that were not loaded.
    if (PlikOpisowZaDuzy(plik))
        throw Blad(KomunikatOZaDuzymPlikuOpisow(plik));
    const QStringList linie = LinieOpisow(lista);
    if (linie.isEmpty()) {
        UsunPlik(plik);
        return;
    }
    ZapiszAtomowo(plik, LinieCp1250LubUtf8(linie), true);
}
