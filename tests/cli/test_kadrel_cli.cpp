// SPDX-License-Identifier: MIT
#include "core/ustawienia/ustawienia_programu.h"
#include "core/wersja.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"
#include "proces_cli.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include <cstdio>
#include <ftw.h>
#include <signal.h>
#include <sys/stat.h>

namespace kadrel {

namespace {

// Runs the built kadrel-cli and checks its exit codes, its output streams and the gallery files it
// leaves. KadrelCli gives each test two small photos and a description list, and its tests mostly
// run the program to its end. PrzebiegiProcesow uses more and larger photos, so that a run lasts
// long enough to be stopped, signalled, killed or met by a second run. Its tests freeze a process
// with SIGSTOP, read its state from /proc, act, let it go on, and compare the result with a
// gallery written by an undisturbed run.
class KadrelCli : public testing::Test {
protected:
    void SetUp() override
    {
        QDir(katalog_.path()).mkdir(QStringLiteral("zdjecia"));
        zrodla_ = katalog_.filePath(QStringLiteral("zdjecia"));
        ZapiszTestowy(zrodla_ + QStringLiteral("/Łódź.jpg"), 60, 40);
        ZapiszTestowy(zrodla_ + QStringLiteral("/b.jpg"), 40, 60);
        // Each line of the list is a file name, # and the description. The tests look for this
        // text on zdj1.htm, so b.jpg has to stay the first photo in order.
        ZapiszBajty(zrodla_ + QStringLiteral("/opisy.txt"), "b.jpg#Brzeg rzeki\r\n");
    }

    // Serves as the program's home as well as the place of the sources. It is new for each test
    // and removed with the fixture, so no record or lock passes from one test to the next.
    QTemporaryDir katalog_;
    QString zrodla_;
};

} // namespace

TEST_F(KadrelCli, GenerujeGalerieIWypisujeJejKatalog)
{
    const QString cel = katalog_.filePath(QStringLiteral("cel"));
    const Wynik wynik = Uruchom({"--cel", cel, "--ustaw", "NazwaGalerii=Wakacje", "--ustaw", "PokazOpisZdjecia=T",
                                 "--ustaw", "KolorTlaStrony=#102030", "--watki", "2", zrodla_},
                                katalog_.path());
    // Stops the test here on failure, since the pages read below would not be there and would add
    // only misleading errors.
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    // The gallery's folder is its name in lower case, Wakacje giving wakacje, and the path with
    // its closing slash is the whole of standard output, so a script can take it as it is.
    EXPECT_EQ(wynik.wyjscie, cel + QStringLiteral("/wakacje/\n"));
    EXPECT_TRUE(wynik.bledy.isEmpty()) << "no progress bar when not on a terminal";
    const QByteArray strona = CzytajBajty(cel + QStringLiteral("/wakacje/zdj1.htm"));
    EXPECT_TRUE(strona.contains(">Brzeg rzeki<"));
    EXPECT_TRUE(strona.contains(R"(BGCOLOR="#102030")"));
    EXPECT_TRUE(QFile::exists(cel + QStringLiteral("/wakacje/maly_łódź.jpg")));
}

TEST_F(KadrelCli, DomyslnyKatalogDocelowyWKataloguDomowym)
{
    // Without --cel the gallery goes below the home folder, which Srodowisko has pointed at the
    // test's own.
    const Wynik wynik = Uruchom({zrodla_}, katalog_.path());
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    EXPECT_EQ(wynik.wyjscie, katalog_.path() + QStringLiteral("/usun_galerie/galeria zdjęć/\n"));
    EXPECT_TRUE(QFile::exists(katalog_.path() + QStringLiteral("/usun_galerie/galeria zdjęć/index.html")));
}

TEST_F(KadrelCli, ZapisUruchomieniaWPamieciUzytkownikaNieWGalerii)
{
    const QString cel = katalog_.filePath(QStringLiteral("cel"));
    const Wynik wynik = Uruchom({"--cel", cel, zrodla_}, katalog_.path());
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    // Srodowisko sets XDG_CACHE_HOME to the folder pamiec, so the record has to be there, and a
    // .cache in the home would mean that the variable was passed over.
    EXPECT_FALSE(QDir(katalog_.path() + QStringLiteral("/pamiec/kadrel")).isEmpty());
    EXPECT_FALSE(QFile::exists(katalog_.path() + QStringLiteral("/.cache")));
    // Two photos give two each of ani, duzy, maly and zdj, and with the index that makes nine
    // files. Hidden files are listed too, so a record or temporary file left in the gallery would
    // fail the comparison.
    EXPECT_EQ(QDir(cel + QStringLiteral("/galeria zdjęć")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"ani1.htm", "ani2.htm", "duzy_b.jpg", QStringLiteral("duzy_łódź.jpg"), "index.html",
                           "maly_b.jpg", QStringLiteral("maly_łódź.jpg"), "zdj1.htm", "zdj2.htm"}));
}

TEST_F(KadrelCli, BledyArgumentowIUstawien)
{
    const struct {
        QStringList argumenty;
        const char* wKomunikacie;
    } przypadki[] = {
        {{"--ustaw", "Nieznane=1"}, "Nieznane"},
        {{"--ustaw", "KolorOpisu=czerwony"}, "KolorOpisu"},
        {{"--ustaw", "NazwaGalerii="}, "NazwaGalerii"},
        {{"--ustaw", "CzasPrzejscia=0"}, "CzasPrzejscia"},
        {{"--watki", "zero"}, "--watki"},
        {{"--cos"}, "--cos"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wKomunikacie);
        // The source folder is a good one, so the argument under test is the one fault the program
        // can complain of.
        const Wynik wynik = Uruchom(p.argumenty + QStringList{zrodla_}, katalog_.path());
        EXPECT_NE(wynik.kod, 0);
        EXPECT_TRUE(wynik.bledy.contains(QString::fromUtf8(p.wKomunikacie))) << wynik.bledy.toStdString();
        EXPECT_TRUE(wynik.wyjscie.isEmpty());
    }
    // No case names a target, so a gallery would have landed in this default folder; its absence
    // shows that the arguments were refused before anything was written.
    EXPECT_FALSE(QFile::exists(katalog_.path() + QStringLiteral("/usun_galerie")));
}

// A value of megabytes would bury the message: it is quoted by its first 200 characters.
TEST_F(KadrelCli, DlugaWartoscCytowanaDwustomaZnakami)
{
    // In UTF-8 each of these letters takes two bytes, so the argument is about 100,000 bytes long,
    // still below the 128 KiB that Linux allows a single argument.
    const QString dluga = QString(50000, u'ż');
    const struct {
        QString przypisanie;
        QString wKomunikacie;
    } przypadki[] = {
        {QStringLiteral("KolorOpisu=") + dluga, QStringLiteral("Niepoprawna wartość „%1…” pola KolorOpisu")},
        {dluga + QStringLiteral("=1"), QStringLiteral("Nieznane pole ustawień galerii: %1…")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wKomunikacie.toStdString());
        const Wynik wynik = Uruchom({"--ustaw", p.przypisanie, zrodla_}, katalog_.path());
        EXPECT_EQ(wynik.kod, 2) << "a value the command line got wrong";
        EXPECT_TRUE(wynik.bledy.contains(p.wKomunikacie.arg(dluga.left(200)))) << wynik.bledy.left(300).toStdString();
        // With 200 characters quoted this leaves fewer than 200 for the wording around them, so a
        // second copy of the value could not slip in unnoticed.
        EXPECT_LT(wynik.bledy.size(), 400);
    }
}

TEST_F(KadrelCli, ZleZdjecieToBladIKodRoznyOdZera)
{
    // The name says JPEG but the content is plain text, so the photo passes as a source and fails
    // when it is decoded. Without --pomin-uszkodzone that has to fail the run.
    ZapiszBajty(zrodla_ + QStringLiteral("/zepsute.jpg"), "nie JPEG");
    const Wynik wynik = Uruchom({"--cel", katalog_.filePath(QStringLiteral("cel")), zrodla_}, katalog_.path());
    EXPECT_NE(wynik.kod, 0);
    EXPECT_TRUE(wynik.bledy.contains(QStringLiteral("JPEG error #"))) << wynik.bledy.toStdString();
}

TEST_F(KadrelCli, PomocPoPolsku)
{
    const Wynik wynik = Uruchom({"--help"}, katalog_.path());
    EXPECT_EQ(wynik.kod, 0);
    EXPECT_TRUE(wynik.wyjscie.startsWith(QStringLiteral("Użycie: kadrel-cli")));
    EXPECT_TRUE(wynik.wyjscie.contains(QStringLiteral("PokazOpisZdjecia")));
}

TEST_F(KadrelCli, IloscKolumnNigdyPonizejCzterech)
{
    // With the two photos of SetUp these make five: one more than the smallest row holds, so four
    // columns need two rows and five columns need one.
    for (int i = 0; i < 3; ++i)
        ZapiszTestowy(zrodla_ + QStringLiteral("/c%1.jpg").arg(i), 30, 20);
    // The table is 115 pixels wide for each column: 4 x 115 = 460 and 5 x 115 = 575. Values 1 and
    // 3 are raised to four, and 04 has to be read as the number 4.
    const struct {
        const char* wartosc;
        const char* szerokosc;
        qsizetype wierszy;
    } przypadki[] = {{"1", R"(<TABLE BORDER="0" WIDTH="460">)", 2}, {"3", R"(<TABLE BORDER="0" WIDTH="460">)", 2},
                     {"04", R"(<TABLE BORDER="0" WIDTH="460">)", 2}, {"5", R"(<TABLE BORDER="0" WIDTH="575">)", 1}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wartosc);
        const QString cel = katalog_.filePath(QStringLiteral("cel"));
        const Wynik wynik =
            Uruchom({"--cel", cel, "--ustaw", QStringLiteral("IloscKolumn=") + QString::fromLatin1(p.wartosc), zrodla_},
                    katalog_.path());
        ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
        const QByteArray indeks = CzytajBajty(cel + QStringLiteral("/galeria zdjęć/index.html"));
        EXPECT_TRUE(indeks.contains(p.szerokosc));
        EXPECT_EQ(indeks.count("<TR HEIGHT="), p.wierszy) << "five photos in rows of at least four";
    }
}

TEST_F(KadrelCli, NazwyNieUtf8SaWymienioneNaWyjsciuBledow)
{
    // The literal is split because d is a hexadecimal digit and would otherwise be read as part of
    // the escape \xF3. The bytes do not form valid UTF-8, so the message has to show them as
    // escapes; the run still ends with code 0.
    const PlikPodSurowaNazwa lodz(zrodla_, "\xB3\xF3" "d\x9F.jpg", KodujTestowy(WzorTestowy(20, 20)));
    const Wynik wynik = Uruchom({"--cel", katalog_.filePath(QStringLiteral("cel")), zrodla_}, katalog_.path());
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    EXPECT_TRUE(wynik.bledy.contains(QStringLiteral("„\\xB3\\xF3d\\x9F.jpg”"))) << wynik.bledy.toStdString();
}

namespace {

// Removes a tree whose names Qt cannot reach (bytes that are not UTF-8).
void UsunDrzewo(const QByteArray& korzen)
{
    ::nftw(
        korzen.constData(),
        [](const char* sciezka, const struct stat*, int, FTW*) { return ::remove(sciezka); }, 16, FTW_DEPTH | FTW_PHYS);
}

// Cleans up even when an ASSERT leaves the test early. Being local to the test it goes before the
// fixture's QTemporaryDir, which then finds the raw names gone. The walk visits contents before
// their folder, as remove needs an empty one, and does not follow symlinks.
struct UsunPrzyKoncu {
    QByteArray korzen;
    ~UsunPrzyKoncu() { UsunDrzewo(korzen); }
};

} // namespace

// Folders of old Windows-1250 names, source and target alike, are read and written under their
// own bytes, and the gallery's folder is named on standard output as those bytes: never a
// folder with U+FFFD in its name instead.
TEST_F(KadrelCli, KatalogiONazwachSpozaUtf8)
{
    const QByteArray baza = QFile::encodeName(katalog_.path()) + "/stare";
    const UsunPrzyKoncu sprzatanie{baza};
    // Split for the same reason as any escape before a hexadecimal digit: c would be taken into
    // \xEA. The name below needs no split, because t is not such a digit.
    const QByteArray zrodla = baza + "/zdj\xEA" "cia";
    const QByteArray cel = baza + "/wyj\xB9tki";
    ASSERT_EQ(::mkdir(baza.constData(), 0777), 0);
    ASSERT_EQ(::mkdir(zrodla.constData(), 0777), 0);
    for (const char* nazwa : {"/a.jpg", "/b.jpg"}) {
        const QByteArray jpeg = KodujTestowy(WzorTestowy(40, 30));
        FILE* plik = std::fopen((zrodla + nazwa).constData(), "wb");
        ASSERT_NE(plik, nullptr);
        std::fwrite(jpeg.constData(), 1, static_cast<size_t>(jpeg.size()), plik);
        std::fclose(plik);
    }
    QProcess proces;
    proces.setProcessEnvironment(Srodowisko(katalog_.path()));
    // QProcess takes its arguments as QString and would encode them as UTF-8, so it cannot pass
    // these bytes itself. The shell's printf makes them from octal: \271 is 0xB9 and \352 is 0xEA,
    // the bytes in cel and zrodla. $0 is the program and $1 the base folder, which has a plain
    // name.
    proces.start(QStringLiteral("/bin/sh"),
                 {QStringLiteral("-c"), QStringLiteral(R"sh(exec "$0" --cel "$(printf '%s/wyj\271tki' "$1")" "$(printf '%s/zdj\352cia' "$1")")sh"),
                  QStringLiteral(KADREL_CLI), QFile::decodeName(baza)});
    ASSERT_TRUE(proces.waitForFinished(60000));
    EXPECT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().toStdString();
    // Compared as bytes, since decoding would hide the difference: the target's part keeps its old
    // byte, while the gallery's own name, made by the program, is in UTF-8.
    EXPECT_EQ(proces.readAllStandardOutput(), cel + "/galeria zdj\xC4\x99\xC4\x87/\n");
    struct stat info {};
    EXPECT_EQ(::stat((cel + "/galeria zdj\xC4\x99\xC4\x87/zdj2.htm").constData(), &info), 0);
    EXPECT_EQ(::stat((cel + "/galeria zdj\xC4\x99\xC4\x87/maly_a.jpg").constData(), &info), 0);
    EXPECT_NE(::stat((baza + "/wyj\xEF\xBF\xBDtki").constData(), &info), 0) << "no folder of another name";
}

TEST_F(KadrelCli, KatalogZrodlowyJakoGaleriaJestOdrzucony)
{
    // Names and contents of the sources before the run, to prove afterwards that the refusal came
    // before any of them was touched.
    const QMap<QString, QByteArray> przed = [this] {
        QMap<QString, QByteArray> pliki;
        for (const QString& nazwa : NazwyWKatalogu(zrodla_))
            pliki.insert(nazwa, CzytajBajty(zrodla_ + u'/' + nazwa));
        return pliki;
    }();
    // The target is the parent of the sources, and the gallery name Zdjecia in lower case is
    // zdjecia, so the gallery would be written right over the source folder.
    const Wynik wynik = Uruchom({"--cel", katalog_.path(), "--ustaw", "NazwaGalerii=Zdjecia", zrodla_}, katalog_.path());
    EXPECT_EQ(wynik.kod, 1);
    EXPECT_TRUE(wynik.bledy.contains(QStringLiteral("katalogiem źródłowym"))) << wynik.bledy.toStdString();
    // The pattern drops names that begin with opisy_ and keeps opisy.txt, so the list itself is
    // still checked.
    EXPECT_EQ(NazwyWKatalogu(zrodla_).filter(QRegularExpression(QStringLiteral("^(?!opisy_)"))), przed.keys())
        << "only the weekday backup of the list load is new";
    for (const QString& nazwa : przed.keys())
        EXPECT_EQ(CzytajBajty(zrodla_ + u'/' + nazwa), przed.value(nazwa)) << nazwa.toStdString();
}

TEST_F(KadrelCli, NaTerminaluBladZaczynaSieWNowejLiniiPoPaskuPostepu)
{
    if (QStandardPaths::findExecutable(QStringLiteral("script")).isEmpty())
        GTEST_SKIP() << "no script(1) to give the program a terminal";
    ZapiszBajty(zrodla_ + QStringLiteral("/c.jpg"), "nie JPEG");
    const QString polecenie = QStringLiteral("'%1' --watki 1 --cel '%2' '%3'")
                                  .arg(QStringLiteral(KADREL_CLI), katalog_.filePath(QStringLiteral("cel")), zrodla_);
    // script runs the command on a terminal of its own: -e passes the command's exit code on, -q
    // leaves out script's own messages, and /dev/null takes the recording. Both of the program's
    // streams go to that terminal, so the error is looked for in wyjscie, not in bledy.
    const Wynik wynik = Uruchom({"-qec", polecenie, "/dev/null"}, katalog_.path(), QStringLiteral("script"));
    EXPECT_NE(wynik.kod, 0);
    const qsizetype blad = wynik.wyjscie.indexOf(QStringLiteral("kadrel-cli: JPEG error"));
    // A missing text gives -1, and at 0 there would be no character before it, so this has to hold
    // before blad - 1 is used as an index.
    ASSERT_GT(blad, 0) << wynik.wyjscie.toStdString();
    EXPECT_EQ(wynik.wyjscie.at(blad - 1), u'\n') << wynik.wyjscie.toStdString();
    // The line just before the error is the bar, with nothing else printed in between.
    const QStringList linie = wynik.wyjscie.left(blad - 1).split(u'\n');
    EXPECT_TRUE(linie.back().contains(QStringLiteral("/3  pozostało"))) << wynik.wyjscie.toStdString();
}

TEST_F(KadrelCli, NaTerminaluPasekKonczySiePelnyTakzeZPominietymZdjeciem)
{
    if (QStandardPaths::findExecutable(QStringLiteral("script")).isEmpty())
        GTEST_SKIP() << "no script(1) to give the program a terminal";
    // The third photo cannot be decoded, but --pomin-uszkodzone lets the run go on; it still has
    // to count as done, or the bar would end at 2/3.
    ZapiszBajty(zrodla_ + QStringLiteral("/c.jpg"), "nie JPEG");
    const QString polecenie = QStringLiteral("'%1' --pomin-uszkodzone --cel '%2' '%3'")
                                  .arg(QStringLiteral(KADREL_CLI), katalog_.filePath(QStringLiteral("cel")), zrodla_);
    const Wynik wynik = Uruchom({"-qec", polecenie, "/dev/null"}, katalog_.path(), QStringLiteral("script"));
    ASSERT_EQ(wynik.kod, 0) << wynik.wyjscie.toStdString();
    // The bar redraws itself after a carriage return, so each piece is one of its states and the
    // last one that holds the word is how it was left.
    const QStringList paski = wynik.wyjscie.split(u'\r').filter(QStringLiteral("pozostało"));
    ASSERT_FALSE(paski.isEmpty()) << wynik.wyjscie.toStdString();
    EXPECT_TRUE(paski.back().startsWith(QStringLiteral("[") + QString(30, u'#') + QStringLiteral("] 3/3")))
        << paski.back().toStdString();
}

TEST_F(KadrelCli, WersjaZProjektu)
{
    const Wynik wynik = Uruchom({"--version"}, katalog_.path());
    EXPECT_EQ(wynik.kod, 0);
    EXPECT_EQ(wynik.wyjscie.section(u'\n', 0, 0), QStringLiteral("kadrel-cli (Kadrel) %1").arg(WersjaProgramu));
}

TEST_F(KadrelCli, UstawieniaZPlikuProgramuAOpcjeWazniejsze)
{
    const QString plik = katalog_.filePath(QStringLiteral("kadrel.ini"));
    UstawieniaProgramu opcje;
    // The closing slash matters to the comparisons below, which put the gallery's folder name
    // straight after this value.
    opcje.KatalogDocelowy = katalog_.filePath(QStringLiteral("z pliku")) + u'/';
    opcje.OpisZdjecia = true;
    UstawieniaGalerii galeria;
    galeria.NazwaGalerii = QStringLiteral("Nad rzeką");
    galeria.KolorTlaStrony = 0x102030;
    galeria.KolorOpisu = 0x405060;
    ZapiszUstawienia(plik, opcje, galeria);

    Wynik wynik = Uruchom({"--ustawienia", plik, zrodla_}, katalog_.path());
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    EXPECT_EQ(wynik.wyjscie, opcje.KatalogDocelowy + QStringLiteral("nad rzeką/\n"));
    QByteArray strona = CzytajBajty(opcje.KatalogDocelowy + QStringLiteral("nad rzeką/zdj1.htm"));
    EXPECT_TRUE(strona.contains(R"(BGCOLOR="#102030")"));
    // The colour of descriptions shows up on a page only when there are descriptions, so it proves
    // two of the file's values at once.
    EXPECT_TRUE(strona.contains("#405060")) << "descriptions on, as the file's OpisZdjecia says";
    EXPECT_TRUE(strona.contains(">Brzeg rzeki<"));

    const QString cel = katalog_.filePath(QStringLiteral("cel"));
    // One --ustaw stands before --ustawienia and the other after it, so neither the first nor the
    // last place can be what decides. The page colour is not overridden and must still come from
    // the file.
    wynik = Uruchom({"--ustaw", "NazwaGalerii=Inna", "--ustawienia", plik, "--cel", cel, "--ustaw", "PokazOpisZdjecia=N",
                     zrodla_},
                    katalog_.path());
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    EXPECT_EQ(wynik.wyjscie, cel + QStringLiteral("/inna/\n")) << "--ustaw and --cel win, wherever they stand";
    strona = CzytajBajty(cel + QStringLiteral("/inna/zdj1.htm"));
    EXPECT_TRUE(strona.contains(R"(BGCOLOR="#102030")"));
    EXPECT_FALSE(strona.contains(">Brzeg rzeki<"));
}

TEST_F(KadrelCli, PlikUstawienKtoregoNieMoznaCzytac)
{
    const QString fifo = katalog_.filePath(QStringLiteral("kolejka.ini"));
    // Opening a FIFO to read waits for a writer, and here none ever comes. A program that opened
    // it without checking its kind first would hang until the time limit and give -1 instead of 1.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString nieZwykly = QStringLiteral("Nie można odczytać pliku ustawień %1: to nie jest zwykły plik.");
    const QString duzy = katalog_.filePath(QStringLiteral("duzy.ini"));
    ZapiszBajty(duzy, "Galeria.IloscKolumn=5\r\n");
    // Exactly one byte over the limit, so the case sits on the boundary itself; resize fills the
    // added length.
    QFile(duzy).resize(kNajwiekszyPlikUstawien + 1);
    const struct {
        QString plik;
        QString komunikat;
    } przypadki[] = {
        {katalog_.filePath(QStringLiteral("brak.ini")), QStringLiteral("Nie ma pliku ustawień %1.")},
        {katalog_.path(), nieZwykly},
        {fifo, nieZwykly},
        {duzy, QStringLiteral("Plik ustawień %1 jest większy niż 1 MiB, więc nie został wczytany")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik.toStdString());
        const Wynik wynik = Uruchom({"--ustawienia", p.plik, "--cel", katalog_.filePath(QStringLiteral("cel")), zrodla_},
                                    katalog_.path());
        EXPECT_EQ(wynik.kod, 1);
        EXPECT_TRUE(wynik.bledy.contains(p.komunikat.arg(p.plik))) << wynik.bledy.toStdString();
        EXPECT_TRUE(wynik.wyjscie.isEmpty());
    }
    // Checked once after the loop because the cases share one target: the settings file has to be
    // refused before the target folder is made.
    EXPECT_FALSE(QFile::exists(katalog_.filePath(QStringLiteral("cel"))));
}

namespace {

// Polls until the condition holds; false when the deadline passed first.
bool CzekajAz(const std::function<bool()>& warunek)
{
    const QDeadlineTimer termin(std::chrono::seconds(60));
    while (!warunek()) {
        if (termin.hasExpired())
            return false;
        // A short pause, so that a state lasting a few milliseconds is still caught without
        // keeping a processor fully busy.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return true;
}

// A signal is delivered when a thread next enters the kernel: until every thread's state reads
// "stopped", a write of one may still be under way.
bool Zatrzymany(qint64 pid)
{
    const QString zadania = QStringLiteral("/proc/%1/task/").arg(pid);
    const QStringList watki = QDir(zadania).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // A process that has gone lists no threads, and all_of is true for an empty list, so that case
    // is ruled out first. A thread that ends between the listing and the reading counts as not
    // stopped, and the caller asks again.
    return !watki.isEmpty() && std::all_of(watki.begin(), watki.end(), [&](const QString& watek) {
        QFile stat(zadania + watek + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray wiersz = stat.readAll();
        // The name stands in parentheses and may itself hold spaces or parentheses, so the last
        // one is looked for. The state letter comes two characters later: in "812 (kadrel-cli) T
        // 1" it is the T.
        const qsizetype koniecNazwy = wiersz.lastIndexOf(')');
        return koniecNazwy >= 0 && wiersz.mid(koniecNazwy + 2, 1) == "T";
    });
}

// Ended, reaped or not: QProcess learns of it only in an event loop, which a busy wait lacks.
bool Zakonczony(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    // No such file means that the process has ended and been reaped; a state of Z below means
    // ended but not yet reaped.
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray wiersz = stat.readAll();
    const qsizetype koniecNazwy = wiersz.lastIndexOf(')');
    return koniecNazwy < 0 || wiersz.mid(koniecNazwy + 2, 1) == "Z";
}

// Lets the process run in short steps, each ended by SIGSTOP, until it stands still in a state
// that warunek sees: what the test looks at is what the process is when the test acts on it,
// however fast the machine. False when the process ended first.
bool ZatrzymajGdy(qint64 pid, const std::function<bool()>& warunek)
{
    const QDeadlineTimer termin(std::chrono::seconds(60));
    while (!termin.hasExpired()) {
        ::kill(static_cast<pid_t>(pid), SIGSTOP);
        // SIGSTOP takes effect a little after it is sent, so the condition waits for a settled
        // state. A process that ends meanwhile would never read as stopped, and without the second
        // test this would wait out the full minute.
        if (!CzekajAz([&] { return Zatrzymany(pid) || Zakonczony(pid); }) || Zakonczony(pid))
            return false;
        // On success the process is left stopped: the caller has to continue or kill it, or
        // waiting for its end would run into the time limit.
        if (warunek())
            return true;
        ::kill(static_cast<pid_t>(pid), SIGCONT);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

// Matches names such as .kadrel-a1.tmp, which an image carries while it is being written; one left
// over after a finished run is a fault the tests look for.
QStringList Tymczasowe(const QString& galeria)
{
    return NazwyWKatalogu(galeria).filter(QRegularExpression(QStringLiteral(R"(^\.kadrel-.*\.tmp$)")));
}

class PrzebiegiProcesow : public testing::Test {
protected:
    static constexpr int kZdjec = 12;

    void SetUp() override
    {
        zrodla_ = katalog_.filePath(QStringLiteral("zdjecia"));
        QDir().mkpath(zrodla_);
        // Numbers are padded to two digits, z01 to z12, so that order by name is also order by
        // number and the last photo belongs to zdj12.htm.
        for (int i = 1; i <= kZdjec; ++i)
            ZapiszTestowy(zrodla_ + QStringLiteral("/z%1.jpg").arg(i, 2, 10, QLatin1Char('0')), 800, 600);
        cel_ = katalog_.filePath(QStringLiteral("cel"));
        galeria_ = cel_ + QStringLiteral("/galeria zdjęć/");
    }

    // Large images, so that writing one under its temporary name takes long enough to be seen.
    QStringList Argumenty(const QString& cel, const QString& obraz = QStringLiteral("2400x1800")) const
    {
        return {"--watki", "2", "--ustaw", QStringLiteral("WielkoscObrazu=") + obraz, "--cel", cel, zrodla_};
    }

    // Whether the gallery holds exactly what one undisturbed run with that large box writes: the
    // same files, pages byte for byte, images of the same pixels.
    bool TakJakPrzebiegWzorcowy(const QString& obraz = QStringLiteral("2400x1800")) const
    {
        // The reference is written once for each image size and test, in a folder of its own
        // beside the target, and used again on later calls. A failed reference run gives false,
        // not a comparison with half a gallery.
        const QString cel = katalog_.filePath(QStringLiteral("wzor ") + obraz);
        if (!QFile::exists(cel) && Uruchom(Argumenty(cel, obraz), katalog_.path()).kod != 0)
            return false;
        const QString wzor = cel + QStringLiteral("/galeria zdjęć/");
        const QStringList nazwy = NazwyWKatalogu(wzor);
        if (NazwyWKatalogu(galeria_) != nazwy)
            return false;
        // The lists of names are already equal here, so walking one of them covers both galleries.
        return std::all_of(nazwy.begin(), nazwy.end(), [&](const QString& nazwa) {
            return nazwa.endsWith(QLatin1String(".jpg"))
                       ? NajwiekszaRoznica(DekodujPlik(galeria_ + nazwa), DekodujPlik(wzor + nazwa)) == 0
                       : CzytajBajty(galeria_ + nazwa) == CzytajBajty(wzor + nazwa);
        });
    }

    // The first run, held still mid-run, keeps the gallery for as long as the test needs.
    std::unique_ptr<QProcess> ZatrzymanyWTrakcie()
    {
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns one. The process comes back stopped, and the caller has to send SIGCONT
        // before waiting for it.
        auto pierwszy = Rozpocznij(Argumenty(cel_), katalog_.path());
        EXPECT_TRUE(pierwszy->waitForStarted());
        EXPECT_TRUE(ZatrzymajGdy(pierwszy->processId(), [&] { return QFile::exists(galeria_ + QStringLiteral("zdj1.htm")); }))
            << "the first run had ended";
        return pierwszy;
    }

    QTemporaryDir katalog_;
    QString zrodla_;
    QString cel_;
    QString galeria_;
};

} // namespace

TEST_F(PrzebiegiProcesow, PoZabiciuNastepnyPrzebiegDajeCalaGalerie)
{
    const std::unique_ptr<QProcess> proces = Rozpocznij(Argumenty(cel_), katalog_.path());
    ASSERT_TRUE(proces->waitForStarted());
    // The page of the last photo marks a complete gallery; while it is missing, the run was caught
    // before its end.
    const QString ostatnia = galeria_ + QStringLiteral("zdj%1.htm").arg(kZdjec);
    // Killed while it writes an image under its temporary name, or at the latest a few photos in.
    ASSERT_TRUE(ZatrzymajGdy(proces->processId(), [&] {
        return !Tymczasowe(galeria_).isEmpty() || QFile::exists(galeria_ + QStringLiteral("zdj8.htm"));
    })) << "the run had ended before it was killed";
    // SIGKILL cannot be handled and works on a stopped process as well, so the program gets no
    // chance to tidy up and the state just seen is what stays on disk.
    proces->kill();
    ASSERT_TRUE(proces->waitForFinished());
    ASSERT_EQ(proces->exitStatus(), QProcess::CrashExit) << "the run had ended before it was killed";
    ASSERT_FALSE(QFile::exists(ostatnia)) << "killed mid-run";

    // The same target and the same home as the killed run: its temporary files must be cleared
    // away, and whatever marked the gallery as taken must not lock out this run.
    const Wynik wynik = Uruchom(Argumenty(cel_), katalog_.path());
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    EXPECT_EQ(Tymczasowe(galeria_), QStringList());
    EXPECT_TRUE(TakJakPrzebiegWzorcowy());
}

// A run of albums killed right after it wrote a new album's first image; the user then removes
// that folder from the tree: the next tidy run leaves nothing of the album published.
TEST_F(PrzebiegiProcesow, AlbumZabitegoPrzebieguJestSprzatany)
{
    const QString prywatne = zrodla_ + QStringLiteral("/prywatne");
    QDir().mkpath(prywatne);
    // Twelve photos give the album enough work that the kill, sent after its first small image,
    // falls well before its end.
    for (int i = 1; i <= kZdjec; ++i)
        ZapiszTestowy(prywatne + QStringLiteral("/p%1.jpg").arg(i, 2, 10, QLatin1Char('0')), 800, 600);
    const QStringList argumenty = QStringList{"--podkatalogi-jako-albumy", "--sprzataj"} + Argumenty(cel_);
    const std::unique_ptr<QProcess> proces = Rozpocznij(argumenty, katalog_.path());
    ASSERT_TRUE(proces->waitForStarted());
    const QString album = galeria_ + QStringLiteral("prywatne/");
    // The second condition ends the wait at once if the run is already over; the checks after the
    // kill then tell that case from a real interruption.
    ASSERT_TRUE(CzekajAz([&] { return QFile::exists(album + QStringLiteral("maly_p01.jpg")) || Zakonczony(proces->processId()); }));
    ASSERT_EQ(::kill(static_cast<pid_t>(proces->processId()), SIGKILL), 0);
    ASSERT_TRUE(proces->waitForFinished());
    ASSERT_EQ(proces->exitStatus(), QProcess::CrashExit) << "the run had ended before it was killed";
    ASSERT_TRUE(QFile::exists(album + QStringLiteral("maly_p01.jpg")));

    ASSERT_TRUE(QDir(prywatne).removeRecursively());
    const Wynik wynik = Uruchom(argumenty, katalog_.path());
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    EXPECT_FALSE(QFile::exists(album)) << NazwyWKatalogu(album).join(u' ').toStdString();
    EXPECT_FALSE(CzytajBajty(galeria_ + QStringLiteral("index.html")).contains("prywatne"));
    // The main gallery's last page shows that the tidying run finished its work and removed the
    // album alone.
    EXPECT_TRUE(QFile::exists(galeria_ + QStringLiteral("zdj%1.htm").arg(kZdjec)));
}

// Let go at the same moment, through two paths of one folder, each from a cache folder of its
// own, with two sizes of image: one run writes the gallery whole, the other is refused.
TEST_F(PrzebiegiProcesow, DwaPrzebiegiNarazDoJednejGalerii)
{
    const QString skrot = katalog_.filePath(QStringLiteral("skrót"));
    // The link is made before its target exists, which a symlink allows; the folder made next
    // gives it something to lead to, so both paths reach one place from the start.
    ASSERT_TRUE(QFile::link(katalog_.filePath(QStringLiteral("cel")), skrot));
    QDir().mkpath(cel_);
    const QString innyDom = katalog_.filePath(QStringLiteral("inny dom"));
    QDir().mkpath(innyDom);
    const std::unique_ptr<QProcess> procesy[] = {Rozpocznij(Argumenty(cel_), katalog_.path()),
                                                 Rozpocznij(Argumenty(skrot, QStringLiteral("1200x900")), innyDom)};
    // Each process is stopped as soon as it has started, so the one started first gains little
    // lead; both are then released in the loop below.
    for (const auto& proces : procesy) {
        ASSERT_TRUE(proces->waitForStarted());
        ::kill(static_cast<pid_t>(proces->processId()), SIGSTOP);
    }
    for (const auto& proces : procesy)
        ::kill(static_cast<pid_t>(proces->processId()), SIGCONT);
    int odrzucone = 0;
    for (const auto& proces : procesy) {
        ASSERT_TRUE(proces->waitForFinished(60000));
        ASSERT_EQ(proces->exitStatus(), QProcess::NormalExit);
        // Code 0 is the run that won the gallery; the rest of the loop checks the one that was
        // refused.
        if (proces->exitCode() == 0)
            continue;
        ++odrzucone;
        EXPECT_EQ(proces->exitCode(), 1);
        const QString bledy = QString::fromUtf8(proces->readAllStandardError());
        EXPECT_TRUE(bledy.contains(QStringLiteral("jest właśnie generowana przez inny przebieg"))) << bledy.toStdString();
        EXPECT_TRUE(proces->readAllStandardOutput().isEmpty());
    }
    // None refused would mean two writers in one gallery, and two refused would leave it
    // unwritten.
    EXPECT_EQ(odrzucone, 1);
    EXPECT_EQ(Tymczasowe(galeria_), QStringList());
    // Either run may win, so either size is accepted, but a mixture of the two matches neither
    // reference.
    EXPECT_TRUE(TakJakPrzebiegWzorcowy() || TakJakPrzebiegWzorcowy(QStringLiteral("1200x900")));
}

// A second run while the first is writing is refused and writes nothing, however it names the
// gallery: the same path, a symlink to the target folder, another user's cache folder.
TEST_F(PrzebiegiProcesow, DrugiPrzebiegPodczasPierwszegoJestOdrzucany)
{
    const QString skrot = katalog_.filePath(QStringLiteral("skrót"));
    ASSERT_TRUE(QFile::link(katalog_.filePath(QStringLiteral("cel")), skrot));
    const QString innyDom = katalog_.filePath(QStringLiteral("inny dom"));
    QDir().mkpath(innyDom);
    const struct {
        const char* nazwa;
        QString cel;
        QString dom;
        // The message names the gallery by the path its own run was given, so the symlink case
        // expects the link's path although the folder is the same.
        QString galeriaWKomunikacie;
    } przypadki[] = {{"the same path", cel_, katalog_.path(), galeria_},
                     {"a symlink to the target folder", skrot, katalog_.path(), skrot + QStringLiteral("/galeria zdjęć/")},
                     {"another cache folder", cel_, innyDom, galeria_}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Each case needs a first run that starts from nothing; a zdj1.htm left by the previous
        // case would make ZatrzymanyWTrakcie stop it too early.
        QDir(cel_).removeRecursively();
        const std::unique_ptr<QProcess> pierwszy = ZatrzymanyWTrakcie();
        // The first run stands still between the two listings, so a new name in the second could
        // come from the refused run alone. Its different image size would also show in the final
        // comparison if it had replaced an image.
        const QStringList przed = NazwyWKatalogu(galeria_);
        const Wynik drugi = Uruchom(Argumenty(p.cel, QStringLiteral("1200x900")), p.dom);
        const QStringList po = NazwyWKatalogu(galeria_);
        ::kill(static_cast<pid_t>(pierwszy->processId()), SIGCONT);
        EXPECT_EQ(drugi.kod, 1);
        EXPECT_TRUE(drugi.bledy.contains(QStringLiteral("Galeria %1 jest właśnie generowana przez inny przebieg programu.")
                                             .arg(p.galeriaWKomunikacie)))
            << drugi.bledy.toStdString();
        EXPECT_EQ(po, przed) << "the refused run wrote nothing";
        ASSERT_TRUE(pierwszy->waitForFinished(60000));
        EXPECT_EQ(pierwszy->exitCode(), 0) << pierwszy->readAllStandardError().toStdString();
        EXPECT_TRUE(TakJakPrzebiegWzorcowy());
    }
}

// Ctrl-C or SIGTERM stops the run after the photos in work: it says the gallery is incomplete,
// leaves no temporary file, exits 128 + the signal, and the next run completes the gallery.
TEST_F(PrzebiegiProcesow, SygnalPrzerywaPrzebieg)
{
    // The shell's convention gives 128 + 2 = 130 for SIGINT and 128 + 15 = 143 for SIGTERM. The
    // end must still be a normal exit: the program catches the signal and leaves by itself instead
    // of dying from it.
    for (const int sygnal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(sygnal);
        QDir(cel_).removeRecursively();
        // The signal is sent while the run stands still and waits there until SIGCONT, so it
        // arrives when the first page is known to exist and the work is not yet done.
        const std::unique_ptr<QProcess> przebieg = ZatrzymanyWTrakcie();
        ::kill(static_cast<pid_t>(przebieg->processId()), sygnal);
        ::kill(static_cast<pid_t>(przebieg->processId()), SIGCONT);
        ASSERT_TRUE(przebieg->waitForFinished(60000));
        ASSERT_EQ(przebieg->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(przebieg->exitCode(), 128 + sygnal);
        EXPECT_TRUE(QString::fromUtf8(przebieg->readAllStandardError()).contains(QStringLiteral("galeria jest niepełna")));
        EXPECT_TRUE(przebieg->readAllStandardOutput().isEmpty()) << "no gallery to name";
        // Without the last page the run really was cut short, so the message about an incomplete
        // gallery is true.
        EXPECT_FALSE(QFile::exists(galeria_ + QStringLiteral("zdj%1.htm").arg(kZdjec)));
        EXPECT_EQ(Tymczasowe(galeria_), QStringList());

        // Started over the incomplete gallery without clearing it, so this also shows that what
        // the stopped run left does not spoil the result.
        const Wynik nastepny = Uruchom(Argumenty(cel_), katalog_.path());
        ASSERT_EQ(nastepny.kod, 0) << nastepny.bledy.toStdString();
        EXPECT_TRUE(TakJakPrzebiegWzorcowy());
    }
}

} // namespace kadrel
