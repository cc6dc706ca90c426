// SPDX-License-Identifier: MIT
// What a lower JPEG quality costs the modern pages' large images and what it saves: every
// distinct photo of a folder scaled to every large width of the ladder as a default run scales
// it (nearest-pixel sampling of the full decode, 4:2:0), each image encoded at several qualities,
// its bytes, and how far it decodes from the image before encoding (PSNR over all its pixels).
// kadrel-bench-jakosc KATALOG_ZDJEC
// Prints a Markdown table, one row per quality.

#include "core/galeria/nowoczesne/szczeble.h"
#include "core/obrazy/jpeg_dekoder.h"
#include "core/obrazy/jpeg_koder.h"
#include "core/obrazy/orientacja.h"
#include "core/obrazy/otworz_zdjecie.h"
#include "core/obrazy/skaluj_obraz.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace kadrel {

namespace {

constexpr int kJakosci[] = {90, 85, 80, 75, 70};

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

double Psnr(const ObrazRgb& a, const ObrazRgb& b)
{
    double suma = 0;
    for (std::size_t i = 0; i < a.piksele.size(); ++i) {
        const double r = double(a.piksele[i]) - double(b.piksele[i]);
        suma += r * r;
    }
    return 10 * std::log10(255.0 * 255.0 / std::max(suma / double(a.piksele.size()), 1e-10));
}

struct Suma {
    qint64 bajty = 0;
    double psnr = 0;
    double najgorszy = 1e9;
    int obrazow = 0;
};

// The photo's large images before encoding, as the modern pages' run scales them.
std::vector<Przeskalowany> Obrazy(const QString& zdjecie)
{
    OtwarteZdjecie otwarte = OtworzZdjecie(zdjecie, LimityDekodowania{}, false);
    const bool obrocone = ZamieniaBoki(otwarte.orientacja);
    const Wymiary prosto{obrocone ? otwarte.dekoder->Wysokosc() : otwarte.dekoder->Szerokosc(),
                         obrocone ? otwarte.dekoder->Szerokosc() : otwarte.dekoder->Wysokosc()};
    std::vector<Pudelko> pudelka;
    for (const Wymiary& w : nowoczesne::Szczeble(prosto, nowoczesne::DlugosciObrazow()))
        pudelka.push_back({std::max(w.szerokosc, w.wysokosc), std::max(w.szerokosc, w.wysokosc)});
    return SkalujZDekodera(*otwarte.dekoder, otwarte.orientacja, pudelka);
}

} // namespace

} // namespace kadrel

int main(int argc, char* argv[])
{
    using namespace kadrel;
    if (argc != 2) {
        std::fputs("kadrel-bench-jakosc KATALOG_ZDJEC\n", stderr);
        return 2;
    }
    const QDir katalog(QString::fromLocal8Bit(argv[1]));
    std::map<int, Suma> sumy;
    QSet<QByteArray> widziane;
    int zdjec = 0;
    for (const QString& nazwa : katalog.entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name)) {
        QFile plik(katalog.filePath(nazwa));
        if (!plik.open(QIODevice::ReadOnly))
            continue;
        const QByteArray skrot = QCryptographicHash::hash(plik.readAll(), QCryptographicHash::Sha1);
        if (widziane.contains(skrot))
            continue;
        widziane.insert(skrot);
        ++zdjec;
        for (const Przeskalowany& obraz : Obrazy(katalog.filePath(nazwa))) {
            for (const int jakosc : kJakosci) {
                const QByteArray jpeg = KodujJpeg(obraz.obraz, jakosc, Chrominancja::Polowa420);
                const double psnr = Psnr(Dekoduj(jpeg), obraz.obraz);
                Suma& s = sumy[jakosc];
                s.bajty += jpeg.size();
                s.psnr += psnr;
                s.najgorszy = std::min(s.najgorszy, psnr);
                ++s.obrazow;
            }
        }
    }
    const Suma& wzor = sumy[kJakosci[0]];
    std::printf("%d distinct photos, %d large images each quality\n\n", zdjec, wzor.obrazow);
    std::printf("| quality | bytes | of quality %d | mean PSNR (dB) | worst image (dB) |\n|---|---|---|---|---|\n",
                kJakosci[0]);
    for (const int jakosc : kJakosci) {
        const Suma& s = sumy[jakosc];
        std::printf("| %d | %lld | %.2f | %.2f | %.2f |\n", jakosc, static_cast<long long>(s.bajty),
                    double(s.bajty) / double(wzor.bajty), s.psnr / s.obrazow, s.najgorszy);
    }
    return 0;
}
