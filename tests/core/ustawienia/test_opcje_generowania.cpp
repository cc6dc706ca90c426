// SPDX-License-Identifier: MIT
#include "core/ustawienia/ustawienia_programu.h"
#include "core/platforma/kodowanie.h"
#include "wspolne/pliki_testowe.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace kadrel {

namespace {

// Checks how the switches of generation and the kind of pages pass between UstawieniaProgramu and
// the lines of the settings file. Settings are turned into lines, saved to a temporary file, read
// back and compared; the rules of reading are tried on bytes given directly. The expected lines
// are listed here apart from the program's own tables and the sizes are compared, so an entry
// added on one side alone fails. The constant is the target folder handed to each read as its
// fallback.
const QString kDomyslny = QStringLiteral("/home/ala/usun_galerie/");

} // namespace

// Each switch of the table is a line of its own after all others, written only when on: a file
// of the defaults is as it was, and a reader that knows no such key skips it.
TEST(OpcjeGenerowania, LinieTylkoDlaWlaczonych)
{
    // Rows are matched to the program's table by the pointer to the field, not by position, so the
    // order of this list is free.
    const struct {
        bool PrzelacznikiGeneracji::*pole;
        const char* linia;
    } oczekiwane[] = {
        {&PrzelacznikiGeneracji::wygladzanie, "Wygladzanie=T"},
        {&PrzelacznikiGeneracji::pominUszkodzone, "PomijajUszkodzone=T"},
        {&PrzelacznikiGeneracji::sprzataj, "Sprzataj=T"},
        {&PrzelacznikiGeneracji::heif, "ZdjeciaHeic=T"},
        {&PrzelacznikiGeneracji::opisyZMetadanych, "OpisyZMetadanych=T"},
        {&PrzelacznikiGeneracji::daneZdjecia, "DaneZdjecia=T"},
        {&PrzelacznikiGeneracji::podkatalogiJakoAlbumy, "PodkatalogiJakoAlbumy=T"},
        {&PrzelacznikiGeneracji::wedlugDaty, "KolejnoscWedlugDaty=T"},
        {&PrzelacznikiGeneracji::filmy, "Filmy=T"},
    };
    const UstawieniaProgramu domyslne;
    const UstawieniaGalerii galeria;
    const QStringList podstawowe = LinieUstawien(domyslne, galeria);
    for (const OpisPrzelacznika& opis : OpisyPrzelacznikow()) {
        SCOPED_TRACE(opis.klucz.toStdString());
        const auto p = std::find_if(std::begin(oczekiwane), std::end(oczekiwane),
                                    [&](const auto& o) { return o.pole == opis.pole; });
        ASSERT_NE(p, std::end(oczekiwane)) << "a switch of the table without its line";
        const QString linia = QString::fromLatin1(p->linia);
        // Without its last letter the line is just the key and "=", for example "Wygladzanie=", so
        // a switch written as off would be caught as well.
        EXPECT_TRUE(podstawowe.filter(linia.chopped(1)).isEmpty());
        UstawieniaProgramu u;
        u.Generacja.*p->pole = true;
        // Comparing the whole list shows that the new line comes last and that no other line has
        // changed.
        EXPECT_EQ(LinieUstawien(u, galeria), podstawowe + QStringList{linia});
        QTemporaryDir katalog;
        const QString plik = PlikUstawien(katalog.path());
        ZapiszUstawienia(plik, u, galeria);
        EXPECT_EQ(WczytajUstawienia(plik, kDomyslny).Generacja.*p->pole, true);
        UstawieniaProgramu bezOpcji = WczytajUstawienia(plik, kDomyslny);
        bezOpcji.Generacja.*p->pole = false;
        // With the switch turned off again, everything else must be as in a file of the defaults.
        // The expected side is read from lines too, so both sides hold the target folder the way a
        // read gives it.
        EXPECT_EQ(bezOpcji, UstawieniaZBajtow(LinieCp1250(podstawowe, ZnakSpoza::Pytajnik), kDomyslny));
    }
    // The loop finds a switch with no expectation; this finds an expectation with no switch.
    EXPECT_EQ(OpisyPrzelacznikow().size(), std::size(oczekiwane)) << "every expectation a switch of the table";
}

// The kind of pages is one line after the switches, written only for a kind that is not the
// classic one; it reads back as written, whatever the letter case, and a file of the time when
// the pages for phones were a switch still chooses them.
TEST(OpcjeGenerowania, RodzajStronJednaLinia)
{
    const UstawieniaGalerii galeria;
    const QStringList podstawowe = LinieUstawien(UstawieniaProgramu{}, galeria);
    EXPECT_TRUE(podstawowe.filter(QStringLiteral("RodzajStron")).isEmpty());
    const struct {
        RodzajStron rodzaj;
        const char* linia;
    } rodzaje[] = {{RodzajStron::DlaTelefonow, "RodzajStron=DlaTelefonow"}, {RodzajStron::Nowoczesne, "RodzajStron=Nowoczesne"}};
    for (const auto& [rodzaj, linia] : rodzaje) {
        SCOPED_TRACE(linia);
        UstawieniaProgramu u;
        u.Generacja.rodzajStron = rodzaj;
        // A switch is turned on as well, so that the order can be seen: its line first, the kind
        // of pages after it.
        u.Generacja.sprzataj = true;
        const QStringList oczekiwane = podstawowe + QStringList{QStringLiteral("Sprzataj=T"), QString::fromLatin1(linia)};
        EXPECT_EQ(LinieUstawien(u, galeria), oczekiwane);
        QTemporaryDir katalog;
        const QString plik = PlikUstawien(katalog.path());
        ZapiszUstawienia(plik, u, galeria);
        EXPECT_EQ(WczytajUstawienia(plik, kDomyslny).Generacja, u.Generacja);
        // Here the key and the value are both in small letters, as in "rodzajstron=nowoczesne".
        EXPECT_EQ(UstawieniaZBajtow(QByteArray(linia).toLower() + "\r\n", kDomyslny).Generacja.rodzajStron, rodzaj);
    }
    // The one added is the classic kind, which is never written and so has no row above.
    EXPECT_EQ(OpisyRodzajowStron().size(), std::size(rodzaje) + 1) << "every kind but the classic one has its line";
    // RodzajStron decides when both keys are there, even if it says Klasyczne. An unknown kind
    // reads as the classic one, but an empty value counts as no key at all, so in the last row the
    // old switch still chooses.
    const struct {
        const char* plik;
        RodzajStron rodzaj;
    } odczyty[] = {
        {"StronyResponsywne=T\r\n", RodzajStron::DlaTelefonow},
        {"StronyResponsywne=N\r\n", RodzajStron::Klasyczne},
        {"StronyResponsywne=T\r\nRodzajStron=Nowoczesne\r\n", RodzajStron::Nowoczesne},
        {"StronyResponsywne=T\r\nRodzajStron=Klasyczne\r\n", RodzajStron::Klasyczne},
        {"RodzajStron=Jakies\r\n", RodzajStron::Klasyczne},
        {"RodzajStron=\r\nStronyResponsywne=1\r\n", RodzajStron::DlaTelefonow},
    };
    for (const auto& [plik, rodzaj] : odczyty) {
        SCOPED_TRACE(plik);
        EXPECT_EQ(UstawieniaZBajtow(plik, kDomyslny).Generacja.rodzajStron, rodzaj);
    }
}

TEST(OpcjeGenerowania, OdczytWartosciIBrakKlucza)
{
    // The letter case of the key and the blanks around key and value do not matter; "tak" and "1"
    // both mean on.
    const UstawieniaProgramu u = UstawieniaZBajtow(" wygladzanie= tak \r\nPomijajUszkodzone=1\r\nSprzataj=N\r\n", kDomyslny);
    EXPECT_TRUE(u.Generacja.wygladzanie);
    EXPECT_TRUE(u.Generacja.pominUszkodzone);
    EXPECT_FALSE(u.Generacja.sprzataj);
    // A file with only a comment line leaves the switches at their defaults.
    const UstawieniaProgramu puste = UstawieniaZBajtow(";Kadrel 4.2\r\n", kDomyslny);
    EXPECT_EQ(puste.Generacja, PrzelacznikiGeneracji{});
}

} // namespace kadrel
