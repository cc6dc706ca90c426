// SPDX-License-Identifier: MIT
#include "core/zdjecia/opisy.h"
#include "core/platforma/blad.h"
#include "core/platforma/pliki.h"
#include "wspolne/pliki_testowe.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace kadrel {

namespace {

// Checks how photo descriptions are saved as lines of "name#description" and found again by a key
// that ends in "#". The tests compare raw bytes on disk, because encoding, line ends and the
// leading mark are part of the result. Some build their list in memory from UTF-8 literals with
// Lista; others load it from a folder with WczytajListe, change a description and save that same
// list, so that what was learned on loading can reach the save. Every case works in a temporary
// folder of its own.
ListaPlikow Lista(std::initializer_list<std::pair<const char*, const char*>> pozycje)
{
    ListaPlikow lista;
    for (const auto& [nazwa, opis] : pozycje)
        lista.Pozycje.append({QString(), QString::fromUtf8(nazwa), QString::fromUtf8(opis), QString::fromUtf8(nazwa)});
    return lista;
}

} // namespace

TEST(ZnajdzOpis, PierwszaPasujacaLiniaPrefiksZKrzyzykiem)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("opisy.txt"));
    // The order of the lines matters: two near misses, "aa.jpg" and "a.jpg.jpg", come before the
    // real "a.jpg#", and two later duplicates must lose to it. The last line has no line end and
    // must still be found.
    ZapiszBajty(plik, "aa.jpg#dwa a\r\na.jpg.jpg#podwójne\r\na.jpg#  jedno  \r\na.jpg#drugie\r\nA.JPG#wielkie\r\nx#y.jpg#hash w nazwie");
    const struct {
        // A key matches the start of a line, whatever the case, so "A.JPG#" finds "jedno" and not
        // the later "wielkie". "x#" also matches the line of "x#y.jpg" and returns all that
        // follows the first "#". A key without a closing "#", a bare "#" or a key longer than its
        // line finds nothing.
        const char* klucz;
        const char* opis;
    } przypadki[] = {
        {"a.jpg#", "jedno"}, {"aa.jpg#", "dwa a"}, {"A.JPG#", "jedno"}, {"b.jpg#", ""},
        {"x#y.jpg#", "hash w nazwie"}, {"x#", "y.jpg#hash w nazwie"}, {"", ""}, {"a.jpg", ""}, {"#", ""},
        {"x#y.jpg#hash w nazwie#", ""}, {"a.jpg#  jedno  #", ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.klucz);
        EXPECT_EQ(ZnajdzOpis(plik, QString::fromLatin1(p.klucz)), QString::fromUtf8(p.opis));
    }
    // A missing file reads as no description; an exception here would fail the test.
    EXPECT_EQ(ZnajdzOpis(katalog.filePath(QStringLiteral("brak.txt")), QStringLiteral("a.jpg#")), QString());
}

TEST(ZapiszOpisy, JednaLiniaNaZdjecieTylkoDoOdczytu)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("opisy.txt"));
    // An empty description still gets its line, the outer spaces of a description are dropped, and
    // an entry whose name is blank is left out, so four entries give three lines.
    ZapiszOpisy(Lista({{"a.jpg", ""}, {"b.jpg", "  Zachód # słońca "}, {"  ", "bez nazwy"}, {"c.jpg", "ż€"}}), plik);
    // The literals are split after \xF3 and \xF1 because the "d" and "c" that follow are hex
    // digits and would be taken into the escape.
    EXPECT_EQ(CzytajBajty(plik), QByteArray("a.jpg#\r\nb.jpg#Zach\xF3" "d # s\xB3o\xF1" "ca\r\nc.jpg#\xBF\x80\r\n"));
    EXPECT_TRUE(JestTylkoDoOdczytu(plik));

    // A save and a reload keep the description with its "#".
    EXPECT_EQ(ZnajdzOpis(plik, QStringLiteral("b.jpg#")), QStringLiteral("Zachód # słońca"));

    // The file on disk is read-only at this point, as checked above, so this save has to cope with
    // that.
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
        // The limit lasts until the end of the inner block, so the checks below run without it.
        // The new line is longer than 8 bytes, so it cannot be written whole.
        const LimitRozmiaruPliku pelnyDysk(8);
        EXPECT_THROW(ZapiszOpisy(Lista({{"a.jpg", "nowy, znacznie dłuższy opis zdjęcia"}}), plik), Blad);
    }
    EXPECT_EQ(CzytajBajty(plik), przed);
    // The folder holds nothing else, so the failed save also cleared away any temporary file.
    EXPECT_EQ(NazwyWKatalogu(katalog.path()), QStringList{"opisy.txt"});
}

TEST(ZapiszOpisy, NazwyIOpisySpozaWindows1250PrzetrwajaZapisIOdczyt)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("opisy.txt"));
    // Windows-1250 has no "è" and no Cyrillic. "cr?me.jpg" is there because replacing "è" with a
    // question mark would make two photos share one key, and "Krem" and "Pytajnik" could no longer
    // be told apart.
    ZapiszOpisy(Lista({{"crème.jpg", "Krem"}, {"cr?me.jpg", "Pytajnik"}, {"фото.jpg", "Фото"}, {"łódź.jpg", "Łódź"}}), plik);
    EXPECT_TRUE(CzytajBajty(plik).startsWith("\xEF\xBB\xBF")) << "one line does not fit: the whole file is UTF-8";
    const struct {
        const char* klucz;
        const char* opis;
    } przypadki[] = {{"crème.jpg#", "Krem"}, {"cr?me.jpg#", "Pytajnik"}, {"фото.jpg#", "Фото"}, {"łódź.jpg#", "Łódź"}};
    QStringList klucze;
    for (const auto& p : przypadki)
        klucze << QString::fromUtf8(p.klucz);
    // All the keys are handed over on loading; the lookups below go to the returned object, not to
    // the file.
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
    // If the mark stayed in the text, the first line would not begin with "a.jpg#" and its
    // description would be lost. The lines end in a bare "\n", which must work as well as "\r\n".
    ZapiszBajty(plik, "\xEF\xBB\xBF" "a.jpg#Pierwsza\nżółw.jpg#Żółw\n");
    EXPECT_EQ(ZnajdzOpis(plik, QStringLiteral("a.jpg#")), QStringLiteral("Pierwsza"));
    EXPECT_EQ(ZnajdzOpis(plik, QStringLiteral("żółw.jpg#")), QStringLiteral("Żółw"));
}

// What the list was read as is what its save writes: a file of a Linux editor stays UTF-8
// without a mark, a Windows-1250 file stays Windows-1250 byte for byte while every line fits.
TEST(ZapiszOpisy, PlikWracaWKodowaniuWJakimGoWczytano)
{
    const QByteArray znacznik("\xEF\xBB\xBF");
    const QDate sroda(2009, 12, 9);
    const struct {
        const char* nazwa;
        QByteArray przed;
        const char* opisA;
        const char* nowyOpisB;
        // The line ends are kept along with the encoding: the Linux row is saved with "\n", the
        // others with "\r\n". One "☀" moves the whole file to UTF-8 with a mark, not just its own
        // line.
        QByteArray po;
    } przypadki[] = {
        {"Windows-1250, unchanged", "a.jpg#Zach\xF3" "d s\xB3o\xF1" "ca\r\nb.jpg#\r\n", "Zachód słońca", "",
         "a.jpg#Zach\xF3" "d s\xB3o\xF1" "ca\r\nb.jpg#\r\n"},
        {"Windows-1250, a Polish description added", "a.jpg#Morze\r\nb.jpg#\r\n", "Morze", "Żółw",
         "a.jpg#Morze\r\nb.jpg#\xAF\xF3\xB3w\r\n"},
        {"Windows-1250, a character it cannot hold", "a.jpg#Morze\r\nb.jpg#\r\n", "Morze", "☀",
         znacznik + QStringLiteral("a.jpg#Morze\r\nb.jpg#☀\r\n").toUtf8()},
        {"UTF-8 of a Linux editor", QStringLiteral("a.jpg#Zażółć gęślą jaźń\nb.jpg#\n").toUtf8(), "Zażółć gęślą jaźń", "Łódź",
         QStringLiteral("a.jpg#Zażółć gęślą jaźń\nb.jpg#Łódź\n").toUtf8()},
        {"UTF-8 with a mark", znacznik + QStringLiteral("a.jpg#Żółw\r\n").toUtf8(), "Żółw", "Łoś",
         znacznik + QStringLiteral("a.jpg#Żółw\r\nb.jpg#Łoś\r\n").toUtf8()},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        QTemporaryDir katalog;
        const QString k = katalog.path() + u'/';
        // The photos must exist, since the list comes from the folder: in the last row "opisy.txt"
        // has no line for b.jpg, yet two photos are expected and the save adds that line.
        ZapiszBajty(k + QStringLiteral("a.jpg"), "x");
        ZapiszBajty(k + QStringLiteral("b.jpg"), "x");
        ZapiszBajty(k + QStringLiteral("opisy.txt"), p.przed);
        ListaPlikow lista = WczytajListe(k, sroda);
        // Stops here on a wrong count, because the lines below index both entries.
        ASSERT_EQ(lista.LiczbaZdjec(), 2);
        EXPECT_EQ(lista.Pozycje[0].Opis, QString::fromUtf8(p.opisA));
        lista.Pozycje[1].Opis = QString::fromUtf8(p.nowyOpisB);
        ZapiszOpisy(lista, PlikOpisow(k));
        EXPECT_EQ(CzytajBajty(k + QStringLiteral("opisy.txt")), p.po);
        EXPECT_EQ(WczytajListe(k, sroda).Pozycje[1].Opis, QString::fromUtf8(p.nowyOpisB)) << "read back as saved";
    }
}

// A user keeps the descriptions elsewhere and links them into the photo folder: a save writes
// the linked file, in its own folder, and the link stays.
TEST(ZapiszOpisy, DowiazanyPlikJestZapisywanyPrzezDowiazanie)
{
    const struct {
        const char* nazwa;
        const char* cel;      // what the link "opisy.txt" in the photo folder holds
        const char* posredni; // a link in between, when not empty
    } przypadki[] = {
        {"relative target", "../opisy/wakacje.txt", ""},
        {"absolute target", "@opisy/wakacje.txt", ""},
        {"a chain of two links", "../opisy/posredni.txt", "wakacje.txt"},
        {"a link to a file not made yet", "../opisy/nowe.txt", ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        QTemporaryDir katalog;
        const QString k = katalog.path() + u'/';
        QDir(k).mkdir(QStringLiteral("zdjecia"));
        QDir(k).mkdir(QStringLiteral("opisy"));
        const QString zdjecia = k + QStringLiteral("zdjecia/");
        ZapiszBajty(zdjecia + QStringLiteral("a.jpg"), "x");
        ZapiszBajty(k + QStringLiteral("opisy/wakacje.txt"), "a.jpg#Stary opis\r\n");
        // The middle link holds a bare "wakacje.txt", which the system resolves against the folder
        // of that link, "opisy", not against the photo folder.
        if (*p.posredni) {
            ASSERT_TRUE(QFile::link(QString::fromUtf8(p.posredni), k + QStringLiteral("opisy/posredni.txt")));
        }
        // "@" stands for the temporary folder, whose path is known only at run time; k already
        // ends in "/".
        const QString cel = QString::fromUtf8(p.cel).replace(u'@', k);
        // symlink stores the text as given and does not need the target to exist, so the row with
        // "nowe.txt" starts with a dangling link.
        ASSERT_EQ(::symlink(QFile::encodeName(cel).constData(), QFile::encodeName(zdjecia + QStringLiteral("opisy.txt")).constData()), 0);
        const bool nowy = QString::fromUtf8(p.cel).endsWith(QStringLiteral("nowe.txt"));

        ListaPlikow lista = WczytajListe(zdjecia, QDate(2009, 12, 9));
        // A dangling link loads as an empty description, and the save below then creates its
        // target.
        EXPECT_EQ(lista.Pozycje[0].Opis, nowy ? QString() : QStringLiteral("Stary opis"));
        lista.Pozycje[0].Opis = QStringLiteral("Nowy opis");
        ZapiszOpisy(lista, PlikOpisow(zdjecia));

        const QString naDysku = k + (nowy ? QStringLiteral("opisy/nowe.txt") : QStringLiteral("opisy/wakacje.txt"));
        EXPECT_EQ(CzytajBajty(naDysku), QByteArray("a.jpg#Nowy opis\r\n"));
        EXPECT_TRUE(JestTylkoDoOdczytu(naDysku));
        // readlink adds no closing zero. The zeroed buffer, read one byte short, supplies it for
        // decodeName.
        char wDowiazaniu[4096] = {};
        EXPECT_EQ(::readlink(QFile::encodeName(zdjecia + QStringLiteral("opisy.txt")).constData(), wDowiazaniu, sizeof wDowiazaniu - 1),
                  QFile::encodeName(cel).size());
        EXPECT_EQ(QFile::decodeName(wDowiazaniu), cel) << "the link stays";
        QStringList wOpisach{"wakacje.txt"};
        if (*p.posredni)
            wOpisach.prepend(QStringLiteral("posredni.txt"));
        // Names are put in front to keep the expected list in alphabetical order.
        if (nowy)
            wOpisach.prepend(QStringLiteral("nowe.txt"));
        EXPECT_EQ(NazwyWKatalogu(k + QStringLiteral("opisy")), wOpisach) << "no temporary file beside the linked one";
        // Looks just for names containing ".opisy", which "opisy.txt" does not, so other files in
        // the photo folder do not disturb the check.
        EXPECT_EQ(NazwyWKatalogu(zdjecia).filter(QStringLiteral(".opisy")), QStringList()) << "none in the photo folder";
    }
}

} // namespace kadrel
