/*
 * Checks how the program's settings are read from lines of "key=value" text and written back. The
 * first three tests call the line functions directly: one value of a key, a yes/no flag, and the
 * list of values of a repeated key. The Ustawienia tests then go through a real file in a
 * temporary folder, covering defaults, exact bytes, order of descriptions and a save that fails
 * midway.
 */
#include "app/ustawienia_programu.h"
#include "platform/blad.h"
#include "platform/pliki.h"
#include "wspolne/pliki_testowe.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kDomyslny = QStringLiteral("/home/ala/usun_galerie/");

} // namespace

TEST(WartoscKlucza, DopasowanieKlucza)
{
    // The key is matched without regard to case and with outer spaces trimmed, but its "=" belongs
    // to it, so "KatalogDocelowy =" does not match. An empty value counts as a missing one and
    // gives the default.
    const struct {
        const char* linia;
        const char* wartosc;
    } przypadki[] = {
        {"  katalogdocelowy=/dane/galerie/  ", "/dane/galerie/"},
        {"KatalogDocelowy =/dane/galerie/", "/home/ala/usun_galerie/"},
        {"KatalogDocelowy=", "/home/ala/usun_galerie/"},
        {"KatalogDocelowy=   /z/spacjami/  ", "/z/spacjami/"},
        {"xKatalogDocelowy=/x/", "/home/ala/usun_galerie/"},
        {"Katalog", "/home/ala/usun_galerie/"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.linia);
        EXPECT_EQ(WartoscKlucza({QString::fromLatin1(p.linia)}, QStringLiteral("KatalogDocelowy="), kDomyslny),
                  QString::fromLatin1(p.wartosc));
    }
    // When a key is repeated, its first line wins.
    EXPECT_EQ(WartoscKlucza({"KatalogDocelowy=/a/", "KatalogDocelowy=/b/"}, QStringLiteral("KatalogDocelowy="), kDomyslny),
              QStringLiteral("/a/"));
}

TEST(FlagaKlucza, PierwszyZnakWartosci)
{
    // The first character of the value decides: "Tak" and "10" are true by their T and 1, while
    // "x" is false like N, 0 and F. An empty value or another key gives the default, here true.
    const struct {
        const char* linia;
        bool flaga;
    } przypadki[] = {
        {"OpisyDodaj=T", true}, {"OpisyDodaj=t", true},  {"OpisyDodaj=Tak", true}, {"OpisyDodaj=10", true},
        {"OpisyDodaj=N", false}, {"OpisyDodaj=0", false}, {"OpisyDodaj=F", false}, {"OpisyDodaj=x", false},
        {"OpisyDodaj=", true},  {"Inne=N", true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.linia);
        EXPECT_EQ(FlagaKlucza({QString::fromLatin1(p.linia)}, QStringLiteral("OpisyDodaj="), true), p.flaga);
    }
    EXPECT_EQ(LiniaFlagi(QStringLiteral("OpisZdjecia="), false), QStringLiteral("OpisZdjecia=N"));
}

TEST(WartosciKlucza, WszystkieNiepusteWKolejnosci)
{
    // A value runs from the first "=" to the end of the line, so "Opisy=a=b" gives "a=b";
    // duplicates stay and the empty value is dropped.
    EXPECT_EQ(WartosciKlucza({"Opisy=a=b", "xOpisy=abc", "Opisy=", " opisy= Morze ", "Opisy=a=b"}, QStringLiteral("Opisy=")),
              (QStringList{"a=b", "Morze", "a=b"}));
}

TEST(Ustawienia, BrakPlikuToWartosciDomyslne)
{
    QTemporaryDir katalog;
    UstawieniaProgramu oczekiwane;
    oczekiwane.KatalogDocelowy = kDomyslny;
    EXPECT_EQ(WczytajUstawienia(PlikUstawien(katalog.path()), kDomyslny), oczekiwane);
}

TEST(Ustawienia, DomyslnyPlikMaSiedemLinii)
{
    QTemporaryDir katalog;
    const QString plik = PlikUstawien(katalog.path());
    UstawieniaProgramu u;
    u.KatalogDocelowy = kDomyslny;
    ZapiszUstawienia(plik, u);
    // The second save has to replace the file that the first one left read-only, and must not add
    // lines to it.
    ZapiszUstawienia(plik, u);
    EXPECT_EQ(CzytajBajty(plik), QByteArray(";Kadrel 4.2\r\n;\r\nKatalogDocelowy=/home/ala/usun_galerie/\r\n\r\n"
                                            "OpisyDodaj=T\r\nOpisyUzupelniaj=N\r\nOpisZdjecia=N\r\n"));
    EXPECT_TRUE(JestTylkoDoOdczytu(plik));
}

TEST(Ustawienia, ZapisIOdczytWracajaTeSameWartosci)
{
    QTemporaryDir katalog;
    const QString plik = PlikUstawien(katalog.path());
    UstawieniaProgramu u;
    u.KatalogDocelowy = QStringLiteral("/media/Dysk/Galerie/");
    u.Opisy = {QStringLiteral("Zachód słońca"), QStringLiteral("Łąka"), QStringLiteral("morze"), QStringLiteral("morze")};
    // Loading returns the descriptions sorted, so the list is sorted before saving or the
    // comparison with u would fail. The order ignores case and follows the Polish alphabet: Łąka
    // comes before morze.
    SortujOpisy(u.Opisy);
    u.OpisyDodaj = false;
    u.OpisyUzupelniaj = true;
    u.OpisZdjecia = true;
    ZapiszUstawienia(plik, u);
    EXPECT_EQ(u.Opisy, (QStringList{"Łąka", "morze", "morze", "Zachód słońca"}));
    EXPECT_EQ(WczytajUstawienia(plik, kDomyslny), u);
    // The file holds Windows-1250 text, where Ł and ą take one byte each.
    EXPECT_TRUE(CzytajBajty(plik).contains("Opisy=\xA3\xB9ka\r\n"));
}

TEST(Ustawienia, OpisyPosortowaneNiezaleznieOdKolejnosciWPliku)
{
    QTemporaryDir katalog;
    const QString plik = PlikUstawien(katalog.path());
    // The lines end in three ways, \n, \r\n and a lone \r, and the unknown key between them is
    // passed over.
    ZapiszBajty(plik, "Opisy=zima\nOpisy=Jesie\xF1\r\nnieznany=1\rOpisy=lato\r\n");
    EXPECT_EQ(WczytajUstawienia(plik, kDomyslny).Opisy, (QStringList{QStringLiteral("Jesień"), "lato", "zima"}));
}

TEST(Ustawienia, NieudanyZapisZostawiaPoprzedniPlik)
{
    QTemporaryDir katalog;
    const QString plik = PlikUstawien(katalog.path());
    UstawieniaProgramu u;
    u.KatalogDocelowy = kDomyslny;
    ZapiszUstawienia(plik, u);
    const QByteArray przed = CzytajBajty(plik);
    // Fifty lines of "Opisy=" with 18 characters and a line end come to 1300 bytes, far more than
    // the 200 given to pelnyDysk, so the save fails partway.
    u.Opisy = QStringList(50, QStringLiteral("długi opis zdjęcia"));
    {
        const LimitRozmiaruPliku pelnyDysk(200);
        EXPECT_THROW(ZapiszUstawienia(plik, u), Blad);
    }
    EXPECT_EQ(CzytajBajty(plik), przed);
}
