// SPDX-License-Identifier: MIT
#include "core/wersja.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"
#include "proces_cli.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace kadrel {

namespace {

// Runs the built command-line program as a separate process and checks what a calling script would
// see: the exit code, standard output and standard error. The fixture gives each test a fresh
// temporary folder with photo folders in it, and Kadrel starts the program there and hands back a
// Wynik to compare. Where a test needs its own environment variables or a terminal, it starts a
// QProcess itself instead. Runs inside one test mostly share the target cel_, so a later run meets
// the gallery an earlier one wrote.
constexpr int kDobrze = 0;
// The arguments were accepted but the work failed, as with a source folder that does not exist or
// a standard output that cannot be written.
constexpr int kBladPrzebiegu = 1;
constexpr int kBladUzycia = 2;

// The test's folder holds the photo folders "zdjecia" and "-x" and is the program's working folder.
class WierszPolecen : public testing::Test {
protected:
    // The folder "-x" has a photo in it on purpose: when "-x" is refused, the cause must be the
    // reading of options, not a missing or empty folder.
    void SetUp() override
    {
        for (const char* nazwa : {"zdjecia", "-x"}) {
            QDir(katalog_.path()).mkdir(QString::fromLatin1(nazwa));
            ZapiszTestowy(katalog_.filePath(QString::fromLatin1(nazwa)) + QStringLiteral("/a.jpg"), 30, 20);
        }
        // Just a path. Nothing creates it here, so the program has to make the target folder
        // itself.
        cel_ = katalog_.filePath(QStringLiteral("cel"));
    }

    // przygotuj lets a test close or replace standard output for the program's run, and sigpipe
    // picks how SIGPIPE stands for it; the defaults leave both as usual.
    Wynik Kadrel(const QStringList& argumenty, const std::function<void()>& przygotuj = {},
                 Sigpipe sigpipe = Sigpipe::Domyslny) const
    {
        return UruchomW(katalog_.path(), argumenty, katalog_.path(), przygotuj, sigpipe);
    }

    // Deleted with its contents when the fixture goes, and gtest builds a new fixture for each
    // test, so galleries do not leak from one test to the next.
    QTemporaryDir katalog_;
    QString cel_;
};

} // namespace

TEST_F(WierszPolecen, TabelaWierszyPolecen)
{
    // A good run prints one line, the gallery's folder with its closing slash, so a script can
    // take the output as a path.
    const QString galeria = QStringLiteral("/galeria zdjęć/\n");
    const struct {
        QStringList argumenty;
        int kod;
        QString wyjscie;   // exactly, or its first line when it ends with "…"
        QString wBledach;  // contained in standard error; empty: standard error stays empty
    } przypadki[] = {
        {{"--cel", cel_, "zdjecia"}, kDobrze, cel_ + galeria, {}},
        {{"--cel=" + cel_, "zdjecia"}, kDobrze, cel_ + galeria, {}},
        {{"zdjecia", "--cel", cel_, "--watki=1"}, kDobrze, cel_ + galeria, {}},
        {{"--cel", cel_, "--", "-x"}, kDobrze, cel_ + galeria, {}},
        {{"-h"}, kDobrze, QStringLiteral("Użycie: kadrel-cli [OPCJA]... KATALOG_ZRODLOWY…"), {}},
        {{"--help"}, kDobrze, QStringLiteral("Użycie: kadrel-cli [OPCJA]... KATALOG_ZRODLOWY…"), {}},
        {{"--pomoc"}, kDobrze, QStringLiteral("Użycie: kadrel-cli [OPCJA]... KATALOG_ZRODLOWY…"), {}},
        {{"-V"}, kDobrze, QStringLiteral("kadrel-cli (Kadrel) ") + WersjaProgramu + u'…', {}},
        {{"--version"}, kDobrze, QStringLiteral("kadrel-cli (Kadrel) ") + WersjaProgramu + u'…', {}},
        {{"--wersja"}, kDobrze, QStringLiteral("kadrel-cli (Kadrel) ") + WersjaProgramu + u'…', {}},
        {{"--"}, kBladUzycia, {}, QStringLiteral("kadrel-cli: Nie podano katalogu źródłowego. Pomoc: kadrel-cli --help\n")},
        {{}, kBladUzycia, {}, QStringLiteral("Nie podano katalogu źródłowego.")},
        {{"--cel", cel_, "-x"}, kBladUzycia, {}, QStringLiteral("kadrel-cli: Nieznana opcja -x. Pomoc: kadrel-cli --help\n")},
        {{"-Vx"}, kBladUzycia, {}, QStringLiteral("Nieznana opcja -x.")},
        {{"--cos", "zdjecia"}, kBladUzycia, {}, QStringLiteral("kadrel-cli: Nieznana opcja --cos. Pomoc: kadrel-cli --help\n")},
        {{"--x", "zdjecia"}, kBladUzycia, {}, QStringLiteral("Nieznana opcja --x.")},
        {{"zdjecia", "--cel"}, kBladUzycia, {}, QStringLiteral("kadrel-cli: Opcja --cel wymaga wartości.")},
        {{"--cel=", "zdjecia"}, kBladUzycia, {}, QStringLiteral("Opcja --cel wymaga wartości.")},
        {{"--wygladzanie=T", "zdjecia"}, kBladUzycia, {}, QStringLiteral("Opcja --wygladzanie nie przyjmuje wartości.")},
        {{"--watki", "0", "zdjecia"}, kBladUzycia, {}, QStringLiteral("Opcja --watki oczekuje liczby dodatniej")},
        {{"--watki=abc", "zdjecia"}, kBladUzycia, {}, QStringLiteral("Opcja --watki oczekuje liczby dodatniej, podano „abc”.")},
        {{"--ustaw", "KolorTlaStrony=zz", "zdjecia"}, kBladUzycia, {}, QStringLiteral("„zz” pola KolorTlaStrony")},
        {{"--cel", cel_, "--pamiec=64", "zdjecia"}, kDobrze, cel_ + galeria, {}},
        {{"--pamiec", "0", "zdjecia"}, kBladUzycia, {}, QStringLiteral("Opcja --pamiec oczekuje liczby MiB od 1 do 1048576, podano „0”.")},
        {{"--pamiec", "1048577", "zdjecia"}, kBladUzycia, {}, QStringLiteral("Opcja --pamiec oczekuje liczby MiB")},
        {{"--pamiec", "dużo", "zdjecia"}, kBladUzycia, {}, QStringLiteral("podano „dużo”")},
        {{"--ustaw", "Nieznane=1", "zdjecia"}, kBladUzycia, {}, QStringLiteral("Nieznane")},
        {{"--ustaw", "bez-rownosci", "zdjecia"}, kBladUzycia, {}, QStringLiteral("POLE=WARTOŚĆ")},
        {{"zdjecia", "-x"}, kBladUzycia, {}, QStringLiteral("Nieznana opcja -x.")},
        {{"zdjecia", "--", "-x"}, kBladUzycia, {}, QStringLiteral("więcej niż jeden katalog źródłowy: „-x”")},
        {{"--cel", cel_, "brak"}, kBladPrzebiegu, {}, QStringLiteral("Katalog źródłowy %1/brak/ nie istnieje.").arg(katalog_.path())},
    };
    // The rows run in order against one target: after the first good row, later good rows publish
    // over an existing gallery and must still print the same line.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.argumenty.join(u' ').toStdString());
        const Wynik wynik = Kadrel(p.argumenty);
        EXPECT_EQ(wynik.kod, p.kod);
        // The marker is the single character "…", not the three dots inside "[OPCJA]...".
        // chopped(1) takes it off, and section(u'\n', 0, 0) cuts the real output down to its first
        // line before the two are compared.
        if (p.wyjscie.endsWith(u'…'))
            EXPECT_EQ(wynik.wyjscie.section(u'\n', 0, 0), p.wyjscie.chopped(1)) << wynik.wyjscie.toStdString();
        else
            EXPECT_EQ(wynik.wyjscie, p.wyjscie);
        // An empty text is a demand for silence, not a skipped check, so a row that expects an
        // error has to name some part of its message.
        if (p.wBledach.isEmpty())
            EXPECT_EQ(wynik.bledy, QString());
        else
            EXPECT_TRUE(wynik.bledy.contains(p.wBledach)) << wynik.bledy.toStdString();
        // Usage errors share this ending, which lets a row give just the telling part of its
        // message.
        if (p.kod == kBladUzycia) {
            EXPECT_TRUE(wynik.bledy.endsWith(QStringLiteral(". Pomoc: kadrel-cli --help\n"))) << wynik.bledy.toStdString();
        }
    }
    // The rows without cel_ ask for help or the version, or are refused, so none of them may leave
    // a gallery in the working folder.
    EXPECT_FALSE(QFile::exists(katalog_.filePath(QStringLiteral("usun_galerie")))) << "no run took the default target";
}

TEST_F(WierszPolecen, WersjaZPrawamiILicencja)
{
    const Wynik wynik = Kadrel({"--version"});
    ASSERT_EQ(wynik.kod, kDobrze);
    const QStringList linie = wynik.wyjscie.split(u'\n');
    // Guards the indexing below. Output of two lines with a final newline splits into three parts,
    // the last one empty, so it passes here and fails at the licence check instead.
    ASSERT_GE(linie.size(), 3);
    EXPECT_EQ(linie[0], QStringLiteral("kadrel-cli (Kadrel) ") + WersjaProgramu);
    EXPECT_EQ(linie[1], QStringLiteral("Copyright (C) ") + PrawaAutorskie);
    EXPECT_TRUE(linie[2].startsWith(QStringLiteral("Licencja MIT"))) << linie[2].toStdString();
}

// Started as cron and many scripts start it, without a locale or in plain C: no word from Qt
// about the locale, and the Polish letters of the gallery's path as they are.
TEST_F(WierszPolecen, BezLokaleUtf8NicNaBledach)
{
    const struct {
        const char* nazwa;
        QStringList zmienne; // NAZWA=WARTOŚĆ
    } srodowiska[] = {
        {"bez LANG", {}},
        {"LANG=C", {"LANG=C"}},
        {"LC_ALL=C przed LANG", {"LANG=pl_PL.UTF-8", "LC_ALL=C"}},
        {"lokale, którego system nie ma", {"LANG=xx_YY.UTF-8"}},
    };
    // Each environment is tried with help and with a real run, as the first prints Polish text and
    // the second also handles a path with Polish letters.
    for (const auto& s : srodowiska) {
        for (const QStringList& argumenty : {QStringList{"--help"}, QStringList{"--cel", cel_, "zdjecia"}}) {
            SCOPED_TRACE(std::string(s.nazwa) + " " + argumenty.join(u' ').toStdString());
            QProcessEnvironment srodowisko = Srodowisko(katalog_.path());
            // The locale of the machine running the tests is taken out first, or it would hide the
            // case being set up. keys() returns a list of its own, so removing entries during the
            // loop does not disturb it.
            for (const QString& nazwa : srodowisko.keys()) {
                if (nazwa == QLatin1String("LANG") || nazwa == QLatin1String("LANGUAGE") || nazwa.startsWith(QLatin1String("LC_")))
                    srodowisko.remove(nazwa);
            }
            // "LC_ALL=C" becomes the name "LC_ALL" and the value "C"; the second section runs to
            // the end of the text, so a value may hold further equals signs.
            for (const QString& zmienna : s.zmienne)
                srodowisko.insert(zmienna.section(u'=', 0, 0), zmienna.section(u'=', 1));
            QProcess proces;
            proces.setProcessEnvironment(srodowisko);
            proces.setWorkingDirectory(katalog_.path());
            proces.start(QStringLiteral(KADREL_CLI), argumenty);
            // Up to a minute. It also gives false when the program could not be started, and the
            // assertion then ends the test before the exit code is read.
            ASSERT_TRUE(proces.waitForFinished(60000));
            EXPECT_EQ(proces.exitCode(), kDobrze);
            EXPECT_EQ(QString::fromUtf8(proces.readAllStandardError()), QString());
            const QString wyjscie = QString::fromUtf8(proces.readAllStandardOutput());
            // A single argument means the --help run. The output is decoded as UTF-8 whatever the
            // locale, so a program that followed LANG=C would fail here.
            EXPECT_TRUE(argumenty.size() == 1 ? wyjscie.startsWith(QStringLiteral("Użycie: kadrel-cli"))
                                              : wyjscie == cel_ + QStringLiteral("/galeria zdjęć/\n"))
                << wyjscie.toStdString();
        }
    }
}

TEST_F(WierszPolecen, PomocWymieniaKodyWyjsciaIMiesciSieW80Kolumnach)
{
    const Wynik wynik = Kadrel({"--help"});
    ASSERT_EQ(wynik.kod, kDobrze);
    // size() counts UTF-16 units, not bytes, so "ż" takes one column of the 80 and not two.
    for (const QString& linia : wynik.wyjscie.split(u'\n'))
        EXPECT_LE(linia.size(), 80) << linia.toStdString();
    // The last text holds a line break, so wrapping that sentence of the help differently fails
    // the test even if no word changes.
    for (const char* kod : {"0, gdy galeria została", "1, gdy przebieg", "2, gdy wiersz polecenia jest błędny",
                            "130 albo 143, gdy przebieg\nprzerwały Ctrl-C albo SIGTERM"})
        EXPECT_TRUE(wynik.wyjscie.contains(QString::fromUtf8(kod))) << kod;
    for (const char* opcja : {"--ustawienia PLIK", "--cel KATALOG", "--ustaw POLE=WARTOŚĆ", "--watki N", "-h, --help, --pomoc",
                              "-V, --version, --wersja"})
        EXPECT_TRUE(wynik.wyjscie.contains(QString::fromUtf8(opcja))) << opcja;
}

namespace {

void NaWyjscie(const char* plik)
{
    // dup2 puts the opened file under the number of standard output; the first number is then
    // closed so that it does not stay open beside it.
    const int deskryptor = ::open(plik, O_WRONLY);
    ::dup2(deskryptor, STDOUT_FILENO);
    ::close(deskryptor);
}

// A pipe whose reader is gone.
void DoZamknietegoPotoku()
{
    // With the reading end closed, a write fails with EPIPE if SIGPIPE is ignored; under the
    // default action the signal would kill the program before it could report anything. The exit
    // code 99 differs from the codes tested here, so a failed set-up is not taken for a result.
    int potok[2];
    if (::pipe(potok) != 0)
        ::_exit(99);
    ::close(potok[0]);
    ::dup2(potok[1], STDOUT_FILENO);
    ::close(potok[1]);
}

} // namespace

// What was to go to standard output and could not is an error: the gallery may be written, but a
// script reading its path must not be told all went well.
TEST_F(WierszPolecen, WyjscieKtoregoNieMoznaZapisacToBlad)
{
    const struct {
        const char* nazwa;
        std::function<void()> przygotuj;
        Sigpipe sigpipe;
        QString powod;
    } wyjscia[] = {
        {"/dev/full", [] { NaWyjscie("/dev/full"); }, Sigpipe::Domyslny, QStringLiteral("brak miejsca na dysku")},
        {"zamknięte", [] { ::close(STDOUT_FILENO); }, Sigpipe::Domyslny, QStringLiteral("wyjście jest zamknięte")},
        // As some shells and services leave SIGPIPE: ignored, so the write itself fails.
        {"potok bez odbiorcy", DoZamknietegoPotoku, Sigpipe::Zignorowany, QStringLiteral("odbiorca zamknął potok")},
    };
    // Three outputs times three commands make nine runs. Help and version are included because
    // their text is lost just as a gallery's path is.
    for (const auto& w : wyjscia) {
        for (const QStringList& argumenty : {QStringList{"--help"}, QStringList{"-V"}, QStringList{"--cel", cel_, "zdjecia"}}) {
            SCOPED_TRACE(std::string(w.nazwa) + " " + argumenty.join(u' ').toStdString());
            const Wynik wynik = Kadrel(argumenty, w.przygotuj, w.sigpipe);
            EXPECT_EQ(wynik.kod, kBladPrzebiegu);
            // Compared whole, so the reason must come once and with nothing around it.
            EXPECT_EQ(wynik.bledy,
                      QStringLiteral("kadrel-cli: Nie można pisać na standardowe wyjście: %1.\n").arg(w.powod));
        }
    }
    // Failing to print the path does not undo the gallery.
    EXPECT_TRUE(QFile::exists(cel_ + QStringLiteral("/galeria zdjęć/index.html")));
}

// A closed standard output is not a free number for the gallery's files to take: its path would
// be written into one of them.
TEST_F(WierszPolecen, ZamknieteWyjscieNieTrafiaDoPlikuGalerii)
{
    // open gives out the lowest free number, so with standard output closed the next file opened
    // would become number 1 and receive the printed path.
    const Wynik wynik = Kadrel({"--cel", cel_, "zdjecia"}, [] { ::close(STDOUT_FILENO); });
    EXPECT_EQ(wynik.kod, kBladPrzebiegu);
    const QString galeria = cel_ + QStringLiteral("/galeria zdjęć/");
    for (const QString& nazwa : NazwyWKatalogu(galeria))
        EXPECT_FALSE(CzytajBajty(galeria + nazwa).contains(galeria.toUtf8())) << nazwa.toStdString();
}

namespace {

// The program on a terminal of the given width: script(1) gives it one, stty sets its columns.
Wynik NaTerminalu(const QString& katalog, int kolumny, const QString& cel)
{
    // The column count fills %1 first, then the two texts fill %2 and %3 together. The single
    // quotes keep the shell from splitting the paths.
    const QString polecenie = QStringLiteral("stty cols %1 rows 24; '%2' --watki 1 --cel '%3' zdjecia")
                                  .arg(kolumny)
                                  .arg(QStringLiteral(KADREL_CLI), cel);
    QProcess proces;
    proces.setProcessEnvironment(Srodowisko(katalog));
    proces.setWorkingDirectory(katalog);
    // -q drops script's own messages, -e passes on the command's exit code, -c gives the command,
    // and the recording goes to /dev/null.
    proces.start(QStringLiteral("script"), {"-qec", polecenie, "/dev/null"});
    if (!proces.waitForFinished(60000))
        return {};
    // A terminal mixes standard output and standard error into one stream, so bledy stays empty
    // here and any error text is found in wyjscie.
    return {proces.exitCode(), QString::fromUtf8(proces.readAllStandardOutput()), {}};
}

} // namespace

TEST_F(WierszPolecen, PasekPostepuMiesciSieWSzerokosciTerminala)
{
    if (QStandardPaths::findExecutable(QStringLiteral("script")).isEmpty())
        GTEST_SKIP() << "no script(1) to give the program a terminal";
    // With the photo from SetUp this makes five, hence "5/5" in the expected bars.
    for (int i = 0; i < 4; ++i)
        ZapiszTestowy(katalog_.filePath(QStringLiteral("zdjecia/b%1.jpg").arg(i)), 30, 20);
    // The text after the marks, "] 5/5  pozostało 0:00", takes 21 characters. At 40 columns 1 + 17
    // + 21 gives 39, one short of the edge; at 24 a single mark remains; at 12 the text itself is
    // cut, to 11 characters. At 120 the bar stays at 30 marks.
    const struct {
        int kolumny;
        QString ostatni; // the last drawing of the bar
    } przypadki[] = {
        {120, u'[' + QString(30, u'#') + QStringLiteral("] 5/5  pozostało 0:00")},
        {40, u'[' + QString(17, u'#') + QStringLiteral("] 5/5  pozostało 0:00")},
        {24, QStringLiteral("[#] 5/5  pozostało 0:00")},
        {12, QStringLiteral("[] 5/5  poz")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.kolumny);
        // Each width gets a target of its own, so no run finds images already made by the one
        // before.
        const Wynik wynik = NaTerminalu(katalog_.path(), p.kolumny, cel_ + QString::number(p.kolumny));
        ASSERT_EQ(wynik.kod, 0) << wynik.wyjscie.toStdString();
        // The terminal turns a newline into "\r\n", while a bare "\r" redraws the bar. The first
        // line therefore holds every drawing of the bar, and the second holds the gallery's path.
        const QStringList linie = wynik.wyjscie.split(QStringLiteral("\r\n"));
        ASSERT_GE(linie.size(), 2) << wynik.wyjscie.toStdString();
        const QStringList paski = linie[0].split(u'\r', Qt::SkipEmptyParts);
        ASSERT_FALSE(paski.isEmpty()) << wynik.wyjscie.toStdString();
        // Strictly less than the width, so the last column stays free and no drawing can wrap onto
        // a second row.
        for (const QString& pasek : paski)
            EXPECT_LT(pasek.size(), p.kolumny) << pasek.toStdString();
        // Trimmed, because spaces around the bar do not matter here.
        EXPECT_EQ(paski.back().trimmed().toStdString(), p.ostatni.toStdString());
        EXPECT_EQ(linie[1], cel_ + QString::number(p.kolumny) + QStringLiteral("/galeria zdjęć/")) << "one line for the bar";
    }
}

} // namespace kadrel
