// SPDX-License-Identifier: MIT
// A HEIC file as phones write it: the picture cut into tiles of 512 x 512, each coded by libheif's
// x265 encoder as an image of its own (quality 50), and a grid item that puts them together as
// the primary image, the tiles hidden. The edge tiles repeat the picture's last row and column; the grid crops them.
//   kadrel-bench-siatka ZDJECIE.jpg WYJSCIE.heic
#include "wspolne/heic_testowy.h"
#include "wspolne/jpeg_testowy.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace kadrel {

namespace {

constexpr int kKafel = 512;

QByteArray U16(int v) { return QByteArray(1, char(v >> 8)) + char(v & 0xFF); }
QByteArray U32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}
QByteArray Pudlo(const char* typ, const QByteArray& tresc) { return U32(static_cast<quint32>(tresc.size() + 8)) + typ + tresc; }
QByteArray PelnePudlo(const char* typ, int wersja, const QByteArray& tresc)
{
    return Pudlo(typ, QByteArray(1, char(wersja)) + QByteArray(3, '\0') + tresc);
}

// The whole box of the first of that type in a file of libheif's, and the content of its mdat:
// a file of one image without metadata holds only that image's stream there.
QByteArray Pudelko(const QByteArray& plik, const char* typ)
{
    const qsizetype i = plik.indexOf(typ) - 4;
    return i < 0 ? QByteArray() : plik.mid(i, qFromBigEndian<quint32>(plik.constData() + i));
}

ObrazRgb Kafel(const ObrazRgb& obraz, int kx, int ky)
{
    ObrazRgb kafel{kKafel, kKafel, std::vector<std::uint8_t>(std::size_t{kKafel} * kKafel * 3)};
    for (int y = 0; y < kKafel; ++y) {
        const int sy = std::min(ky * kKafel + y, obraz.wysokosc - 1);
        for (int x = 0; x < kKafel; ++x) {
            const int sx = std::min(kx * kKafel + x, obraz.szerokosc - 1);
            for (int k = 0; k < 3; ++k)
                kafel.piksele[(std::size_t(y) * kKafel + x) * 3 + k] = obraz.piksele[(std::size_t(sy) * obraz.szerokosc + sx) * 3 + k];
        }
    }
    return kafel;
}

} // namespace

} // namespace kadrel

int main(int argc, char** argv)
{
    using namespace kadrel;
    QCoreApplication aplikacja(argc, argv);
    if (argc != 3) {
        std::fputs("kadrel-bench-siatka ZDJECIE.jpg WYJSCIE.heic\n", stderr);
        return 2;
    }
    const ObrazRgb obraz = DekodujPlik(QString::fromLocal8Bit(argv[1]));
    const int kolumny = (obraz.szerokosc + kKafel - 1) / kKafel;
    const int wiersze = (obraz.wysokosc + kKafel - 1) / kKafel;
    const int kafli = kolumny * wiersze;
    // Property indices of 7 bits: the tiles' hvcC and the two sizes.
    if (kafli + 2 > 127) {
        std::fputs("kadrel-bench-siatka: at most 125 tiles\n", stderr);
        return 2;
    }
    OpcjeHeic opcje;
    opcje.bezstratny = false;
    opcje.jakosc = 50;
    // Properties: each tile's hvcC, then the tiles' size, then the image's.
    QByteArray ipco;
    std::vector<QByteArray> strumienie;
    for (int ky = 0; ky < wiersze; ++ky) {
        for (int kx = 0; kx < kolumny; ++kx) {
            const QByteArray plik = KodujHeic(Kafel(obraz, kx, ky), opcje);
            ipco += Pudelko(plik, "hvcC");
            strumienie.push_back(Pudelko(plik, "mdat").mid(8));
        }
    }
    ipco += PelnePudlo("ispe", 0, U32(kKafel) + U32(kKafel));
    ipco += PelnePudlo("ispe", 0, U32(static_cast<quint32>(obraz.szerokosc)) + U32(static_cast<quint32>(obraz.wysokosc)));
    QByteArray infe = PelnePudlo("infe", 2, U16(1) + U16(0) + "grid" + QByteArray(1, '\0'));
    QByteArray ipma = U16(1) + char(1) + char(kafli + 2);
    QByteArray dimg = U16(1) + U16(kafli);
    for (int t = 0; t < kafli; ++t) {
        // Hidden, as a phone marks its tiles: only the grid is an image of the file.
        infe += Pudlo("infe", QByteArray("\x02\x00\x00\x01", 4) + U16(t + 2) + U16(0) + "hvc1" + QByteArray(1, '\0'));
        ipma += U16(t + 2) + char(2) + char(0x80 | (t + 1)) + char(kafli + 1);
        dimg += U16(t + 2);
    }
    const QByteArray siatka = QByteArray(1, '\0') + char(0) + char(wiersze - 1) + char(kolumny - 1)
                              + U16(obraz.szerokosc) + U16(obraz.wysokosc);
    // iloc version 1: offsets and lengths of 4 bytes, no base offset; the grid in idat, the tiles
    // in mdat at offsets known once the boxes before it are.
    const auto meta = [&](qint64 poczatekDanych) {
        QByteArray iloc = QByteArray("\x44\x00", 2) + U16(kafli + 1);
        iloc += U16(1) + U16(1) + U16(0) + U16(1) + U32(0) + U32(static_cast<quint32>(siatka.size()));
        qint64 przesuniecie = poczatekDanych;
        for (int t = 0; t < kafli; ++t) {
            const auto dlugosc = static_cast<quint32>(strumienie[static_cast<std::size_t>(t)].size());
            iloc += U16(t + 2) + U16(0) + U16(0) + U16(1) + U32(static_cast<quint32>(przesuniecie)) + U32(dlugosc);
            przesuniecie += dlugosc;
        }
        return PelnePudlo("meta", 0, PelnePudlo("hdlr", 0, U32(0) + "pict" + QByteArray(13, '\0')) + PelnePudlo("pitm", 0, U16(1))
                                         + PelnePudlo("iloc", 1, iloc) + PelnePudlo("iinf", 0, U16(kafli + 1) + infe)
                                         + PelnePudlo("iref", 0, Pudlo("dimg", dimg))
                                         + Pudlo("iprp", Pudlo("ipco", ipco) + PelnePudlo("ipma", 0, U32(static_cast<quint32>(kafli + 1)) + ipma))
                                         + Pudlo("idat", siatka));
    };
    const QByteArray ftyp = Pudlo("ftyp", QByteArray("heic") + U32(0) + "mif1heic");
    const qint64 naglowki = ftyp.size() + meta(0).size() + 8;
    QByteArray mdat;
    for (const QByteArray& strumien : strumienie)
        mdat += strumien;
    QFile wyjscie(QString::fromLocal8Bit(argv[2]));
    if (!wyjscie.open(QIODevice::WriteOnly) || wyjscie.write(ftyp + meta(naglowki) + Pudlo("mdat", mdat)) < 0)
        return 1;
    std::printf("%d x %d, %d x %d tiles of %d\n", obraz.szerokosc, obraz.wysokosc, kolumny, wiersze, kKafel);
    return 0;
}
