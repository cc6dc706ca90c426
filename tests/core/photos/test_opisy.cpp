// SPDX-License-Identifier: MIT
#include "core/photos/opisy.h"
#include "core/platform/blad.h"
#include "core/platform/pliki.h"
#include "wspolne/pliki_testowe.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Tests storing photo descriptions in a text file with one "name#description" line per photo and
// looking them up again by the key "name#". Lista builds the list in memory, ZapiszOpisy writes
// it, and the descriptions are read back one at a time with ZnajdzOpis or for a set of keys with
// WczytajOpisy. Files with unusual content are written byte by byte instead. Every test works in
// its own temporary folder, so none depends on another.
ListaPlikow Lista(std::initializer_list<std::pair<const char*, const char*>> pozycje)
{
    ListaPlikow lista;
    for (const auto& [nazwa, opis] : pozycje)
        lista.Pozycje.append({QString(), QString::fromUtf8(nazwa), QString::fromUtf8(opis), QString::fromUtf8(nazwa)});
    return lista;
}

} // namespace

// The key is compared with the start of the line, "#" included, so "a.jpg#" matches neither
// "aa.jpg#" nor "a.jpg.jpg#". The first match wins and its text is trimmed. Case is ignored:
// "A.JPG#" gives "jedno" because that line stands before the upper-case one. "x#" shows that
// everything after the key is returned, even another "#".
TEST(ZnajdzOpis, PierwszaPasujacaLiniaPrefiksZKrzyzykiem)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("opisy.txt"));
    ZapiszBajty(plik, "aa.jpg#dwa a\r\na.jpg.jpg#podwójne\r\na.jpg#  jedno  \r\na.jpg#drugie\r\nA.JPG#wielkie\r\nx#y.jpg#hash w nazwie");
    const struct {
        const char* klucz;
        const char* opis;
    } przypadki[] = {
        {"a.jpg#", "jedno"}, {"aa.jpg#", "dwa a"}, {"A.JPG#", "jedno"}, {"b.jpg#", ""},
        {"x#y.jpg#", "hash w nazwie"}, {"x#", "y.jpg#hash w nazwie"}, {"", ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.klucz);
        EXPECT_EQ(ZnajdzOpis(plik, QString::fromLatin1(p.klucz)), QString::fromUtf8(p.opis));
    }
    // A file that does not exist gives an empty description, not an exception.
    EXPECT_EQ(ZnajdzOpis(katalog.filePath(QStringLiteral("brak.txt")), QStringLiteral("a.jpg#")), QString());
}

TEST(ZapiszOpisy, JednaLiniaNaZdjecieTylkoDoOdczytu)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("opisy.txt"));
    ZapiszOpisy(Lista({{"a.jpg", ""}, {"b.jpg", "  Zachód # słońca "}, {"  ", "bez nazwy"}, {"c.jpg", "ż€"}}), plik);
    // The blank name is left out, and a photo without a description still gets its line. The
    // literals are split because a hex escape takes in every hex digit that follows: "\xF3d" would
    // be one escape.
    EXPECT_EQ(CzytajBajty(plik), QByteArray("a.jpg#\r\nb.jpg#Zach\xF3" "d # s\xB3o\xF1" "ca\r\nc.jpg#\xBF\x80\r\n"));
    EXPECT_TRUE(JestTylkoDoOdczytu(plik));

    // A save and a reload keep the description with its "#".
    EXPECT_EQ(ZnajdzOpis(plik, QStringLiteral("b.jpg#")), QStringLiteral("Zachód # słońca"));

    ZapiszOpisy(Lista({{"b.jpg", "nowy"}}), plik);
    EXPECT_EQ(CzytajBajty(plik), QByteArray("b.jpg#nowy\r\n")) << "a second save replaces the read-only file";

    ZapiszOpisy(ListaPlikow{}, plik);
    EXPECT_FALSE(QFile::exists(plik)) << "an empty list leaves no file";
}

TEST(ZapiszOpisy, PelnyDyskNieNiszczyPoprzedniegoPliku)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("opisy.txt"));
    ZapiszOpisy(Lista({{"a.jpg", "stary opis"}}), plik);
    const QByteArray przed = CzytajBajty(plik);
    {
        // The limit lives only in this block, so it covers the failing save and not the checks
        // after it. The new line is far longer than 8 bytes.
        const LimitRozmiaruPliku pelnyDysk(8);
        EXPECT_THROW(ZapiszOpisy(Lista({{"a.jpg", "nowy, znacznie dłuższy opis zdjęcia"}}), plik), Blad);
    }
    EXPECT_EQ(CzytajBajty(plik), przed);
    // The failed save must not leave a temporary file beside the old one.
    EXPECT_EQ(NazwyWKatalogu(katalog.path()), QStringList{"opisy.txt"});
}

TEST(ZapiszOpisy, NazwyIOpisySpozaWindows1250PrzetrwajaZapisIOdczyt)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("opisy.txt"));
    // The letter "è" is not in Windows-1250. If it were replaced by "?", "crème.jpg" would become
    // "cr?me.jpg" and the two photos would share one key, which is why both are in the list.
    ZapiszOpisy(Lista({{"crème.jpg", "Krem"}, {"cr?me.jpg", "Pytajnik"}, {"фото.jpg", "Фото"}, {"łódź.jpg", "Łódź"}}), plik);
    EXPECT_TRUE(CzytajBajty(plik).startsWith("\xEF\xBB\xBF")) << "one line does not fit: the whole file is UTF-8";
    const struct {
        const char* klucz;
        const char* opis;
    } przypadki[] = {{"crème.jpg#", "Krem"}, {"cr?me.jpg#", "Pytajnik"}, {"фото.jpg#", "Фото"}, {"łódź.jpg#", "Łódź"}};
    QStringList klucze;
    for (const auto& p : przypadki)
        klucze << QString::fromUtf8(p.klucz);
    const OpisyZPliku opisy = WczytajOpisy(plik, klucze);
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.klucz);
        EXPECT_EQ(opisy.ZnajdzOpis(QString::fromUtf8(p.klucz)), QString::fromUtf8(p.opis));
    }
}

TEST(WczytajOpisy, ZnacznikUtf8InnegoEdytoraNiePsujePierwszejNazwy)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("opisy.txt"));
    // A byte order mark left in the text would become part of the first name, and "a.jpg#" would
    // no longer match the start of its line. The lines here end in a bare LF.
    ZapiszBajty(plik, "\xEF\xBB\xBF" "a.jpg#Pierwsza\nżółw.jpg#Żółw\n");
    EXPECT_EQ(ZnajdzOpis(plik, QStringLiteral("a.jpg#")), QStringLiteral("Pierwsza"));
    EXPECT_EQ(ZnajdzOpis(plik, QStringLiteral("żółw.jpg#")), QStringLiteral("Żółw"));
}
