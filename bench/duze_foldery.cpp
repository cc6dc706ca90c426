// SPDX-License-Identifier: MIT
// The cost of a folder of N small photos for the list load, ZapiszOpisy and a whole generation,
// and the longest time the committing thread went without letting window messages through.
// kadrel-bench-duze KATALOG_ROBOCZY N...

#include "core/galeria/generuj_galerie.h"
#include "core/obrazy/jpeg_koder.h"
#include "core/zdjecia/lista_plikow.h"
#include "core/zdjecia/opisy.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>

namespace kadrel {

namespace {

// Builds, for each N, a throwaway folder of identical small photos with captions, then times the
// list load, the caption write and a whole generation on it, printing one Markdown row. The load
// must come first, as its list feeds the other two. This class is handed to the generation as its
// progress object and keeps just the longest wait between two message calls.
class ZegarKomunikatow : public PostepGeneracji {
public:
    ZegarKomunikatow() { zegar_.start(); }
    void PokazZdjecie(const QString&, const ObrazRgb&) override {}
    void UstawPozycje(int) override {}
    void PrzepuscKomunikaty() override
    {
        // restart() returns the milliseconds since the previous call and starts counting again in
        // one step: calls at 0, 40 and 130 ms leave 90. The first gap runs from construction.
        najdluzej_ = std::max(najdluzej_, zegar_.restart());
    }
    void Zamknij() override {}
    qint64 Najdluzej() const { return najdluzej_; }

private:
    QElapsedTimer zegar_;
    qint64 najdluzej_ = 0;
};

void PrzygotujFolder(const QString& katalog, int n)
{
    // Deletes whatever the directory held, so photos of a larger earlier N cannot inflate the next
    // count.
    QDir(katalog).removeRecursively();
    QDir().mkpath(katalog);
    ObrazRgb obraz{64, 48, std::vector<std::uint8_t>(64 * 48 * 3)};
    // The cast keeps the value modulo 256, so i = 37 gives 259, stored as 3; the picture is
    // patterned, not flat.
    for (std::size_t i = 0; i < obraz.piksele.size(); ++i)
        obraz.piksele[i] = static_cast<std::uint8_t>(i * 7);
    const QByteArray jpeg = KodujJpeg(obraz);
    QByteArray opisy;
    for (int i = 1; i <= n; ++i) {
        const QString nazwa = QStringLiteral("zdjecie%1.jpg").arg(i);
        QFile plik(katalog + nazwa);
        if (plik.open(QIODevice::WriteOnly))
            plik.write(jpeg);
        // One caption line per photo, such as "zdjecie1.jpg#opis zdjecia 1", ended by CR LF.
        opisy.append(nazwa.toLatin1()).append("#opis zdjecia ").append(QByteArray::number(i)).append("\r\n");
    }
    QFile plik(katalog + QStringLiteral("opisy.txt"));
    if (plik.open(QIODevice::WriteOnly))
        plik.write(opisy);
}

// Reads nanoseconds to keep fractions of a millisecond, which small folders need.
double Ms(const QElapsedTimer& zegar) { return static_cast<double>(zegar.nsecsElapsed()) / 1e6; }

} // namespace

} // namespace kadrel

int main(int argc, char* argv[])
{
    using namespace kadrel;
    QCoreApplication aplikacja(argc, argv);
    if (argc < 3) {
        std::fputs("kadrel-bench-duze KATALOG_ROBOCZY N...\n", stderr);
        return 2;
    }
    // The paths below are joined by plain concatenation, so the slash has to be here.
    const QString roboczy = QString::fromLocal8Bit(argv[1]) + u'/';
    std::printf("| photos | list load (ms) | per photo (µs) | ZapiszOpisy (ms) | per photo (µs) | generation (ms) | per photo (µs) | longest gap between messages (ms) |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    for (int i = 2; i < argc; ++i) {
        const int n = std::atoi(argv[i]);
        const QString zrodla = roboczy + QStringLiteral("zdjecia/");
        PrzygotujFolder(zrodla, n);
        QElapsedTimer zegar;
        zegar.start();
        const ListaPlikow lista = WczytajListe(zrodla, QDate::currentDate());
        const double wczytanie = Ms(zegar);
        zegar.restart();
        ZapiszOpisy(lista, PlikOpisow(zrodla));
        const double zapis = Ms(zegar);
        UstawieniaGalerii u;
        u.PokazOpisZdjecia = true;
        // Created right before the generation because its clock starts in the constructor; any
        // earlier and the first gap would include the load and the caption write.
        ZegarKomunikatow postep;
        zegar.restart();
        GenerujGalerie(u, lista, zrodla, roboczy + QStringLiteral("cel/"), postep);
        const double generacja = Ms(zegar);
        // Milliseconds times 1000 over n gives microseconds per photo: 50 ms for 2000 photos is
        // 25.
        std::printf("| %d | %.1f | %.1f | %.1f | %.1f | %.0f | %.1f | %lld |\n", n, wczytanie, 1000 * wczytanie / n, zapis,
                    1000 * zapis / n, generacja, 1000 * generacja / n, static_cast<long long>(postep.Najdluzej()));
        // Each N then generates into an empty target, with no output left from the one before.
        QDir(roboczy + QStringLiteral("cel")).removeRecursively();
    }
    return 0;
}
