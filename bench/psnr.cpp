// SPDX-License-Identifier: MIT
// How close a gallery's images come to the exact area average of each photo's full-size decode,
// below that average encoded the same way (quality 90, 4:4:4: the best an image of the box can
// be), per photo: the smooth thumbnail and large image, their twins of twice the box, the same
// from a half-size and a full-size decode, and the nearest-pixel images of the default gallery.
// The reference is this tool's own: a separable box filter in double precision whose cover of
// each source pixel is computed apart from the program's averager.
// kadrel-bench-psnr WATKI KATALOG_ZDJEC GALERIA_DOMYSLNA GALERIA_GLADKA
// Prints a Markdown table, one row per distinct photo, then one line of totals.

#include "core/obrazy/jpeg_dekoder.h"
#include "core/obrazy/jpeg_koder.h"
#include "core/obrazy/orientacja.h"
#include "core/obrazy/probkowanie.h"
#include "core/obrazy/skaluj_obraz.h"
#include "core/obrazy/usrednianie.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace kadrel {

namespace {

// Rows from the top, three interleaved channels per pixel. Doubles keep the fractions of the
// average, so rounding happens once, at the comparison or before encoding.
struct Raster {
    int szerokosc = 0;
    int wysokosc = 0;
    std::vector<double> piksele;
};

// The raster grows by one row of three bytes per pixel until CzytajWiersz returns null. The output
// size is read after Rozpocznij.
ObrazRgb Dekoduj(const QByteArray& jpeg)
{
    DekoderJpeg dekoder(QStringLiteral("obraz"), jpeg, LimityDekodowania{});
    dekoder.Rozpocznij();
    ObrazRgb obraz{dekoder.SzerokoscWyjscia(), dekoder.WysokoscWyjscia(), {}};
    while (const std::uint8_t* wiersz = dekoder.CzytajWiersz())
        obraz.piksele.insert(obraz.piksele.end(), wiersz, wiersz + static_cast<std::size_t>(obraz.szerokosc) * 3);
    dekoder.Zakoncz();
    return obraz;
}

// A file that cannot be opened gives the same empty array as an empty file, so callers cannot tell
// the two apart.
QByteArray Czytaj(const QString& sciezka)
{
    QFile plik(sciezka);
    return plik.open(QIODevice::ReadOnly) ? plik.readAll() : QByteArray();
}

// Separable box filter, each output pixel the mean of the area it covers, in double precision,
// the photo streamed row by row at full size.
Raster Pudelkowy(const QString& zdjecie, int szerokosc, int wysokosc)
{
    DekoderJpeg dekoder(zdjecie, LimityDekodowania{});
    dekoder.Rozpocznij();
    const int sx = dekoder.SzerokoscWyjscia();
    const int sy = dekoder.WysokoscWyjscia();
    // Source pixels per output pixel, usually not whole, so one source pixel can be split between
    // neighbouring outputs.
    const double kx = double(sx) / szerokosc;
    const double ky = double(sy) / wysokosc;
    Raster wynik{szerokosc, wysokosc, std::vector<double>(static_cast<std::size_t>(szerokosc) * wysokosc * 3, 0.0)};
    std::vector<double> poziomo(static_cast<std::size_t>(szerokosc) * 3);
    int y = 0;
    while (const std::uint8_t* wiersz = dekoder.CzytajWiersz()) {
        std::fill(poziomo.begin(), poziomo.end(), 0.0);
        for (int x = 0; x < sx; ++x) {
            // Starts at the output pixel holding the left edge of x and goes on while outputs
            // still begin before its right edge. With 10 pixels into 4, kx is 2.5 and x = 2 covers
            // 2 to 3: output 0 gets weight 2.5 - 2 = 0.5 and output 1 gets 3 - 2.5 = 0.5.
            for (int d = int(x / kx); d < szerokosc && d * kx < x + 1; ++d) {
                const double w = std::min((d + 1) * kx, double(x + 1)) - std::max(d * kx, double(x));
                for (int k = 0; k < 3; ++k)
                    poziomo[static_cast<std::size_t>(d) * 3 + k] += w * wiersz[x * 3 + k];
            }
        }
        // The same split vertically: the finished horizontal row is added to each output row it
        // overlaps, so one row of sums is all that is buffered besides the result.
        for (int d = int(y / ky); d < wysokosc && d * ky < y + 1; ++d) {
            const double w = std::min((d + 1) * ky, double(y + 1)) - std::max(d * ky, double(y));
            for (std::size_t i = 0; i < poziomo.size(); ++i)
                wynik.piksele[static_cast<std::size_t>(d) * poziomo.size() + i] += w * poziomo[i];
        }
        ++y;
    }
    dekoder.Zakoncz();
    // The weights of each output pixel add up to its area kx * ky in source pixels, so this turns
    // the sums into means.
    for (double& p : wynik.piksele)
        p /= kx * ky;
    return wynik;
}

// The raster as a viewer shows it for an EXIF orientation.
Raster Wyprostuj(const Raster& z, int orientacja)
{
    // Orientations that turn the picture by a quarter swap width and height; the number of pixels
    // stays the same.
    const bool zamiana = ZamieniaBoki(orientacja);
    Raster w{zamiana ? z.wysokosc : z.szerokosc, zamiana ? z.szerokosc : z.wysokosc, std::vector<double>(z.piksele.size())};
    for (int uy = 0; uy < w.wysokosc; ++uy) {
        for (int ux = 0; ux < w.szerokosc; ++ux) {
            // Walks the upright picture and finds the stored pixel for each place, so no place is
            // left unfilled. For orientation 6 and a stored 4 x 3 raster, upright (0, 0) reads x =
            // 0, y = 3 - 1 - 0 = 2, the stored bottom left corner.
            int x = ux, y = uy;
            switch (orientacja) {
            case 2: x = z.szerokosc - 1 - ux; break;
            case 3: x = z.szerokosc - 1 - ux; y = z.wysokosc - 1 - uy; break;
            case 4: y = z.wysokosc - 1 - uy; break;
            case 5: x = uy; y = ux; break;
            case 6: x = uy; y = z.wysokosc - 1 - ux; break;
            case 7: x = z.szerokosc - 1 - uy; y = z.wysokosc - 1 - ux; break;
            case 8: x = z.szerokosc - 1 - uy; y = ux; break;
            // Orientation 1, or a value outside 2 to 8, keeps the coordinates.
            default: break;
            }
            for (int k = 0; k < 3; ++k)
                w.piksele[(static_cast<std::size_t>(uy) * w.szerokosc + ux) * 3 + k] =
                    z.piksele[(static_cast<std::size_t>(y) * z.szerokosc + x) * 3 + k];
        }
    }
    return w;
}

// Clamped before the cast, since a value outside 0 to 255 would wrap in a byte.
ObrazRgb Zaokraglij(const Raster& r)
{
    ObrazRgb obraz{r.szerokosc, r.wysokosc, std::vector<std::uint8_t>(r.piksele.size())};
    for (std::size_t i = 0; i < r.piksele.size(); ++i)
        obraz.piksele[i] = static_cast<std::uint8_t>(std::lround(std::clamp(r.piksele[i], 0.0, 255.0)));
    return obraz;
}

// Peak signal-to-noise ratio in dB over all channels together, higher being closer. Images of
// different sizes have no matching pixels and get 0.
double Psnr(const ObrazRgb& a, const Raster& wzorzec)
{
    if (a.szerokosc != wzorzec.szerokosc || a.wysokosc != wzorzec.wysokosc)
        return 0;
    double suma = 0;
    for (std::size_t i = 0; i < a.piksele.size(); ++i) {
        // The reference is rounded to whole levels as in Zaokraglij, so an image equal to the
        // rounded average has no error at all.
        const double r = a.piksele[i] - std::round(std::clamp(wzorzec.piksele[i], 0.0, 255.0));
        suma += r * r;
    }
    // The floor avoids dividing by zero for identical images, which come out at about 148 dB; an
    // error of one level everywhere gives 48.13 dB.
    const double mse = std::max(suma / double(a.piksele.size()), 1e-10);
    return 10 * std::log10(255.0 * 255.0 / mse);
}

// The smooth images of the boxes from a decode at scale licznik/8, as the gallery would encode them.
std::vector<ObrazRgb> GladkieWSkali(const QString& zdjecie, int orientacja, const std::vector<Pudelko>& pudelka, int licznik)
{
    DekoderJpeg dekoder(zdjecie, LimityDekodowania{});
    dekoder.UstawSkaleDct(licznik);
    dekoder.Rozpocznij();
    Usredniacz usredniacz(dekoder.Szerokosc(), dekoder.Wysokosc(), dekoder.SzerokoscWyjscia(), dekoder.WysokoscWyjscia(),
                          orientacja, pudelka);
    int y = 0;
    while (const std::uint8_t* wiersz = dekoder.CzytajWiersz())
        usredniacz.DodajWiersz(y++, wiersz);
    dekoder.Zakoncz();
    std::vector<ObrazRgb> obrazy;
    for (const ObrazRgb& obraz : usredniacz.Wyniki())
        obrazy.push_back(Dekoduj(KodujJpeg(obraz, 90, Chrominancja::Pelna444)));
    return obrazy;
}

// The thumbnail, the large image and their twins of twice the box.
const std::vector<Pudelko> kPudelka{{100, 75}, {520, 390}, {200, 150}, {1040, 780}};
constexpr int kObrazow = 4;

struct Pomiar {
    QString nazwa;
    int kopii = 0; // photos of the folder with these bytes
    int szerokosc = 0, wysokosc = 0, licznik = 0, licznikZBliznietami = 0;
    bool progresywny = false;
    double zapas = 0; // the half-size decode against the largest box, the lesser side
    double najblizszy[2]{}, gladki[kObrazow]{}, pulap[kObrazow]{};
    double polowa[kObrazow]{}, calosc[kObrazow]{}; // smooth from the half-size and the full-size decode
    qint64 bajty444 = 0, bajty420 = 0;
    bool jakWGalerii = true; // the gallery's smooth images are these bytes
};

void Zmierz(Pomiar& p, const QString& zrodla, const QString& domyslna, const QString& gladka)
{
    const QString zdjecie = zrodla + p.nazwa;
    const int orientacja = OdczytajOrientacjePliku(zdjecie);
    {
        DekoderJpeg naglowek(zdjecie, LimityDekodowania{});
        p.szerokosc = naglowek.Szerokosc();
        p.wysokosc = naglowek.Wysokosc();
        p.progresywny = naglowek.Progresywny();
    }
    p.licznik = LicznikSkaliDct(p.szerokosc, p.wysokosc, orientacja, {kPudelka[0], kPudelka[1]});
    p.licznikZBliznietami = LicznikSkaliDct(p.szerokosc, p.wysokosc, orientacja, kPudelka);
    // As the galleries make them: the thumbnail and large image alone, the twins with them.
    auto gladkie = SkalujPlik(zdjecie, {kPudelka[0], kPudelka[1]}, LimityDekodowania{}, Filtr::Usredniajacy);
    auto zBliznietami = SkalujPlik(zdjecie, kPudelka, LimityDekodowania{}, Filtr::Usredniajacy);
    gladkie.push_back(std::move(zBliznietami[2]));
    gladkie.push_back(std::move(zBliznietami[3]));
    const auto polowa = GladkieWSkali(zdjecie, orientacja, kPudelka, 4);
    const auto calosc = GladkieWSkali(zdjecie, orientacja, kPudelka, 8);
    const ObrazRgb& najwiekszy = gladkie[3].obraz;
    const bool zamianaBokow = ZamieniaBoki(orientacja);
    p.zapas = std::min(((zamianaBokow ? p.wysokosc : p.szerokosc) + 1) / 2 / double(najwiekszy.szerokosc),
                       ((zamianaBokow ? p.szerokosc : p.wysokosc) + 1) / 2 / double(najwiekszy.wysokosc));
    for (int rodzaj = 0; rodzaj < kObrazow; ++rodzaj) {
        const Przeskalowany& g = gladkie[static_cast<std::size_t>(rodzaj)];
        const bool zamiana = ZamieniaBoki(orientacja);
        const Raster wzorzec = Wyprostuj(Pudelkowy(zdjecie, zamiana ? g.obraz.wysokosc : g.obraz.szerokosc,
                                                   zamiana ? g.obraz.szerokosc : g.obraz.wysokosc),
                                         orientacja);
        p.gladki[rodzaj] = Psnr(Dekoduj(g.jpeg), wzorzec);
        p.pulap[rodzaj] = Psnr(Dekoduj(KodujJpeg(Zaokraglij(wzorzec), 90, Chrominancja::Pelna444)), wzorzec);
        p.polowa[rodzaj] = Psnr(polowa[static_cast<std::size_t>(rodzaj)], wzorzec);
        p.calosc[rodzaj] = Psnr(calosc[static_cast<std::size_t>(rodzaj)], wzorzec);
        if (rodzaj >= 2)
            continue;
        const QString nazwa = (rodzaj == 0 ? QStringLiteral("maly_") : QStringLiteral("duzy_")) + p.nazwa.toLower();
        p.najblizszy[rodzaj] = Psnr(Dekoduj(Czytaj(domyslna + nazwa)), wzorzec);
        p.jakWGalerii = p.jakWGalerii && Czytaj(gladka + nazwa) == g.jpeg;
        p.bajty444 += g.jpeg.size();
        p.bajty420 += KodujJpeg(g.obraz, 90, Chrominancja::Polowa420).size();
    }
}

} // namespace

} // namespace kadrel

int main(int argc, char* argv[])
{
    using namespace kadrel;
    if (argc != 5) {
        std::fputs("kadrel-bench-psnr WATKI KATALOG_ZDJEC GALERIA_DOMYSLNA GALERIA_GLADKA\n", stderr);
        return 2;
    }
    const int watki = std::max(1, std::atoi(argv[1]));
    const QString zrodla = QString::fromLocal8Bit(argv[2]) + u'/';
    const QString domyslna = QString::fromLocal8Bit(argv[3]) + u'/';
    const QString gladka = QString::fromLocal8Bit(argv[4]) + u'/';

    // Copies of one photo give the same figures: each distinct photo is measured once.
    std::vector<Pomiar> pomiary;
    QHash<QByteArray, std::size_t> wedlugTresci;
    for (const QString& nazwa : QDir(zrodla).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) {
        const QByteArray skrot = QCryptographicHash::hash(Czytaj(zrodla + nazwa), QCryptographicHash::Sha1);
        if (!wedlugTresci.contains(skrot)) {
            wedlugTresci.insert(skrot, pomiary.size());
            pomiary.push_back(Pomiar{nazwa});
        }
        ++pomiary[wedlugTresci.value(skrot)].kopii;
    }

    std::atomic<std::size_t> nastepny{0};
    std::vector<std::thread> pula;
    for (int t = 0; t < watki; ++t) {
        pula.emplace_back([&] {
            for (std::size_t i = nastepny++; i < pomiary.size(); i = nastepny++)
                Zmierz(pomiary[i], zrodla, domyslna, gladka);
        });
    }
    for (std::thread& w : pula)
        w.join();

    std::printf("| photo | size | scale without / with the twins | half-size decode / largest twin | below the ceiling: thumbnail, large, their twins (dB) | "
                "the same from the half-size decode | from the full-size decode | nearest: thumbnail, large (dB) |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    double sumaPonizej = 0, najgorszy = 0, sumaNajblizszy[2]{}, sumaGladki[2]{};
    double sumaPolowy = 0, najgorszyPolowy = 0;
    qint64 bajty444 = 0, bajty420 = 0;
    int zdjec = 0, obrazow = 0, obrazowPolowy = 0, rozne = 0;
    for (const Pomiar& p : pomiary) {
        double ponizej[kObrazow], polowa[kObrazow], calosc[kObrazow];
        for (int r = 0; r < kObrazow; ++r) {
            ponizej[r] = p.pulap[r] - p.gladki[r];
            polowa[r] = p.pulap[r] - p.polowa[r];
            calosc[r] = p.pulap[r] - p.calosc[r];
            sumaPonizej += p.kopii * ponizej[r];
            najgorszy = std::max(najgorszy, ponizej[r]);
            obrazow += p.kopii;
            // Where the half-size decode leaves at least the margin the rule asks for, for any box.
            const double zapasPudelka = p.zapas * kPudelka[3].szerokosc / kPudelka[static_cast<std::size_t>(r)].szerokosc;
            if (zapasPudelka >= kZapasPolowy) {
                sumaPolowy += polowa[r];
                najgorszyPolowy = std::max(najgorszyPolowy, polowa[r]);
                ++obrazowPolowy;
            }
        }
        std::printf("| %s | %d x %d%s | %d/8, %d/8 | %.2f | %.2f, %.2f, %.2f, %.2f | %.2f, %.2f, %.2f, %.2f | %.2f, %.2f, %.2f, %.2f | "
                    "%.2f, %.2f |\n",
                    qPrintable(p.nazwa), p.szerokosc, p.wysokosc, p.progresywny ? ", progressive" : "", p.licznik,
                    p.licznikZBliznietami, p.zapas,
                    ponizej[0], ponizej[1], ponizej[2], ponizej[3], polowa[0], polowa[1], polowa[2], polowa[3], calosc[0],
                    calosc[1], calosc[2], calosc[3], p.najblizszy[0], p.najblizszy[1]);
        for (int r = 0; r < 2; ++r) {
            sumaNajblizszy[r] += p.kopii * p.najblizszy[r];
            sumaGladki[r] += p.kopii * p.gladki[r];
        }
        bajty444 += p.kopii * p.bajty444;
        bajty420 += p.kopii * p.bajty420;
        zdjec += p.kopii;
        rozne += p.jakWGalerii ? 0 : 1;
    }
    // Mean and worst shortfall below the ceiling of every image; nearest and smooth means (thumbnail,
    // large); bytes of the smooth images at 4:4:4 and 4:2:0; distinct photos whose smooth images differ
    // from the gallery's; mean and worst shortfall of the half-size decode where it has the margin,
    // and of how many distinct images.
    std::printf("\n%.3f %.3f %.2f %.2f %.2f %.2f %lld %lld %d %.3f %.3f %d\n", sumaPonizej / obrazow, najgorszy,
                sumaNajblizszy[0] / zdjec, sumaNajblizszy[1] / zdjec, sumaGladki[0] / zdjec, sumaGladki[1] / zdjec,
                static_cast<long long>(bajty444), static_cast<long long>(bajty420), rozne,
                obrazowPolowy ? sumaPolowy / obrazowPolowy : 0.0, najgorszyPolowy, obrazowPolowy);
    return 0;
}
