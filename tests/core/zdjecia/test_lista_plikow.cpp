// SPDX-License-Identifier: MIT
#include "core/zdjecia/lista_plikow.h"
#include "core/zdjecia/opisy.h"
#include "core/platforma/awarie.h"
#include "core/platforma/blad.h"
#include "core/platforma/pliki.h"
#include "wspolne/pliki_testowe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace kadrel {

namespace {

// Checks how WczytajListe turns a folder into a numbered list of photos, joins to them the
// descriptions in opisy.txt, and copies that file to a backup named after the weekday. The loads
// are given this fixed Wednesday, so the backup is opisy_sro.txt whatever day the tests run.
// Trouble with a file name, the descriptions or the backup comes back as a warning in the list.
// ZapiszOpisy, given a list whose descriptions could not be read, throws instead of replacing the
// file.
const QDate kSroda(2009, 12, 9);

// Joins four fields of each entry, so one comparison covers order, number, both names and
// description: B.JPG in second place without a description gives " 2|b.jpg|B.JPG|".
QStringList Nazwy(const ListaPlikow& lista)
{
    QStringList nazwy;
    for (const PozycjaListy& p : lista.Pozycje)
        nazwy << p.Lp + u'|' + p.NazwaPliku + u'|' + p.NazwaNaDysku + u'|' + p.Opis;
    return nazwy;
}

} // namespace

TEST(WczytajListe, TylkoPlikiJpgMaleLiteryNaturalnyPorzadek)
{
    QTemporaryDir katalog;
    const QString k = katalog.path() + u'/';
    // Each name tests a rule: B.JPG is listed in small letters but keeps its disk name, c.jpeg is
    // left out, and ż9 comes before Ż10 because digits compare as numbers; as plain text, 10 would
    // come first.
    for (const char* nazwa : {"B.JPG", "a.jpg", "c.jpeg", "Ż10.jpg", "ż9.jpg"})
        ZapiszBajty(k + QString::fromUtf8(nazwa), "x");
    // A directory with a photo's ending must not be counted.
    QDir(k).mkdir(QStringLiteral("album.jpg"));

    const ListaPlikow lista = WczytajListe(k, kSroda);
    EXPECT_EQ(Nazwy(lista), (QStringList{QStringLiteral(" 1|a.jpg|a.jpg|"), QStringLiteral(" 2|b.jpg|B.JPG|"),
                                         QStringLiteral(" 3|ż9.jpg|ż9.jpg|"), QStringLiteral(" 4|ż10.jpg|Ż10.jpg|")}));
    EXPECT_EQ(lista.LiczbaZdjec(), 4);
    EXPECT_TRUE(NazwyWKatalogu(k).filter(QStringLiteral("opisy")).isEmpty()) << "no descriptions file, no backup";
}

TEST(WczytajListe, PustyKatalogToPustaLista)
{
    // The path here is blank, not that of an empty folder; it gives an empty list and no
    // exception.
    EXPECT_EQ(WczytajListe(QStringLiteral("  "), kSroda).LiczbaZdjec(), 0);
}

TEST(WczytajListe, OpisyIKopiaDniaTygodnia)
{
    QTemporaryDir katalog;
    const QString k = katalog.path() + u'/';
    for (const char* nazwa : {"a.jpg", "b.jpg", "aa.jpg", "c.jpg"})
        ZapiszBajty(k + QString::fromLatin1(nazwa), "x");
    // Lines end in CRLF, LF or a lone CR. The first entry for a.jpg wins, so "Inne" is dropped;
    // C.jpg does not describe c.jpg, as case counts here. Only the first # separates, so " Dwa #
    // krzy\xBFe " becomes "Dwa # krzyże" once trimmed and decoded. The literal is split after \xBF
    // because the following e would be read as another hex digit.
    const QByteArray opisy = "a.jpg#Morze\r\nb.jpg#\r\na.jpg#Inne\nC.jpg#Wielka litera\raa.jpg# Dwa # krzy\xBF" "e \r\n";
    ZapiszBajty(k + QStringLiteral("opisy.txt"), opisy);
    // Set before the load, so that the backup can be seen to take over the read-only state.
    UstawTylkoDoOdczytu(k + QStringLiteral("opisy.txt"));

    const ListaPlikow lista = WczytajListe(k, kSroda);
    EXPECT_EQ(Nazwy(lista), (QStringList{QStringLiteral(" 1|a.jpg|a.jpg|Morze"), QStringLiteral(" 2|aa.jpg|aa.jpg|Dwa # krzyże"),
                                         QStringLiteral(" 3|b.jpg|b.jpg|"), QStringLiteral(" 4|c.jpg|c.jpg|")}));
    // The backup equals the source byte for byte, with its mixed line ends, repeated entry and
    // undecoded \xBF.
    EXPECT_EQ(CzytajBajty(k + QStringLiteral("opisy_sro.txt")), opisy);
    EXPECT_TRUE(JestTylkoDoOdczytu(k + QStringLiteral("opisy_sro.txt")));
}

TEST(PrzyrostekKopii, SiedemDniTygodnia)
{
    QStringList przyrostki;
    // Seven days in a row give each suffix once; the 9th, the date in kSroda, gives "_sro".
    for (int dzien = 7; dzien <= 13; ++dzien) // 7 December 2009 was a Monday
        przyrostki << PrzyrostekKopii(QDate(2009, 12, dzien));
    EXPECT_EQ(przyrostki, (QStringList{"_pon", "_wto", "_sro", "_czw", "_pia", "_sob", "_nie"}));
}

TEST(WczytajListe, WpisyKtoreNieSaZdjeciami)
{
    QTemporaryDir katalog;
    const QString k = katalog.path() + u'/';
    ZapiszBajty(k + QStringLiteral("a.jpg"), "x");
    // The link's target is never created, so the name exists in the folder but leads to no file.
    QFile::link(k + QStringLiteral("usuniete.jpg"), k + QStringLiteral("wiszace.jpg"));
    UtworzFifo(k + QStringLiteral("kolejka.jpg"));
    // Reading a FIFO without a writer would block, so the load has to find out what opisy.txt is
    // before opening it in the ordinary way.
    UtworzFifo(k + QStringLiteral("opisy.txt"));

    const ListaPlikow lista = WczytajListe(k, kSroda);
    EXPECT_EQ(Nazwy(lista), QStringList{QStringLiteral(" 1|a.jpg|a.jpg|")});
    EXPECT_TRUE(lista.Ostrzezenia.isEmpty());
    EXPECT_FALSE(QFile::exists(k + QStringLiteral("opisy_sro.txt"))) << "a FIFO is no descriptions file";
}

TEST(WczytajListe, NazwyNieUtf8SaWymienioneWOstrzezeniach)
{
    QTemporaryDir katalog;
    // The literals are split where a hex digit follows an escape: d here, c in the next name.
    const PlikPodSurowaNazwa lodz(katalog.path(), "\xB3\xF3" "d\x9F.jpg");
    const PlikPodSurowaNazwa zdjecie(katalog.path(), "zd\xEA" "cie.JPG");

    const ListaPlikow lista = WczytajListe(katalog.path() + u'/', kSroda);
    EXPECT_EQ(lista.LiczbaZdjec(), 0);
    // Neither file enters the list, but each gets a warning. The bytes that are not UTF-8 appear
    // as \xNN, so the user can recognise the file. The name starting with zd is expected first
    // although it was created second.
    ASSERT_EQ(lista.Ostrzezenia.size(), 2);
    EXPECT_TRUE(lista.Ostrzezenia[0].contains(QStringLiteral("„zd\\xEAcie.JPG”"))) << lista.Ostrzezenia[0].toStdString();
    EXPECT_TRUE(lista.Ostrzezenia[1].contains(QStringLiteral("„\\xB3\\xF3d\\x9F.jpg”")));
    EXPECT_TRUE(lista.Ostrzezenia[0].contains(QStringLiteral("UTF-8")));
}

// The descriptions of a file the user may not read would all be lost to the next save.
TEST(WczytajListe, NieczytelnyPlikOpisowNieJestZastepowany)
{
    QTemporaryDir katalog;
    const QString k = katalog.path() + u'/';
    ZapiszBajty(k + QStringLiteral("a.jpg"), "x");
    const QString plik = k + QStringLiteral("opisy.txt");
    ZapiszBajty(plik, "a.jpg#Opis\r\n");
    const BezPrawaOdczytu bezPrawa(plik);
    ListaPlikow lista = WczytajListe(k, kSroda);
    ASSERT_EQ(lista.Ostrzezenia.size(), 1);
    EXPECT_EQ(lista.Ostrzezenia[0], QStringLiteral("Pliku opisów %1 nie można odczytać (brak uprawnień), więc opisy nie "
                                                   "zostały wczytane, a plik nie zostanie zastąpiony. Nadaj sobie prawo "
                                                   "jego odczytu albo go przenieś.")
                                        .arg(plik));
    // The list now holds one new description and none of the unread ones; writing it out would
    // lose "Opis", so the save must refuse.
    lista.Pozycje[0].Opis = QStringLiteral("Nowy");
    EXPECT_THROW(ZapiszOpisy(lista, plik), Blad);
    EXPECT_EQ(NazwyWKatalogu(k), (QStringList{"a.jpg", "opisy.txt"})) << "no weekday backup, no new file";
    // "a.jpg#Opis\r\n" is 5 + 1 + 4 + 2 = 12 bytes. The size can be asked for without the right to
    // read the file.
    EXPECT_EQ(QFileInfo(plik).size(), 12) << "the file that was not read stays";
}

TEST(WczytajListe, ZaDuzyPlikOpisowNieJestCzytanyAniZastepowany)
{
    QTemporaryDir katalog;
    const QString k = katalog.path() + u'/';
    ZapiszBajty(k + QStringLiteral("a.jpg"), "x");
    const QString plik = k + QStringLiteral("opisy.txt");
    ZapiszBajty(plik, "a.jpg#Opis\r\n");
    // Growing the file leaves the valid first line in place, so the empty description below shows
    // that nothing was read, not that nothing was there.
    QFile(plik).resize(kNajwiekszyPlikOpisow + 1);

    ListaPlikow lista = WczytajListe(k, kSroda);
    ASSERT_EQ(lista.LiczbaZdjec(), 1);
    EXPECT_EQ(lista.Pozycje[0].Opis, QString());
    ASSERT_EQ(lista.Ostrzezenia.size(), 1);
    EXPECT_TRUE(lista.Ostrzezenia[0].contains(QStringLiteral("16 MiB")));

    lista.Pozycje[0].Opis = QStringLiteral("Nowy");
    EXPECT_THROW(ZapiszOpisy(lista, plik), Blad);
    EXPECT_EQ(QFileInfo(plik).size(), kNajwiekszyPlikOpisow + 1) << "the file that was not read stays";

    // One byte less puts the file exactly at the bound, which is still allowed. The first line
    // ends in CRLF, so the padding after it does not touch its description.
    QFile(plik).resize(kNajwiekszyPlikOpisow);
    lista = WczytajListe(k, kSroda);
    EXPECT_EQ(lista.Pozycje[0].Opis, QStringLiteral("Opis")) << "a file at the bound is read";
    EXPECT_TRUE(lista.Ostrzezenia.isEmpty());
}

namespace {

// Holds an injected failure for one scope. The destructor clears it even when a failed ASSERT
// returns early from the test, so it cannot leak into later tests.
struct WstrzyknietaAwariaTestu {
    explicit WstrzyknietaAwariaTestu(Awaria awaria) { UstawAwarie(std::move(awaria)); }
    ~WstrzyknietaAwariaTestu() { UstawAwarie({}); }
};

} // namespace

// On a full disk the day's old backup stays until a whole new one can take its place, and the
// user is told that none was made.
TEST(WczytajListe, NieudanaKopiaDniaZostawiaPoprzedniaIJestZglaszana)
{
    QTemporaryDir katalog;
    const QString k = katalog.path() + u'/';
    ZapiszBajty(k + QStringLiteral("a.jpg"), "x");
    ZapiszBajty(k + QStringLiteral("opisy.txt"), "a.jpg#Nowy opis\r\n");
    // The old backup differs from the current descriptions, so the bytes found later tell whether
    // it was kept or replaced.
    ZapiszBajty(k + QStringLiteral("opisy_sro.txt"), "a.jpg#Opis z zeszłej środy\r\n");
    // The cases break the backup at different steps: writing, creating and renaming. The last
    // column is the reason the warning must give for that errno value.
    const struct {
        const char* nazwa;
        OperacjaPliku operacja;
        int kod;
        const char* powod;
    } przypadki[] = {
        {"no room while the copy is written", OperacjaPliku::Zapisz, ENOSPC, "brak miejsca na dysku"},
        {"no permission to create the copy", OperacjaPliku::Utworz, EACCES, "brak uprawnień"},
        {"the copy cannot be put in place", OperacjaPliku::ZmienNazwe, EIO, "błąd wejścia-wyjścia"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Matching the path as well as the operation confines the failure to the backup, so the
        // load itself goes on. The object is made anew in each round and clears its failure at the
        // end of it.
        const WstrzyknietaAwariaTestu awaria([&p](OperacjaPliku operacja, const QString& sciezka) {
            return operacja == p.operacja && sciezka.endsWith(QStringLiteral("opisy_sro.txt")) ? p.kod : 0;
        });
        const ListaPlikow lista = WczytajListe(k, kSroda);
        EXPECT_EQ(CzytajBajty(k + QStringLiteral("opisy_sro.txt")), QByteArray("a.jpg#Opis z zeszłej środy\r\n"));
        ASSERT_EQ(lista.LiczbaZdjec(), 1);
        EXPECT_EQ(lista.Pozycje[0].Opis, QStringLiteral("Nowy opis")) << "the descriptions are read all the same";
        ASSERT_EQ(lista.Ostrzezenia.size(), 1);
        const QString& ostrzezenie = lista.Ostrzezenia[0];
        EXPECT_TRUE(ostrzezenie.contains(QStringLiteral("kopia zapasowa pliku opisów"))) << ostrzezenie.toStdString();
        EXPECT_TRUE(ostrzezenie.contains(k + QStringLiteral("opisy_sro.txt"))) << ostrzezenie.toStdString();
        EXPECT_TRUE(ostrzezenie.contains(QString::fromUtf8(p.powod))) << ostrzezenie.toStdString();
        // The exact listing would show any half-written copy left behind under another name.
        EXPECT_EQ(NazwyWKatalogu(k), (QStringList{"a.jpg", "opisy.txt", "opisy_sro.txt"})) << "no temporary file";
    }
    {
        // The new backup would need 17 bytes, more than the limit of 8, so the write is cut short
        // without an injected failure. The braces end the limit before the last load.
        const LimitRozmiaruPliku pelnyDysk(8);
        const ListaPlikow lista = WczytajListe(k, kSroda);
        EXPECT_EQ(CzytajBajty(k + QStringLiteral("opisy_sro.txt")), QByteArray("a.jpg#Opis z zeszłej środy\r\n"))
            << "a real short write";
        EXPECT_EQ(lista.Ostrzezenia.size(), 1);
    }
    // With nothing in the way the same load replaces last week's backup and gives no warning, so
    // the failures before it left nothing that blocks a later copy.
    const ListaPlikow lista = WczytajListe(k, kSroda);
    EXPECT_TRUE(lista.Ostrzezenia.isEmpty());
    EXPECT_EQ(CzytajBajty(k + QStringLiteral("opisy_sro.txt")), QByteArray("a.jpg#Nowy opis\r\n"));
}

} // namespace kadrel
