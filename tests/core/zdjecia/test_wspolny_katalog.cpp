// SPDX-License-Identifier: MIT
// A photo folder shared with another user who watches it and, whenever a name appears or
// vanishes, plants a symlink there to a file of ours outside the folder: every new file the
// program makes is moved away and its name turned into such a link, every name it deletes or
// renames away becomes one. The weekday backup, "opisy.txt" and "kadrel.ini" must never change a
// file outside, neither its bytes nor its mode, and must not call a save done that is not.
#include "core/zdjecia/lista_plikow.h"
#include "core/zdjecia/opisy.h"
#include "core/platforma/awarie.h"
#include "core/platforma/blad.h"
#include "core/ustawienia/ustawienia_programu.h"
#include "wspolne/pliki_testowe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <fcntl.h>
#include <map>
#include <set>
#include <mutex>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace kadrel {

namespace {

// Owner and group that Podloz gives each planted link, so that the link does not belong to root,
// who runs the test.
constexpr uid_t kObcy = 65534;
// Names of Poczekaj's own files; Zareaguj only reports them and plants nothing there.
const QByteArray kZnacznik = ".znacznik-";
// Names of the files moved away. Zareaguj passes over them, or each move would set off another
// one.
const QByteArray kZabrany = ".zabrany-";

class ObcyUzytkownik {
public:
    ObcyUzytkownik(const QString& katalog, QStringList cele)
        : katalog_(QFile::encodeName(katalog) + '/'), cele_(std::move(cele))
    {
        obserwator_ = ::inotify_init1(IN_CLOEXEC);
        // The watch is set before the thread starts, so a change made right after construction
        // waits in the queue. Files that were in the folder earlier raise no event and stay as
        // they are.
        if (obserwator_ < 0 || ::inotify_add_watch(obserwator_, katalog_.constData(), IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO) < 0
            || ::pipe(stop_) != 0)
            ADD_FAILURE() << "no inotify";
        watek_ = std::thread([this] { Obserwuj(); });
    }

    // Closing the write end makes poll report a hang-up on stop_[0], which ends the loop. The
    // other descriptors are closed only after the join, because the thread polls and reads them
    // until then.
    ~ObcyUzytkownik()
    {
        ::close(stop_[1]);
        watek_.join();
        ::close(stop_[0]);
        ::close(obserwator_);
    }

    // Returns when everything that happened in the folder so far has been acted on.
    void Poczekaj()
    {
        // Events of one watch come in order, so once the marker's own event is handled, everything
        // before it is too. The third call makes ".znacznik-3" and waits until widziany_ is at
        // least 3.
        const int numer = ++wyslany_;
        const QByteArray znacznik = katalog_ + kZnacznik + QByteArray::number(numer);
        ::close(::open(znacznik.constData(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600));
        std::unique_lock blokada(mutex_);
        zmiana_.wait(blokada, [&] { return widziany_ >= numer; });
    }

    int Podmienione() const { return podmienione_; }
    int Podlozone() const { return podlozone_; }

private:
    void Obserwuj()
    {
        alignas(inotify_event) char bufor[65536];
        pollfd czekaj[2] = {{obserwator_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        while (::poll(czekaj, 2, -1) >= 0 && !(czekaj[1].revents & (POLLIN | POLLHUP))) {
            // One read may bring several events of different lengths. Each is acted on before the
            // next poll, so a marker read together with a real change is still reported after it.
            const ssize_t dlugosc = ::read(obserwator_, bufor, sizeof bufor);
            for (ssize_t i = 0; i < dlugosc;) {
                const auto* zdarzenie = reinterpret_cast<const inotify_event*>(bufor + i);
                if (zdarzenie->len > 0)
                    Zareaguj(zdarzenie->mask, QByteArray(zdarzenie->name));
                // The length counts the zero bytes that pad the name, so header plus length leads
                // to the next event.
                i += static_cast<ssize_t>(sizeof(inotify_event) + zdarzenie->len);
            }
        }
    }

    void Zareaguj(uint32_t rodzaj, const QByteArray& nazwa)
    {
        if (nazwa.startsWith(kZnacznik)) {
            // Only the creation of a marker releases Poczekaj. The number is written under the
            // mutex that its wait holds while testing it, so no wake-up is lost.
            if (rodzaj & IN_CREATE) {
                const std::lock_guard blokada(mutex_);
                widziany_ = nazwa.mid(kZnacznik.size()).toInt();
                zmiana_.notify_all();
            }
            return;
        }
        if (nazwa.startsWith(kZabrany))
            return;
        // What it did itself comes back as events too.
        const auto wlasne = wlasne_.find({rodzaj & (IN_CREATE | IN_MOVED_FROM), nazwa});
        if (wlasne != wlasne_.end()) {
            wlasne_.erase(wlasne);
            return;
        }
        // A name that appeared has to be freed before a link can stand there; one that vanished is
        // free already. If the rename fails, no event of ours will follow, so none is noted.
        if (rodzaj & (IN_CREATE | IN_MOVED_TO)) {
            const QByteArray zabrany = kZabrany + QByteArray::number(++podmienione_);
            if (::rename((katalog_ + nazwa).constData(), (katalog_ + zabrany).constData()) == 0)
                wlasne_.insert({IN_MOVED_FROM, nazwa});
        }
        Podloz(nazwa);
    }

    void Podloz(const QByteArray& nazwa)
    {
        // The targets are used in turn: with four of them, the fifth link points to the first
        // again.
        const QByteArray cel = QFile::encodeName(cele_[podlozone_++ % cele_.size()]);
        const QByteArray sciezka = katalog_ + nazwa;
        // symlink does not replace an existing name, so if the program took the name again first,
        // its file stays and no event is expected.
        if (::symlink(cel.constData(), sciezka.constData()) != 0)
            return;
        wlasne_.insert({IN_CREATE, nazwa});
        ::lchown(sciezka.constData(), kObcy, kObcy);
    }

    QByteArray katalog_;
    QStringList cele_;
    int obserwator_ = -1;
    int stop_[2] = {-1, -1};
    // Only the watching thread uses this, so it needs no lock. A multiset, because the same event
    // may be due more than once for a name.
    std::multiset<std::pair<uint32_t, QByteArray>> wlasne_; // its own events still to come
    std::mutex mutex_;
    std::condition_variable zmiana_;
    int wyslany_ = 0;
    int widziany_ = 0;
    // Raised by the watching thread and read by the test, hence atomic.
    std::atomic<int> podmienione_ = 0;
    std::atomic<int> podlozone_ = 0;
    std::thread watek_;
};

struct StanPliku {
    QByteArray bajty;
    mode_t prawa;
    bool operator==(const StanPliku&) const = default;
};

// The folder must end with a slash, since names are appended to it directly. Keyed by name, so a
// file added or lost shows as a difference as well as a changed one.
std::map<QString, StanPliku> StanKatalogu(const QString& katalog)
{
    std::map<QString, StanPliku> stan;
    for (const QString& nazwa : NazwyWKatalogu(katalog)) {
        struct stat info {};
        ::lstat(QFile::encodeName(katalog + nazwa).constData(), &info);
        stan[nazwa] = {CzytajBajty(katalog + nazwa), info.st_mode & 07777};
    }
    return stan;
}

} // namespace

TEST(WspolnyKatalogZdjec, ObcyUzytkownikNieZmieniaPrzezNasZadnegoPlikuPozaKatalogiem)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give the planted symlinks to another user";
    QTemporaryDir katalog;
    const QString wspolny = katalog.path() + QStringLiteral("/wspolny/");
    const QString nasz = katalog.path() + QStringLiteral("/nasz/");
    QDir().mkpath(wspolny);
    QDir().mkpath(nasz);
    const struct {
        const char* nazwa;
        mode_t prawa;
    } ofiary[] = {{"prywatny", 0600}, {"do odczytu", 0444}, {"zwykly", 0644}};
    QStringList cele;
    for (const auto& o : ofiary) {
        ZapiszBajty(nasz + QString::fromUtf8(o.nazwa), QByteArray("treść pliku ") + o.nazwa);
        // Set by chmod, so the mode does not depend on the umask.
        ASSERT_EQ(::chmod(QFile::encodeName(nasz + QString::fromUtf8(o.nazwa)).constData(), o.prawa), 0);
        cele << nasz + QString::fromUtf8(o.nazwa);
    }
    // A link to a name that does not exist: a write through it would create the file, and the
    // final comparison would show one name too many.
    cele << nasz + QStringLiteral("jeszcze nie ma");
    const auto przed = StanKatalogu(nasz);

    ZapiszBajty(wspolny + QStringLiteral("a.jpg"), "x");
    ZapiszBajty(wspolny + QStringLiteral("opisy.txt"), "a.jpg#Morze\r\n");
    ZapiszBajty(wspolny + QStringLiteral("kadrel.ini"), ";Kadrel 4.2\r\n");
    const QString plikOpisow = PlikOpisow(wspolny);
    const QString plikUstawien = PlikUstawien(wspolny);
    // One fixed date for both loads, so the second meets the backup name of the first.
    const QDate sroda(2009, 12, 9);
    {
        // Started after the three files are written, so those are the program's real files until
        // it replaces them.
        ObcyUzytkownik obcy(wspolny, cele);
        // Every step of a write waits until the other user has acted on what it saw.
        UstawAwarie([&obcy](OperacjaPliku, const QString&) {
            obcy.Poczekaj();
            return 0;
        });
        ListaPlikow lista = WczytajListe(wspolny, sroda);
        EXPECT_TRUE(lista.Ostrzezenia.join(u'\n').contains(QStringLiteral("podmienił"))) << "the backup is not called made";
        ASSERT_EQ(lista.LiczbaZdjec(), 1);
        lista.Pozycje[0].Opis = QStringLiteral("Nowy opis");
        EXPECT_THROW(ZapiszOpisy(lista, plikOpisow), Blad) << "a save is not called done";
        EXPECT_THROW(ZapiszUstawienia(plikUstawien, UstawieniaProgramu{}, UstawieniaGalerii{}), Blad);
        obcy.Poczekaj();
        // Now "opisy.txt" and "kadrel.ini" are the other user's links.
        WczytajListe(wspolny, sroda);
        EXPECT_THROW(ZapiszOpisy(lista, plikOpisow), Blad);
        EXPECT_THROW(ZapiszUstawienia(plikUstawien, UstawieniaProgramu{}, UstawieniaGalerii{}), Blad);
        ZapiszOpisy(ListaPlikow{}, plikOpisow);
        obcy.Poczekaj();
        // The hook holds a reference to obcy, so it is taken out before obcy is destroyed at the
        // end of the block.
        UstawAwarie({});
        EXPECT_GE(obcy.Podmienione(), 5) << "each new file was swapped";
        EXPECT_GT(obcy.Podlozone(), obcy.Podmienione()) << "and the names renamed away or deleted got links too";
    }
    EXPECT_EQ(StanKatalogu(nasz), przed);
}

} // namespace kadrel
