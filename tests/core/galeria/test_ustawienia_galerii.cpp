// SPDX-License-Identifier: MIT
#include "core/galeria/parametry_przebiegu.h"
#include "core/galeria/pola_ustawien.h"
#include "core/galeria/ustawienia_galerii.h"
#include "core/platforma/blad.h"

#include <gtest/gtest.h>

namespace kadrel {

TEST(SprawdzUstawienia, DomyslneZeZdjeciemPrzechodzaBezZdjecNie)
{
    const UstawieniaGalerii u;
    EXPECT_TRUE(SprawdzUstawienia(u, 1));
    EXPECT_FALSE(SprawdzUstawienia(u, 0));
    EXPECT_EQ(PierwszyBrak(u, 0), BrakUstawien{.rodzaj = BrakUstawien::Rodzaj::BrakZdjec});
}

TEST(SprawdzUstawienia, KazdePoleKtoreBlokujeGeneracje)
{
    const struct {
        QString UstawieniaGalerii::*pole;
        const char* wartosc;
        const char* brak; // empty: the check still passes
    } przypadki[] = {
        {&UstawieniaGalerii::NazwaGalerii, "  ", "NazwaGalerii"},
        {&UstawieniaGalerii::Czcionka, "\t", "Czcionka"},
        {&UstawieniaGalerii::RozmiarCzcionki, "0", "RozmiarCzcionki"},
        {&UstawieniaGalerii::RozmiarPrzyciskow, "", "RozmiarPrzyciskow"},
        {&UstawieniaGalerii::IloscKolumn, "0", "IloscKolumn"},
        {&UstawieniaGalerii::RozmiarNumeracji, " ", "RozmiarNumeracji"},
        {&UstawieniaGalerii::WielkoscMiniatur, "", "WielkoscMiniatur"},
        {&UstawieniaGalerii::WielkoscObrazu, " ", "WielkoscObrazu"},
        {&UstawieniaGalerii::RozmiarOpisu, "00", "RozmiarOpisu"},
        {&UstawieniaGalerii::RozmiarNapisow, "", "RozmiarNapisow"},
        {&UstawieniaGalerii::CzasPrzejscia, "0", "CzasPrzejscia"},
        {&UstawieniaGalerii::TekstPokazu, "", "TekstPokazu"},
        {&UstawieniaGalerii::TekstGalerii, " ", "TekstGalerii"},
        {&UstawieniaGalerii::TekstPrzegladania, "", "TekstPrzegladania"},
        {&UstawieniaGalerii::PodtytulGalerii, "", ""},
        {&UstawieniaGalerii::TloStrony, "", ""},
        {&UstawieniaGalerii::WielkoscMiniatur, "abc", ""},
    };
    for (const auto& p : przypadki) {
        UstawieniaGalerii u;
        u.*p.pole = QString::fromLatin1(p.wartosc);
        SCOPED_TRACE(p.brak);
        const std::optional<BrakUstawien> brak = PierwszyBrak(u, 3);
        EXPECT_EQ(brak.value_or(BrakUstawien{}).pole, QString::fromLatin1(p.brak));
        EXPECT_EQ(brak.has_value(), *p.brak != '\0');
        EXPECT_EQ(SprawdzUstawienia(u, 3), *p.brak == '\0');
    }
}

TEST(SprawdzUstawienia, UkrytePolaTezSaSprawdzane)
{
    UstawieniaGalerii u;
    u.RozmiarNumeracji = QString();
    u.PokazNumerZdjecia = false;
    EXPECT_FALSE(SprawdzUstawienia(u, 1));
    // Back to the defaults, or the empty numbering size above would make the second check fail by
    // itself.
    u = {};
    u.RozmiarOpisu = QStringLiteral("0");
    u.PokazOpisZdjecia = false;
    EXPECT_FALSE(SprawdzUstawienia(u, 1));
}

TEST(OgraniczKolumny, NigdyPonizejCzterech)
{
    // Text that is not a plain number falls back to 4, as "3 " and "_" do, while an accepted value
    // comes back as written: "04" keeps its zero.
    const struct {
        const char* wejscie;
        const char* wyjscie;
    } przypadki[] = {{"1", "4"}, {"", "4"}, {"_", "4"}, {"3 ", "4"}, {"04", "04"}, {"12", "12"}, {"4", "4"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wejscie);
        EXPECT_EQ(OgraniczKolumny(QString::fromLatin1(p.wejscie)), QString::fromLatin1(p.wyjscie));
    }
}

TEST(OfertyPodtytulu, TrzyFormyDaty)
{
    EXPECT_EQ(OfertyPodtytulu(QDate(2009, 12, 11)),
              (QStringList{QStringLiteral("11 grudnia 2009r."), QStringLiteral("piątek, 11 grudnia 2009r."),
                           QStringLiteral("2009-12-11")}));
    // A one-digit day is padded to two digits, so 5 March starts with "05".
    EXPECT_EQ(OfertyPodtytulu(QDate(2010, 3, 5)).first(), QStringLiteral("05 marca 2010r."));
}

TEST(Oferty, StaleListyWKolejnosciIDomyslnaZPierwszym)
{
    const UstawieniaGalerii u;
    const struct {
        const char* pole;
        const QStringList& oferty;
        const QString& domyslna;
        QStringList oczekiwane;
    } przypadki[] = {
        {"WielkoscMiniatur", OfertyWielkosciMiniatur(), u.WielkoscMiniatur,
         {"100x75", "144x108", "320x200", "420x320", "520x390", "640x480"}},
        {"WielkoscObrazu", OfertyWielkosciObrazu(), u.WielkoscObrazu,
         {"520x390", "640x480", "800x600", "1024x768", "1280x600", "1280x720", "1280x768", "1280x800", "1400x1050",
          "1680x1050", "1600x1200", "1920x1200", "2048x1536"}},
        {"TekstPokazu", OfertyTekstuPokazu(), u.TekstPokazu, {"Uruchom pokaz", "Pokaz", "Start"}},
        {"TekstGalerii", OfertyTekstuGalerii(), u.TekstGalerii,
         {"Galeria", QStringLiteral("Przejdź do galerii"), "X", "Anuluj", "^"}},
        {"TekstPrzegladania", OfertyTekstuPrzegladania(), u.TekstPrzegladania,
         {"[] Stop", "Zatrzymaj", "Wstrzymaj pokaz", "Wstrzymaj"}},
    };
    // Comparing whole lists fixes their order too, which matters because the default has to equal
    // the first offer.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.pole);
        EXPECT_EQ(p.oferty, p.oczekiwane);
        EXPECT_EQ(p.domyslna, p.oczekiwane.first());
    }
}

TEST(UstawPole, KazdyRodzajWartosci)
{
    UstawieniaGalerii u;
    UstawPole(u, QStringLiteral("NazwaGalerii"), QStringLiteral("Wakacje nad morzem"));
    UstawPole(u, QStringLiteral("KolorTlaStrony"), QStringLiteral("#1a2B3c"));
    UstawPole(u, QStringLiteral("PokazOpisZdjecia"), QStringLiteral("T"));
    UstawPole(u, QStringLiteral("PokazNumerZdjecia"), QStringLiteral("N"));
    // The column count is stored as text, so the leading zero survives.
    UstawPole(u, QStringLiteral("IloscKolumn"), QStringLiteral("05"));
    EXPECT_EQ(u.NazwaGalerii, QStringLiteral("Wakacje nad morzem"));
    EXPECT_EQ(u.KolorTlaStrony, 0x1A2B3Cu);
    EXPECT_TRUE(u.PokazOpisZdjecia);
    EXPECT_FALSE(u.PokazNumerZdjecia);
    EXPECT_EQ(u.IloscKolumn, QStringLiteral("05"));
    // A field added to or removed from the settable names has to be reflected in this count.
    EXPECT_EQ(NazwyPol().size(), 25);
}

TEST(UstawPole, ZlePoleLubWartosc)
{
    // In turn: an unknown name, a colour without its hash, a colour too short, a flag other than T
    // or N, three digits where two are the most shown to pass, a letter for a number, and a known
    // name in the wrong case.
    const struct {
        const char* pole;
        const char* wartosc;
    } przypadki[] = {
        {"Nieznane", "1"}, {"KolorOpisu", "FF0000"}, {"KolorOpisu", "#FF00"}, {"PokazOpisZdjecia", "tak"},
        {"IloscKolumn", "123"}, {"IloscKolumn", "a"}, {"nazwagalerii", "x"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.pole);
        UstawieniaGalerii u;
        try {
            UstawPole(u, QString::fromLatin1(p.pole), QString::fromLatin1(p.wartosc));
            // Reached only when no exception came, so a silently accepted value fails the test.
            ADD_FAILURE() << "accepted " << p.wartosc;
        } catch (const Blad& blad) {
            EXPECT_TRUE(blad.Komunikat().contains(QString::fromLatin1(p.pole)));
        }
        // A refused value must leave the settings exactly as they were, with nothing half
        // assigned.
        EXPECT_EQ(u, UstawieniaGalerii{});
    }
}

} // namespace kadrel
