// SPDX-License-Identifier: MIT
// The algorithm as first written, as the baseline of the bench: one photo at a time, each box
// from a decode of its own into a full-size raster, stretched with nearest-pixel sampling.
// kadrel-bench-sekwencyjny MINIATURA OBRAZ KATALOG_WYJSCIA PLIK...   (boxes as 100x75)
// Its images are the reference that kadrel-cli's must match byte for byte.

#include "core/galeria/nazwy_galerii.h"
#include "core/obrazy/jpeg_koder.h"
#include "core/obrazy/obraz_rgb.h"
#include "core/obrazy/orientacja.h"
#include "wspolne/jpeg_testowy.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdio>

namespace kadrel {

namespace {

void SkalujObrazPierwotnie(int szerokosc, int wysokosc, const QString& zrodlo, const QString& cel)
{
    QFile wejscie(zrodlo);
    if (!wejscie.open(QIODevice::ReadOnly))
        return;
    const QByteArray dane = wejscie.readAll();
    const ObrazRgb a = ObrocWedlugExif(DekodujCaly(dane), OdczytajOrientacje(dane));
    const ObrazRgb b = DopasujNajblizszym(a, szerokosc, wysokosc);
    QFile wyjscie(cel);
    if (wyjscie.open(QIODevice::WriteOnly))
        wyjscie.write(KodujJpeg(b));
}

bool Pudelko(const char* tekst, int& szerokosc, int& wysokosc)
{
    return std::sscanf(tekst, "%dx%d", &szerokosc, &wysokosc) == 2;
}

} // namespace

} // namespace kadrel

int main(int argc, char* argv[])
{
    using namespace kadrel;
    int mw = 0, mh = 0, ow = 0, oh = 0;
    if (argc < 5 || !Pudelko(argv[1], mw, mh) || !Pudelko(argv[2], ow, oh)) {
        std::fputs("kadrel-bench-sekwencyjny 100x75 520x390 KATALOG_WYJSCIA PLIK...\n", stderr);
        return 2;
    }
    const QString wyjscie = QString::fromLocal8Bit(argv[3]) + u'/';
    for (int i = 4; i < argc; ++i) {
        const QString zrodlo = QString::fromLocal8Bit(argv[i]);
        const QString nazwa = QFileInfo(zrodlo).fileName().toLower();
        SkalujObrazPierwotnie(mw, mh, zrodlo, wyjscie + NazwaMiniatury(nazwa));
        SkalujObrazPierwotnie(ow, oh, zrodlo, wyjscie + NazwaObrazu(nazwa));
    }
    return 0;
}
