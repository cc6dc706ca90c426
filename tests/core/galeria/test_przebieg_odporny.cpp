// SPDX-License-Identifier: MIT
#include "core/galeria/generuj_galerie.h"
#include "core/galeria/pamiec_galerii.h"
#include "core/galeria/potok_zdjec.h"
#include "core/zdjecia/lista_plikow.h"
#include "core/platforma/awarie.h"
#include "core/platforma/blad.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"
#include "wspolne/postep_testowy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <stdexcept>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kadrel {

namespace {

// Runs whole galleries in a temporary directory with faults put in through UstawAwarie, then
// drives the photo pool alone with scripted work. The first group, PrzebiegOdporny, checks what a
// run reports and what it leaves on disk when a setting, a name, a lock, the disk, a thread or a
// photo goes wrong. The second, PotokTest, gives PotokZdjec made-up sizes and a memory budget, and
// holds its work on condition variables to see which photo a free worker takes next. Results are
// collected with Odbierz by index in list order, and state shared with the workers is kept under a
// mutex.
struct WstrzyknietaAwariaTestu {
    explicit WstrzyknietaAwariaTestu(Awaria awaria) { UstawAwarie(std::move(awaria)); }
    // Puts an empty handler in place even when a fatal assertion or an exception leaves the test,
    // so one test's faults do not reach the next. The previous handler is not restored, so two
    // guards must not be nested: the inner one would end the outer one's faults too.
    ~WstrzyknietaAwariaTestu() { UstawAwarie({}); }
};

// GoogleTest makes a new fixture object for each test, so each starts with an empty temporary
// directory and default settings. Within one test the settings keep their changes from one
// Generuj() call to the next.
class PrzebiegOdporny : public testing::Test {
protected:
    void SetUp() override
    {
        // The paths end with a slash because the tests join file names to them by plain
        // concatenation.
        zrodla_ = katalog_.path() + QStringLiteral("/zdjecia/");
        cel_ = katalog_.path() + QStringLiteral("/cel/");
        pamiec_ = katalog_.path() + QStringLiteral("/pamiec/");
        // Just the source directory is made here. The target is left out on purpose: several tests
        // take its absence after a failed run as proof that nothing was written.
        QDir().mkpath(zrodla_);
    }

    void Zdjecia(int ile)
    {
        // Two digits with a leading zero make the order by name the same as the order by number,
        // up to 99 photos: photo 6 is z06.jpg, photo 10 is z10.jpg.
        for (int i = 1; i <= ile; ++i)
            ZapiszTestowy(zrodla_ + QStringLiteral("z%1.jpg").arg(i, 2, 10, QLatin1Char('0')), 48, 32);
    }

    // The error of the run, or an empty text when it ended well.
    QString Generuj(int watki = 4)
    {
        // The memory directory is inside the temporary one, so a run made through this method
        // shares nothing with other tests. Repeated calls in one test do share it.
        OpcjeGeneracji opcje;
        opcje.watki = watki;
        opcje.katalogPamieci = pamiec_;
        BezPostepu postep;
        try {
            GenerujGalerie(ustawienia_, WczytajListe(zrodla_, QDate::currentDate()), zrodla_, cel_, postep, opcje);
        } catch (const Blad& blad) {
            // Other exception types are not caught, so they reach GoogleTest as a failure instead
            // of passing for an expected error text.
            return blad.Komunikat();
        }
        return {};
    }

    // Holds for the default gallery name. A test that changes NazwaGalerii cannot use this path.
    QString Galeria() const { return cel_ + QStringLiteral("galeria zdjęć/"); }

    // Removes its whole tree when the fixture is destroyed.
    QTemporaryDir katalog_;
    QString zrodla_;
    QString cel_;
    QString pamiec_;
    UstawieniaGalerii ustawienia_;
};

} // namespace

TEST_F(PrzebiegOdporny, ZaDuzePudelkoToBladUstawieniaNieZdjecia)
{
    Zdjecia(2);
    // Each case has one bad setting and one good one, so the message can be matched to its cause.
    // In 1x99999 and 70000x1 a single side is too large, which has to be enough for the refusal.
    const struct {
        QString WielkoscMiniatur;
        QString WielkoscObrazu;
        const char* ustawienie;
    } przypadki[] = {
        {QStringLiteral("100x75"), QStringLiteral("20000x20000"), "WielkoscObrazu=20000x20000"},
        {QStringLiteral("100x75"), QStringLiteral("1x99999"), "WielkoscObrazu=1x99999"},
        {QStringLiteral("70000x1"), QStringLiteral("520x390"), "WielkoscMiniatur=70000x1"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.ustawienie);
        // Both settings are written in each round because the fixture keeps them: the bad value of
        // the round before must not be left in place.
        ustawienia_.WielkoscMiniatur = p.WielkoscMiniatur;
        ustawienia_.WielkoscObrazu = p.WielkoscObrazu;
        const QString blad = Generuj();
        EXPECT_TRUE(blad.contains(QString::fromLatin1(p.ustawienie))) << blad.toStdString();
        EXPECT_FALSE(blad.contains(QStringLiteral(".jpg"))) << "no photo is to blame";
        // The rounds share one target directory, so this also holds for the next round only if the
        // failed run created nothing at all.
        EXPECT_FALSE(QFile::exists(cel_));
    }
}

TEST_F(PrzebiegOdporny, PozostalosciPrzerwanegoPrzebieguSaUsuwane)
{
    Zdjecia(2);
    QDir().mkpath(Galeria());
    // Two forms are covered: .kadrel- with a number or a word, and a dot before the image name
    // with a number before .tmp. The last name has a space and a non-ASCII letter, and belongs to
    // no photo in the list, so the cleanup cannot rely on the current photos.
    const QStringList pozostalosci{".kadrel-7-maly.tmp", ".kadrel-12-duzy.tmp", ".kadrel-kopia.tmp", ".maly_z01.jpg.1.tmp",
                                   ".duzy_stare zdjęcie.jpg.40.tmp"};
    // Near misses, each off by one part: something after .tmp, no leading dot, none of the
    // program's prefixes, and no number before .tmp.
    const QStringList cudze{".kadrel-7-maly.tmp.bak", "kadrel-7-maly.tmp", ".moje.tmp", ".maly_z01.jpg.tmp"};
    for (const QString& nazwa : pozostalosci + cudze)
        ZapiszBajty(Galeria() + nazwa, "x");
    EXPECT_EQ(Generuj(), QString());
    // The listing has to show names that begin with a dot, or the first loop would pass for
    // nothing. The second loop, which looks for .moje.tmp, proves that it does.
    const QStringList nazwy = NazwyWKatalogu(Galeria());
    for (const QString& nazwa : pozostalosci)
        EXPECT_FALSE(nazwy.contains(nazwa)) << nazwa.toStdString();
    for (const QString& nazwa : cudze)
        EXPECT_TRUE(nazwy.contains(nazwa)) << "not the program's own: " << nazwa.toStdString();
}

TEST_F(PrzebiegOdporny, DlugaNazwaZdjeciaMiesciSieWNazwachTymczasowych)
{
    // "duzy_" + the name is 255 bytes, the longest a file system allows.
    const QString nazwa = QString(246, u'a') + QStringLiteral(".jpg");
    // 5 + 246 + 4 = 255 bytes. A temporary name made by adding a dot and a number to the image
    // name would not fit, so the length of temporary names must not depend on the photo's.
    ZapiszTestowy(zrodla_ + nazwa, 48, 32);
    EXPECT_EQ(Generuj(), QString());
    EXPECT_TRUE(QFile::exists(Galeria() + QStringLiteral("duzy_") + nazwa));
    EXPECT_EQ(NazwyWKatalogu(Galeria()).filter(QStringLiteral(".tmp")), QStringList());
}

// A legal photo name of 251 to 255 bytes leaves no room for "maly_": the run says so before it
// writes anything, or leaves that photo out when told to pass over broken ones.
TEST_F(PrzebiegOdporny, ZaDlugaNazwaObrazuJestSprawdzanaPrzedZapisem)
{
    Zdjecia(2);
    // 251 + 4 = 255 bytes is legal for the source file, but the five bytes of "maly_" make 260.
    const QString nazwa = QString(251, u'a') + QStringLiteral(".jpg");
    ZapiszTestowy(zrodla_ + nazwa, 48, 32);
    const QString blad = Generuj();
    EXPECT_TRUE(blad.contains(zrodla_ + nazwa) && blad.contains(QStringLiteral("Skróć nazwę zdjęcia"))) << blad.toStdString();
    EXPECT_FALSE(QFile::exists(cel_)) << "nothing written";

    // Options are built by hand because Generuj() neither sets pominUszkodzone nor hands back the
    // list of photos left out.
    OpcjeGeneracji opcje;
    opcje.przelaczniki.pominUszkodzone = true;
    BezPostepu postep;
    const WynikGeneracji wynik =
        GenerujGalerieZWynikiem(ustawienia_, WczytajListe(zrodla_, QDate::currentDate()), zrodla_, cel_, postep, opcje);
    // Fatal, because front() on an empty list is undefined behaviour.
    ASSERT_EQ(wynik.pominiete.size(), 1);
    EXPECT_EQ(wynik.pominiete.front().sciezka, zrodla_ + nazwa);
    // Photos left out do not count in the numbering: three source files give two pages marked "2 z
    // 2" at the end, and no zdj3.htm.
    EXPECT_TRUE(CzytajBajty(Galeria() + QStringLiteral("zdj2.htm")).contains("2 z 2"));
    EXPECT_FALSE(QFile::exists(Galeria() + QStringLiteral("zdj3.htm")));
}

TEST_F(PrzebiegOdporny, DrugiPrzebiegDoTejSamejGaleriiJestOdrzucany)
{
    Zdjecia(3);
    // A run in another process holds the gallery, which it reached through a symlink.
    QDir().mkpath(Galeria());
    const QString inna = katalog_.path() + QStringLiteral("/inna sciezka");
    ASSERT_TRUE(QFile::link(Galeria(), inna));
    // Opening the symlink gives a descriptor to the gallery directory itself. A flock belongs to
    // the open file description and not to the process, so a second open() in this same process
    // meets it just as another process would.
    const int deskryptor = ::open(QFile::encodeName(inna).constData(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(deskryptor, 0);
    ASSERT_EQ(::flock(deskryptor, LOCK_EX), 0);
    const QString blad = Generuj();
    EXPECT_TRUE(blad.contains(QStringLiteral("inny przebieg"))) << blad.toStdString();
    // The test made the directory itself, so an empty listing, not a missing directory, shows that
    // nothing was written.
    EXPECT_EQ(NazwyWKatalogu(Galeria()), QStringList()) << "nothing written";
    ::close(deskryptor);
    // Closing the last descriptor of the open file description releases the lock, with no file to
    // delete.
    EXPECT_EQ(Generuj(), QString()) << "the lock goes with the run that held it";
    // A second run in a row shows that the first one gave up its own lock.
    EXPECT_EQ(Generuj(), QString());
}

TEST_F(PrzebiegOdporny, KatalogUtworzonyWMiedzyczasieNieJestBledem)
{
    Zdjecia(1);
    // The handler makes the directory itself and then reports EEXIST, so the run sees the error
    // with the directory really there. A plain EEXIST without it would test something else.
    const WstrzyknietaAwariaTestu awaria([this](OperacjaPliku operacja, const QString& sciezka) {
        // Returning 0 means no fault, so other directories are made as usual. The parent must
        // exist by now, as QDir::mkdir does not create parents.
        if (operacja != OperacjaPliku::UtworzKatalog || sciezka != Galeria())
            return 0;
        QDir().mkdir(sciezka); // another run was quicker
        return EEXIST;
    });
    EXPECT_EQ(Generuj(), QString());
    EXPECT_TRUE(QFile::exists(Galeria() + QStringLiteral("index.html")));
}

TEST_F(PrzebiegOdporny, BladTworzeniaKataloguPodajePrzyczyne)
{
    Zdjecia(1);
    const struct {
        int kod;
        const char* przyczyna;
    } przypadki[] = {
        {EACCES, "brak uprawnień"},
        {ENOSPC, "brak miejsca na dysku"},
        {EROFS, "system plików jest tylko do odczytu"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.przyczyna);
        // Every directory creation fails with the errno of this case. The guard lives in the loop
        // body, so it is gone before the next round sets its own, and p outlives the lambda that
        // refers to it.
        const WstrzyknietaAwariaTestu awaria([&p](OperacjaPliku operacja, const QString&) {
            return operacja == OperacjaPliku::UtworzKatalog ? p.kod : 0;
        });
        const QString blad = Generuj();
        EXPECT_TRUE(blad.startsWith(QStringLiteral("Nie można utworzyć katalogu"))) << blad.toStdString();
        EXPECT_TRUE(blad.contains(QString::fromUtf8(p.przyczyna))) << blad.toStdString();
    }
    // A real one: a gallery name longer than a file name may be.
    ustawienia_.NazwaGalerii = QString(300, u'g');
    // The last guard has ended, so this error comes from the file system: 300 bytes is above the
    // usual limit of 255.
    const QString blad = Generuj();
    EXPECT_TRUE(blad.contains(QStringLiteral("nazwa jest za długa"))) << blad.toStdString();
}

TEST_F(PrzebiegOdporny, PelnyDyskKosztujeTyleZdjecCoPrzebiegSekwencyjny)
{
    Zdjecia(20);
    // The disk fills after ten images: a one-at-a-time run writes photos 1 to 5 and fails at 6.
    std::atomic<int> obrazow{0};
    // With two images a photo, photos 1 to 5 use up the ten good writes and the eleventh is
    // maly_z06.jpg. Later writes fail as well, as on a full disk. The counter is atomic because
    // writes may come from several threads.
    const WstrzyknietaAwariaTestu awaria([&obrazow](OperacjaPliku operacja, const QString& sciezka) {
        if (operacja != OperacjaPliku::Zapisz || !sciezka.endsWith(QLatin1String(".jpg")))
            return 0;
        return ++obrazow > 10 ? ENOSPC : 0;
    });
    const QString blad = Generuj(4);
    EXPECT_TRUE(blad.contains(QStringLiteral("maly_z06.jpg"))) << blad.toStdString();
    // Four workers may have photos after the sixth ready by then, but pages must stop where a
    // sequential run would: zdj5.htm is there and zdj6.htm is not.
    EXPECT_TRUE(QFile::exists(Galeria() + QStringLiteral("zdj5.htm")));
    EXPECT_FALSE(QFile::exists(Galeria() + QStringLiteral("zdj6.htm")));
    EXPECT_EQ(NazwyWKatalogu(Galeria()).filter(QStringLiteral(".tmp")), QStringList());
}

TEST_F(PrzebiegOdporny, WatkiKtorychNieMoznaUruchomic)
{
    Zdjecia(6);
    {
        // Only two of eight threads start: they do the work.
        const WstrzyknietaAwariaTestu awaria([](OperacjaPliku operacja, const QString& numer) {
            // For this operation the text argument is the thread's number, counted from 0: threads
            // 0 and 1 start, 2 to 7 get EAGAIN.
            return operacja == OperacjaPliku::UtworzWatek && numer.toInt() >= 2 ? EAGAIN : 0;
        });
        EXPECT_EQ(Generuj(8), QString());
        EXPECT_TRUE(QFile::exists(Galeria() + QStringLiteral("zdj6.htm")));
    }
    // Now not even one thread starts. The run has to end with an error rather than wait for
    // workers that do not exist. The first guard's block has closed, so its destructor cannot
    // clear this handler.
    const WstrzyknietaAwariaTestu awaria([](OperacjaPliku operacja, const QString&) {
        return operacja == OperacjaPliku::UtworzWatek ? EAGAIN : 0;
    });
    const QString blad = Generuj(8);
    EXPECT_TRUE(blad.contains(QStringLiteral("Nie można uruchomić"))) << blad.toStdString();
}

TEST_F(PrzebiegOdporny, ZleZdjecieNieDajeOstrzezenQt)
{
    Zdjecia(4);
    // Overwrites one of the four good photos, so the broken one has good neighbours on both sides.
    ZapiszBajty(zrodla_ + QStringLiteral("z03.jpg"), "nie JPEG");
    // Static because qInstallMessageHandler takes a plain function pointer: the lambda may capture
    // nothing and can reach just statics. The mutex is there because workers may send messages at
    // the same time.
    static std::mutex mutex;
    static QStringList ostrzezenia;
    // Statics outlive the test, so a repeat in the same process would otherwise start with old
    // messages.
    ostrzezenia.clear();
    const QtMessageHandler poprzedni = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& tekst) {
        const std::lock_guard blokada(mutex);
        ostrzezenia << tekst;
    });
    const QString blad = Generuj(4);
    // Put back before the checks, so messages sent from here on go to the usual handler again.
    qInstallMessageHandler(poprzedni);
    EXPECT_TRUE(blad.startsWith(QStringLiteral("JPEG error #"))) << blad.toStdString();
    EXPECT_EQ(ostrzezenia, QStringList());
}

namespace {

// The pool alone, with work that only says when it ran.
class PotokTest : public testing::Test {
protected:
    // Positions count from 1 while file names and Odbierz count from 0: the second size belongs to
    // pozycja 2, p1.jpg and Odbierz(1). The files do not exist; the scripted work uses the
    // position alone, and the sizes are there for the pool's choice of order.
    static QList<ZadanieZdjecia> Zadania(const std::vector<qint64>& rozmiary)
    {
        QList<ZadanieZdjecia> zadania;
        for (int i = 0; i < static_cast<int>(rozmiary.size()); ++i)
            zadania.append({i + 1, QStringLiteral("p%1.jpg").arg(i), QStringLiteral("/zdjecia/p%1.jpg").arg(i), QString(),
                            rozmiary[static_cast<std::size_t>(i)]});
        return zadania;
    }
};

} // namespace

TEST_F(PotokTest, JedenPracownikIdzieWKolejnosciListy)
{
    // Photo 0 is the smallest: largest-first alone would start it last and hold the gauge.
    std::mutex mutex;
    std::vector<int> kolejnosc;
    // One worker and a budget of 2^30, far above the sizes, so memory plays no part in the order.
    PotokZdjec potok(Zadania({1, 10, 20, 30, 40, 50, 60, 70}), {1, std::int64_t{1} << 30},
                     [&](const ZadanieZdjecia& zadanie, Przydzial&) {
                         const std::lock_guard blokada(mutex);
                         kolejnosc.push_back(zadanie.pozycja);
                         return std::optional<ObrazyZdjecia>(ObrazyZdjecia{});
                     });
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(potok.Odbierz(i, [] { return true; })->blad.isEmpty());
    // Read without the mutex because all eight results are in, so no worker writes to the list any
    // more.
    EXPECT_EQ(kolejnosc, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(PotokTest, WyjatekPracyNieOpuszczaWatku)
{
    // An exception that leaves a thread's function ends the whole program through std::terminate.
    // The pool must catch it and turn it into the error of that photo, with the exception's text
    // and the file name.
    PotokZdjec potok(Zadania({1, 1, 1}), {2, std::int64_t{1} << 30},
                     [](const ZadanieZdjecia& zadanie, Przydzial&) -> std::optional<ObrazyZdjecia> {
                         if (zadanie.pozycja == 2)
                             throw std::runtime_error("praca");
                         return ObrazyZdjecia{};
                     });
    EXPECT_TRUE(potok.Odbierz(0, [] { return true; })->blad.isEmpty());
    const QString blad = potok.Odbierz(1, [] { return true; })->blad;
    EXPECT_TRUE(blad.contains(QStringLiteral("praca")) && blad.contains(QStringLiteral("p1.jpg"))) << blad.toStdString();
    // The photo after the failed one must still be made.
    EXPECT_TRUE(potok.Odbierz(2, [] { return true; })->blad.isEmpty());
}

TEST_F(PotokTest, ZdjeciaPrzyPunkcieZatwierdzaniaNieCzekajaNaDalsze)
{
    // Photos 4 and 5, the largest, take as long as the test holds them: the photos before them
    // must be made meanwhile, although largest-first would put every worker on the held ones.
    std::mutex mutex;
    std::condition_variable zwolnienie;
    bool zwolnione = false;
    bool doTerminu = false;
    // Positions 5 and 6, the sizes 100 and 200, are the held ones. If both workers took them
    // first, nobody would be left for the first four.
    PotokZdjec potok(Zadania({1, 10, 10, 10, 100, 200}), {2, std::int64_t{1} << 30},
                     [&](const ZadanieZdjecia& zadanie, Przydzial&) {
                         std::unique_lock blokada(mutex);
                         // The wait is reached just for the held photos, and it gives up the mutex
                         // while it lasts. It returns false when 20 seconds pass without a
                         // release, so a wrong order shows up as a failed check and not as a hang.
                         if (zadanie.pozycja >= 5
                             && !zwolnienie.wait_for(blokada, std::chrono::seconds(20), [&] { return zwolnione; }))
                             doTerminu = true;
                         return std::optional<ObrazyZdjecia>(ObrazyZdjecia{});
                     });
    // The first four results are asked for before the release below, so they have to be made while
    // the large photos are held.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(potok.Odbierz(i, [] { return true; })->blad.isEmpty());
    }
    {
        // Set under the mutex, so a worker between checking the flag and going to sleep cannot
        // miss the notification.
        const std::lock_guard blokada(mutex);
        zwolnione = true;
    }
    zwolnienie.notify_all();
    EXPECT_TRUE(potok.Odbierz(4, [] { return true; })->blad.isEmpty());
    EXPECT_TRUE(potok.Odbierz(5, [] { return true; })->blad.isEmpty());
    const std::lock_guard blokada(mutex);
    EXPECT_FALSE(doTerminu) << "a photo near the commit point had no worker while the held ones ran";
}

TEST_F(PotokTest, ZdjecieBezMiejscaNieZatrzymujePracownika)
{
    // Photos 0 and 1 each need 60 of the 100 the budget has: while 0 holds its share, the worker
    // that took 1 must go on with the small photos rather than wait for memory; 0 lets go only
    // once they are made.
    std::mutex mutex;
    std::condition_variable zmiana;
    bool pierwszeZajelo = false;
    int malychGotowych = 0;
    bool doTerminu = false;
    // Sizes steer the order; the memory asked for in the work is separate: 60 for each of the two
    // large photos and 1 for each small one.
    PotokZdjec potok(Zadania({100, 90, 1, 1, 1, 1}), {2, 100},
                     [&](const ZadanieZdjecia& zadanie, Przydzial& przydzial) -> std::optional<ObrazyZdjecia> {
                         std::unique_lock blokada(mutex);
                         if (zadanie.pozycja == 1) {
                             // Zajmij may block, so the test's mutex is let go around it.
                             // Otherwise a worker waiting for memory would stop the others from
                             // reporting.
                             blokada.unlock();
                             // The result can be ignored: at most the four small photos hold 1
                             // each beside it, so 60 of 100 fits.
                             przydzial.Zajmij(60);
                             blokada.lock();
                             pierwszeZajelo = true;
                             zmiana.notify_all();
                             // If the other worker waited for memory inside Zajmij, the small
                             // photos would not be made and this wait would run out.
                             if (!zmiana.wait_for(blokada, std::chrono::seconds(20), [&] { return malychGotowych == 4; }))
                                 doTerminu = true;
                         } else if (zadanie.pozycja == 2) {
                             // Makes sure the first 60 are taken before the second 60 are asked
                             // for: 120 is above the budget of 100. When the photo is tried again
                             // the flag is still set, so the wait ends at once.
                             zmiana.wait(blokada, [&] { return pierwszeZajelo; });
                             blokada.unlock();
                             if (!przydzial.Zajmij(60))
                                 return std::nullopt;
                         } else {
                             blokada.unlock();
                             if (!przydzial.Zajmij(1))
                                 return std::nullopt;
                             blokada.lock();
                             // Counted after the memory is granted, so a small photo that was put
                             // off and tried again counts once and the test for exactly 4 holds.
                             ++malychGotowych;
                             zmiana.notify_all();
                         }
                         return ObrazyZdjecia{};
                     });
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(potok.Odbierz(i, [] { return true; })->blad.isEmpty());
    }
    const std::lock_guard blokada(mutex);
    EXPECT_FALSE(doTerminu) << "a worker waited for memory while small photos were left";
}

TEST_F(PotokTest, DuzeZdjecieDalekoZaOknemZaczynaOdRazu)
{
    // The last of 200 photos is as big as all the others together: it must start at once, not
    // when the commit point comes near it, or it runs alone at the end.
    std::vector<qint64> rozmiary(200, 10);
    // The other 199 photos add up to 1990, just under this one's 2000.
    rozmiary.back() = 2000;
    std::mutex mutex;
    std::condition_variable zmiana;
    bool duzeZaczete = false;
    PotokZdjec potok(Zadania(rozmiary), {2, std::int64_t{1} << 30}, [&](const ZadanieZdjecia& zadanie, Przydzial&) {
        const std::lock_guard blokada(mutex);
        if (zadanie.pozycja == 200) {
            duzeZaczete = true;
            zmiana.notify_all();
        }
        return std::optional<ObrazyZdjecia>(ObrazyZdjecia{});
    });
    {
        // Waits before the first Odbierz, so the commit point stays at the first photo and nothing
        // but its size can bring the last one forward.
        std::unique_lock blokada(mutex);
        EXPECT_TRUE(zmiana.wait_for(blokada, std::chrono::seconds(20), [&] { return duzeZaczete; }))
            << "the big photo waited for the commit point";
    }
    // A fatal check stops at the first missing photo instead of reporting up to 200 failures.
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(potok.Odbierz(i, [] { return true; }).has_value()) << i;
}

namespace {

// What the photos in work of a PotokTest hold, as their work reports it, and how often that went
// above the budget with more than one photo in work.
struct PamiecWPracy {
    // Guards the fields below. Wez and Oddaj do not lock it themselves: the caller must hold it.
    std::mutex mutex;
    std::condition_variable zmiana;
    std::int64_t zajete = 0;
    int zdjec = 0;
    int ponadBudzet = 0;

    void Wez(std::int64_t bajty, std::int64_t budzet)
    {
        zajete += bajty;
        ++zdjec;
        // One photo alone may go above the budget, or a photo larger than the budget could not be
        // made at all. With a budget of 100, 120 alone is not counted, but 50 and 80 together,
        // 130, are.
        if (zajete > budzet && zdjec > 1)
            ++ponadBudzet;
    }
    // Must get the same number as Wez did, once for each Wez, or the gauge drifts for the photos
    // that follow.
    void Oddaj(std::int64_t bajty)
    {
        zajete -= bajty;
        --zdjec;
    }
};

} // namespace

TEST_F(PotokTest, ZdjecieWKolejceNiePrzekraczaBudzetuZInnymi)
{
    // Photo 1 takes 50 of 100 first; the photo at the commit point then asks for 80. It must wait
    // until photo 1 is done instead of going above the budget beside it.
    PamiecWPracy pamiec;
    bool drugieZajelo = false;
    bool pierwszePytalo = false;
    PotokZdjec potok(Zadania({10, 100}), {2, 100},
                     [&](const ZadanieZdjecia& zadanie, Przydzial& przydzial) -> std::optional<ObrazyZdjecia> {
                         std::unique_lock blokada(pamiec.mutex);
                         const std::int64_t potrzeba = zadanie.pozycja == 1 ? 80 : 50;
                         // Holds back the photo at the commit point until the other has its 50,
                         // since 80 taken first would leave the case untested.
                         if (zadanie.pozycja == 1)
                             pamiec.zmiana.wait(blokada, [&] { return drugieZajelo; });
                         blokada.unlock();
                         // Two answers are acceptable: to block until there is room, or to return
                         // false so the photo is put off. What must not happen is a grant while
                         // the other holds 50, as 50 + 80 = 130.
                         const bool zajete = przydzial.Zajmij(potrzeba);
                         blokada.lock();
                         if (zajete)
                             pamiec.Wez(potrzeba, 100);
                         if (zadanie.pozycja == 1)
                             pierwszePytalo = true;
                         else
                             drugieZajelo = true;
                         pamiec.zmiana.notify_all();
                         // Keeps the 50 taken until the first photo has its answer. If the pool
                         // blocks that photo inside Zajmij, the answer cannot come before this one
                         // ends, so the time limit lets the test go on; running out is not a
                         // failure.
                         if (zadanie.pozycja == 2)
                             pamiec.zmiana.wait_for(blokada, std::chrono::seconds(20), [&] { return pierwszePytalo; });
                         if (!zajete)
                             return std::nullopt;
                         // Given back before the work returns, and taken after Zajmij granted it,
                         // so the gauge never shows a share the pool has not given out.
                         pamiec.Oddaj(potrzeba);
                         return ObrazyZdjecia{};
                     });
    EXPECT_TRUE(potok.Odbierz(0, [] { return true; }).has_value());
    EXPECT_TRUE(potok.Odbierz(1, [] { return true; }).has_value());
    const std::lock_guard blokada(pamiec.mutex);
    EXPECT_EQ(pamiec.ponadBudzet, 0);
}

TEST_F(PotokTest, ZdjecieWKolejceMaPierwszenstwoPrzedPozniejszymi)
{
    // The photo at the commit point is put off for want of 60 of 100 while photo 1 holds 50; the
    // small photos after it must leave it that room rather than take it bit by bit.
    PamiecWPracy pamiec;
    bool drugieZajelo = false;
    bool maleProbowalo = false;
    bool pierwszeCzeka = true;
    int zabraneCzekajacemu = 0;
    PotokZdjec potok(Zadania({10, 100, 5, 4, 3}), {2, 100},
                     [&](const ZadanieZdjecia& zadanie, Przydzial& przydzial) -> std::optional<ObrazyZdjecia> {
                         std::unique_lock blokada(pamiec.mutex);
                         // While photo 2 holds 50, the request for 60 would make 110 and does not
                         // fit, but a small photo's 20 would make 70 and does. That is the
                         // temptation the pool must resist.
                         const std::int64_t potrzeba = zadanie.pozycja == 1 ? 60 : zadanie.pozycja == 2 ? 50 : 20;
                         if (zadanie.pozycja == 1)
                             pamiec.zmiana.wait(blokada, [&] { return drugieZajelo; });
                         blokada.unlock();
                         const bool zajete = przydzial.Zajmij(potrzeba);
                         blokada.lock();
                         if (zajete) {
                             pamiec.Wez(potrzeba, 100);
                             // Counts a small photo that leaves less than 60 free while the first
                             // one waits: 50 + 20 + 60 = 130 counts, and 20 + 20 + 60 = 100 does
                             // not.
                             if (zadanie.pozycja > 2 && pierwszeCzeka && pamiec.zajete + 60 > 100)
                                 ++zabraneCzekajacemu;
                         }
                         if (zadanie.pozycja == 1 && zajete)
                             pierwszeCzeka = false;
                         drugieZajelo = drugieZajelo || zadanie.pozycja == 2;
                         maleProbowalo = maleProbowalo || zadanie.pozycja > 2;
                         pamiec.zmiana.notify_all();
                         // Keeps the 50 until a small photo has asked for memory, so the request
                         // meets the budget while the first photo is still put off.
                         if (zadanie.pozycja == 2)
                             pamiec.zmiana.wait_for(blokada, std::chrono::seconds(20), [&] { return maleProbowalo; });
                         if (!zajete)
                             return std::nullopt;
                         pamiec.Oddaj(potrzeba);
                         return ObrazyZdjecia{};
                     });
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(potok.Odbierz(i, [] { return true; }).has_value()) << i;
    const std::lock_guard blokada(pamiec.mutex);
    EXPECT_TRUE(maleProbowalo);
    EXPECT_EQ(zabraneCzekajacemu, 0);
    EXPECT_EQ(pamiec.ponadBudzet, 0);
}

TEST_F(PotokTest, MaleZdjeciaWKolejnosciListy)
{
    // Next to a photo that is almost all the work, the small ones are too small to make a tail:
    // every free worker takes them in list order, so the committer finds each done in its turn.
    std::mutex mutex;
    std::condition_variable zmiana;
    std::vector<int> pierwszeMale;
    bool razem = false;
    // Three workers: one takes the photo of size 1000 and two are free for the small ones.
    PotokZdjec potok(Zadania({1000, 1, 2, 3, 4, 5, 6}), {3, std::int64_t{1} << 30},
                     [&](const ZadanieZdjecia& zadanie, Przydzial&) {
                         std::unique_lock blokada(mutex);
                         // Records the first two small photos and no more. From then on razem is
                         // true and no work waits again.
                         if (zadanie.pozycja > 1 && !razem) {
                             pierwszeMale.push_back(zadanie.pozycja);
                             razem = pierwszeMale.size() == 2;
                             zmiana.notify_all();
                         }
                         // Two small photos in work at once: what the two free workers chose first.
                         zmiana.wait_for(blokada, std::chrono::seconds(20), [&] { return razem; });
                         return std::optional<ObrazyZdjecia>(ObrazyZdjecia{});
                     });
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(potok.Odbierz(i, [] { return true; }).has_value()) << i;
    const std::lock_guard blokada(mutex);
    // The two workers may report in either order. Largest-first would have given positions 6 and
    // 7, with sizes 5 and 6.
    std::sort(pierwszeMale.begin(), pierwszeMale.end());
    EXPECT_EQ(pierwszeMale, (std::vector<int>{2, 3}));
}

} // namespace kadrel
