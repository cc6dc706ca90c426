// SPDX-License-Identifier: MIT
// A HEIC photo against a JPEG of the same picture and size, through the whole path of a
// gallery's images: open, decode, both default boxes, encode. One thread, best of N runs.
//   kadrel-bench-heic POWTORZEN ZDJECIE.jpg...
// With --siatka, a tiled HEIC file through the same path with libheif decoding its tiles on 1, 2,
// 4, 8 and 15 threads: "WATKI MS" a line each.
//   kadrel-bench-heic --siatka POWTORZEN PLIK.heic
#include "core/obrazy/otworz_zdjecie.h"
#include "core/obrazy/skaluj_obraz.h"
#include "wspolne/heic_testowy.h"
#include "wspolne/jpeg_testowy.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace kadrel {

namespace {

// The whole path, or with samoDekodowanie only the open and the decoder's own work.
double NajlepszyCzas(const QString& sciezka, int powtorzen, bool samoDekodowanie = false, int watki = 0)
{
    double najlepszy = 1e9;
    for (int i = 0; i < powtorzen; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        OtwarteZdjecie zdjecie = OtworzZdjecie(sciezka, {}, true);
        zdjecie.dekoder->UstawWatki(watki);
        if (samoDekodowanie) {
            zdjecie.dekoder->Rozpocznij();
            zdjecie.dekoder->Zakoncz();
        } else {
            SkalujZDekodera(*zdjecie.dekoder, zdjecie.orientacja, {{100, 75}, {520, 390}});
        }
        const auto t1 = std::chrono::steady_clock::now();
        najlepszy = std::min(najlepszy, std::chrono::duration<double, std::milli>(t1 - t0).count());
    }
    return najlepszy;
}

} // namespace

} // namespace kadrel

int main(int argc, char** argv)
{
    using namespace kadrel;
    QCoreApplication aplikacja(argc, argv);
    const QStringList argumenty = aplikacja.arguments();
    if (argumenty.size() == 4 && argumenty[1] == QLatin1String("--siatka")) {
        for (const int watki : {1, 2, 4, 8, 15})
            std::printf("%d %.0f\n", watki, NajlepszyCzas(argumenty[3], argumenty[2].toInt(), false, watki));
        return 0;
    }
    if (argumenty.size() < 3) {
        std::fprintf(stderr, "kadrel-bench-heic POWTORZEN ZDJECIE.jpg...\n");
        return 2;
    }
    const int powtorzen = argumenty[1].toInt();
    QTemporaryDir katalog;
    std::printf("| photo | Mpx | JPEG q90 (ms) | HEIC q90 (ms) | HEIC q50 (ms) | q90 / JPEG | q50 / JPEG | q50 libheif's "
                "decode alone (ms) | HEIC decoder memory (MiB) |\n|---|---|---|---|---|---|---|---|---|\n");
    double sumaJpeg = 0;
    double sumaHeic = 0;
    double sumaHeic50 = 0;
    for (int i = 2; i < argumenty.size(); ++i) {
        const ObrazRgb obraz = DekodujPlik(argumenty[i]);
        const QString jpeg = katalog.filePath(QStringLiteral("%1.jpg").arg(i));
        const QString heic = katalog.filePath(QStringLiteral("%1.heic").arg(i));
        const QString heic50 = katalog.filePath(QStringLiteral("%1_50.heic").arg(i));
        ZapiszTestowy(jpeg, obraz, {.jakosc = 90});
        OpcjeHeic opcje;
        opcje.bezstratny = false;
        ZapiszHeic(heic, obraz, opcje);
        opcje.jakosc = 50;
        ZapiszHeic(heic50, obraz, opcje);
        const double czasJpeg = NajlepszyCzas(jpeg, powtorzen);
        const double czasHeic = NajlepszyCzas(heic, powtorzen);
        const double czasHeic50 = NajlepszyCzas(heic50, powtorzen);
        const double dekodowanie50 = NajlepszyCzas(heic50, powtorzen, true);
        sumaJpeg += czasJpeg;
        sumaHeic += czasHeic;
        sumaHeic50 += czasHeic50;
        const double pamiec = static_cast<double>(OtworzZdjecie(heic, {}, true).dekoder->PamiecDekodowania()) / (1 << 20);
        std::printf("| %s | %.1f | %.0f | %.0f | %.0f | %.1f | %.1f | %.0f | %.0f |\n", qPrintable(QFileInfo(argumenty[i]).fileName()),
                    obraz.szerokosc * double(obraz.wysokosc) / 1e6, czasJpeg, czasHeic, czasHeic50, czasHeic / czasJpeg,
                    czasHeic50 / czasJpeg, dekodowanie50, pamiec);
    }
    std::printf("| all | | %.0f | %.0f | %.0f | %.1f | %.1f | | |\n", sumaJpeg, sumaHeic, sumaHeic50, sumaHeic / sumaJpeg,
                sumaHeic50 / sumaJpeg);
    return 0;
}
