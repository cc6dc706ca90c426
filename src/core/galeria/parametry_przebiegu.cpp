// SPDX-License-Identifier: MIT
#include "core/galeria/parametry_przebiegu.h"

#include "core/galeria/pola_ustawien.h"
#include "core/platforma/tekst.h"
#include "core/wersja.h"

#include <QCryptographicHash>

#include <algorithm>
#include <utility>

namespace kadrel {

namespace {

// Turns the texts of the settings into the values a run works with, and decides whether they are
// enough to start one. ParametryZUstawien clamps the column count in its own copy of the settings,
// then hands that one copy to the look, the completeness check and the digest, so the three agree.
// A box text such as "800x600" is cut at its first "x" into 800 and 600; without an "x" both sides
// are 0. The check is kept as two field names, which PierwszyBrak later weighs against the number
// of photos.
int CzescWymiaru(const QString& wymiar, bool przed)
{
    const QString tekst = Przytnij(wymiar);
    const qsizetype x = tekst.indexOf(u'x');
    if (x < 0)
        return 0;
    return LiczbaLubDomyslna(przed ? tekst.left(x) : tekst.mid(x + 1), 0);
}

Pudelko PudelkoZTekstu(const QString& wymiar)
{
    return {.szerokosc = SzerokoscWymiaru(wymiar), .wysokosc = WysokoscWymiaru(wymiar)};
}

// The number of a two-digit field: 0 for an empty or non-numeric text.
int LiczbaPola(const QString& tekst)
{
    return LiczbaLubDomyslna(tekst, 0);
}

using Test = std::pair<bool, const char*>;

// The list is built in full before the loop, so each condition has been evaluated by then and the
// order alone decides which field is named. An empty result means that no test failed.
QString PierwszyNiezdany(std::initializer_list<Test> testy)
{
    for (const auto& [zdany, pole] : testy) {
        if (!zdany)
            return QString::fromLatin1(pole);
    }
    return {};
}

// Each part after its length, so no two lists of parts run together into one.
QByteArray SkrotPol(const UstawieniaGalerii& u, RodzajStron rodzaj)
{
    // The kind goes in as its number and each field as name and value in table order, so
    // renumbering RodzajStron, or renaming, adding or reordering fields, changes the digest of
    // unchanged settings.
    QStringList czesci{NazwaProgramu, QString::number(static_cast<int>(rodzaj))};
    for (const QString& pole : NazwyPol())
        czesci << pole << TekstPola(u, pole);
    QCryptographicHash skrot(QCryptographicHash::Sha1);
    for (const QString& czesc : czesci) {
        const QByteArray bajty = czesc.toUtf8();
        // The length counts the UTF-8 bytes that follow, not characters: the parts "ab", "c" give
        // 2:ab1:c, while "a", "bc" give 1:a2:bc.
        skrot.addData(QByteArray::number(bajty.size()) + ':');
        skrot.addData(bajty);
    }
    return skrot.result();
}

// A heading size of "24" gives the subtitle 23. The column count would be 0 for a text that is no
// number, so the caller has to clamp it first. The initialisers must keep the order in which
// WygladStron declares its members, or this does not compile.
WygladStron Wyglad(const UstawieniaGalerii& u, RodzajStron rodzaj)
{
    const QString nazwa = Przytnij(u.NazwaGalerii);
    const QString tlo = Przytnij(u.TloStrony);
    return {
        .rodzaj = rodzaj,
        .nazwaGalerii = nazwa,
        .folderGalerii = nazwa.toLower(),
        .podtytul = Przytnij(u.PodtytulGalerii),
        .czcionka = Przytnij(u.Czcionka),
        .rozmiarCzcionki = Przytnij(u.RozmiarCzcionki),
        .rozmiarPodtytulu = LiczbaLubDomyslna(u.RozmiarCzcionki, -1) - 1,
        .kolorTla = u.KolorTlaStrony,
        .tlo = tlo,
        .nazwaTla = NazwaZeSciezki(tlo),
        .kolorCzcionki = u.KolorCzcionki,
        .kolorPrzyciskow = u.KolorPrzyciskow,
        .kolorPrzyciskowAktywny = u.KolorPrzyciskowAktywny,
        .rozmiarPrzyciskow = Przytnij(u.RozmiarPrzyciskow),
        .kolumny = LiczbaPola(u.IloscKolumn),
        .kolorTabelki = u.KolorTabelki,
        .pokazNumer = u.PokazNumerZdjecia,
        .rozmiarNumeracji = Przytnij(u.RozmiarNumeracji),
        .kolorNumeracji = u.KolorNumeracji,
        .miniatura = PudelkoZTekstu(u.WielkoscMiniatur),
        .obraz = PudelkoZTekstu(u.WielkoscObrazu),
        .rozmiarOpisu = Przytnij(u.RozmiarOpisu),
        .kolorOpisu = u.KolorOpisu,
        .rozmiarNapisow = Przytnij(u.RozmiarNapisow),
        .tekstPokazu = Przytnij(u.TekstPokazu),
        .tekstGalerii = Przytnij(u.TekstGalerii),
        .tekstPrzegladania = Przytnij(u.TekstPrzegladania),
        .czasPrzejscia = LiczbaLubDomyslna(u.CzasPrzejscia, 4),
        .pokazOpis = u.PokazOpisZdjecia,
    };
}

} // namespace

int SzerokoscWymiaru(const QString& wymiar)
{
    return CzescWymiaru(wymiar, true);
}

int WysokoscWymiaru(const QString& wymiar)
{
    return CzescWymiaru(wymiar, false);
}

// The number decides but the text is returned, so a leading zero survives; an empty field counts
// as 0 and becomes "4".
QString OgraniczKolumny(const QString& iloscKolumn)
{
    return LiczbaPola(iloscKolumn) < 4 ? QStringLiteral("4") : iloscKolumn;
}

// The box texts only have to be there: "abc" passes and reads as 0 × 0. The slide time must be a
// positive number even though the look falls back to 4, so an empty field still counts as not set.
KontrolaUstawien KontrolaPol(const UstawieniaGalerii& u)
{
    const auto niepusty = [](const QString& tekst) { return !Przytnij(tekst).isEmpty(); };
    const auto dodatni = [](const QString& tekst) { return LiczbaPola(tekst) > 0; };
    return {
        .przedZdjeciami = PierwszyNiezdany({
            {niepusty(u.NazwaGalerii), "NazwaGalerii"},
            {niepusty(u.Czcionka), "Czcionka"},
            {dodatni(u.RozmiarCzcionki), "RozmiarCzcionki"},
            {dodatni(u.RozmiarPrzyciskow), "RozmiarPrzyciskow"},
            {dodatni(u.IloscKolumn), "IloscKolumn"},
            {dodatni(u.RozmiarNumeracji), "RozmiarNumeracji"},
            {niepusty(u.WielkoscMiniatur), "WielkoscMiniatur"},
            {niepusty(u.WielkoscObrazu), "WielkoscObrazu"},
            {dodatni(u.RozmiarOpisu), "RozmiarOpisu"},
            {dodatni(u.RozmiarNapisow), "RozmiarNapisow"},
            {dodatni(u.CzasPrzejscia), "CzasPrzejscia"},
        }),
        .poZdjeciach = PierwszyNiezdany({
            {niepusty(u.TekstPokazu), "TekstPokazu"},
            {niepusty(u.TekstGalerii), "TekstGalerii"},
            {niepusty(u.TekstPrzegladania), "TekstPrzegladania"},
        }),
    };
}

// The order of the three steps is the rule: when TekstPokazu and the photos are both lacking, the
// photos are reported, and the text only once there is a photo.
std::optional<BrakUstawien> PierwszyBrak(const KontrolaUstawien& kontrola, int liczbaZdjec)
{
    if (!kontrola.przedZdjeciami.isEmpty())
        return BrakUstawien{.rodzaj = BrakUstawien::Rodzaj::Pole, .pole = kontrola.przedZdjeciami};
    if (liczbaZdjec <= 0)
        return BrakUstawien{.rodzaj = BrakUstawien::Rodzaj::BrakZdjec};
    if (!kontrola.poZdjeciach.isEmpty())
        return BrakUstawien{.rodzaj = BrakUstawien::Rodzaj::Pole, .pole = kontrola.poZdjeciach};
    return std::nullopt;
}

std::optional<BrakUstawien> PierwszyBrak(const UstawieniaGalerii& ustawienia, int liczbaZdjec)
{
    return PierwszyBrak(KontrolaPol(ustawienia), liczbaZdjec);
}

// Reads the settings as given, without the clamp of ParametryZUstawien: an empty IloscKolumn fails
// here but has become "4" there.
bool SprawdzUstawienia(const UstawieniaGalerii& ustawienia, int liczbaZdjec)
{
    return !PierwszyBrak(ustawienia, liczbaZdjec);
}

// The column count is clamped before anything reads it, as the window's field always is, so a
// field below 4 neither fails the check nor reaches the pages.
ParametryPrzebiegu ParametryZUstawien(const UstawieniaGalerii& zadane, const OpcjeGeneracji& opcje)
{
    UstawieniaGalerii ustawienia = zadane;
    ustawienia.IloscKolumn = OgraniczKolumny(ustawienia.IloscKolumn);
    const RodzajStron rodzaj = opcje.przelaczniki.rodzajStron;
    // All three readers take the clamped copy, so column counts "2" and "4" give the same digest.
    return {
        .wyglad = Wyglad(ustawienia, rodzaj),
        .opcje = opcje,
        .kontrola = KontrolaPol(ustawienia),
        .wielkoscMiniatur = Przytnij(ustawienia.WielkoscMiniatur),
        .wielkoscObrazu = Przytnij(ustawienia.WielkoscObrazu),
        .skrotUstawien = SkrotPol(ustawienia, rodzaj),
    };
}

int RozmiarKomorki(const WygladStron& wyglad)
{
    // A 120 × 90 box gives 120 + 15 = 135, room for a thumbnail of either orientation.
    return std::max(wyglad.miniatura.szerokosc, wyglad.miniatura.wysokosc) + 15;
}

} // namespace kadrel
