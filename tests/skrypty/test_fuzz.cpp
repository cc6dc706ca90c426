// SPDX-License-Identifier: MIT
#include "wspolne/pliki_testowe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kadrel {

namespace {

// A stand-in for a libFuzzer target: fed files it "executes" each as libFuzzer does; fuzzing,
// it does what its case says.
QByteArray Cel(const char* fuzzowanie)
{
    // The first argument decides the mode. With -max_total_time= in front the script goes on to
    // the case's own commands; otherwise each argument is an input file, and one with "zly" in its
    // path exits with 1 before its "Executed" line. The artifact prefix is picked up wherever it
    // stands among the arguments.
    return QByteArray("#!/bin/bash\n"
                      "prefiks=\n"
                      "for a in \"$@\"; do case $a in -artifact_prefix=*) prefiks=${a#*=} ;; esac; done\n"
                      "if [[ $1 != -max_total_time=* ]]; then\n"
                      "  for f in \"$@\"; do echo \"Running: $f\"; [[ $f == *zly* ]] && exit 1; echo \"Executed $f in 0 ms\"; done\n"
                      "  exit 0\n"
                      "fi\n")
           + fuzzowanie + '\n';
}

struct Przebieg {
    // Stays -1 when the run did not finish in time, which matches neither 0 nor 1 that the tests
    // expect.
    int kod = -1;
    QString wyjscie;
};

class UruchomCel : public testing::Test {
protected:
    // Each call writes the target anew, so one test can run several behaviours in turn. The caller
    // names the run's folder, which keeps the files of one run apart from those of the next.
    Przebieg Uruchom(const char* fuzzowanie, const QString& przebieg, const QStringList& regresje = {}) const
    {
        const QString program = katalog_.filePath(QStringLiteral("fuzz_cel"));
        ZapiszBajty(program, Cel(fuzzowanie));
        // The target is a script with a #! line, so it needs the execute permission to be started
        // as a program.
        QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QDir().mkpath(katalog_.filePath(QStringLiteral("korpus")));
        QProcess proces;
        // The cases look for words of the target and of the script in one text, whichever stream
        // they were written to.
        proces.setProcessChannelMode(QProcess::MergedChannels);
        proces.start(QStringLiteral("bash"), QStringList{QStringLiteral(KADREL_ZRODLA "/fuzz/uruchom_cel.sh"), program,
                                                         katalog_.filePath(QStringLiteral("korpus")), QStringLiteral("1"),
                                                         katalog_.filePath(przebieg)}
                                                 + regresje);
        if (!proces.waitForFinished(60000))
            return {};
        return {proces.exitCode(), QString::fromUtf8(proces.readAll())};
    }

    QTemporaryDir katalog_;
};

} // namespace

TEST_F(UruchomCel, PrzebiegOceniaToCoCelZrobil)
{
    // Status 0 alone is no success: a target that exits cleanly without a "Done" line, or with
    // "Done 0 runs", is expected to give 1. The killed one dies of signal 9, which the shell
    // reports as 128 + 9 = 137.
    const struct {
        const char* nazwa;
        const char* fuzzowanie;
        int kod;
        const char* wWyjsciu;
    } przypadki[] = {
        {"ran", "echo 'Done 1234 runs in 1 second(s)'", 0, "Done 1234 runs"},
        {"crashed", "echo '==7==ERROR: AddressSanitizer: heap-buffer-overflow'; echo x > \"${prefiks}crash-1\"; exit 1",
         1, "found a failing input"},
        {"ended with an error", "echo 'ERROR: no interesting inputs'; exit 1", 1, "ended with status 1"},
        {"never started", "exit 0", 1, "ran no input"},
        {"ran nothing", "echo 'Done 0 runs in 0 second(s)'", 1, "ran no input"},
        {"killed", "kill -9 $$", 1, "ended with status 137"},
    };
    int numer = 0;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // A new folder for each case, przebieg1, przebieg2 and so on, so the crash-1 file of the
        // second case does not lie in the folders of the later ones.
        const Przebieg wynik = Uruchom(p.fuzzowanie, QStringLiteral("przebieg%1").arg(++numer));
        EXPECT_EQ(wynik.kod, p.kod) << wynik.wyjscie.toStdString();
        EXPECT_TRUE(wynik.wyjscie.contains(QString::fromLatin1(p.wWyjsciu))) << wynik.wyjscie.toStdString();
    }
}

TEST_F(UruchomCel, ZnaleziskoWczesniejszegoPrzebieguNieOblewaNastepnego)
{
    const char* znajduje = "echo x > \"${prefiks}crash-1\"; exit 1";
    EXPECT_EQ(Uruchom(znajduje, QStringLiteral("pierwszy")).kod, 1);
    // The expected name is fuzz_cel- from the prefix the script passes, then crash-1 from the
    // target.
    ASSERT_TRUE(QFile::exists(katalog_.filePath(QStringLiteral("pierwszy/fuzz_cel-crash-1")))) << "kept for the user";
    const Przebieg drugi = Uruchom("echo 'Done 10 runs in 1 second(s)'", QStringLiteral("drugi"));
    EXPECT_EQ(drugi.kod, 0) << drugi.wyjscie.toStdString();
}

TEST_F(UruchomCel, ZachowaneRegresjeBiegnaNajpierw)
{
    const QString dobra = katalog_.filePath(QStringLiteral("dobra"));
    const QString zla = katalog_.filePath(QStringLiteral("zly"));
    ZapiszBajty(dobra, "a");
    ZapiszBajty(zla, "b");
    const char* biegnie = "echo 'Done 10 runs in 1 second(s)'";
    // The good input passes alone first, so the failure below comes from the added one.
    EXPECT_EQ(Uruchom(biegnie, QStringLiteral("a"), {dobra}).kod, 0);
    const Przebieg wynik = Uruchom(biegnie, QStringLiteral("b"), {dobra, zla});
    EXPECT_EQ(wynik.kod, 1);
    EXPECT_TRUE(wynik.wyjscie.contains(QStringLiteral("a kept regression input fails again"))) << wynik.wyjscie.toStdString();
}

} // namespace kadrel
