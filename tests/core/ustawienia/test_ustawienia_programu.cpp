// SPDX-License-Identifier: MIT
#include "core/galeria/pola_ustawien.h"
#include "core/platforma/blad.h"
#include "core/platforma/pliki.h"
#include "core/ustawienia/ustawienia_programu.h"
#include "wspolne/linie_galerii.h"
#include "wspolne/pliki_testowe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kadrel {

namespace {

// Checks how the settings file is read and written: first the search for a key among lines, then
// whole files with the program's options, the look of the gallery and their encoding, and also
// files that are linked, unreadable or too large. Tests of whole files put one in a QTemporaryDir,
// often under the path PlikUstawien gives, and read it with WczytajUstawienia for the options and
// WczytajGalerie for the look, two views of the same file. The constant is the target folder a
// read falls back to, so expected options must have it set before they are compared.
const QString kDomyslny = QStringLiteral("/home/ala/usun_galerie/");

} // namespace

TEST(WartoscKlucza, DopasowanieKlucza)
{
    // The "=" is part of the key searched for, so a blank before it makes the line another key.
    // Letter case and blanks around the line or the value are ignored, an empty value counts as no
    // key, and the key must open the line: "xKatalogDocelowy=" does not match.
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
    // Of two lines with the same key the first one counts.
    EXPECT_EQ(WartoscKlucza({"KatalogDocelowy=/a/", "KatalogDocelowy=/b/"}, QStringLiteral("KatalogDocelowy="), kDomyslny),
              QStringLiteral("/a/"));
}

TEST(FlagaKlucza, PierwszyZnakWartosci)
{
    // The first character of the value decides: T, t or 1 is on, so "10" is on too, and another
    // character is off, even an unknown one such as x. Only an empty value or a missing key gives
    // the default, which is true here.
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
    // The value runs to the end of the line, so "Opisy=a=b" gives "a=b" with its second "=". Empty
    // values drop out, repeated ones stay.
    EXPECT_EQ(WartosciKlucza({"Opisy=a=b", "xOpisy=abc", "Opisy=", " opisy= Morze ", "Opisy=a=b"}, QStringLiteral("Opisy=")),
              (QStringList{"a=b", "Morze", "a=b"}));
}

TEST(Ustawienia, BrakPlikuToWartosciDomyslne)
{
    QTemporaryDir katalog;
    UstawieniaProgramu oczekiwane;
    // A read fills in the fallback folder when the file gives none, so the plain defaults alone
    // would not compare equal.
    oczekiwane.KatalogDocelowy = kDomyslny;
    EXPECT_EQ(WczytajUstawienia(PlikUstawien(katalog.path()), kDomyslny), oczekiwane);
}

TEST(Ustawienia, KolejkaZamiastPlikuToBrakPliku)
{
    QTemporaryDir katalog;
    const QString plik = PlikUstawien(katalog.path());
    // Opening a FIFO for reading normally waits for a writer, so a settings file replaced by one
    // could stop the program at its start. It has to be treated as if there were no file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(plik).constData(), 0600), 0);
    UstawieniaProgramu oczekiwane;
    oczekiwane.KatalogDocelowy = kDomyslny;
    EXPECT_EQ(WczytajUstawienia(plik, kDomyslny), oczekiwane) << "read without waiting for a writer";
    EXPECT_EQ(WczytajGalerie(plik), UstawieniaGalerii{});
}

TEST(Ustawienia, DomyslnyPlikMaSiedemLiniiIWygladGaleriiPoNich)
{
    QTemporaryDir katalog;
    const QString plik = PlikUstawien(katalog.path());
    UstawieniaProgramu u;
    u.KatalogDocelowy = kDomyslny;
    ZapiszUstawienia(plik, u, UstawieniaGalerii{});
    // Saved again on purpose: the first save leaves a read-only file, and the second must replace
    // it with the same bytes, adding nothing.
    ZapiszUstawienia(plik, u, UstawieniaGalerii{});
    // Seven lines, counting the two comments and the empty one. With no descriptions in the list
    // there is no Opisy line, and the look of the gallery follows the three flags.
    EXPECT_EQ(CzytajBajty(plik), ";Kadrel 4.2\r\n;\r\nKatalogDocelowy=/home/ala/usun_galerie/\r\n\r\n"
                                 "OpisyDodaj=T\r\nOpisyUzupelniaj=N\r\nOpisZdjecia=N\r\n" + kDomyslneLinieGalerii);
    EXPECT_TRUE(JestTylkoDoOdczytu(plik));
}

TEST(Ustawienia, ZapisIOdczytWracajaTeSameWartosci)
{
    QTemporaryDir katalog;
    const QString plik = PlikUstawien(katalog.path());
    UstawieniaProgramu u;
    u.KatalogDocelowy = QStringLiteral("/media/Dysk/Galerie/");
    u.Opisy = {QStringLiteral("Zachód słońca"), QStringLiteral("Łąka"), QStringLiteral("morze"), QStringLiteral("morze")};
    // Reading returns the descriptions sorted, so they must be sorted before saving for the
    // comparison below to hold.
    SortujOpisy(u.Opisy);
    u.OpisyDodaj = false;
    u.OpisyUzupelniaj = true;
    u.OpisZdjecia = true;
    ZapiszUstawienia(plik, u, UstawieniaGalerii{});
    // The order is the Polish alphabet without regard to case: Ł comes before m, and "Zachód"
    // after "morze". By character codes it would be the other way round, with "Zachód" first and
    // "Łąka" last. Repeated descriptions are kept.
    EXPECT_EQ(u.Opisy, (QStringList{"Łąka", "morze", "morze", "Zachód słońca"}));
    EXPECT_EQ(WczytajUstawienia(plik, kDomyslny), u);
    // A3 and B9 are Ł and ą in Windows-1250, one byte for each letter.
    EXPECT_TRUE(CzytajBajty(plik).contains("Opisy=\xA3\xB9ka\r\n"));
}

TEST(Ustawienia, OpisyPosortowaneNiezaleznieOdKolejnosciWPliku)
{
    QTemporaryDir katalog;
    const QString plik = PlikUstawien(katalog.path());
    // One file with three kinds of line ends, \n, \r\n and a lone \r, and a key nobody knows,
    // which is skipped. F1 is ń in Windows-1250.
    ZapiszBajty(plik, "Opisy=zima\nOpisy=Jesie\xF1\r\nnieznany=1\rOpisy=lato\r\n");
    EXPECT_EQ(WczytajUstawienia(plik, kDomyslny).Opisy, (QStringList{QStringLiteral("Jesień"), "lato", "zima"}));
}

TEST(Ustawienia, NieudanyZapisZostawiaPoprzedniPlik)
{
    QTemporaryDir katalog;
    const QString plik = PlikUstawien(katalog.path());
    UstawieniaProgramu u;
    u.KatalogDocelowy = kDomyslny;
    ZapiszUstawienia(plik, u, UstawieniaGalerii{});
    const QByteArray przed = CzytajBajty(plik);
    // Fifty lines of 26 bytes, 1300 in all, so the new file cannot fit in the limit of 200 set
    // below.
    u.Opisy = QStringList(50, QStringLiteral("długi opis zdjęcia"));
    {
        // The limit ends with the block, before the file is read for comparison.
        const LimitRozmiaruPliku pelnyDysk(200);
        EXPECT_THROW(ZapiszUstawienia(plik, u, UstawieniaGalerii{}), Blad);
    }
    // The failed save must not have cut or emptied the file: the bytes are those of the save
    // before it.
    EXPECT_EQ(CzytajBajty(plik), przed);
}

namespace {

// A look with values picked to be hard to bring back unchanged: Polish letters, texts that
// resemble lines of options, a number with a leading zero. PokazOpisZdjecia is left to the caller,
// because the file keeps it in an option that must be set to match.
UstawieniaGalerii InnyWyglad()
{
    UstawieniaGalerii g;
    g.NazwaGalerii = QStringLiteral("Łódź nocą");
    // Reads like a line of the options. It must come back as the subtitle and must not turn up
    // among the descriptions; TekstPokazu below does the same with a flag.
    g.PodtytulGalerii = QStringLiteral("Opisy=zima");
    g.Czcionka = QStringLiteral("DejaVu Serif");
    // Kept as text, so the zero in front has to survive the file.
    g.RozmiarCzcionki = QStringLiteral("07");
    g.KolorTlaStrony = 0x0A0B0C;
    g.TloStrony = QStringLiteral("/media/Dysk/tło.jpg");
    g.KolorCzcionki = 0xFEDCBA;
    g.KolorPrzyciskow = 0x112233;
    g.KolorPrzyciskowAktywny = 0x445566;
    g.RozmiarPrzyciskow = QStringLiteral("2");
    g.IloscKolumn = QStringLiteral("12");
    g.KolorTabelki = 0x000001;
    g.PokazNumerZdjecia = false;
    g.RozmiarNumeracji = QStringLiteral("9");
    g.KolorNumeracji = 0x778899;
    g.WielkoscMiniatur = QStringLiteral("144x108");
    g.WielkoscObrazu = QStringLiteral("1920x1200");
    g.RozmiarOpisu = QStringLiteral("1");
    g.KolorOpisu = 0xABCDEF;
    g.RozmiarNapisow = QStringLiteral("99");
    g.TekstPokazu = QStringLiteral("OpisZdjecia=T");
    g.TekstGalerii = QStringLiteral("Przejdź do galerii");
    g.TekstPrzegladania = QStringLiteral("Wstrzymaj pokaz");
    g.CzasPrzejscia = QStringLiteral("15");
    return g;
}

} // namespace

TEST(UstawieniaGaleriiWPliku, ZapisIOdczytWracajaKazdePole)
{
    QTemporaryDir katalog;
    const QString plik = PlikUstawien(katalog.path());
    UstawieniaProgramu opcje;
    opcje.KatalogDocelowy = kDomyslny;
    for (const bool opisy : {false, true}) {
        SCOPED_TRACE(opisy);
        // The option and the field of the look share one line of the file, OpisZdjecia, so both
        // get the same value; if they differed, one of them could not come back as it was.
        opcje.OpisZdjecia = opisy;
        UstawieniaGalerii g = InnyWyglad();
        g.PokazOpisZdjecia = opisy;
        ZapiszUstawienia(plik, opcje, g);
        EXPECT_EQ(WczytajGalerie(plik), g);
        EXPECT_EQ(WczytajUstawienia(plik, kDomyslny), opcje) << "no value of the look reads as an option";
    }
    const QByteArray bajty = CzytajBajty(plik);
    // The literal is split after F3 because the letter d is also a hexadecimal digit and would be
    // taken into the escape. The flag is T here because the last round of the loop saved true.
    EXPECT_TRUE(bajty.contains("\r\nOpisZdjecia=T\r\nGaleria.NazwaGalerii=\xA3\xF3" "d\x9F noc\xB9\r\n"));
    EXPECT_TRUE(bajty.endsWith("\r\nGaleria.CzasPrzejscia=15\r\n"));
    EXPECT_FALSE(bajty.contains("PokazOpisZdjecia")) << "the option OpisZdjecia holds it";
}

TEST(UstawieniaGaleriiWPliku, BezKluczyGaleriiWartosciDomyslne)
{
    QTemporaryDir katalog;
    const QString plik = PlikUstawien(katalog.path());
    EXPECT_EQ(WczytajGalerie(plik), UstawieniaGalerii{}) << "no file";
    // A file with options only, without a single Galeria key. Its OpisZdjecia=T still reaches the
    // look as PokazOpisZdjecia, while the other fields keep their defaults.
    ZapiszBajty(plik, ";Kadrel 4.2\r\n;\r\nKatalogDocelowy=/x/\r\n\r\nOpisyDodaj=T\r\nOpisyUzupelniaj=N\r\nOpisZdjecia=T\r\n");
    UstawieniaGalerii oczekiwane;
    oczekiwane.PokazOpisZdjecia = true;
    EXPECT_EQ(WczytajGalerie(plik), oczekiwane);
}

TEST(UstawieniaGaleriiWPliku, ZasadyOdczytuKluczy)
{
    // A value that does not fit its field gives the default, not an error: a colour takes # and
    // six digits, so seven fail, and 123 is too long for a font size while " 07 " is trimmed and
    // kept. The key KolorPrzyciskowAktywny must not be taken for the shorter KolorPrzyciskow.
    // PokazOpisZdjecia is read from the option OpisZdjecia and not from a Galeria key of its own.
    const struct {
        const char* bajty;
        const char* pole;
        const char* wartosc;
    } przypadki[] = {
        {"  galeria.nazwagalerii=  Wakacje 2009 \r\n", "NazwaGalerii", "Wakacje 2009"},
        {"Galeria.NazwaGalerii =Wakacje\r\n", "NazwaGalerii", "Galeria zdj\xC4\x99\xC4\x87"},
        {"Galeria.NazwaGalerii=\r\n", "NazwaGalerii", "Galeria zdj\xC4\x99\xC4\x87"},
        {"Galeria.NazwaGalerii=Pierwsza\nGaleria.NazwaGalerii=Druga\n", "NazwaGalerii", "Pierwsza"},
        {"xGaleria.Czcionka=Arial\r", "Czcionka", "Verdana"},
        {"Galeria.KolorPrzyciskowAktywny=#00FF00\r\n", "KolorPrzyciskow", "#FF0000"},
        {"Galeria.KolorTabelki=#00ff00\r\n", "KolorTabelki", "#00FF00"},
        {"Galeria.KolorTabelki=zielony\r\n", "KolorTabelki", "#FFFFFF"},
        {"Galeria.KolorTabelki=#1234567\r\n", "KolorTabelki", "#FFFFFF"},
        {"Galeria.RozmiarCzcionki=123\r\n", "RozmiarCzcionki", "5"},
        {"Galeria.RozmiarCzcionki=a\r\n", "RozmiarCzcionki", "5"},
        {"Galeria.RozmiarCzcionki= 07 \r\n", "RozmiarCzcionki", "07"},
        {"Galeria.PokazNumerZdjecia=nie\r\n", "PokazNumerZdjecia", "N"},
        {"Galeria.PokazNumerZdjecia=0\r\n", "PokazNumerZdjecia", "N"},
        {"Galeria.PokazNumerZdjecia=\r\n", "PokazNumerZdjecia", "T"},
        {"Galeria.PokazOpisZdjecia=T\r\n", "PokazOpisZdjecia", "N"},
        {"OpisZdjecia=tak\r\n", "PokazOpisZdjecia", "T"},
        {"Galeria.TekstPokazu=Start=teraz\r\n", "TekstPokazu", "Start=teraz"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.bajty);
        const QString pole = QString::fromLatin1(p.pole);
        // TekstPola gives a field of whatever type as text, a flag as T or N and a colour with
        // capital digits, so one table can serve them all. The expected text is read as UTF-8,
        // which is why the default title is spelled out in bytes.
        EXPECT_EQ(TekstPola(GaleriaZBajtow(p.bajty), pole), QString::fromUtf8(p.wartosc));
    }
}

TEST(UstawieniaGaleriiWPliku, WymaganyPlikNazwanyWBledzie)
{
    QTemporaryDir katalog;
    const QString brak = katalog.filePath(QStringLiteral("brak.ini"));
    // Two ways to have no file to read: nothing under the path, and a folder in its place. Unlike
    // WczytajUstawienia, which then takes the defaults, this call must throw and name the path.
    for (const QString& plik : {brak, katalog.path()}) {
        SCOPED_TRACE(plik.toStdString());
        try {
            CzytajWymaganyPlikUstawien(plik);
            ADD_FAILURE() << "no error";
        } catch (const Blad& blad) {
            EXPECT_TRUE(blad.Komunikat().contains(plik)) << blad.Komunikat().toStdString();
        }
    }
    // The same path now holds a file, and its bytes come back unchanged.
    ZapiszBajty(brak, "Galeria.IloscKolumn=5\r\n");
    EXPECT_EQ(CzytajWymaganyPlikUstawien(brak), QByteArray("Galeria.IloscKolumn=5\r\n"));
}

// "Widok → Śnieżka ☀" came back as "Widok ? Śnieżka ?": a file that cannot hold a character in
// Windows-1250 is UTF-8 with a mark, and a file read as UTF-8 is written back so.
TEST(Ustawienia, TekstyWKodowaniuPliku)
{
    const QString widok = QStringLiteral("Widok → Śnieżka ☀");
    // The three bytes of the UTF-8 byte order mark.
    const QByteArray znacznik("\xEF\xBB\xBF");
    const QByteArray lakaUtf8 = QStringLiteral("Opisy=Łąka\r\n").toUtf8();
    const QByteArray lakaCp1250 = "Opisy=\xA3\xB9ka\r\n";
    // A row gives the file found, the text to save, the encoding recognised before saving, and how
    // the new file must begin. UTF-8 found without a mark stays without one; a mark is added only
    // in the second row, where Windows-1250 has no place for the arrow and the sun.
    const struct {
        const char* nazwa;
        QByteArray przed; // the file as another program left it; empty: none yet
        QString szablon;
        Kodowanie kodowanie;
        QByteArray poczatek; // how the saved file begins
        QByteArray liniaSzablonu;
    } przypadki[] = {
        {"no file yet, Windows-1250 holds it", {}, QStringLiteral("Łąka"), Kodowanie::Cp1250, ";Kadrel", lakaCp1250},
        {"no file yet, a character outside Windows-1250", {}, widok, Kodowanie::Cp1250, znacznik + ";Kadrel",
         QStringLiteral("Opisy=Widok → Śnieżka ☀\r\n").toUtf8()},
        {"Windows-1250", lakaCp1250, QStringLiteral("Łąka"), Kodowanie::Cp1250, ";Kadrel", lakaCp1250},
        {"UTF-8 of a Linux editor", lakaUtf8, QStringLiteral("Łąka"), Kodowanie::Utf8, ";Kadrel", lakaUtf8},
        {"UTF-8 with a mark", znacznik + lakaUtf8, QStringLiteral("Łąka"), Kodowanie::Utf8ZeZnacznikiem, znacznik + ";Kadrel",
         lakaUtf8},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        QTemporaryDir katalog;
        const QString plik = PlikUstawien(katalog.path());
        if (!p.przed.isEmpty())
            ZapiszBajty(plik, p.przed);
        // With no file yet the answer is Windows-1250, also in the row whose text will not fit:
        // the change to UTF-8 comes only with the save, once the text is known.
        EXPECT_EQ(KodowanieUstawien(plik), p.kodowanie);
        UstawieniaProgramu u = WczytajUstawienia(plik, kDomyslny);
        EXPECT_EQ(u.Opisy, p.przed.isEmpty() ? QStringList() : QStringList{p.szablon}) << "read in its own encoding";
        u.Opisy = {p.szablon};
        UstawieniaGalerii galeria;
        galeria.NazwaGalerii = p.szablon;
        // The encoding is taken from the old file before it is replaced and handed on, so that the
        // new one is written the same way.
        ZapiszUstawienia(plik, u, galeria, KodowanieUstawien(plik));
        const QByteArray bajty = CzytajBajty(plik);
        EXPECT_TRUE(bajty.startsWith(p.poczatek)) << bajty.left(20).toStdString();
        // The line is compared as bytes, so a file in the wrong encoding fails here even if the
        // program could read it back.
        EXPECT_TRUE(bajty.contains(p.liniaSzablonu)) << bajty.toStdString();
        EXPECT_EQ(WczytajUstawienia(plik, kDomyslny), u);
        EXPECT_EQ(WczytajGalerie(plik).NazwaGalerii, p.szablon);
    }
}

TEST(Ustawienia, DowiazanyPlikJestZapisywanyPrzezDowiazanie)
{
    QTemporaryDir katalog;
    const QString k = katalog.path() + u'/';
    QDir(k).mkpath(QStringLiteral("konfiguracja"));
    QDir(k).mkpath(QStringLiteral("start"));
    const QString prawdziwy = k + QStringLiteral("konfiguracja/kadrel.ini");
    ZapiszBajty(prawdziwy, "KatalogDocelowy=/stary/\r\n");
    ASSERT_TRUE(QFile::link(QStringLiteral("../konfiguracja/kadrel.ini"), k + QStringLiteral("start/posredni.ini")));
    // Two links in a row: start/kadrel.ini leads by a full path to posredni.ini, and that one by a
    // relative path to the real file in konfiguracja.
    ASSERT_TRUE(QFile::link(k + QStringLiteral("start/posredni.ini"), k + QStringLiteral("start/kadrel.ini")));
    const QString plik = PlikUstawien(k + QStringLiteral("start"));

    UstawieniaProgramu u = WczytajUstawienia(plik, kDomyslny);
    EXPECT_EQ(u.KatalogDocelowy, QStringLiteral("/stary/"));
    u.KatalogDocelowy = QStringLiteral("/nowy/");
    ZapiszUstawienia(plik, u, UstawieniaGalerii{});
    EXPECT_TRUE(CzytajBajty(prawdziwy).contains("KatalogDocelowy=/nowy/\r\n"));
    // Both links must still be links after the save; if the first had been replaced by a regular
    // file, the real one would no longer get the changes.
    EXPECT_TRUE(QFileInfo(plik).isSymLink());
    EXPECT_TRUE(QFileInfo(k + QStringLiteral("start/posredni.ini")).isSymLink());
    // The exact names in both folders also show that no temporary file stayed beside the link or
    // beside the real file.
    EXPECT_EQ(NazwyWKatalogu(k + QStringLiteral("konfiguracja")), QStringList{"kadrel.ini"});
    EXPECT_EQ(NazwyWKatalogu(k + QStringLiteral("start")), (QStringList{"kadrel.ini", "posredni.ini"}));
}

// A settings file the user may not read is not replaced by the defaults the program took instead.
TEST(Ustawienia, NieczytelnyPlikNieJestZastepowany)
{
    QTemporaryDir katalog;
    const QString plik = PlikUstawien(katalog.path());
    ZapiszBajty(plik, "KatalogDocelowy=/dane/\r\n");
    // The object takes away the right to read for as long as it lives, so it has to stay in scope
    // through the checks below.
    const BezPrawaOdczytu bezPrawa(plik);
    const QString powod = PowodNieczytaniaUstawien(plik);
    EXPECT_EQ(powod, QStringLiteral("Pliku ustawień %1 nie można odczytać (brak uprawnień), więc nie został wczytany i nie "
                                    "zostanie zastąpiony. Nadaj sobie prawo jego odczytu albo go przenieś.")
                         .arg(plik));
    // The read itself does not throw: it quietly gives the defaults, which is why the save has to
    // refuse on its own, with the same message.
    EXPECT_EQ(WczytajUstawienia(plik, kDomyslny).KatalogDocelowy, kDomyslny);
    try {
        ZapiszUstawienia(plik, UstawieniaProgramu{}, UstawieniaGalerii{});
        ADD_FAILURE() << "no error";
    } catch (const Blad& blad) {
        EXPECT_EQ(blad.Komunikat(), powod);
    }
    // The size stands in for the content, which cannot be read while the right is taken away: 22
    // characters of the line and two for its end.
    EXPECT_EQ(QFileInfo(plik).size(), 24) << "the file that was not read stays";
}

// 300 MB of lines once took 98 s and 2 GB to read.
TEST(Ustawienia, ZaDuzyPlikNieJestCzytanyAniZastepowany)
{
    QTemporaryDir katalog;
    const QString plik = PlikUstawien(katalog.path());
    ZapiszBajty(plik, "KatalogDocelowy=/dane/\r\nGaleria.IloscKolumn=7\r\n");
    // Growing the file adds zero bytes at its end, so the two valid lines are still at the start.
    // If it were read, the folder would be /dane/ and the columns 7; the defaults below prove that
    // it was not.
    QFile(plik).resize(kNajwiekszyPlikUstawien + 1);
    EXPECT_TRUE(PlikUstawienZaDuzy(plik));
    EXPECT_EQ(WczytajUstawienia(plik, kDomyslny).KatalogDocelowy, kDomyslny);
    EXPECT_EQ(WczytajGalerie(plik), UstawieniaGalerii{});
    try {
        ZapiszUstawienia(plik, UstawieniaProgramu{}, UstawieniaGalerii{});
        ADD_FAILURE() << "no error";
    } catch (const Blad& blad) {
        EXPECT_EQ(blad.Komunikat(), KomunikatOZaDuzymPlikuUstawien(plik));
        EXPECT_TRUE(blad.Komunikat().contains(QStringLiteral("1 MiB"))) << blad.Komunikat().toStdString();
    }
    EXPECT_EQ(QFileInfo(plik).size(), kNajwiekszyPlikUstawien + 1) << "the file that was not read stays";

    // One byte shorter, exactly at the bound, and the same file is read. The zero bytes after the
    // last line do not disturb the two values.
    QFile(plik).resize(kNajwiekszyPlikUstawien);
    EXPECT_FALSE(PlikUstawienZaDuzy(plik));
    EXPECT_EQ(WczytajUstawienia(plik, kDomyslny).KatalogDocelowy, QStringLiteral("/dane/")) << "a file at the bound is read";
    EXPECT_EQ(WczytajGalerie(plik).IloscKolumn, QStringLiteral("7"));
}

} // namespace kadrel
