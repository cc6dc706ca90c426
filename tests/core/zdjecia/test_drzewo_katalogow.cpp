// SPDX-License-Identifier: MIT
#include "core/zdjecia/drzewo_katalogow.h"
#include "core/platforma/sciezki.h"
#include "wspolne/pliki_testowe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stop_token>
#include <vector>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace kadrel {

namespace {

const QStringList kJpg{QStringLiteral("jpg")};

class DrzewoKatalogowTest : public testing::Test {
protected:
    void SetUp() override { zrodla_ = katalog_.path() + QStringLiteral("/zdjecia/"); }

    // A file of a photo's name; the walk only counts names.
    void Zdjecie(const QString& sciezka)
    {
        QDir().mkpath(zrodla_ + KatalogPliku(sciezka));
        ZapiszBajty(zrodla_ + sciezka, "jpg");
    }

    void Katalog(const QString& sciezka) { QDir().mkpath(zrodla_ + sciezka); }

    static QString KatalogPliku(const QString& sciezka)
    {
        return sciezka.left(sciezka.lastIndexOf(u'/') + 1);
    }

    // Each folder as "path below the source folder: own photos / photos in the branch".
    QStringList Opis(const DrzewoKatalogow& drzewo) const
    {
        QStringList opis;
        for (const KatalogDrzewa& k : drzewo.katalogi)
            opis << QStringLiteral("%1: %2/%3").arg(k.sciezka.mid(zrodla_.size())).arg(k.zdjec).arg(k.zdjecWDrzewie);
        return opis;
    }

    QTemporaryDir katalog_;
    QString zrodla_;
};

} // namespace

// Three levels, natural order, the first photo of each folder, folders without photos anywhere
// below left out, and the order in which albums are written: every folder after those below it.
TEST_F(DrzewoKatalogowTest, TrzyPoziomyBezPustych)
{
    Zdjecie(QStringLiteral("korzen.jpg"));
    Zdjecie(QStringLiteral("2024/Tatry/b10.jpg"));
    Zdjecie(QStringLiteral("2024/Tatry/b2.JPG"));
    Zdjecie(QStringLiteral("2024/Tatry/Dzień 1/d.jpg"));
    Zdjecie(QStringLiteral("2024/morze/m.jpg"));
    Zdjecie(QStringLiteral("2023/x.jpg"));
    Zdjecie(QStringLiteral("2024/notatki/plik.txt"));
    Katalog(QStringLiteral("pusty/glebiej/jeszcze"));
    Katalog(QStringLiteral("2024/Tatry/nic"));

    const DrzewoKatalogow drzewo = PrzejdzDrzewo(zrodla_, kJpg);
    EXPECT_EQ(Opis(drzewo), (QStringList{": 1/6", "2023/: 1/1", "2024/: 0/4", "2024/morze/: 1/1", "2024/Tatry/: 2/3",
                                         "2024/Tatry/Dzień 1/: 1/1"}));
    EXPECT_EQ(drzewo.LiczbaZdjec(), 6);
    EXPECT_EQ(drzewo.LiczbaAlbumow(), 5);
    EXPECT_EQ(drzewo.katalogi[4].pierwszeZdjecie, QStringLiteral("b2.JPG"));
    EXPECT_EQ(drzewo.katalogi[4].nazwa, QStringLiteral("Tatry"));
    EXPECT_EQ(drzewo.katalogi[4].rodzic, 2);
    EXPECT_EQ(drzewo.katalogi[2].podkatalogi, (QList<int>{3, 4}));
    EXPECT_EQ(drzewo.OdDolu(), (QList<int>{1, 3, 5, 4, 2, 0}));
    EXPECT_TRUE(drzewo.Ostrzezenia.isEmpty());
}

// A symlink back up the tree and a second link to a folder already seen: each folder is
// entered once, the first time the walk reaches it, and the walk ends.
TEST_F(DrzewoKatalogowTest, PetlaDowiazanWchodziRaz)
{
    Zdjecie(QStringLiteral("a/a.jpg"));
    Zdjecie(QStringLiteral("b/b.jpg"));
    ASSERT_EQ(::symlink("..", BajtySciezki(zrodla_ + QStringLiteral("a/w_gore")).constData()), 0);
    ASSERT_EQ(::symlink("../a", BajtySciezki(zrodla_ + QStringLiteral("b/drugie_a")).constData()), 0);
    ASSERT_EQ(::symlink(BajtySciezki(zrodla_ + QStringLiteral("b")).constData(),
                        BajtySciezki(zrodla_ + QStringLiteral("c_do_b")).constData()),
              0);

    const DrzewoKatalogow drzewo = PrzejdzDrzewo(zrodla_, kJpg);
    EXPECT_EQ(Opis(drzewo), (QStringList{": 0/2", "a/: 1/1", "b/: 1/1"}));
}

TEST_F(DrzewoKatalogowTest, GlebokoscOgraniczonaZKomunikatem)
{
    QString sciezka;
    for (int poziom = 1; poziom <= kNajwiekszaGlebokoscDrzewa + 2; ++poziom) {
        sciezka += QStringLiteral("p%1/").arg(poziom);
        Zdjecie(sciezka + QStringLiteral("z.jpg"));
    }
    const DrzewoKatalogow drzewo = PrzejdzDrzewo(zrodla_, kJpg);
    EXPECT_EQ(drzewo.LiczbaZdjec(), kNajwiekszaGlebokoscDrzewa);
    ASSERT_EQ(drzewo.Ostrzezenia.size(), 1);
    const QString najglebszy = zrodla_ + sciezka.section(u'/', 0, kNajwiekszaGlebokoscDrzewa - 1) + u'/';
    EXPECT_TRUE(drzewo.Ostrzezenia[0].contains(najglebszy)) << drzewo.Ostrzezenia[0].toStdString();
    EXPECT_TRUE(drzewo.Ostrzezenia[0].contains(QStringLiteral("32 poziomy")));
}

// The gallery written inside the tree is not one of its albums, nor is the target folder;
// the source folder itself is always walked.
TEST_F(DrzewoKatalogowTest, GaleriaWDrzewieNieJestAlbumem)
{
    Zdjecie(QStringLiteral("a.jpg"));
    Zdjecie(QStringLiteral("www/galeria/maly_a.jpg"));
    Zdjecie(QStringLiteral("www/stara/maly_b.jpg"));
    Zdjecie(QStringLiteral("lato/l.jpg"));

    EXPECT_EQ(Opis(PrzejdzDrzewo(zrodla_, kJpg, {zrodla_ + QStringLiteral("www/galeria/")})),
              (QStringList{": 1/3", "lato/: 1/1", "www/: 0/1", "www/stara/: 1/1"}));
    EXPECT_EQ(Opis(PrzejdzDrzewo(zrodla_, kJpg, {zrodla_ + QStringLiteral("www/galeria/"), zrodla_ + QStringLiteral("www")})),
              (QStringList{": 1/2", "lato/: 1/1"}));
    EXPECT_EQ(Opis(PrzejdzDrzewo(zrodla_, kJpg, {zrodla_})), (QStringList{": 1/4", "lato/: 1/1", "www/: 0/2",
                                                                  "www/galeria/: 1/1", "www/stara/: 1/1"}));
}

// A folder whose name is not UTF-8 could not name its album in a page; one that cannot be
// read cannot be walked. Both are told, and the rest of the tree stands.
TEST_F(DrzewoKatalogowTest, KatalogiPominieteZKomunikatem)
{
    Zdjecie(QStringLiteral("dobry/d.jpg"));
    const QByteArray zla = BajtySciezki(zrodla_) + "z\xB3y";
    ASSERT_EQ(::mkdir(zla.constData(), 0755), 0);
    ::close(::open((zla + "/x.jpg").constData(), O_CREAT | O_WRONLY, 0644));
    Zdjecie(QStringLiteral("zamkniety/z.jpg"));
    ::chmod(BajtySciezki(zrodla_ + QStringLiteral("zamkniety")).constData(), 0);
    const bool root = ::geteuid() == 0;

    const DrzewoKatalogow drzewo = PrzejdzDrzewo(zrodla_, kJpg);
    ::chmod(BajtySciezki(zrodla_ + QStringLiteral("zamkniety")).constData(), 0755);
    ::unlink((zla + "/x.jpg").constData());
    ::rmdir(zla.constData());

    EXPECT_EQ(Opis(drzewo).first(), root ? QStringLiteral(": 0/2") : QStringLiteral(": 0/1"));
    ASSERT_GE(drzewo.Ostrzezenia.size(), 1);
    EXPECT_TRUE(drzewo.Ostrzezenia[0].contains(QStringLiteral("z\\xB3y"))) << drzewo.Ostrzezenia[0].toStdString();
    EXPECT_TRUE(drzewo.Ostrzezenia[0].contains(QStringLiteral("UTF-8")));
    if (!root) {
        ASSERT_EQ(drzewo.Ostrzezenia.size(), 2);
        EXPECT_TRUE(drzewo.Ostrzezenia[1].contains(QStringLiteral("zamkniety"))) << drzewo.Ostrzezenia[1].toStdString();
    }
}

TEST_F(DrzewoKatalogowTest, BezKataloguPusteDrzewo)
{
    EXPECT_TRUE(PrzejdzDrzewo(QString(), kJpg).katalogi.isEmpty());
    EXPECT_EQ(PrzejdzDrzewo(QStringLiteral("  "), kJpg).LiczbaZdjec(), 0);
}

// Links out of the tree, to the whole disk and to the system's state, are not walked: the tree
// holds the user's folders alone, and each link is told.
TEST_F(DrzewoKatalogowTest, DowiazaniaPozaZdjeciaNieSaPrzeszukiwane)
{
    Zdjecie(QStringLiteral("lato/l.jpg"));
    struct Dowiazanie {
        const char* nazwa;
        const char* cel;
        const char* powod;
        long system; // the file system the target must be for the link to be tried; 0: any
    };
    const Dowiazanie wszystkie[] = {
        {"cały dysk", "/", "leży w nim katalog źródłowy", 0},
        {"wyżej", "..", "leży w nim katalog źródłowy", 0},
        {"procesy", "/proc", "leży w systemie plików proc", PROC_SUPER_MAGIC},
        {"jądro", "/sys", "leży w systemie plików sysfs", SYSFS_MAGIC},
        {"terminale", "/dev/pts", "leży w systemie plików devpts", DEVPTS_SUPER_MAGIC},
    };
    // A build root (a chroot, a package builder) may not mount /sys or /dev/pts there.
    std::vector<Dowiazanie> dowiazania;
    for (const Dowiazanie& d : wszystkie) {
        struct statfs system {};
        if (d.system == 0 || (::statfs(d.cel, &system) == 0 && static_cast<long>(system.f_type) == d.system))
            dowiazania.push_back(d);
    }
    for (const auto& d : dowiazania)
        ASSERT_EQ(::symlink(d.cel, BajtySciezki(zrodla_ + QString::fromUtf8(d.nazwa)).constData()), 0);

    const DrzewoKatalogow drzewo = PrzejdzDrzewo(zrodla_, kJpg);
    EXPECT_EQ(Opis(drzewo), (QStringList{": 0/1", "lato/: 1/1"}));
    EXPECT_TRUE(drzewo.Niedokonczone.isEmpty()) << drzewo.Niedokonczone.toStdString();
    for (const auto& d : dowiazania) {
        SCOPED_TRACE(d.nazwa);
        const QString poczatek = QStringLiteral("Pominięto katalog %1/: %2").arg(zrodla_ + QString::fromUtf8(d.nazwa),
                                                                                 QString::fromUtf8(d.powod));
        EXPECT_EQ(drzewo.Ostrzezenia.filter(poczatek).size(), 1) << drzewo.Ostrzezenia.join(u'\n').toStdString();
    }
}

// A card's trash and a viewer's thumbnails are no albums.
TEST_F(DrzewoKatalogowTest, KatalogiZKropkaNieSaAlbumami)
{
    Zdjecie(QStringLiteral("a.jpg"));
    Zdjecie(QStringLiteral(".Trash-1000/files/usuniete.jpg"));
    Zdjecie(QStringLiteral(".thumbnails/normal/m.jpg"));
    Zdjecie(QStringLiteral("wakacje/.ukryte/u.jpg"));
    Zdjecie(QStringLiteral("wakacje/w.jpg"));
    const DrzewoKatalogow drzewo = PrzejdzDrzewo(zrodla_, kJpg);
    EXPECT_EQ(Opis(drzewo), (QStringList{": 1/2", "wakacje/: 1/1"}));
    EXPECT_TRUE(drzewo.Ostrzezenia.isEmpty());
}

// More folders than a photo tree holds: the walk ends at its bound, says which, and gives no tree.
TEST_F(DrzewoKatalogowTest, GranicaKatalogow)
{
    Zdjecie(QStringLiteral("a.jpg"));
    for (int i = 0; i < kNajwiecejKatalogowDrzewa; ++i)
        ASSERT_TRUE(QDir().mkpath(zrodla_ + QStringLiteral("k%1/p").arg(i / 100) + QString::number(i % 100)));
    const DrzewoKatalogow drzewo = PrzejdzDrzewo(zrodla_, kJpg);
    EXPECT_EQ(drzewo.Niedokonczone,
              QStringLiteral("Drzewo katalogów %1 ma więcej niż 10\u00A0000 katalogów: przeszukiwanie przerwano, a galerii z "
                             "niego nie można wygenerować. Sprawdź, czy dowiązania symboliczne w nim nie prowadzą poza "
                             "zdjęcia, albo wybierz mniejsze drzewo.")
                  .arg(zrodla_));
    EXPECT_TRUE(drzewo.katalogi.isEmpty());
}

// A walk on a thread of its own tells how far it got and ends soon after it is asked to stop.
TEST_F(DrzewoKatalogowTest, PrzerwanePrzejscie)
{
    for (int i = 0; i < 20; ++i)
        Zdjecie(QStringLiteral("k%1/z.jpg").arg(i));
    std::stop_source stop;
    std::vector<int> postep;
    const DrzewoKatalogow drzewo = PrzejdzDrzewo(zrodla_, kJpg, {}, {stop.get_token(), [&](int katalogow) {
                                                                         postep.push_back(katalogow);
                                                                         if (katalogow == 3)
                                                                             stop.request_stop();
                                                                     }});
    EXPECT_EQ(postep, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(drzewo.Niedokonczone, QStringLiteral("Przeszukiwanie drzewa katalogów %1 przerwano, więc galerii z niego nie "
                                                   "można wygenerować.")
                                        .arg(zrodla_));
    EXPECT_TRUE(drzewo.katalogi.isEmpty());
    EXPECT_EQ(PrzejdzDrzewo(zrodla_, kJpg).LiczbaAlbumow(), 20) << "the same tree walked whole";
}

} // namespace kadrel
