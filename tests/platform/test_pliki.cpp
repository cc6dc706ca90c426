/*
 * Exercises the file helpers on real files in a temporary folder that each test makes for itself.
 * Listing and name lookup are checked against names that differ in case, copying and deleting
 * against read-only files, and ZapiszAtomowo by what is left in the folder after a save that
 * worked and one that failed.
 */
#include "platform/blad.h"
#include "platform/pliki.h"
#include "wspolne/pliki_testowe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(PlikiZRozszerzeniem, NaturalnyPorzadekBezWzgleduNaWielkoscLiter)
{
    QTemporaryDir katalog;
    const QString k = katalog.path() + u'/';
    for (const char* nazwa : {"foto10.jpg", "Foto2.JPG", "foto1.jpg", ".ukryte.jpg", "b.jpeg", "opis.txt"})
        ZapiszBajty(k + QString::fromLatin1(nazwa), "x");
    // A folder whose name ends in .jpg must not be listed as a photo.
    QDir(k).mkdir(QStringLiteral("katalog.jpg"));

    // Digits compare as numbers, so 2 comes before 10, and "Foto2.JPG" falls between its
    // lower-case neighbours. "b.jpeg" has another extension and is left out.
    EXPECT_EQ(PlikiZRozszerzeniem(k, QStringLiteral("jpg")),
              (QStringList{".ukryte.jpg", "foto1.jpg", "Foto2.JPG", "foto10.jpg"}));
}

TEST(ZnajdzNazweWKatalogu, NajpierwDokladnaPotemBezWielkosciLiter)
{
    QTemporaryDir katalog;
    const QString k = katalog.path() + u'/';
    ZapiszBajty(k + QStringLiteral("Zdjecie.JPG"), "x");
    ZapiszBajty(k + QStringLiteral("inne.jpg"), "x");
    ZapiszBajty(k + QStringLiteral("INNE.jpg"), "x");

    EXPECT_EQ(ZnajdzNazweWKatalogu(k, QStringLiteral("zdjecie.jpg")), QStringLiteral("Zdjecie.JPG"));
    // "inne.jpg" fits too when case is ignored, but the exact name wins.
    EXPECT_EQ(ZnajdzNazweWKatalogu(k, QStringLiteral("INNE.jpg")), QStringLiteral("INNE.jpg"));
    EXPECT_EQ(ZnajdzNazweWKatalogu(k, QStringLiteral("brak.jpg")), QString());
}

TEST(Atrybuty, TylkoDoOdczytuIKopia)
{
    QTemporaryDir katalog;
    const QString zrodlo = katalog.filePath(QStringLiteral("a.txt"));
    const QString cel = katalog.filePath(QStringLiteral("b.txt"));
    ZapiszBajty(zrodlo, "nowe");
    UstawTylkoDoOdczytu(zrodlo);
    EXPECT_TRUE(JestTylkoDoOdczytu(zrodlo));

    ASSERT_TRUE(KopiujZAtrybutami(zrodlo, cel));
    EXPECT_TRUE(JestTylkoDoOdczytu(cel)) << "a copy keeps the permissions of its source";

    // A read-only target is not replaced, and still counts as there.
    ZapiszBajty(katalog.filePath(QStringLiteral("c.txt")), "inne");
    // The copy reports success although cel keeps "nowe" and "inne" is not written.
    EXPECT_TRUE(KopiujZAtrybutami(katalog.filePath(QStringLiteral("c.txt")), cel));
    EXPECT_EQ(CzytajBajty(cel), QByteArray("nowe"));

    UstawTylkoArchiwum(cel);
    EXPECT_FALSE(JestTylkoDoOdczytu(cel));
    // The source is still read-only from the start of the test, and is deleted all the same.
    EXPECT_TRUE(UsunZAtrybutami(zrodlo));
    EXPECT_FALSE(QFile::exists(zrodlo));
}

TEST(ZapiszAtomowo, ZastepujePlikIZostawiaGoTylkoDoOdczytu)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("opisy.txt"));
    ZapiszAtomowo(plik, "pierwszy", true);
    // The first save left the file read-only, so this one must replace a file that cannot simply
    // be opened for writing.
    ZapiszAtomowo(plik, "drugi", true);
    EXPECT_EQ(CzytajBajty(plik), QByteArray("drugi"));
    EXPECT_TRUE(JestTylkoDoOdczytu(plik));
    EXPECT_EQ(NazwyWKatalogu(katalog.path()), QStringList{"opisy.txt"});
}

TEST(ZapiszAtomowo, NieudanyZapisZostawiaPoprzedniPlikCaly)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("opisy.txt"));
    ZapiszAtomowo(plik, "stara treść", true);
    {
        // 1000 bytes do not fit in a limit of 16, so the write breaks off midway as on a full
        // disk. The block ends the limit before the checks.
        const LimitRozmiaruPliku pelnyDysk(16);
        EXPECT_THROW(ZapiszAtomowo(plik, QByteArray(1000, 'x'), true), Blad);
    }
    EXPECT_EQ(CzytajBajty(plik), QByteArray("stara treść"));
    EXPECT_EQ(NazwyWKatalogu(katalog.path()), QStringList{"opisy.txt"}) << "no temporary file is left";
}

TEST(ZapiszAtomowo, BrakKataloguToBladZNazwaPliku)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("nie/ma/kadrel.ini"));
    // Caught by hand instead of with EXPECT_THROW, because the message must begin with the full
    // path the caller gave.
    try {
        ZapiszAtomowo(plik, "x", false);
        FAIL() << "no error";
    } catch (const Blad& blad) {
        EXPECT_TRUE(blad.komunikat().startsWith(QStringLiteral("Nie można zapisać pliku ") + plik));
    }
}
