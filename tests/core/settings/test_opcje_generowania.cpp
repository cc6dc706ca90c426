// SPDX-License-Identifier: MIT
#include "core/settings/ustawienia_programu.h"
#include "core/platform/kodowanie.h"
#include "wspolne/pliki_testowe.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks how the switches Wygladzanie, PomijajUszkodzone and Sprzataj go to lines of the settings
// file and back. The lines of default settings are the base: turning on one switch must add one
// line at the end, survive a save and a load, and change no other field. The second test reads
// bytes written by hand. Each read is given kDomyslny as its default.
const QString kDomyslny = QStringLiteral("/home/ala/usun_galerie/");

} // namespace

// Each option of generation is a line of its own after all others, written only when on: a file
// of the defaults is as it was, and a reader that knows no such key skips it.
TEST(OpcjeGenerowania, LinieTylkoDlaWlaczonych)
{
    const UstawieniaProgramu domyslne;
    const UstawieniaGalerii galeria;
    const QStringList podstawowe = LinieUstawien(domyslne, galeria);
    for (const char* klucz : {"Wygladzanie=", "PomijajUszkodzone=", "Sprzataj="})
        EXPECT_TRUE(podstawowe.filter(QString::fromLatin1(klucz)).isEmpty()) << klucz;

    const struct {
        bool UstawieniaProgramu::*pole;
        const char* linia;
    } przypadki[] = {
        {&UstawieniaProgramu::Wygladzanie, "Wygladzanie=T"},
        {&UstawieniaProgramu::PomijajUszkodzone, "PomijajUszkodzone=T"},
        {&UstawieniaProgramu::Sprzataj, "Sprzataj=T"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.linia);
        UstawieniaProgramu u;
        u.*p.pole = true;
        EXPECT_EQ(LinieUstawien(u, galeria), podstawowe + QStringList{QString::fromLatin1(p.linia)});
        QTemporaryDir katalog;
        const QString plik = PlikUstawien(katalog.path());
        ZapiszUstawienia(plik, u, galeria);
        EXPECT_EQ(WczytajUstawienia(plik, kDomyslny).*p.pole, true);
        // With its one switch turned off again, the loaded object must equal the base lines read
        // back through the same parser, which shows that the extra line touched nothing else.
        UstawieniaProgramu bezOpcji = WczytajUstawienia(plik, kDomyslny);
        bezOpcji.*p.pole = false;
        EXPECT_EQ(bezOpcji, UstawieniaZBajtow(LinieCp1250(podstawowe, ZnakSpoza::Pytajnik), kDomyslny));
    }
}

TEST(OpcjeGenerowania, OdczytWartosciIBrakKlucza)
{
    // Spaces round the line and value and the case of the key do not matter; "tak" and 1 turn a
    // switch on, N turns it off.
    const UstawieniaProgramu u = UstawieniaZBajtow(" wygladzanie= tak \r\nPomijajUszkodzone=1\r\nSprzataj=N\r\n", kDomyslny);
    EXPECT_TRUE(u.Wygladzanie);
    EXPECT_TRUE(u.PomijajUszkodzone);
    EXPECT_FALSE(u.Sprzataj);
    const UstawieniaProgramu puste = UstawieniaZBajtow(";Kadrel 4.2\r\n", kDomyslny);
    EXPECT_FALSE(puste.Wygladzanie || puste.PomijajUszkodzone || puste.Sprzataj);
}
