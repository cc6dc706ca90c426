// SPDX-License-Identifier: MIT
#include "core/zdjecia/dodaj_plik.h"
#include "core/platforma/awarie.h"
#include "core/platforma/blad.h"
#include "core/platforma/pliki.h"
#include "core/platforma/sciezki.h"
#include "wspolne/pliki_testowe.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

namespace kadrel {

// Checks copying one photo into a folder: first what MiejsceWKatalogu reports about the place a
// name would take there, then what DodajPlikDoKatalogu does with it. SetUp gives each test an
// empty target folder and, beside it, a source file of known bytes and mode, so a result can be
// compared exactly. A failure set with UstawAwarie is not part of the fixture, so the test that
// sets it must clear it.
class DodajPlik : public testing::Test {
protected:
    void SetUp() override
    {
        // The closing slash matters: the tests append file names straight to this path, and the
        // expected error message does too.
        zdjecia_ = katalog_.path() + QStringLiteral("/zdjecia/");
        QDir().mkpath(zdjecia_);
        obraz_ = katalog_.filePath(QStringLiteral("nowy.jpg"));
        // The mode is set after the write, so the umask cannot alter it. 0640 also differs from
        // the 0644 common for new files, so a copy that lost the permissions would show.
        ZapiszBajty(obraz_, "nowe zdjęcie");
        ::chmod(BajtySciezki(obraz_).constData(), 0640);
    }

    QTemporaryDir katalog_;
    QString zdjecia_;
    QString obraz_;
};

TEST_F(DodajPlik, MiejsceWKataloguMowiCoTamStoi)
{
    ZapiszBajty(zdjecia_ + QStringLiteral("IMG_1.JPG"), "stare");
    ZapiszBajty(zdjecia_ + QStringLiteral("tylko.jpg"), "stare");
    UstawTylkoDoOdczytu(zdjecia_ + QStringLiteral("tylko.jpg"));
    QDir(zdjecia_).mkdir(QStringLiteral("katalog.jpg"));
    // The second row asks for img_1.jpg and gets IMG_1.JPG: names match whatever their case, and
    // the answer carries the spelling on disk. Only the third row, whose path is already inside
    // the folder, is the same file. A directory counts as taken too.
    const struct {
        QString plik;
        MiejscePliku miejsce;
    } przypadki[] = {
        {katalog_.filePath(QStringLiteral("wolne.jpg")), {.nazwa = QStringLiteral("wolne.jpg")}},
        {katalog_.filePath(QStringLiteral("img_1.jpg")), {.nazwa = QStringLiteral("IMG_1.JPG"), .zajete = true}},
        {zdjecia_ + QStringLiteral("IMG_1.JPG"), {.nazwa = QStringLiteral("IMG_1.JPG"), .zajete = true, .tenSam = true}},
        {katalog_.filePath(QStringLiteral("tylko.jpg")), {.nazwa = QStringLiteral("tylko.jpg"), .zajete = true, .tylkoDoOdczytu = true}},
        {katalog_.filePath(QStringLiteral("katalog.jpg")), {.nazwa = QStringLiteral("katalog.jpg"), .zajete = true}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.plik.toStdString());
        const MiejscePliku m = MiejsceWKatalogu(p.plik, zdjecia_);
        EXPECT_EQ(m.nazwa, p.miejsce.nazwa);
        EXPECT_EQ(m.zajete, p.miejsce.zajete);
        EXPECT_EQ(m.tenSam, p.miejsce.tenSam);
        EXPECT_EQ(m.tylkoDoOdczytu, p.miejsce.tylkoDoOdczytu);
    }
}

// A file that appears under the name after the user was asked (someone copying from a card at
// the same time) is never replaced unasked; a copy that fails leaves what stood there.
TEST_F(DodajPlik, KopiaPrzezNazweTymczasowa)
{
    DodajPlikDoKatalogu(obraz_, zdjecia_, QStringLiteral("a.jpg"), false);
    EXPECT_EQ(CzytajBajty(zdjecia_ + QStringLiteral("a.jpg")), QByteArray("nowe zdjęcie"));
    struct stat stan {};
    ASSERT_EQ(::stat(BajtySciezki(zdjecia_ + QStringLiteral("a.jpg")).constData(), &stan), 0);
    EXPECT_EQ(stan.st_mode & 0777, 0640u) << "the source's permissions";

    ZapiszBajty(zdjecia_ + QStringLiteral("b.jpg"), "cudze");
    // Caught by hand because the message is checked as well as the type.
    try {
        DodajPlikDoKatalogu(obraz_, zdjecia_, QStringLiteral("b.jpg"), false);
        ADD_FAILURE() << "replaced unasked";
    } catch (const Blad& blad) {
        EXPECT_EQ(blad.Komunikat(), QStringLiteral("Plik %1b.jpg już istnieje.").arg(zdjecia_));
    }
    EXPECT_EQ(CzytajBajty(zdjecia_ + QStringLiteral("b.jpg")), QByteArray("cudze"));

    // The callback returns an errno value, or 0 to let the operation go on. Replacing is allowed
    // in the next call, so its exception comes from the failed write and not from the taken name.
    UstawAwarie([](OperacjaPliku operacja, const QString&) { return operacja == OperacjaPliku::Zapisz ? ENOSPC : 0; });
    EXPECT_THROW(DodajPlikDoKatalogu(obraz_, zdjecia_, QStringLiteral("b.jpg"), true), Blad);
    // Without this the permitted replacement below would fail with ENOSPC too.
    UstawAwarie({});
    EXPECT_EQ(CzytajBajty(zdjecia_ + QStringLiteral("b.jpg")), QByteArray("cudze")) << "a full disk leaves the photo";

    DodajPlikDoKatalogu(obraz_, zdjecia_, QStringLiteral("b.jpg"), true);
    EXPECT_EQ(CzytajBajty(zdjecia_ + QStringLiteral("b.jpg")), QByteArray("nowe zdjęcie"));
    EXPECT_EQ(NazwyWKatalogu(zdjecia_), (QStringList{"a.jpg", "b.jpg"})) << "no temporary file left";
}

TEST_F(DodajPlik, PotokNieJestKopiowany)
{
    // Opening a FIFO for reading waits for a writer, and there is none here, so a copy that simply
    // opened it would hang.
    const QString potok = katalog_.filePath(QStringLiteral("potok.jpg"));
    ASSERT_EQ(::mkfifo(BajtySciezki(potok).constData(), 0644), 0);
    EXPECT_THROW(DodajPlikDoKatalogu(potok, zdjecia_, QStringLiteral("potok.jpg"), false), Blad);
    EXPECT_TRUE(NazwyWKatalogu(zdjecia_).isEmpty());
}

} // namespace kadrel
