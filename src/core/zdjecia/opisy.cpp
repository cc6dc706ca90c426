// SPDX-License-Identifier: MIT
#include "core/zdjecia/opisy.h"

#include "core/platforma/blad.h"
#include "core/platforma/kodowanie.h"
#include "core/platforma/pliki.h"
#include "core/platforma/tekst.h"


#include <algorithm>
#include <string_view>

namespace kadrel {

namespace {

// By UTF-16 code units, the order in which DodajLinie walks a line.
bool Przed(const QString& a, const QString& b)
{
    // The views compare unit by unit as plain numbers, and a text that begins a longer one sorts
    // before it: "a#" comes before "a#b.jpg#". DodajLinie relies on both rules.
    const auto jednostki = [](const QString& t) {
        return std::u16string_view(reinterpret_cast<const char16_t*>(t.utf16()), static_cast<std::size_t>(t.size()));
    };
    return jednostki(a) < jednostki(b);
}

} // namespace

OpisyZPliku::OpisyZPliku(const QStringList& klucze, Kodowanie kodowanie, KonceLinii konce)
    : kodowanie_(kodowanie), konce_(konce)
{
    // Keys are lowered before sorting, so two keys that differ only in case become equal
    // neighbours and std::unique drops one.
    for (const QString& klucz : klucze)
        klucze_.push_back(klucz.toLower());
    std::sort(klucze_.begin(), klucze_.end(), Przed);
    klucze_.erase(std::unique(klucze_.begin(), klucze_.end()), klucze_.end());
    // Sized only after the duplicates are gone: opisy_[n] is the answer to klucze_[n], and both
    // lookups turn a key's position into that index.
    opisy_.resize(klucze_.size());
}

// One walk along the line's beginning narrows the sorted keys to those that start with what the
// walk has passed; a "#" where such a key ends is a match. No walk goes past the longest key.
void OpisyZPliku::DodajLinie(QStringView linia)
{
    // Before each step, [od, doN) holds just the keys whose first i characters equal the line's
    // first i. With keys "a.jpg#" and "b.jpg#", a line "b.jpg#Morze" leaves only the second after
    // i = 0 and matches it at i = 5.
    auto od = klucze_.begin();
    auto doN = klucze_.end();
    for (qsizetype i = 0; i < linia.size() && od != doN; ++i) {
        // Keys are unique, so at most one can end here. Stepping over it leaves only keys longer
        // than i, which keeps k[i] below within bounds.
        if (od->size() == i)
            ++od; // the one key that ends before this character, sorted first
        const char16_t znak = linia[i].unicode();
        od = std::partition_point(od, doN, [&](const QString& k) { return k[i].unicode() < znak; });
        doN = std::partition_point(od, doN, [&](const QString& k) { return k[i].unicode() == znak; });
        // The walk goes on after a match because a name may itself contain "#": the line
        // "a#b.jpg#Las" answers key "a#" with "b.jpg#Las" and key "a#b.jpg#" with "Las".
        if (znak == u'#' && od != doN && od->size() == i + 1) {
            std::optional<QString>& opis = opisy_[static_cast<std::size_t>(od - klucze_.begin())];
            // The optional tells "no line yet" from "a line with an empty description", so an
            // empty first line still wins over a later one with the same key.
            if (!opis)
                opis = Przytnij(linia.mid(i + 1).toString());
        }
    }
}

QString OpisyZPliku::ZnajdzOpis(const QString& klucz) const
{
    // Lowered and searched with Przed just as the constructor stored the keys; another order would
    // break the binary search. An unknown key and a key without a line both give an empty text.
    const QString szukany = klucz.toLower();
    const auto it = std::lower_bound(klucze_.begin(), klucze_.end(), szukany, Przed);
    if (it == klucze_.end() || *it != szukany)
        return {};
    return opisy_[static_cast<std::size_t>(it - klucze_.begin())].value_or(QString());
}

bool PlikOpisowZaDuzy(const QString& sciezka)
{
    // A file of exactly 16 MiB (16,777,216 bytes) is still read.
    return RozmiarPliku(sciezka) > kNajwiekszyPlikOpisow;
}

QString PowodNieczytaniaOpisow(const QString& sciezka)
{
    // Size is checked first, so a file over the limit gets the message about its size whatever its
    // access rights.
    if (PlikOpisowZaDuzy(sciezka))
        return KomunikatOZaDuzymPlikuOpisow(sciezka);
    const QString powod = PowodNieczytelnosci(sciezka);
    if (powod.isEmpty())
        return {};
    return QStringLiteral("Pliku opisów %1 nie można odczytać (%2), więc opisy nie zostały wczytane, a plik nie "
                          "zostanie zastąpiony. Nadaj sobie prawo jego odczytu albo go przenieś.")
        .arg(sciezka, powod);
}

QString KomunikatOZaDuzymPlikuOpisow(const QString& sciezka)
{
    // The 16 MiB here is fixed text; change it together with kNajwiekszyPlikOpisow.
    return QStringLiteral("Plik opisów %1 jest większy niż 16 MiB, więc nie został wczytany i nie zostanie "
                          "zastąpiony. Przenieś go z katalogu zdjęć albo zmniejsz.")
        .arg(sciezka);
}

OpisyZPliku OpisyZBajtow(const QByteArray& bajty, const QStringList& klucze)
{
    const TekstPliku plik = ZdekodujPlik(bajty);
    OpisyZPliku opisy(klucze, plik.kodowanie, plik.konce);
    // A view into plik.tekst, so plik must live until the last line is added. DodajLinie copies
    // what it keeps, so the result does not depend on it.
    const QStringView tekst = plik.tekst;
    qsizetype poczatek = 0;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (tekst[i] != u'\r' && tekst[i] != u'\n')
            continue;
        opisy.DodajLinie(tekst.mid(poczatek, i - poczatek));
        // CR LF counts as one line end; a lone CR or a lone LF also ends a line.
        if (tekst[i] == u'\r' && i + 1 < tekst.size() && tekst[i + 1] == u'\n')
            ++i;
        poczatek = i + 1;
    }
    // The last line may lack a line end. After a final line end poczatek equals the size and
    // nothing is added.
    if (poczatek < tekst.size())
        opisy.DodajLinie(tekst.mid(poczatek));
    return opisy;
}

OpisyZPliku WczytajOpisy(const QString& sciezka, const QStringList& klucze)
{
    const QString plik = Przytnij(sciezka);
    // The object returned here and after a Blad has the constructor's defaults, Cp1250 and CrLf,
    // and answers each key with an empty text.
    if (plik.isEmpty() || !JestZwyklymPlikiem(plik))
        return OpisyZPliku(klucze);
    try {
        return OpisyZBajtow(CzytajPlik(plik, kNajwiekszyPlikOpisow), klucze);
    } catch (const Blad&) {
        return OpisyZPliku(klucze);
    }
}

QString ZnajdzOpis(const QString& sciezka, const QString& klucz)
{
    if (klucz.isEmpty())
        return {};
    return WczytajOpisy(sciezka, {klucz}).ZnajdzOpis(klucz);
}

QStringList LinieOpisow(const ListaPlikow& lista)
{
    QStringList linie;
    for (const PozycjaListy& pozycja : lista.Pozycje) {
        const QString nazwa = Przytnij(pozycja.NazwaPliku);
        // A row with a name but no description still gives a line, such as "a.jpg#", so
        // ZapiszOpisy removes the file only when no row has a name.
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
    // Checked before both the deletion and the write, so a file whose descriptions could not be
    // loaded is neither removed nor overwritten by a list that lacks them.
    if (const QString powod = PowodNieczytaniaOpisow(PlikZaDowiazaniami(plik)); !powod.isEmpty())
        throw Blad(powod);
    const QStringList linie = LinieOpisow(lista);
    if (linie.isEmpty()) {
        UsunPlik(PlikZaDowiazaniami(plik));
        return;
    }
    ZapiszAtomowo(PlikZaDowiazaniami(plik), ZakodujLinie(linie, lista.KodowanieOpisow, lista.KonceOpisow), PoZapisie::TylkoDoOdczytu);
}

} // namespace kadrel
