// SPDX-License-Identifier: MIT
// One video through the program's video layer, as the run will call it, for bench/filmy.sh:
//   kadrel-bench-filmy publikuj ZRODLO CEL [NAJDLUZSZY_BOK [WATKI]]
//   kadrel-bench-filmy klatka ZRODLO
// Prints the wall time, what was done, the process's peak resident memory above what it held
// before the work (VmHWM of /proc/self/status), and PamiecPublikacji's estimate.
#include "core/filmy/film.h"
#include "core/platforma/blad.h"

#include <QFile>
#include <QString>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace kadrel {

namespace {

// Runs a single job, publishing a video or taking its still, and prints its wall time and memory
// growth beside the estimate. Memory is read as the process's high-water mark before and after the
// work; freeing memory does not lower that mark, so each run of the program does one job. The mark
// is in KiB, or -1 when it cannot be read. In both modes the source is probed before the first
// reading, which keeps the probe's own peak out of the growth.
long SzczytKiB()
{
    QFile stan(QStringLiteral("/proc/self/status"));
    if (!stan.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& wiersz : stan.readAll().split('\n')) {
        // From "VmHWM:    12345 kB" this drops the six-character label, trims the padding and
        // takes the first word, 12345.
        if (wiersz.startsWith("VmHWM:"))
            return wiersz.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

int Publikuj(const QString& zrodlo, const QString& cel, int najdluzszyBok, int watki)
{
    const OpcjePublikacji opcje{.najdluzszyBok = najdluzszyBok, .watki = watki};
    // Probed before the target is opened, so an exception here leaves an existing target
    // untouched.
    const InformacjeOFilmie film = ZbadajFilm(zrodlo);
    // O_TRUNC empties an existing target. The descriptor belongs to this function, which closes it
    // after the timing has ended.
    const int deskryptor = ::open(QFile::encodeName(cel).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (deskryptor < 0)
        return 1;
    const long przed = SzczytKiB();
    const auto poczatek = std::chrono::steady_clock::now();
    const WynikPublikacji wynik = OpublikujFilm(zrodlo, deskryptor, opcje);
    const double sekundy = std::chrono::duration<double>(std::chrono::steady_clock::now() - poczatek).count();
    ::close(deskryptor);
    // The marks are KiB, hence 1024, while the estimate is divided by 2^20 from bytes. A mark
    // going from 40 to 100 MiB prints 60.0 above 40.0; 60 s of video done in 4 s prints 15.0x.
    std::printf("%s %s %dx%d -> %dx%d, %.1f s of video in %.3f s (%.1fx real time), peak %.1f MiB above %.1f MiB, "
                "estimate %.1f MiB\n",
                wynik.sposob == SposobPublikacji::Przepakowanie ? "remux" : "transcode", film.kodekObrazu.toUtf8().constData(),
                film.SzerokoscWyswietlana(), film.WysokoscWyswietlana(), wynik.szerokosc, wynik.wysokosc, film.czasTrwania,
                sekundy, film.czasTrwania / sekundy, static_cast<double>(SzczytKiB() - przed) / 1024.0, static_cast<double>(przed) / 1024.0,
                static_cast<double>(PamiecPublikacji(film, opcje)) / (1 << 20));
    return 0;
}

} // namespace

} // namespace kadrel

int main(int argc, char** argv)
{
    using namespace kadrel;
    WyciszBibliotekiFilmow();
    try {
        // QByteArray makes this compare text, not pointers. The longest side defaults to 1920 and
        // the thread count to 0, which is passed on as it is; atoi also turns a non-number into 0.
        if (argc >= 4 && QByteArray(argv[1]) == "publikuj")
            return Publikuj(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]), argc > 4 ? std::atoi(argv[4]) : 1920,
                            argc > 5 ? std::atoi(argv[5]) : 0);
        if (argc == 3 && QByteArray(argv[1]) == "klatka") {
            const QString zrodlo = QString::fromLocal8Bit(argv[2]);
            const InformacjeOFilmie film = ZbadajFilm(zrodlo);
            // Taken after the probe, as in Publikuj, so both modes report growth from the same
            // point.
            const long przed = SzczytKiB();
            const auto poczatek = std::chrono::steady_clock::now();
            const KlatkaFilmu klatka = KlatkaFilmuZPliku(zrodlo);
            std::printf("still %dx%d at %.2f s in %.3f s, peak %.1f MiB above %.1f MiB, estimate %.1f MiB\n",
                        klatka.obraz.szerokosc, klatka.obraz.wysokosc, klatka.czas,
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - poczatek).count(),
                        static_cast<double>(SzczytKiB() - przed) / 1024.0, static_cast<double>(przed) / 1024.0, static_cast<double>(PamiecKlatki(film)) / (1 << 20));
            return 0;
        }
    } catch (const Blad& blad) {
        // A Blad from either mode ends here with exit code 1; wrong arguments fall through to the
        // usage line and 2.
        std::fprintf(stderr, "%s\n", blad.what());
        return 1;
    }
    std::fprintf(stderr, "kadrel-bench-filmy publikuj ZRODLO CEL [NAJDLUZSZY_BOK [WATKI]] | klatka ZRODLO\n");
    return 2;
}
