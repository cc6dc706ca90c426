// SPDX-License-Identifier: MIT
#include "core/platforma/blad.h"
#include "core/platforma/katalog.h"
#include "core/platforma/pliki.h"
#include "wspolne/pliki_testowe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kadrel {

namespace {

// Runs copying, writing and folder creation in temporary directories and judges them by what is
// left on disk: contents, permissions and the exact list of names. Most tests open a Katalog first
// and pass it with a bare file name to the writing functions. The lists also reveal forgotten
// temporary files. Permissions are read with lstat, which looks at a link itself instead of its
// target, so a replaced link can't be mistaken for the file it pointed to.
mode_t Prawa(const QString& sciezka)
{
    struct stat info {};
    ::lstat(QFile::encodeName(sciezka).constData(), &info);
    // Drops the file type bits: a regular file's 0100640 becomes 0640.
    return info.st_mode & 07777;
}

} // namespace

TEST(KopiujDoKatalogu, KopiaNaSiebieZostawiaPlikATylkoDoOdczytuJestZastepowany)
{
    QTemporaryDir katalog;
    const QString zrodlo = katalog.filePath(QStringLiteral("tlo.gif"));
    const Katalog folder = Katalog::Otworz(katalog.path());
    ZapiszBajty(zrodlo, "nowe");
    // Source and target are the same file here; emptying the target before reading would lose the
    // text.
    KopiujDoKatalogu(zrodlo, folder, QStringLiteral("tlo.gif"));
    EXPECT_EQ(CzytajBajty(zrodlo), QByteArray("nowe"));
    QFile::link(zrodlo, katalog.filePath(QStringLiteral("dowiazanie.gif")));
    // The same trap under another name: the paths differ, but the link leads back to the target.
    KopiujDoKatalogu(katalog.filePath(QStringLiteral("dowiazanie.gif")), folder, QStringLiteral("tlo.gif"));
    EXPECT_EQ(CzytajBajty(zrodlo), QByteArray("nowe"));

    const QString cel = katalog.filePath(QStringLiteral("cel.gif"));
    ZapiszBajty(cel, "stare");
    // The target is read-only, so the copy has to replace it rather than open it for writing.
    UstawTylkoDoOdczytu(cel);
    ::chmod(QFile::encodeName(zrodlo).constData(), 0640);
    KopiujDoKatalogu(zrodlo, folder, QStringLiteral("cel.gif"));
    EXPECT_EQ(CzytajBajty(cel), QByteArray("nowe"));
    EXPECT_EQ(Prawa(cel), mode_t{0640}) << "the copy takes the source's permissions";
    EXPECT_EQ(NazwyWKatalogu(katalog.path()), (QStringList{"cel.gif", "dowiazanie.gif", "tlo.gif"}));
}

// A symlink standing where a file is written is replaced, and what it points to stays as it was.
TEST(ZapiszWKatalogu, DowiazanieJestZastepowaneNieSledzone)
{
    QTemporaryDir katalog;
    QDir(katalog.path()).mkdir(QStringLiteral("galeria"));
    const QString cudzy = katalog.filePath(QStringLiteral("cudzy.txt"));
    ZapiszBajty(cudzy, "cudze");
    ::chmod(QFile::encodeName(cudzy).constData(), 0600);
    const QString strona = katalog.filePath(QStringLiteral("galeria/zdj1.htm"));
    // Without the link the checks below would prove nothing, so the test stops here if it can't be
    // made.
    ASSERT_TRUE(QFile::link(cudzy, strona));
    const Katalog folder = Katalog::Otworz(katalog.filePath(QStringLiteral("galeria")));
    ZapiszWKatalogu(folder, QStringLiteral("zdj1.htm"), "strona");
    KopiujDoKatalogu(katalog.filePath(QStringLiteral("galeria/zdj1.htm")), folder, QStringLiteral("kopia.htm"));
    EXPECT_EQ(CzytajBajty(cudzy), QByteArray("cudze"));
    EXPECT_EQ(Prawa(cudzy), mode_t{0600});
    EXPECT_FALSE(QFileInfo(strona).isSymLink());
    EXPECT_EQ(CzytajBajty(strona), QByteArray("strona"));
}

TEST(NowyPlik, NieumieszczonyNieZostawiaSladu)
{
    QTemporaryDir katalog;
    const Katalog folder = Katalog::Otworz(katalog.path());
    {
        NowyPlik plik(folder, QStringLiteral("a.htm"));
        // The block ends with the file written to but not put in place, so its destructor has to
        // remove the partial data.
        plik.Dopisz("pół");
    }
    EXPECT_EQ(NazwyWKatalogu(katalog.path()), QStringList());
    EXPECT_THROW(Katalog::Otworz(katalog.filePath(QStringLiteral("brak"))), Blad);
}

TEST(UtworzKatalog, TylkoOstatniPoziom)
{
    QTemporaryDir katalog;
    const QString nowy = katalog.filePath(QStringLiteral("galeria"));
    UtworzKatalog(nowy);
    // A folder that already exists is accepted without an error.
    UtworzKatalog(nowy);
    EXPECT_TRUE(KatalogIstnieje(nowy));
    // A missing parent is an error; it is not created on the way.
    EXPECT_THROW(UtworzKatalog(katalog.filePath(QStringLiteral("brak/galeria"))), Blad);
}

} // namespace kadrel
