// SPDX-License-Identifier: MIT
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kadrel {

namespace {

// Runs the real uruchom.sh through bash from a home folder of the test's own and checks where its
// paths lead, what it prints on each stream and what it leaves in the checkout. SetUp lays out the
// folders, scripts and environment; a test may change srodowisko_ before it hands it to Bash
// together with the arguments from Skrypt. Bash returns the exit code and the two streams apart,
// with -1 for a run that timed out or crashed.
struct Wynik {
    int kod = -1;
    QString wyjscie;
    QString bledy;
};

Wynik Bash(const QString& katalogRoboczy, const QStringList& argumenty, const QProcessEnvironment& srodowisko)
{
    QProcess proces;
    proces.setProcessEnvironment(srodowisko);
    // The script is named by its absolute path, so this folder alone decides what relative
    // arguments mean.
    proces.setWorkingDirectory(katalogRoboczy);
    proces.start(QStringLiteral("bash"), argumenty);
    if (!proces.waitForFinished(120000))
        return {};
    // QProcess gives a meaningful exit code only after a normal exit, so a crash is turned into
    // -1.
    return {proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1,
            QString::fromUtf8(proces.readAllStandardOutput()), QString::fromUtf8(proces.readAllStandardError())};
}

void Kopiuj(const QString& z, const QString& na)
{
    // An ASSERT leaves only this function: the test is marked as failed, but SetUp goes on to its
    // next step.
    ASSERT_EQ(CzytajBajty(z).isEmpty(), false) << z.toStdString();
    ZapiszBajty(na, CzytajBajty(z));
}

// A checkout of its own holding the real run script and install script; its build step links
// kadrel-cli of this build instead of building it again, and puts in place of the window program
// one that tells the folder it was started in. The user's home folder lies beside it.
class UruchomSh : public testing::Test {
protected:
    void SetUp() override
    {
        repo_ = katalog_.filePath(QStringLiteral("kadrel"));
        dom_ = katalog_.filePath(QStringLiteral("dom"));
        QDir().mkpath(repo_ + QStringLiteral("/skrypty"));
        QDir().mkpath(dom_ + QStringLiteral("/Zdjęcia"));
        for (const char* skrypt : {"uruchom.sh", "zaleznosci.sh"})
            Kopiuj(QStringLiteral(KADREL_ZRODLA "/skrypty/") + QLatin1String(skrypt),
                   repo_ + QStringLiteral("/skrypty/") + QLatin1String(skrypt));
        ZapiszBajty(repo_ + QStringLiteral("/skrypty/zbuduj.sh"),
                    QStringLiteral("set -e\nmkdir -p \"$1/src\"\nln -sf '%1' \"$1/src/kadrel-cli\"\n"
                                   "printf '#!/bin/sh\\npwd\\n' > \"$1/src/kadrel\"\nchmod +x \"$1/src/kadrel\"\n")
                        .arg(QStringLiteral(KADREL_CLI))
                        .toUtf8());
        ZapiszTestowy(dom_ + QStringLiteral("/Zdjęcia/a.jpg"), 30, 20);
        // With the home, cache and config folders inside the temporary one, the programs meet no
        // settings of the person running the tests.
        srodowisko_.insert(QStringLiteral("HOME"), dom_);
        srodowisko_.insert(QStringLiteral("XDG_CACHE_HOME"), dom_ + QStringLiteral("/.cache"));
        srodowisko_.insert(QStringLiteral("XDG_CONFIG_HOME"), dom_ + QStringLiteral("/.config"));
    }

    QStringList Skrypt(const QStringList& argumenty) const
    {
        return QStringList{repo_ + QStringLiteral("/skrypty/uruchom.sh")} + argumenty;
    }

    QTemporaryDir katalog_;
    QString repo_;
    QString dom_;
    // Begins as a copy of the real environment, so PATH and the like still reach the scripts.
    QProcessEnvironment srodowisko_ = QProcessEnvironment::systemEnvironment();
};

} // namespace

TEST_F(UruchomSh, SciezkiWzgledneZKataloguWywolujacego)
{
    const Wynik wynik = Bash(dom_, Skrypt({"Zdjęcia", "--cel", "galerie"}), srodowisko_);
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    // The relative "galerie" has to land under dom_, the folder of the call, and not under repo_.
    const QString galeria = dom_ + QStringLiteral("/galerie/galeria zdjęć/");
    EXPECT_EQ(wynik.wyjscie, galeria + u'\n') << "standard output holds only the gallery's folder";
    EXPECT_TRUE(QFile::exists(galeria + QStringLiteral("index.html")));
    EXPECT_TRUE(QFile::exists(galeria + QStringLiteral("maly_a.jpg")));
    EXPECT_EQ(NazwyWKatalogu(repo_), (QStringList{"build", "skrypty"})) << "nothing written into the checkout";
}

TEST_F(UruchomSh, ProgramZOknamiStartujeWKataloguWywolujacego)
{
    srodowisko_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const Wynik wynik = Bash(dom_, Skrypt({}), srodowisko_);
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    EXPECT_EQ(wynik.wyjscie, dom_ + QStringLiteral("\n")) << "where it keeps its kadrel.ini";
}

TEST_F(UruchomSh, BezEkranuMowiPoPolskuCoZrobic)
{
    // The copied environment may hold any of the three, and each has to be absent for the case of
    // no screen.
    srodowisko_.remove(QStringLiteral("DISPLAY"));
    srodowisko_.remove(QStringLiteral("WAYLAND_DISPLAY"));
    srodowisko_.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const Wynik wynik = Bash(dom_, Skrypt({}), srodowisko_);
    EXPECT_EQ(wynik.kod, 1);
    EXPECT_TRUE(wynik.bledy.contains(QStringLiteral("potrzebuje pulpitu graficznego"))) << wynik.bledy.toStdString();
    EXPECT_TRUE(wynik.bledy.contains(QStringLiteral("--cel ~/galerie ~/Zdjęcia"))) << wynik.bledy.toStdString();
    // A missing build folder shows that the script stopped before its build step.
    EXPECT_EQ(NazwyWKatalogu(repo_), QStringList{"skrypty"}) << "nothing installed or built first";
}

} // namespace kadrel
