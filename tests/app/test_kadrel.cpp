// SPDX-License-Identifier: MIT
#include "core/wersja.h"
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace kadrel {

namespace {

// Runs the window program as a child process and checks its exit code and both output streams in
// cases where it ends without a window. Kadrel builds a closed environment, starts the program in
// the case's temporary folder, waits for its end and packs what it left into a Wynik. The tests
// differ in the arguments, the display and, in one case, a standard output replaced in the child
// before the program starts.
struct Wynik {
    int kod = -1;
    QString wyjscie;
    QString bledy;
};

// The window program in a folder of its own, with the display the case gives it (none when empty).
Wynik Kadrel(const QStringList& argumenty, const QString& ekran, const QString& katalog,
             const std::function<void()>& przygotuj = {})
{
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    // The desktop running the tests must not leak in: with an inherited display the cases without
    // one could open a real window and wait for a user.
    for (const char* zmienna : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        srodowisko.remove(QString::fromLatin1(zmienna));
    if (!ekran.isEmpty()) {
        srodowisko.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        srodowisko.insert(QStringLiteral("DISPLAY"), ekran);
    }
    // Home and configuration both point into the case's folder, so the user's own settings neither
    // sway the result nor get changed.
    srodowisko.insert(QStringLiteral("HOME"), katalog);
    srodowisko.insert(QStringLiteral("XDG_CONFIG_HOME"), katalog + QStringLiteral("/konfiguracja"));
    QProcess proces;
    proces.setProcessEnvironment(srodowisko);
    proces.setWorkingDirectory(katalog);
    if (przygotuj)
        proces.setChildProcessModifier(przygotuj);
    proces.start(QStringLiteral(KADREL_PROGRAM), argumenty);
    // A program that hangs, for instance because it did open a window, is killed after 60 seconds.
    // The second wait lets QProcess see the end before it is destroyed, and the default result
    // with code -1 matches no case.
    if (!proces.waitForFinished(60000)) {
        proces.kill();
        proces.waitForFinished();
        return {};
    }
    // An exit code means something only after a normal end, so a crash is reported as -1.
    return {proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1,
            QString::fromUtf8(proces.readAllStandardOutput()), QString::fromUtf8(proces.readAllStandardError())};
}

} // namespace

// None of these opens a window: each answers, or says why not, and ends.
TEST(Kadrel, WierszPolecenBezOkna)
{
    QTemporaryDir katalog;
    const QString brakEkranu = QStringLiteral("kadrel: program potrzebuje pulpitu graficznego (ekranu)");
    const struct {
        QStringList argumenty;
        QString ekran;
        int kod;
        QString wyjscie;  // its first line
        QString wBledach; // empty: standard error stays empty
    } przypadki[] = {
        {{"--help"}, {}, 0, QStringLiteral("Użycie: kadrel [OPCJA]..."), {}},
        {{"-h"}, {}, 0, QStringLiteral("Użycie: kadrel [OPCJA]..."), {}},
        {{"--version"}, {}, 0, QStringLiteral("kadrel (Kadrel) ") + WersjaProgramu, {}},
        {{"-V"}, {}, 0, QStringLiteral("kadrel (Kadrel) ") + WersjaProgramu, {}},
        {{"--cos"}, {}, 2, {}, QStringLiteral("kadrel: Nieznana opcja --cos. Pomoc: kadrel --help\n")},
        {{"-x"}, {}, 2, {}, QStringLiteral("Nieznana opcja -x.")},
        {{"Zdjęcia"}, {}, 2, {}, QStringLiteral("nie przyjmuje argumentów, podano „Zdjęcia”")},
        {{"--help=tak"}, {}, 2, {}, QStringLiteral("Opcja --help nie przyjmuje wartości.")},
        {{}, {}, 1, {}, brakEkranu},
        {{"--ustawienia-uzytkownika"}, {}, 1, {}, brakEkranu},
        {{}, QStringLiteral(":kadrel-nie-ma-takiego-ekranu"), 1, {}, brakEkranu},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE((p.argumenty.join(u' ') + u' ' + p.ekran).toStdString());
        const Wynik wynik = Kadrel(p.argumenty, p.ekran, katalog.path());
        EXPECT_EQ(wynik.kod, p.kod);
        // With empty output the first line is an empty string, which is what the refused cases
        // expect.
        EXPECT_EQ(wynik.wyjscie.section(u'\n', 0, 0), p.wyjscie);
        if (p.wBledach.isEmpty())
            EXPECT_EQ(wynik.bledy, QString());
        else
            EXPECT_TRUE(wynik.bledy.contains(p.wBledach)) << wynik.bledy.toStdString();
        EXPECT_FALSE(wynik.bledy.contains(QStringLiteral("qt.qpa"))) << "Qt's own words stay unsaid";
        EXPECT_FALSE(wynik.bledy.contains(QStringLiteral("Aborted")));
    }
}

TEST(Kadrel, BezEkranuPodpowiadaKadrelCli)
{
    QTemporaryDir katalog;
    const Wynik wynik = Kadrel({}, {}, katalog.path());
    EXPECT_EQ(wynik.kod, 1);
    EXPECT_TRUE(wynik.bledy.contains(QStringLiteral("kadrel-cli --cel ~/galerie ~/Zdjęcia"))) << wynik.bledy.toStdString();
}

TEST(Kadrel, WersjaNaPelneUrzadzenieToBlad)
{
    QTemporaryDir katalog;
    // Runs in the child between fork and exec, so it keeps to plain system calls. Writes to
    // /dev/full fail with "no space left", and after dup2 the program's standard output leads
    // there while the test's own stays as it was.
    const Wynik wynik = Kadrel({"--version"}, {}, katalog.path(), [] {
        const int pelne = ::open("/dev/full", O_WRONLY);
        ::dup2(pelne, STDOUT_FILENO);
        ::close(pelne);
    });
    // The version text may be buffered, so the failure may show only when it is flushed; the
    // program must still turn it into code 1.
    EXPECT_EQ(wynik.kod, 1);
    EXPECT_EQ(wynik.bledy, QStringLiteral("kadrel: Nie można pisać na standardowe wyjście: brak miejsca na dysku.\n"));
}

} // namespace kadrel
