// SPDX-License-Identifier: MIT
#include "core/zdjecia/narzedzia.h"
#include "core/platforma/pliki.h"
#include "wspolne/pliki_testowe.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kadrel {

// Compares text and file name helpers with fixed results, then runs the backup helper on real
// files. The first three tests only pass strings and dates in. The last works in a temporary
// folder and its steps build on each other: the second backup meets the file left by the first.
TEST(Narzedzia, TekstyINazwyPlikow)
{
    EXPECT_EQ(PierwszaWielka(QStringLiteral("  ŚRODA ")), QStringLiteral("Środa"));
    EXPECT_EQ(PierwszaWielka(QStringLiteral("ż")), QStringLiteral("Ż"));
    EXPECT_EQ(PierwszaWielka(QString()), QString());
    EXPECT_EQ(MaleLitery(QStringLiteral(" ŻÓŁW.JPG ")), QStringLiteral("żółw.jpg"));
    EXPECT_EQ(RozszerzeniePliku(QStringLiteral("/a.b/opisy.txt")), QStringLiteral("txt"));
    EXPECT_EQ(RozszerzeniePliku(QStringLiteral("/a.b/opisy")), QString());
    EXPECT_EQ(RozszerzeniePliku(QStringLiteral("/x/foto.2009.jpg")), QStringLiteral("jpg"));
    // The name is cut at the first dot but the extension starts after the last one, so
    // "foto.2009.jpg" gives "foto" and "jpg" and the "2009" is in neither.
    EXPECT_EQ(NazwaBezRozszerzenia(QStringLiteral("/x/foto.2009.jpg")), QStringLiteral("foto"));
    EXPECT_EQ(NazwaBezRozszerzenia(QStringLiteral("/a.b/opisy")), QStringLiteral("opisy"));
}

TEST(Narzedzia, BezPolskichZnakow)
{
    EXPECT_EQ(BezPolskichZnakow(QStringLiteral("Żółć")), QStringLiteral("Zolc"));
    EXPECT_EQ(BezPolskichZnakow(QStringLiteral("ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż")), QStringLiteral("ACELNOSZZ acelnoszz"));
    // Other accented letters and the outer spaces stay, unlike in MaleLitery, which trims.
    EXPECT_EQ(BezPolskichZnakow(QStringLiteral(" čšß ")), QStringLiteral(" čšß "));
}

TEST(Narzedzia, DzienTygodniaWielkaLitera)
{
    EXPECT_EQ(DzienTygodnia(QDate(2009, 12, 11)), QStringLiteral("Piątek"));
    EXPECT_EQ(DzienTygodnia(QDate(2009, 12, 13)), QStringLiteral("Niedziela"));
}

TEST(Narzedzia, KopiaZapasowaPrzedRozszerzeniem)
{
    QTemporaryDir katalog;
    const QString k = katalog.path() + u'/';
    ZapiszBajty(k + QStringLiteral("Opisy.txt"), "a.jpg#Morze\r\n");
    UstawTylkoDoOdczytu(k + QStringLiteral("Opisy.txt"));
    ASSERT_TRUE(KopiaZapasowa(k + QStringLiteral("Opisy.txt"), QStringLiteral("_pon")));
    // The backup's name is put together in lower case: "Opisy.txt" with "_pon" becomes
    // "opisy_pon.txt".
    EXPECT_EQ(CzytajBajty(k + QStringLiteral("opisy_pon.txt")), QByteArray("a.jpg#Morze\r\n"));
    EXPECT_TRUE(JestTylkoDoOdczytu(k + QStringLiteral("opisy_pon.txt")));

    // The next backup of the same day replaces the read-only one.
    UstawTylkoArchiwum(k + QStringLiteral("Opisy.txt"));
    ZapiszBajty(k + QStringLiteral("Opisy.txt"), "nowe\r\n");
    ASSERT_TRUE(KopiaZapasowa(k + QStringLiteral("Opisy.txt"), QStringLiteral("_pon")));
    EXPECT_EQ(CzytajBajty(k + QStringLiteral("opisy_pon.txt")), QByteArray("nowe\r\n"));

    ZapiszBajty(k + QStringLiteral("foto.2009.jpg"), "x");
    EXPECT_TRUE(KopiaZapasowa(k + QStringLiteral("foto.2009.jpg"), QStringLiteral("_pon")));
    EXPECT_TRUE(PlikIstnieje(k + QStringLiteral("foto_pon.jpg")));
    // A missing source is reported by the return value, not by an exception.
    EXPECT_FALSE(KopiaZapasowa(k + QStringLiteral("brak.txt"), QStringLiteral("_pon")));
}

} // namespace kadrel
