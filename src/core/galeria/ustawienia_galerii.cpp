// SPDX-License-Identifier: MIT
#include "core/galeria/ustawienia_galerii.h"

#include "core/platforma/daty.h"
#include "core/platforma/tekst.h"

#include <utility>

namespace kadrel {

const QStringList& OfertyWielkosciMiniatur()
{
    static const QStringList oferty{"100x75", "144x108", "320x200", "420x320", "520x390", "640x480"};
    return oferty;
}

const QStringList& OfertyWielkosciObrazu()
{
    static const QStringList oferty{"520x390", "640x480", "800x600", "1024x768", "1280x600", "1280x720",
                                    "1280x768", "1280x800", "1400x1050", "1680x1050", "1600x1200",
                                    "1920x1200", "2048x1536"};
    return oferty;
}

const QStringList& OfertyTekstuPokazu()
{
    static const QStringList oferty{"Uruchom pokaz", "Pokaz", "Start"};
    return oferty;
}

const QStringList& OfertyTekstuGalerii()
{
    static const QStringList oferty{"Galeria", QStringLiteral("Przejdź do galerii"), "X", "Anuluj", "^"};
    return oferty;
}

const QStringList& OfertyTekstuPrzegladania()
{
    static const QStringList oferty{"[] Stop", "Zatrzymaj", "Wstrzymaj pokaz", "Wstrzymaj"};
    return oferty;
}

QStringList OfertyPodtytulu(const QDate& dzis)
{
    return {FormatujDatePolska(dzis, QStringLiteral("dd MMMM yyyy")) + QStringLiteral("r."),
            FormatujDatePolska(dzis, QStringLiteral("dddd, dd MMMM yyyy")) + QStringLiteral("r."),
            FormatujDatePolska(dzis, QStringLiteral("yyyy-MM-dd"))};
}

int LiczbaPola(const QString& tekst)
{
    return LiczbaLubDomyslna(tekst, 0);
}

QString PierwszyBrak(const UstawieniaGalerii& u, int liczbaZdjec)
{
    const auto niepusty = [](const QString& tekst) { return !Przytnij(tekst).isEmpty(); };
    const auto dodatni = [](const QString& tekst) { return LiczbaPola(tekst) > 0; };
    const std::pair<bool, const char*> testy[] = {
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
        {liczbaZdjec > 0, "LiczbaZdjec"},
        {niepusty(u.TekstPokazu), "TekstPokazu"},
        {niepusty(u.TekstGalerii), "TekstGalerii"},
        {niepusty(u.TekstPrzegladania), "TekstPrzegladania"},
    };
    for (const auto& [zdany, pole] : testy) {
        if (!zdany)
            return QString::fromLatin1(pole);
    }
    return {};
}

bool SprawdzUstawienia(const UstawieniaGalerii& ustawienia, int liczbaZdjec)
{
    return PierwszyBrak(ustawienia, liczbaZdjec).isEmpty();
}

QString OgraniczKolumny(const QString& iloscKolumn)
{
    return LiczbaPola(iloscKolumn) < 4 ? QStringLiteral("4") : iloscKolumn;
}

} // namespace kadrel
