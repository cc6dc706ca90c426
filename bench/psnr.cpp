// SPDX-License-Identifier: MIT
// How close a gallery's images come to a box-filtered reference made from the full-size decode
// of each photo: mean PSNR of the thumbnails and of the large images, for each gallery given.
// kadrel-bench-psnr WATKI KATALOG_ZDJEC GALERIA...

#include "core/imaging/jpeg_dekoder.h"
#include "core/imaging/orientacja.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct Raster {
    int szerokosc = 0;
    int wysokosc = 0;
    std::vector<double> piksele;
};

Raster Dekoduj(const QString& sciezka)
{
    DekoderJpeg dekoder(sciezka, LimityDekodowania{});
    dekoder.Rozpocznij();
    Raster r{dekoder.SzerokoscWyjscia(), dekoder.WysokoscWyjscia(), {}};
    r.piksele.reserve(static_cast<std::size_t>(r.szerokosc) * r.wysokosc * 3);
    while (const std::uint8_t* wiersz = dekoder.CzytajWiersz())
        r.piksele.insert(r.piksele.end(), wiersz, wiersz + static_cast<std::size_t>(r.szerokosc) * 3);
    dekoder.Zakoncz();
    return r;
}

// Separable box filter, each output pixel the mean of the area it covers, in double precision,
// the photo streamed row by row at full size.
Raster Pudelkowy(const QString& zdjecie, int szerokosc, int wysokosc)
{
    DekoderJpeg dekoder(zdjecie, LimityDekodowania{});
    dekoder.Rozpocznij();
    const int sx = dekoder.SzerokoscWyjscia();
    const int sy = dekoder.WysokoscWyjscia();
    const double kx = double(sx) / szerokosc;
    const double ky = double(sy) / wysokosc;
    Raster wynik{szerokosc, wysokosc, std::vector<double>(static_cast<std::size_t>(szerokosc) * wysokosc * 3, 0.0)};
    std::vector<double> poziomo(static_cast<std::size_t>(szerokosc) * 3);
    int y = 0;
    while (const std::uint8_t* wiersz = dekoder.CzytajWiersz()) {
        std::fill(poziomo.begin(), poziomo.end(), 0.0);
        for (int x = 0; x < sx; ++x) {
            for (int d = int(x / kx); d < szerokosc && d * kx < x + 1; ++d) {
                const double w = std::min((d + 1) * kx, double(x + 1)) - std::max(d * kx, double(x));
                for (int k = 0; k < 3; ++k)
                    poziomo[static_cast<std::size_t>(d) * 3 + k] += w * wiersz[x * 3 + k];
            }
        }
        for (int d = int(y / ky); d < wysokosc && d * ky < y + 1; ++d) {
            const double w = std::min((d + 1) * ky, double(y + 1)) - std::max(d * ky, double(y));
            for (std::size_t i = 0; i < poziomo.size(); ++i)
                wynik.piksele[static_cast<std::size_t>(d) * poziomo.size() + i] += w * poziomo[i];
        }
        ++y;
    }
    dekoder.Zakoncz();
    for (double& p : wynik.piksele)
        p /= kx * ky;
    return wynik;
}

// The raster as a viewer shows it for an EXIF orientation.
Raster Wyprostuj(const Raster& z, int orientacja)
{
    const bool zamiana = ZamieniaBoki(orientacja);
    Raster w{zamiana ? z.wysokosc : z.szerokosc, zamiana ? z.szerokosc : z.wysokosc, std::vector<double>(z.piksele.size())};
    for (int uy = 0; uy < w.wysokosc; ++uy) {
        for (int ux = 0; ux < w.szerokosc; ++ux) {
            int x = ux, y = uy;
            switch (orientacja) {
            case 2: x = z.szerokosc - 1 - ux; break;
            case 3: x = z.szerokosc - 1 - ux; y = z.wysokosc - 1 - uy; break;
            case 4: y = z.wysokosc - 1 - uy; break;
            case 5: x = uy; y = ux; break;
            case 6: x = uy; y = z.wysokosc - 1 - ux; break;
            case 7: x = z.szerokosc - 1 - uy; y = z.wysokosc - 1 - ux; break;
            case 8: x = z.szerokosc - 1 - uy; y = ux; break;
            default: break;
            }
            for (int k = 0; k < 3; ++k)
                w.piksele[(static_cast<std::size_t>(uy) * w.szerokosc + ux) * 3 + k] =
                    z.piksele[(static_cast<std::size_t>(y) * z.szerokosc + x) * 3 + k];
        }
    }
    return w;
}

double Psnr(const Raster& a, const Raster& wzorzec)
{
    double suma = 0;
    for (std::size_t i = 0; i < a.piksele.size(); ++i) {
        const double r = a.piksele[i] - std::round(std::clamp(wzorzec.piksele[i], 0.0, 255.0));
        suma += r * r;
    }
    const double mse = std::max(suma / double(a.piksele.size()), 1e-10);
    return 10 * std::log10(255.0 * 255.0 / mse);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fputs("kadrel-bench-psnr WATKI KATALOG_ZDJEC GALERIA...\n", stderr);
        return 2;
    }
    const int watki = std::atoi(argv[1]);
    const QString zrodla = QString::fromLocal8Bit(argv[2]) + u'/';
    const QStringList zdjecia = QDir(zrodla).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    QStringList galerie;
    for (int i = 3; i < argc; ++i)
        galerie << QString::fromLocal8Bit(argv[i]) + u'/';

    // Sums per gallery: thumbnails, then large images.
    std::vector<double> sumy(static_cast<std::size_t>(galerie.size()) * 2, 0.0);
    std::mutex mutex;
    std::atomic<int> nastepny{0};
    std::vector<std::thread> pula;
    for (int t = 0; t < watki; ++t) {
        pula.emplace_back([&] {
            for (int i = nastepny++; i < zdjecia.size(); i = nastepny++) {
                const QString zdjecie = zrodla + zdjecia[i];
                const int orientacja = OdczytajOrientacjePliku(zdjecie);
                for (int rodzaj = 0; rodzaj < 2; ++rodzaj) {
                    const QString nazwa = (rodzaj == 0 ? QStringLiteral("maly_") : QStringLiteral("duzy_")) + zdjecia[i].toLower();
                    Raster wzorzec;
                    for (int g = 0; g < galerie.size(); ++g) {
                        const Raster obraz = Dekoduj(galerie[g] + nazwa);
                        if (wzorzec.piksele.empty()) {
                            const bool zamiana = ZamieniaBoki(orientacja);
                            wzorzec = Wyprostuj(Pudelkowy(zdjecie, zamiana ? obraz.wysokosc : obraz.szerokosc,
                                                          zamiana ? obraz.szerokosc : obraz.wysokosc),
                                                orientacja);
                        }
                        const double psnr = Psnr(obraz, wzorzec);
                        const std::lock_guard blokada(mutex);
                        sumy[static_cast<std::size_t>(g) * 2 + rodzaj] += psnr;
                    }
                }
            }
        });
    }
    for (std::thread& w : pula)
        w.join();
    for (int g = 0; g < galerie.size(); ++g)
        std::printf("%.2f %.2f\n", sumy[static_cast<std::size_t>(g) * 2] / zdjecia.size(),
                    sumy[static_cast<std::size_t>(g) * 2 + 1] / zdjecia.size());
    return 0;
}
