// SPDX-License-Identifier: MIT
#include "core/galeria/pola_ustawien.h"

#include "core/platforma/blad.h"
#include "core/platforma/tekst.h"

#include <QRegularExpression>

#include <variant>

namespace kadrel {

namespace {

// Gives string access to the members of UstawieniaGalerii through one table that pairs each name
// with a typed member pointer. ZnajdzPole looks the name up, and std::visit then picks the rule of
// that field's kind for writing, reading or naming it. Values are checked only on the way in;
// reading formats whatever the member holds. An unknown name or a refused value ends in a thrown
// Blad.
struct PoleTekstowe { QString UstawieniaGalerii::*pole; };
// Holds the same pointer type as PoleTekstowe; the separate struct is what lets the variant tell a
// checked number from free text.
struct PoleLiczbowe { QString UstawieniaGalerii::*pole; };
struct PoleKoloru { KolorRgb UstawieniaGalerii::*pole; };
struct PoleFlagi { bool UstawieniaGalerii::*pole; };
using Pole = std::variant<PoleTekstowe, PoleLiczbowe, PoleKoloru, PoleFlagi>;

struct OpisPola {
    const char* nazwa;
    Pole pole;
};

using U = UstawieniaGalerii;
// The order here is the order of NazwyPol, and SkrotPol digests the fields in it, so moving a row
// changes that digest. A new setting needs a row to be reachable by name.
const OpisPola kPola[] = {
    {"NazwaGalerii", PoleTekstowe{&U::NazwaGalerii}},
    {"PodtytulGalerii", PoleTekstowe{&U::PodtytulGalerii}},
    {"Czcionka", PoleTekstowe{&U::Czcionka}},
    {"RozmiarCzcionki", PoleLiczbowe{&U::RozmiarCzcionki}},
    {"KolorTlaStrony", PoleKoloru{&U::KolorTlaStrony}},
    {"TloStrony", PoleTekstowe{&U::TloStrony}},
    {"KolorCzcionki", PoleKoloru{&U::KolorCzcionki}},
    {"KolorPrzyciskow", PoleKoloru{&U::KolorPrzyciskow}},
    {"KolorPrzyciskowAktywny", PoleKoloru{&U::KolorPrzyciskowAktywny}},
    {"RozmiarPrzyciskow", PoleLiczbowe{&U::RozmiarPrzyciskow}},
    {"IloscKolumn", PoleLiczbowe{&U::IloscKolumn}},
    {"KolorTabelki", PoleKoloru{&U::KolorTabelki}},
    {"PokazNumerZdjecia", PoleFlagi{&U::PokazNumerZdjecia}},
    {"RozmiarNumeracji", PoleLiczbowe{&U::RozmiarNumeracji}},
    {"KolorNumeracji", PoleKoloru{&U::KolorNumeracji}},
    {"WielkoscMiniatur", PoleTekstowe{&U::WielkoscMiniatur}},
    {"WielkoscObrazu", PoleTekstowe{&U::WielkoscObrazu}},
    {"RozmiarOpisu", PoleLiczbowe{&U::RozmiarOpisu}},
    {"KolorOpisu", PoleKoloru{&U::KolorOpisu}},
    {"RozmiarNapisow", PoleLiczbowe{&U::RozmiarNapisow}},
    {"TekstPokazu", PoleTekstowe{&U::TekstPokazu}},
    {"TekstGalerii", PoleTekstowe{&U::TekstGalerii}},
    {"TekstPrzegladania", PoleTekstowe{&U::TekstPrzegladania}},
    {"CzasPrzejscia", PoleLiczbowe{&U::CzasPrzejscia}},
    {"PokazOpisZdjecia", PoleFlagi{&U::PokazOpisZdjecia}},
};

[[noreturn]] void ZlaWartosc(const QString& nazwa, const QString& wartosc, const QString& oczekiwana)
{
    // One arg call with all three texts fills the places in a single pass, so a "%2" typed by the
    // user inside the value is not replaced in turn.
    throw Blad(QStringLiteral("Niepoprawna wartość „%1” pola %2: oczekiwano %3.")
                   .arg(WartoscDoKomunikatu(wartosc), nazwa, oczekiwana));
}

// The masked field "99" holds at most two places, each a digit or left blank.
QString LiczbaDwucyfrowa(const QString& nazwa, const QString& wartosc)
{
    // An empty text and " 5" pass, "-1" and "100" do not. The text is stored as typed, so "05"
    // keeps its zero.
    static const QRegularExpression wzor(QStringLiteral("^[0-9 ]{0,2}$"));
    if (!wzor.match(wartosc).hasMatch())
        ZlaWartosc(nazwa, wartosc, QStringLiteral("liczby od 0 do 99"));
    return wartosc;
}

KolorRgb Kolor(const QString& nazwa, const QString& wartosc)
{
    static const QRegularExpression wzor(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (!wzor.match(wartosc).hasMatch())
        ZlaWartosc(nazwa, wartosc, QStringLiteral("koloru w postaci #RRGGBB"));
    // "#FF8000" loses its "#" and is read in base 16 as 0xFF8000; the pattern has already settled
    // the digits, so the conversion result is not checked.
    return wartosc.mid(1).toUInt(nullptr, 16);
}

bool Flaga(const QString& nazwa, const QString& wartosc)
{
    if (wartosc == QLatin1String("T"))
        return true;
    if (wartosc == QLatin1String("N"))
        return false;
    // Only the capital letters count, so "t" ends here. ZlaWartosc is [[noreturn]], which is why
    // no return follows.
    ZlaWartosc(nazwa, wartosc, QStringLiteral("T albo N"));
}

// The match is exact and case-sensitive. The reference points into the static table, so it stays
// valid for callers to keep.
const Pole& ZnajdzPole(const QString& nazwa)
{
    for (const OpisPola& opis : kPola) {
        if (nazwa == QLatin1String(opis.nazwa))
            return opis.pole;
    }
    throw Blad(QStringLiteral("Nieznane pole ustawień galerii: %1.").arg(WartoscDoKomunikatu(nazwa)));
}

} // namespace

// The name is looked up and the value converted before the assignment, so when either throws the
// field keeps its former value.
void UstawPole(UstawieniaGalerii& u, const QString& nazwa, const QString& wartosc)
{
    std::visit([&](const auto& p) {
        using Typ = std::decay_t<decltype(p)>;
        // The closing else takes whatever kind is left for a flag, so a new alternative of Pole
        // needs its own branch here and in the two visitors below.
        if constexpr (std::is_same_v<Typ, PoleTekstowe>)
            u.*p.pole = wartosc;
        else if constexpr (std::is_same_v<Typ, PoleLiczbowe>)
            u.*p.pole = LiczbaDwucyfrowa(nazwa, wartosc);
        else if constexpr (std::is_same_v<Typ, PoleKoloru>)
            u.*p.pole = Kolor(nazwa, wartosc);
        else
            u.*p.pole = Flaga(nazwa, wartosc);
    }, ZnajdzPole(nazwa));
}

QString TekstPola(const UstawieniaGalerii& u, const QString& nazwa)
{
    // The stated return type gives each branch the same result type, which std::visit requires.
    return std::visit([&](const auto& p) -> QString {
        using Typ = std::decay_t<decltype(p)>;
        // Colours are padded to six places, so 255 becomes "#0000FF", a form that Kolor accepts
        // again.
        if constexpr (std::is_same_v<Typ, PoleKoloru>)
            return u'#' + QStringLiteral("%1").arg(u.*p.pole, 6, 16, QLatin1Char('0')).toUpper();
        else if constexpr (std::is_same_v<Typ, PoleFlagi>)
            return QString(u.*p.pole ? u'T' : u'N');
        else
            return u.*p.pole;
    }, ZnajdzPole(nazwa));
}

RodzajPola Rodzaj(const QString& nazwa)
{
    return std::visit([](const auto& p) {
        using Typ = std::decay_t<decltype(p)>;
        if constexpr (std::is_same_v<Typ, PoleTekstowe>)
            return RodzajPola::Tekst;
        else if constexpr (std::is_same_v<Typ, PoleLiczbowe>)
            return RodzajPola::Liczba;
        else if constexpr (std::is_same_v<Typ, PoleKoloru>)
            return RodzajPola::Kolor;
        else
            return RodzajPola::Flaga;
    }, ZnajdzPole(nazwa));
}

QStringList NazwyPol()
{
    QStringList nazwy;
    for (const OpisPola& opis : kPola)
        nazwy.append(QString::fromLatin1(opis.nazwa));
    return nazwy;
}

} // namespace kadrel
