// SPDX-License-Identifier: MIT
// How close a gallery's images come to the exact area average of each photo's full-size decode,
// and to that average encoded the same way (quality 90, 4:4:4: the best an image of the box can
// be), per photo; what the smooth images would be at 4:2:0; and the decode time of the smooth
// mode at its scale against the scale that only covers the box.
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
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace kadrel {

namespace {

const std::vector<Pudelko> kPudelka{{100, 75}, {520, 390}};

struct Raster {
    int szerokosc = 0;
    int wysokosc = 0;
    std::vector<double> piksele;
};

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

ObrazRgb Zaokraglij(const Raster& r)
{
    ObrazRgb obraz{r.szerokosc, r.wysokosc, std::vector<std::uint8_t>(r.piksele.size())};
    for (std::size_t i = 0; i < r.piksele.size(); ++i)
        obraz.piksele[i] = static_cast<std::uint8_t>(std::lround(std::clamp(r.piksele[i], 0.0, 255.0)));
    return obraz;
}

double Psnr(const ObrazRgb& a, const Raster& wzorzec)
{
    if (a.szerokosc != wzorzec.szerokosc || a.wysokosc != wzorzec.wysokosc)
        return 0;
    double suma = 0;
    for (std::size_t i = 0; i < a.piksele.size(); ++i) {
        const double r = a.piksele[i] - std::round(std::clamp(wzorzec.piksele[i], 0.0, 255.0));
        suma += r * r;
    }
    const double mse = std::max(suma / double(a.piksele.size()), 1e-10);
    return 10 * std::log10(255.0 * 255.0 / mse);
}

// The scale the smooth mode took before: the smallest power of two whose rows cover every box
// once.
int LicznikPokrywajacy(int szerokosc, int wysokosc, int orientacja)
{
    const bool zamiana = ZamieniaBoki(orientacja);
    int w = 1, h = 1;
    for (const Pudelko& p : kPudelka) {
        const Wymiary prosty = WymiaryWyjscia(zamiana ? wysokosc : szerokosc, zamiana ? szerokosc : wysokosc, p.szerokosc, p.wysokosc);
        w = std::max(w, zamiana ? prosty.wysokosc : prosty.szerokosc);
        h = std::max(h, zamiana ? prosty.szerokosc : prosty.wysokosc);
    }
    for (int licznik = 1; licznik < 8; licznik *= 2) {
        if ((std::int64_t{szerokosc} * licznik + 7) / 8 >= w && (std::int64_t{wysokosc} * licznik + 7) / 8 >= h)
            return licznik;
    }
    return 8;
}

// One smooth decode of both boxes at a scale, without encoding: best of three, in milliseconds.
double CzasDekodowania(const QString& zdjecie, int orientacja, int licznik)
{
    double najlepszy = 1e30;
    for (int proba = 0; proba < 3; ++proba) {
        const auto start = std::chrono::steady_clock::now();
        DekoderJpeg dekoder(zdjecie, LimityDekodowania{});
        dekoder.UstawSkaleDct(licznik);
        dekoder.Rozpocznij();
        std::vector<Usredniacz> usredniacze;
        for (const Pudelko& p : kPudelka)
            usredniacze.emplace_back(dekoder.Szerokosc(), dekoder.Wysokosc(), dekoder.SzerokoscWyjscia(),
                                     dekoder.WysokoscWyjscia(), orientacja, p);
        int y = 0;
        while (const std::uint8_t* wiersz = dekoder.CzytajWiersz()) {
            for (Usredniacz& u : usredniacze)
                u.DodajWiersz(y, wiersz);
            ++y;
        }
        dekoder.Zakoncz();
        for (Usredniacz& u : usredniacze)
            u.Wynik();
        najlepszy = std::min(najlepszy, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return najlepszy;
}

struct Pomiar {
    QString nazwa;
    int kopii = 0; // photos of the folder with these bytes
    int szerokosc = 0, wysokosc = 0, licznikPrzedtem = 0, licznik = 0;
    bool progresywny = false;
    double najblizszy[2]{}, gladki[2]{}, gladki420[2]{}, pulap[2]{};
    qint64 bajty444 = 0, bajty420 = 0;
    bool jakWGalerii = true; // the gallery's smooth images are these bytes
    double msPrzedtem = 0, ms = 0;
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
    p.licznik = LicznikSkaliDct(p.szerokosc, p.wysokosc, orientacja, kPudelka);
    p.licznikPrzedtem = LicznikPokrywajacy(p.szerokosc, p.wysokosc, orientacja);
    const auto gladkie = SkalujPlik(zdjecie, kPudelka, LimityDekodowania{}, Filtr::Usredniajacy);
    for (int rodzaj = 0; rodzaj < 2; ++rodzaj) {
        const QString nazwa = (rodzaj == 0 ? QStringLiteral("maly_") : QStringLiteral("duzy_")) + p.nazwa.toLower();
        const ObrazRgb najblizszy = Dekoduj(Czytaj(domyslna + nazwa));
        const QByteArray gladkiPlik = Czytaj(gladka + nazwa);
        const bool zamiana = ZamieniaBoki(orientacja);
        const Raster wzorzec = Wyprostuj(Pudelkowy(zdjecie, zamiana ? najblizszy.wysokosc : najblizszy.szerokosc,
                                                   zamiana ? najblizszy.szerokosc : najblizszy.wysokosc),
                                         orientacja);
        const Przeskalowany& g = gladkie[static_cast<std::size_t>(rodzaj)];
        const QByteArray jpeg420 = KodujJpeg(g.obraz, 90, Chrominancja::Polowa420);
        p.jakWGalerii = p.jakWGalerii && gladkiPlik == g.jpeg;
        p.najblizszy[rodzaj] = Psnr(najblizszy, wzorzec);
        p.gladki[rodzaj] = Psnr(Dekoduj(gladkiPlik), wzorzec);
        p.gladki420[rodzaj] = Psnr(Dekoduj(jpeg420), wzorzec);
        p.pulap[rodzaj] = Psnr(Dekoduj(KodujJpeg(Zaokraglij(wzorzec), 90, Chrominancja::Pelna444)), wzorzec);
        p.bajty444 += g.jpeg.size();
        p.bajty420 += jpeg420.size();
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
    // Times on one thread, with nothing else of this tool running.
    for (Pomiar& p : pomiary) {
        const QString zdjecie = zrodla + p.nazwa;
        const int orientacja = OdczytajOrientacjePliku(zdjecie);
        p.msPrzedtem = CzasDekodowania(zdjecie, orientacja, p.licznikPrzedtem);
        p.ms = CzasDekodowania(zdjecie, orientacja, p.licznik);
    }

    std::printf("| photo | size | scale before / now | thumbnail: nearest, smooth, smooth 4:2:0, ceiling (dB) | below the ceiling | "
                "large: nearest, smooth, smooth 4:2:0, ceiling (dB) | below the ceiling | decode before / now (ms) |\n");
    std::printf("|---|---|---|---|---|---|---|---|\n");
    double suma[8]{}, najgorszy[2]{}, msPrzedtem = 0, ms = 0;
    qint64 bajty444 = 0, bajty420 = 0;
    int zdjec = 0, rozne = 0;
    for (const Pomiar& p : pomiary) {
        std::printf("| %s | %d x %d%s | %d/8 / %d/8 | %.2f, %.2f, %.2f, %.2f | %.2f | %.2f, %.2f, %.2f, %.2f | %.2f | %.1f / %.1f |\n",
                    qPrintable(p.nazwa), p.szerokosc, p.wysokosc, p.progresywny ? ", progressive" : "", p.licznikPrzedtem,
                    p.licznik, p.najblizszy[0], p.gladki[0], p.gladki420[0], p.pulap[0], p.pulap[0] - p.gladki[0],
                    p.najblizszy[1], p.gladki[1], p.gladki420[1], p.pulap[1], p.pulap[1] - p.gladki[1], p.msPrzedtem, p.ms);
        for (int r = 0; r < 2; ++r) {
            suma[r] += p.kopii * p.najblizszy[r];
            suma[2 + r] += p.kopii * p.gladki[r];
            suma[4 + r] += p.kopii * p.gladki420[r];
            suma[6 + r] += p.kopii * p.pulap[r];
            najgorszy[r] = std::max(najgorszy[r], p.pulap[r] - p.gladki[r]);
        }
        bajty444 += p.kopii * p.bajty444;
        bajty420 += p.kopii * p.bajty420;
        msPrzedtem += p.kopii * p.msPrzedtem;
        ms += p.kopii * p.ms;
        zdjec += p.kopii;
        rozne += p.jakWGalerii ? 0 : 1;
    }
    // Means of nearest, smooth, smooth 4:2:0 and ceiling (thumbnail, large), the largest shortfalls
    // below the ceiling, bytes of the smooth images at 4:4:4 and 4:2:0, decode ms before and now,
    // and the distinct photos whose smooth images differ from the gallery's.
    std::printf("\n%.2f %.2f %.2f %.2f %.2f %.2f %.2f %.2f %.3f %.3f %lld %lld %.0f %.0f %d\n", suma[0] / zdjec,
                suma[1] / zdjec, suma[2] / zdjec, suma[3] / zdjec, suma[4] / zdjec, suma[5] / zdjec, suma[6] / zdjec,
                suma[7] / zdjec, najgorszy[0], najgorszy[1], static_cast<long long>(bajty444),
                static_cast<long long>(bajty420), msPrzedtem, ms, rozne);
    return 0;
}
