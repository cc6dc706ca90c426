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

const QString kDomyslny = QStringLiteral("/home/ala/usun_galerie/");

} // namespace

// Each switch of the table is a line of its own after all others, written only when on: a file
// of the defaults is as it was, and a reader that knows no such key skips it.
TEST(OpcjeGenerowania, LinieTylkoDlaWlaczonych)
{
    const struct {
        bool PrzelacznikiGeneracji::*pole;
        const char* linia;
    } oczekiwane[] = {
        {&PrzelacznikiGeneracji::wygladzanie, "Wygladzanie=T"},
        {&PrzelacznikiGeneracji::pominUszkodzone, "PomijajUszkodzone=T"},
        {&PrzelacznikiGeneracji::sprzataj, "Sprzataj=T"},
        {&PrzelacznikiGeneracji::stronyResponsywne, "StronyResponsywne=T"},
        {&PrzelacznikiGeneracji::heif, "ZdjeciaHeic=T"},
        {&PrzelacznikiGeneracji::opisyZMetadanych, "OpisyZMetadanych=T"},
        {&PrzelacznikiGeneracji::daneZdjecia, "DaneZdjecia=T"},
        {&PrzelacznikiGeneracji::podkatalogiJakoAlbumy, "PodkatalogiJakoAlbumy=T"},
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
        EXPECT_TRUE(podstawowe.filter(linia.chopped(1)).isEmpty());
        UstawieniaProgramu u;
        u.Generacja.*p->pole = true;
        EXPECT_EQ(LinieUstawien(u, galeria), podstawowe + QStringList{linia});
        QTemporaryDir katalog;
        const QString plik = PlikUstawien(katalog.path());
        ZapiszUstawienia(plik, u, galeria);
        EXPECT_EQ(WczytajUstawienia(plik, kDomyslny).Generacja.*p->pole, true);
        UstawieniaProgramu bezOpcji = WczytajUstawienia(plik, kDomyslny);
        bezOpcji.Generacja.*p->pole = false;
        EXPECT_EQ(bezOpcji, UstawieniaZBajtow(LinieCp1250(podstawowe, ZnakSpoza::Pytajnik), kDomyslny));
    }
    EXPECT_EQ(OpisyPrzelacznikow().size(), std::size(oczekiwane)) << "every expectation a switch of the table";
}

TEST(OpcjeGenerowania, OdczytWartosciIBrakKlucza)
{
    const UstawieniaProgramu u = UstawieniaZBajtow(" wygladzanie= tak \r\nPomijajUszkodzone=1\r\nSprzataj=N\r\n", kDomyslny);
    EXPECT_TRUE(u.Generacja.wygladzanie);
    EXPECT_TRUE(u.Generacja.pominUszkodzone);
    EXPECT_FALSE(u.Generacja.sprzataj);
    const UstawieniaProgramu puste = UstawieniaZBajtow(";Kadrel 4.2\r\n", kDomyslny);
    EXPECT_EQ(puste.Generacja, PrzelacznikiGeneracji{});
}

} // namespace kadrel
