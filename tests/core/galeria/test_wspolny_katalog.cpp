// SPDX-License-Identifier: MIT
#include "core/galeria/generuj_galerie.h"
#include "core/zdjecia/lista_plikow.h"
#include "core/platforma/blad.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"
#include "wspolne/postep_testowy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace kadrel {

namespace {

// Another user of a shared gallery folder who watches it and, under every name that is created,
// deleted or renamed away, plants a symlink to a file of someone else's; a file that appears is
// first moved aside, so whoever made it and goes on by its name reaches the symlink instead.
class Wspolzytkownik {
public:
    Wspolzytkownik(const QString& folder, const QString& cel)
        : folder_(QFile::encodeName(folder)), cel_(QFile::encodeName(cel))
    {
        inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        ::inotify_add_watch(inotify_, folder_.constData(), IN_CREATE | IN_DELETE | IN_MOVED_FROM);
        watek_ = std::thread([this] { Patrz(); });
    }
    ~Wspolzytkownik()
    {
        koniec_ = true;
        watek_.join();
        ::close(inotify_);
    }

    int Podlozone() const { return podlozone_; }

private:
    void Patrz()
    {
        alignas(inotify_event) char bufor[1 << 16];
        // Goes on until told to end and nothing is left to react to.
        for (;;) {
            pollfd czekaj{inotify_, POLLIN, 0};
            if (::poll(&czekaj, 1, 5) <= 0) {
                if (koniec_)
                    return;
                continue;
            }
            const ssize_t dlugosc = ::read(inotify_, bufor, sizeof bufor);
            for (ssize_t i = 0; i < dlugosc;) {
                const auto* zdarzenie = reinterpret_cast<const inotify_event*>(bufor + i);
                if (zdarzenie->len > 0)
                    Podloz(zdarzenie->name, (zdarzenie->mask & IN_CREATE) != 0);
                i += static_cast<ssize_t>(sizeof(inotify_event) + zdarzenie->len);
            }
        }
    }

    void Podloz(const QByteArray& nazwa, bool utworzony)
    {
        if (nazwa.endsWith(".odsuniety"))
            return;
        const QByteArray sciezka = folder_ + '/' + nazwa;
        struct stat info {};
        if (::lstat(sciezka.constData(), &info) == 0 && S_ISLNK(info.st_mode))
            return; // one of ours
        if (utworzony && ::rename(sciezka.constData(), (sciezka + ".odsuniety").constData()) != 0)
            return;
        if (::symlink(cel_.constData(), sciezka.constData()) == 0)
            ++podlozone_;
    }

    QByteArray folder_;
    QByteArray cel_;
    int inotify_ = -1;
    std::atomic<bool> koniec_{false};
    std::atomic<int> podlozone_{0};
    std::thread watek_;
};

mode_t Prawa(const QString& sciezka)
{
    struct stat info {};
    ::stat(QFile::encodeName(sciezka).constData(), &info);
    return info.st_mode & 07777;
}

} // namespace

// However the names in the gallery folder are swapped while a run writes it, nothing outside it
// changes: no byte and no mode of a file the symlinks point to.
TEST(WspolnyKatalog, PodlozoneDowiazaniaNieKierujaZapisowPozaGalerie)
{
    QTemporaryDir katalog;
    const QString zrodla = katalog.filePath(QStringLiteral("zdjecia/"));
    const QString cel = katalog.filePath(QStringLiteral("www/"));
    const QString galeria = cel + QStringLiteral("galeria zdjęć/");
    const QString cudzy = katalog.filePath(QStringLiteral("cudzy.txt"));
    QDir().mkpath(zrodla);
    QDir().mkpath(galeria);
    for (int i = 1; i <= 12; ++i)
        ZapiszTestowy(zrodla + QStringLiteral("z%1.jpg").arg(i, 2, 10, QLatin1Char('0')), 64, 48);
    ZapiszBajty(zrodla + QStringLiteral("tlo.gif"), "GIF89a tło");
    ::chmod(QFile::encodeName(zrodla + QStringLiteral("tlo.gif")).constData(), 0777);
    ZapiszBajty(cudzy, "cudze dane");
    ::chmod(QFile::encodeName(cudzy).constData(), 0600);

    UstawieniaGalerii ustawienia;
    ustawienia.TloStrony = zrodla + QStringLiteral("tlo.gif");
    const ListaPlikow lista = WczytajListe(zrodla, QDate::currentDate());
    OpcjeGeneracji opcje;
    opcje.przelaczniki.sprzataj = true;
    opcje.katalogPamieci = katalog.filePath(QStringLiteral("pamiec"));
    // Runs until the co-user has swapped enough names, however fast the machine makes a run.
    int podlozone = 0;
    for (int przebieg = 0; przebieg < 100 && podlozone <= 20; ++przebieg) {
        const Wspolzytkownik wspolzytkownik(galeria, cudzy);
        BezPostepu postep;
        try {
            GenerujGalerieZWynikiem(ustawienia, lista, zrodla, cel, postep, opcje);
        } catch (const Blad&) {
            // What the co-user did to the gallery may well break it; the files outside matter.
        }
        podlozone += wspolzytkownik.Podlozone();
    }
    EXPECT_GT(podlozone, 20) << "the co-user was at work";
    EXPECT_EQ(CzytajBajty(cudzy), QByteArray("cudze dane"));
    EXPECT_EQ(Prawa(cudzy), mode_t{0600});
}

} // namespace kadrel
