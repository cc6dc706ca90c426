// SPDX-License-Identifier: MIT
#include "core/platforma/blad.h"
#include "core/platforma/pliki.h"
#include "wspolne/pliki_testowe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kadrel {

// Checks file listing, lookup by name, attributes, atomic saving and guarded reading against real
// entries in temporary directories. Besides ordinary files the tests set up what a folder may also
// hold: directories with photo names, dangling links, FIFOs and names that are not UTF-8. Saving
// is judged by the old or new content being whole and by the folder holding no extra file.
// Failures are expected as Blad, except in lookups and comparisons, which answer with an empty
// string or false.
TEST(PlikiZRozszerzeniem, NaturalnyPorzadekBezWzgleduNaWielkoscLiter)
{
    QTemporaryDir katalog;
    const QString k = katalog.path() + u'/';
    for (const char* nazwa : {"foto10.jpg", "Foto2.JPG", "foto1.jpg", ".ukryte.jpg", "b.jpeg", "opis.txt"})
        ZapiszBajty(k + QString::fromLatin1(nazwa), "x");
    // A directory with a matching extension must not be listed as a file.
    QDir(k).mkdir(QStringLiteral("katalog.jpg"));

    // Digits are compared as numbers, so 2 comes before 10, and letter case does not affect the
    // order. Hidden files are listed, but jpeg does not match jpg.
    EXPECT_EQ(PlikiZRozszerzeniem(k, QStringList{QStringLiteral("jpg")}),
              (QStringList{".ukryte.jpg", "foto1.jpg", "Foto2.JPG", "foto10.jpg"}));
}

TEST(ZnajdzNazweWKatalogu, NajpierwDokladnaPotemBezWielkosciLiter)
{
    QTemporaryDir katalog;
    const QString k = katalog.path() + u'/';
    ZapiszBajty(k + QStringLiteral("Zdjecie.JPG"), "x");
    ZapiszBajty(k + QStringLiteral("inne.jpg"), "x");
    // Two names that differ only in case, so the exact match has to win over whichever comes first
    // in the folder. This needs a file system that tells case apart.
    ZapiszBajty(k + QStringLiteral("INNE.jpg"), "x");

    EXPECT_EQ(ZnajdzNazweWKatalogu(k, QStringLiteral("zdjecie.jpg")), QStringLiteral("Zdjecie.JPG"));
    EXPECT_EQ(ZnajdzNazweWKatalogu(k, QStringLiteral("INNE.jpg")), QStringLiteral("INNE.jpg"));
    // An empty string means that no name matched.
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
    // True here means that the target exists, not that it was written: the old content is still
    // there afterwards.
    EXPECT_TRUE(KopiujZAtrybutami(katalog.filePath(QStringLiteral("c.txt")), cel));
    EXPECT_EQ(CzytajBajty(cel), QByteArray("nowe"));

    // Takes the read-only state away again, so that the file can be changed.
    UstawTylkoArchiwum(cel);
    EXPECT_FALSE(JestTylkoDoOdczytu(cel));
    // The source is still read-only at this point, and removal has to work all the same.
    EXPECT_TRUE(UsunPlik(zrodlo));
    EXPECT_FALSE(QFile::exists(zrodlo));
}

TEST(ZapiszAtomowo, ZastepujePlikIZostawiaGoTylkoDoOdczytu)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("opisy.txt"));
    ZapiszAtomowo(plik, "pierwszy", PoZapisie::TylkoDoOdczytu);
    // The first save left the file read-only, so this one must be able to replace such a file and
    // leave the new one read-only too.
    ZapiszAtomowo(plik, "drugi", PoZapisie::TylkoDoOdczytu);
    EXPECT_EQ(CzytajBajty(plik), QByteArray("drugi"));
    EXPECT_TRUE(JestTylkoDoOdczytu(plik));
    EXPECT_EQ(NazwyWKatalogu(katalog.path()), QStringList{"opisy.txt"});
}

TEST(ZapiszAtomowo, NieudanyZapisZostawiaPoprzedniPlikCaly)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("opisy.txt"));
    ZapiszAtomowo(plik, "stara treść", PoZapisie::TylkoDoOdczytu);
    {
        // Stands in for a full disk: 1000 bytes can't fit in 16, so the write fails partway. The
        // old file is saved before the limit applies, and the limit object lasts only for this
        // block.
        const LimitRozmiaruPliku pelnyDysk(16);
        EXPECT_THROW(ZapiszAtomowo(plik, QByteArray(1000, 'x'), PoZapisie::TylkoDoOdczytu), Blad);
    }
    EXPECT_EQ(CzytajBajty(plik), QByteArray("stara treść"));
    EXPECT_EQ(NazwyWKatalogu(katalog.path()), QStringList{"opisy.txt"}) << "no temporary file is left";
}

TEST(ZapiszAtomowo, BrakKataloguToBladZNazwaPliku)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("nie/ma/kadrel.ini"));
    try {
        ZapiszAtomowo(plik, "x", PoZapisie::DoZapisu);
        FAIL() << "no error";
    } catch (const Blad& blad) {
        // The message starts with the full path of the file being saved, so the user can tell
        // which one failed.
        EXPECT_TRUE(blad.Komunikat().startsWith(QStringLiteral("Nie można zapisać pliku ") + plik));
    }
}

TEST(PlikiZRozszerzeniem, TylkoZwyklePlikiIDowiazaniaDoNich)
{
    QTemporaryDir katalog;
    const QString k = katalog.path() + u'/';
    ZapiszBajty(k + QStringLiteral("a.jpg"), "x");
    QFile::link(k + QStringLiteral("a.jpg"), k + QStringLiteral("do_a.jpg"));
    // The target was never made, so this link leads nowhere and must be skipped, while the link to
    // a.jpg counts as a file.
    QFile::link(k + QStringLiteral("nie_ma.jpg"), k + QStringLiteral("wiszace.jpg"));
    UtworzFifo(k + QStringLiteral("kolejka.jpg"));

    EXPECT_EQ(PlikiZRozszerzeniem(k, QStringList{QStringLiteral("jpg")}), (QStringList{"a.jpg", "do_a.jpg"}));
    // The lookup that ignores case skips the same entries as the listing, so it can't return a
    // name that is no regular file.
    EXPECT_EQ(ZnajdzNazweWKatalogu(k, QStringLiteral("KOLEJKA.JPG")), QString());
    EXPECT_EQ(ZnajdzNazweWKatalogu(k, QStringLiteral("wiszace.jpg")), QString());
    EXPECT_FALSE(JestZwyklymPlikiem(k + QStringLiteral("kolejka.jpg")));
    EXPECT_TRUE(JestZwyklymPlikiem(k + QStringLiteral("do_a.jpg")));
}

TEST(NazwyNieUtf8, NazwyZBajtamiWindows1250PokazaneJakoKody)
{
    QTemporaryDir katalog;
    // The names are given as raw bytes because a QString can't carry bytes that are not valid
    // UTF-8 unchanged.
    const PlikPodSurowaNazwa windows(katalog.path(), "\xB3\xF3" "d\x9F.JPG");
    const PlikPodSurowaNazwa tekst(katalog.path(), "\xB3\xF3" "d\x9F.txt");
    const PlikPodSurowaNazwa utf8(katalog.path(), "\xC5\x82\xC3\xB3" "d\xC5\xBA.jpg"); // łódź in UTF-8
    const PlikPodSurowaNazwa surogat(katalog.path(), "\xED\xA0\x80.jpg");               // an encoded surrogate
    QDir(katalog.path()).mkdir(QStringLiteral("zę.jpg"));

    // Bytes outside valid UTF-8 appear as codes and ASCII stays readable: B3 F3 d 9F becomes
    // \xB3\xF3d\x9F. The extension filter still applies, ignoring case, and drops the .txt file.
    EXPECT_EQ(NazwyNieUtf8(katalog.path(), QStringList{QStringLiteral("jpg")}),
              (QStringList{QStringLiteral("\\xB3\\xF3d\\x9F.JPG"), QStringLiteral("\\xED\\xA0\\x80.jpg")}));
    // The undecodable names are left out here, so NazwyNieUtf8 is what can tell the user about
    // them.
    EXPECT_EQ(PlikiZRozszerzeniem(katalog.path() + u'/', QStringList{QStringLiteral("jpg")}), QStringList{QStringLiteral("łódź.jpg")});
}

TEST(CzytajPlik, FifoIZaDuzyPlikSaOdrzucaneBezCzekania)
{
    QTemporaryDir katalog;
    const QString fifo = katalog.filePath(QStringLiteral("opisy.txt"));
    UtworzFifo(fifo);
    // Opening a FIFO for reading normally waits for a writer, and there is none, so a plain read
    // would hang the test.
    EXPECT_THROW(CzytajPlik(fifo), Blad);

    const QString plik = katalog.filePath(QStringLiteral("duzy.txt"));
    ZapiszBajty(plik, "0123456789");
    // The limit is inclusive: 10 bytes pass a limit of 10 and fail a limit of 9.
    EXPECT_EQ(CzytajPlik(plik, 10), QByteArray("0123456789"));
    EXPECT_THROW(CzytajPlik(plik, 9), Blad);
}

TEST(TenSamWpis, DowiazanieDoKataloguToTenSamKatalog)
{
    QTemporaryDir katalog;
    QDir(katalog.path()).mkdir(QStringLiteral("zdjecia"));
    QDir(katalog.path()).mkdir(QStringLiteral("inne"));
    QFile::link(katalog.filePath(QStringLiteral("zdjecia")), katalog.filePath(QStringLiteral("skrot")));
    // The comparison is about what the paths lead to, not their text, so a link, a trailing slash
    // or a detour through ".." makes no difference.
    EXPECT_TRUE(TenSamWpis(katalog.filePath(QStringLiteral("zdjecia/")), katalog.filePath(QStringLiteral("skrot/"))));
    EXPECT_TRUE(TenSamWpis(katalog.filePath(QStringLiteral("zdjecia/")), katalog.filePath(QStringLiteral("inne/../zdjecia"))));
    EXPECT_FALSE(TenSamWpis(katalog.filePath(QStringLiteral("zdjecia")), katalog.filePath(QStringLiteral("inne"))));
    // A path that doesn't exist counts as different and raises no error.
    EXPECT_FALSE(TenSamWpis(katalog.filePath(QStringLiteral("zdjecia")), katalog.filePath(QStringLiteral("brak"))));
}

} // namespace kadrel
