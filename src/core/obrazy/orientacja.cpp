// SPDX-License-Identifier: MIT
#include "core/obrazy/orientacja.h"

#include "core/platforma/blad.h"
#include "core/platforma/opis_bledu.h"
#include "core/platforma/sciezki.h"

#include <libexif/exif-data.h>

#include <cerrno>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace kadrel {

namespace {

struct ZwolnijExif {
    void operator()(ExifData* dane) const { exif_data_unref(dane); }
};

// Up to ile bytes of the photo from pozycja on; fewer at its end.
using CzytajBajty = std::function<QByteArray(qint64 pozycja, qint64 ile)>;

// EXIF may stand behind any of the segments before the first scan: large ICC profiles (split into
// up to 255 segments of 64 KiB), XMP, maker notes. Past these bounds a file is hostile, not big.
constexpr qint64 kZasieg = 32LL << 20;
constexpr int kNajwiecejSegmentow = 1024;

// Every 0xFF from pozycja on: a marker may be preceded by any number of them.
qint64 PominWypelnienie(const CzytajBajty& czytaj, qint64 pozycja)
{
    while (pozycja < kZasieg) {
        const QByteArray blok = czytaj(pozycja, 4096);
        qsizetype i = 0;
        while (i < blok.size() && static_cast<unsigned char>(blok[i]) == 0xFF)
            ++i;
        pozycja += i;
        if (i < blok.size() || blok.size() < 4096)
            break;
    }
    return pozycja;
}

// The APP1 segment that starts with "Exif\0\0", read segment by segment: the segments before it
// are skipped, not read.
QByteArray SegmentExif(const CzytajBajty& czytaj)
{
    if (czytaj(0, 2) != QByteArray("\xFF\xD8", 2))
        return {};
    qint64 pozycja = 2;
    for (int segment = 0; segment < kNajwiecejSegmentow && pozycja < kZasieg; ++segment) {
        if (czytaj(pozycja, 1) != QByteArray("\xFF", 1))
            return {};
        pozycja = PominWypelnienie(czytaj, pozycja + 1);
        const QByteArray naglowek = czytaj(pozycja, 3);
        if (naglowek.isEmpty())
            return {};
        const unsigned char znacznik = static_cast<unsigned char>(naglowek[0]);
        if (znacznik == 0xDA || znacznik == 0xD9 || znacznik == 0x00)
            return {};
        // Markers without a length: restart markers, TEM, a second SOI.
        if ((znacznik >= 0xD0 && znacznik <= 0xD8) || znacznik == 0x01) {
            pozycja += 1;
            continue;
        }
        if (naglowek.size() < 3)
            return {};
        const qint64 dlugosc = (qint64{static_cast<unsigned char>(naglowek[1])} << 8) | static_cast<unsigned char>(naglowek[2]);
        if (dlugosc < 2)
            return {};
        if (znacznik == 0xE1 && dlugosc >= 8) {
            const QByteArray dane = czytaj(pozycja + 3, dlugosc - 2);
            if (dane.size() == dlugosc - 2 && dane.startsWith(QByteArray("Exif\0\0", 6)))
                return dane;
        }
        pozycja += 1 + dlugosc;
    }
    return {};
}

int OrientacjaSegmentu(const QByteArray& segment)
{
    if (segment.isEmpty())
        return 1;
    std::unique_ptr<ExifData, ZwolnijExif> dane(
        exif_data_new_from_data(reinterpret_cast<const unsigned char*>(segment.constData()),
                                static_cast<unsigned int>(segment.size())));
    if (!dane)
        return 1;
    ExifEntry* wpis = exif_content_get_entry(dane->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    if (!wpis || wpis->format != EXIF_FORMAT_SHORT || wpis->components < 1 || wpis->size < 2 || !wpis->data)
        return 1;
    const int wartosc = exif_get_short(wpis->data, exif_data_get_byte_order(dane.get()));
    return wartosc >= 1 && wartosc <= 8 ? wartosc : 1;
}

} // namespace

int OdczytajOrientacje(const QByteArray& jpeg)
{
    return OrientacjaSegmentu(SegmentExif([&](qint64 pozycja, qint64 ile) {
        return pozycja >= jpeg.size() ? QByteArray() : jpeg.mid(pozycja, ile);
    }));
}

int OdczytajOrientacjePliku(const QString& sciezka)
{
    const int deskryptor = ::open(BajtySciezki(sciezka).constData(), O_RDONLY | O_CLOEXEC);
    if (deskryptor < 0)
        throw Blad(KomunikatOtwarcia(sciezka, errno));
    const struct Zamknij {
        int deskryptor;
        ~Zamknij() { ::close(deskryptor); }
    } zamknij{deskryptor};
    return OrientacjaSegmentu(SegmentExif([&](qint64 pozycja, qint64 ile) {
        QByteArray dane(ile, Qt::Uninitialized);
        const ssize_t przeczytane = ::pread(deskryptor, dane.data(), static_cast<std::size_t>(ile), static_cast<off_t>(pozycja));
        dane.resize(przeczytane > 0 ? static_cast<qsizetype>(przeczytane) : 0);
        return dane;
    }));
}

Odbicia OdbiciaOrientacji(int orientacja)
{
    switch (orientacja) {
    case 2: return {true, false};
    case 3: return {true, true};
    case 4: return {false, true};
    case 5: return {false, false};
    case 6: return {false, true};
    case 7: return {true, true};
    case 8: return {true, false};
    default: return {false, false};
    }
}

} // namespace kadrel
