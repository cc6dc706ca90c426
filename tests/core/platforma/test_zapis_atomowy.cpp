// SPDX-License-Identifier: MIT
#include "core/platforma/awarie.h"
#include "core/platforma/blad.h"
#include "core/platforma/zapis_atomowy.h"
#include "wspolne/pliki_testowe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace kadrel {

namespace {

// Checks that a file is replaced whole or not at all when bytes are written or a file is copied,
// and that the user's own symlinks lead to the file behind them. Each test works in its own
// QTemporaryDir and judges the result by content, mode bits, inode number or the names left in the
// folder. Failures are made in two ways: by a function that hands out errno values, installed and
// removed by a guard object, and by a real limit on file size. Modes are read with lstat, so a
// symlink would show its own mode and not that of its target.
mode_t Prawa(const QString& sciezka)
{
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(sciezka).constData(), &info), 0) << sciezka.toStdString();
    return info.st_mode & 07777;
}

// chmod follows symlinks, so this is for regular files. A failed ASSERT here leaves only the
// helper; the calling test goes on.
void UstawPrawa(const QString& sciezka, mode_t prawa)
{
    ASSERT_EQ(::chmod(QFile::encodeName(sciezka).constData(), prawa), 0);
}

// The text of the target is stored as given: a relative one is resolved from the folder of the
// link, not from the working directory of the test.
void Dowiazanie(const QString& cel, const QString& nazwa)
{
    ASSERT_EQ(::symlink(QFile::encodeName(cel).constData(), QFile::encodeName(nazwa).constData()), 0) << nazwa.toStdString();
}

// Keeps a failure installed for one scope. The destructor puts an empty function in its place even
// when the scope is left by an exception, so later tests are not hit. It does not bring back a
// failure set earlier, so two of these should not be nested.
struct WstrzyknietaAwariaTestu {
    explicit WstrzyknietaAwariaTestu(Awaria awaria) { UstawAwarie(std::move(awaria)); }
    ~WstrzyknietaAwariaTestu() { UstawAwarie({}); }
};

} // namespace

TEST(ZapiszAtomowo, DowiazanieWMiejscuPlikuJestZastepowaneANieSledzone)
{
    QTemporaryDir katalog;
    const QString obcy = katalog.filePath(QStringLiteral("obcy.txt"));
    ZapiszBajty(obcy, "nie moje");
    // A mode unlike the 0444 asked for below, so a chmod that went through the link would show in
    // the last check.
    UstawPrawa(obcy, 0600);
    const QString plik = katalog.filePath(QStringLiteral("kadrel.ini"));
    Dowiazanie(obcy, plik);

    ZapiszAtomowo(plik, "nowe", PoZapisie::TylkoDoOdczytu);
    EXPECT_FALSE(QFileInfo(plik).isSymLink());
    EXPECT_EQ(CzytajBajty(plik), QByteArray("nowe"));
    EXPECT_EQ(Prawa(plik), mode_t{0444});
    EXPECT_EQ(CzytajBajty(obcy), QByteArray("nie moje"));
    EXPECT_EQ(Prawa(obcy), mode_t{0600});
}

TEST(KopiujAtomowo, KopiaMaTrescIPrawaZrodla)
{
    QTemporaryDir katalog;
    const QString zrodlo = katalog.filePath(QStringLiteral("opisy.txt"));
    const QString kopia = katalog.filePath(QStringLiteral("opisy_pon.txt"));
    // The order matters: the second round leaves a copy of mode 0444, which the third has to
    // replace. The mode also sets the length, for example 0640 is 416 and gives 100416 letters, so
    // a copy left from the round before cannot pass for the new one.
    for (const mode_t prawa : {mode_t{0640}, mode_t{0444}, mode_t{0604}}) {
        SCOPED_TRACE(prawa);
        const QByteArray tresc = QByteArray(100000 + prawa, 'x') + "koniec";
        // Removed first, because after the second round the source is read-only and an ordinary
        // user could not open it for writing.
        QFile::remove(zrodlo);
        ZapiszBajty(zrodlo, tresc);
        UstawPrawa(zrodlo, prawa);
        KopiujAtomowo(zrodlo, kopia);
        EXPECT_EQ(CzytajBajty(kopia), tresc) << "a read-only copy made before is replaced too";
        EXPECT_EQ(Prawa(kopia), prawa);
    }
    EXPECT_EQ(NazwyWKatalogu(katalog.path()), (QStringList{"opisy.txt", "opisy_pon.txt"}));

    KopiujAtomowo(zrodlo, zrodlo);
    EXPECT_EQ(CzytajBajty(zrodlo), QByteArray(100000 + 0604, 'x') + "koniec") << "a copy onto itself leaves the file";
}

// A copy that holds the same bytes with the same mode is left as it is, nothing written and
// synced; any difference in either, or a symlink at its name, is a copy made anew.
TEST(KopiujAtomowo, TakaSamaKopiaZostaje)
{
    QTemporaryDir katalog;
    const QString zrodlo = katalog.filePath(QStringLiteral("opisy.txt"));
    const QString kopia = katalog.filePath(QStringLiteral("opisy_pon.txt"));
    // Tells whether the copy was made anew: a file put in place by a rename brings its own inode
    // number, a file left alone keeps the old one. lstat gives the number of a symlink itself; 0
    // stands for no file.
    const auto wezel = [&kopia] {
        struct stat info {};
        return ::lstat(QFile::encodeName(kopia).constData(), &info) == 0 ? info.st_ino : 0;
    };
    ZapiszBajty(zrodlo, "a.jpg#Morze\r\n");
    KopiujAtomowo(zrodlo, kopia);
    const ino_t pierwsza = wezel();
    KopiujAtomowo(zrodlo, kopia);
    EXPECT_EQ(wezel(), pierwsza) << "the same copy stays";

    // The changes add up, as each starts from what the one before left. The bytes change first,
    // while the source can still be written; it stays at 0444 from the second row on. "Morza" is
    // as long as "Morze", so a comparison of sizes alone would miss it.
    const struct {
        const char* opis;
        std::function<void()> zmiana;
    } zmiany[] = {
        {"other bytes of one size", [&] { ZapiszBajty(zrodlo, "a.jpg#Morza\r\n"); }},
        {"another mode", [&] { UstawPrawa(zrodlo, 0444); }},
        {"a symlink at the copy's name to a file of the same bytes", [&] {
             QFile::remove(kopia);
             QFile::copy(zrodlo, katalog.filePath(QStringLiteral("inny.txt")));
             ASSERT_EQ(::symlink("inny.txt", QFile::encodeName(kopia).constData()), 0);
         }},
    };
    for (const auto& z : zmiany) {
        SCOPED_TRACE(z.opis);
        // Taken after the change: a file removed by it may hand its inode number to the new copy.
        z.zmiana();
        const ino_t przed = wezel();
        KopiujAtomowo(zrodlo, kopia);
        EXPECT_NE(wezel(), przed);
        EXPECT_EQ(CzytajBajty(kopia), CzytajBajty(zrodlo));
        // A symlink still standing here would show its own mode, 0777 on Linux, and not the 0444
        // of the source.
        EXPECT_EQ(Prawa(kopia), Prawa(zrodlo));
    }
}

TEST(KopiujAtomowo, NieudanaKopiaZostawiaPoprzedniaCala)
{
    QTemporaryDir katalog;
    const QString zrodlo = katalog.filePath(QStringLiteral("opisy.txt"));
    const QString kopia = katalog.filePath(QStringLiteral("opisy_czw.txt"));
    ZapiszBajty(kopia, "kopia z zeszłego czwartku");
    ZapiszBajty(zrodlo, QByteArray(200000, 'n'));
    // Each row stops the copy at another step: writing the data, creating the file, or the final
    // rename. The function returns an errno value to make the step fail and 0 to let it go on; the
    // message has to name the copy and give the reason in Polish.
    const struct {
        const char* nazwa;
        Awaria awaria;
        const char* powod;
    } przypadki[] = {
        {"no room", [](OperacjaPliku o, const QString&) { return o == OperacjaPliku::Zapisz ? ENOSPC : 0; }, "brak miejsca"},
        {"no permission", [](OperacjaPliku o, const QString&) { return o == OperacjaPliku::Utworz ? EACCES : 0; }, "brak uprawnień"},
        {"rename refused", [](OperacjaPliku o, const QString&) { return o == OperacjaPliku::ZmienNazwe ? EIO : 0; }, "wejścia-wyjścia"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Lives to the end of this round, so the next row starts with no failure but its own.
        const WstrzyknietaAwariaTestu awaria(p.awaria);
        try {
            KopiujAtomowo(zrodlo, kopia);
            ADD_FAILURE() << "no error";
        } catch (const Blad& blad) {
            EXPECT_TRUE(blad.Komunikat().contains(kopia)) << blad.Komunikat().toStdString();
            EXPECT_TRUE(blad.Komunikat().contains(QString::fromUtf8(p.powod))) << blad.Komunikat().toStdString();
        }
        EXPECT_EQ(CzytajBajty(kopia), QByteArray("kopia z zeszłego czwartku"));
        EXPECT_EQ(NazwyWKatalogu(katalog.path()), (QStringList{"opisy.txt", "opisy_czw.txt"})) << "no temporary file";
    }
    {
        // The source has 200000 bytes and the limit is 4096, so the write really breaks off part
        // of the way. The block ends the limit before the checks that follow.
        const LimitRozmiaruPliku pelnyDysk(4096);
        EXPECT_THROW(KopiujAtomowo(zrodlo, kopia), Blad) << "a real short write";
    }
    EXPECT_EQ(CzytajBajty(kopia), QByteArray("kopia z zeszłego czwartku"));
    EXPECT_EQ(NazwyWKatalogu(katalog.path()), (QStringList{"opisy.txt", "opisy_czw.txt"}));
}

TEST(KopiujAtomowo, ZrodloKtoreNieJestZwyklymPlikiem)
{
    QTemporaryDir katalog;
    const QString kolejka = katalog.filePath(QStringLiteral("opisy.txt"));
    // Opening a FIFO for reading normally waits until someone opens it for writing. Nobody does
    // here, so a copy that opened it that way would hang the test instead of failing it.
    UtworzFifo(kolejka);
    EXPECT_THROW(KopiujAtomowo(kolejka, katalog.filePath(QStringLiteral("opisy_pon.txt"))), Blad) << "refused without waiting";
    EXPECT_THROW(KopiujAtomowo(katalog.filePath(QStringLiteral("brak.txt")), katalog.filePath(QStringLiteral("b.txt"))), Blad);
    // Neither refused copy has left a target or a temporary file behind.
    EXPECT_EQ(NazwyWKatalogu(katalog.path()), QStringList{"opisy.txt"});
}

TEST(PlikZaDowiazaniami, DowiazaniaUzytkownikaProwadzaDoPliku)
{
    QTemporaryDir katalog;
    const QString k = katalog.path() + u'/';
    QDir(k).mkpath(QStringLiteral("gdzie indziej/głębiej"));
    const QString prawdziwy = k + QStringLiteral("gdzie indziej/głębiej/moje opisy.txt");
    ZapiszBajty(prawdziwy, "x");
    QDir(k).mkdir(QStringLiteral("zdjecia"));
    Dowiazanie(QStringLiteral("../gdzie indziej/głębiej/moje opisy.txt"), k + QStringLiteral("zdjecia/wzgledne.txt"));
    Dowiazanie(prawdziwy, k + QStringLiteral("zdjecia/bezwzgledne.txt"));
    // A chain of two links: lancuch.txt leads to wzgledne.txt, and that one to the real file.
    Dowiazanie(QStringLiteral("wzgledne.txt"), k + QStringLiteral("zdjecia/lancuch.txt"));
    // Nothing exists under nowy.txt. The path must still come out as the place where a new file
    // would be made, and beside this link: the folder to start from is that of the link being
    // followed, not of the first one in the chain.
    Dowiazanie(QStringLiteral("nowy.txt"), k + QStringLiteral("gdzie indziej/wiszace.txt"));
    Dowiazanie(QStringLiteral("../gdzie indziej/wiszace.txt"), k + QStringLiteral("zdjecia/do wiszacego.txt"));
    // Two links that point at each other never reach a file, so following them must end in an
    // error and not go round for ever.
    Dowiazanie(QStringLiteral("petla2.txt"), k + QStringLiteral("zdjecia/petla1.txt"));
    Dowiazanie(QStringLiteral("petla1.txt"), k + QStringLiteral("zdjecia/petla2.txt"));

    const struct {
        const char* sciezka;
        const char* plik;
    } przypadki[] = {
        {"gdzie indziej/głębiej/moje opisy.txt", "gdzie indziej/głębiej/moje opisy.txt"},
        {"zdjecia/brak.txt", "zdjecia/brak.txt"},
        {"zdjecia/wzgledne.txt", "gdzie indziej/głębiej/moje opisy.txt"},
        {"zdjecia/bezwzgledne.txt", "gdzie indziej/głębiej/moje opisy.txt"},
        {"zdjecia/lancuch.txt", "gdzie indziej/głębiej/moje opisy.txt"},
        {"zdjecia/do wiszacego.txt", "gdzie indziej/nowy.txt"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.sciezka);
        const QString wynik = PlikZaDowiazaniami(k + QString::fromUtf8(p.sciezka));
        // absoluteFilePath tidies up ".." but does not follow symlinks, so two spellings of one
        // path compare equal while a link left unfollowed still fails.
        EXPECT_EQ(QFileInfo(wynik).absoluteFilePath(), QFileInfo(k + QString::fromUtf8(p.plik)).absoluteFilePath())
            << wynik.toStdString();
    }
    EXPECT_THROW(PlikZaDowiazaniami(k + QStringLiteral("zdjecia/petla1.txt")), Blad);
}

// Someone sharing the folder may plant a symlink under the file's name: the link is not the
// user's, so a save replaces it instead of writing the file it points to.
TEST(PlikZaDowiazaniami, DowiazanieInnegoUzytkownikaNieJestSledzone)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a symlink to another user";
    QTemporaryDir katalog;
    const QString obcy = katalog.filePath(QStringLiteral("obcy.txt"));
    ZapiszBajty(obcy, "x");
    const QString plik = katalog.filePath(QStringLiteral("opisy.txt"));
    Dowiazanie(obcy, plik);
    // lchown changes the owner of the link itself; chown would follow it and change obcy.txt
    // instead.
    ASSERT_EQ(::lchown(QFile::encodeName(plik).constData(), 65534, 65534), 0);
    EXPECT_EQ(PlikZaDowiazaniami(plik), plik);
}

} // namespace kadrel
