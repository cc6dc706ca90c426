// SPDX-License-Identifier: MIT
#include "core/obrazy/segmenty_jpeg.h"

#include "core/platforma/blad.h"
#include "core/platforma/opis_bledu.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cerrno>

namespace kadrel {

namespace {

// Finds the metadata blocks in the leading bytes of a JPEG. Przejdz walks the segment headers and
// is the base of the rest: NaglowkiKompletne asks it whether more bytes are needed, SegmentyJpeg
// collects what it passes, and the block readers pick the first segment with the right marker and
// signature. CzytajPoczatekPliku supplies the bytes, reading on until the walk no longer runs out
// of them.
const QByteArray kSygnaturaExif("Exif\0\0", 6);
const QByteArray kSygnaturaXmp("http://ns.adobe.com/xap/1.0/\0", 29);
const QByteArray kSygnaturaPhotoshop("Photoshop 3.0\0", 14);
constexpr quint16 kZasobIptc = 0x0404;

// Photoshop's image resources: "8BIM", a 2-byte id, a Pascal name padded to even length, a
// 4-byte size and the data padded to even length.
QByteArray ZasobPhotoshopa(const QByteArray& dane, quint16 szukany)
{
    qsizetype i = 0;
    // 12 bytes are the least a resource takes: 4 of signature, 2 of id, 2 of empty name and 4 of
    // size.
    while (i + 12 <= dane.size() && dane.mid(i, 4) == "8BIM") {
        const quint16 id = qFromBigEndian<quint16>(dane.constData() + i + 4);
        const qsizetype dlugoscNazwy = static_cast<unsigned char>(dane[i + 6]);
        // The name's length byte counts towards the padding: a name of 3 takes 4 bytes, a name of
        // 4 takes 6.
        qsizetype j = i + 6 + ((dlugoscNazwy + 2) & ~qsizetype{1});
        if (j + 4 > dane.size())
            return {};
        const qsizetype rozmiar = qFromBigEndian<quint32>(dane.constData() + j);
        j += 4;
        // Compared with what is left, so a size reaching past the data ends the search
        // empty-handed.
        if (rozmiar > dane.size() - j)
            return {};
        if (id == szukany)
            return dane.mid(j, rozmiar);
        i = j + ((rozmiar + 1) & ~qsizetype{1});
    }
    return {};
}

QByteArray PierwszyZSygnatura(const QByteArray& jpeg, unsigned char znacznik, const QByteArray& sygnatura)
{
    for (const SegmentJpeg& segment : SegmentyJpeg(jpeg)) {
        // dlugosc includes the marker and the size field, 4 bytes together, so the signature is
        // compared only where the payload can hold it.
        if (segment.znacznik != znacznik || segment.dlugosc - 4 < sygnatura.size())
            continue;
        if (jpeg.mid(segment.poczatek + 4, sygnatura.size()) == sygnatura)
            return segment.Dane(jpeg);
    }
    return {};
}

} // namespace

namespace {

// Walks the segments; returns where the walk stopped, and whether the end of the bytes stopped it.
qsizetype Przejdz(const QByteArray& jpeg, std::vector<SegmentJpeg>* segmenty, bool* ucieta)
{
    const auto* bajty = reinterpret_cast<const unsigned char*>(jpeg.constData());
    const qsizetype rozmiar = jpeg.size();
    *ucieta = false;
    // Under 4 bytes the answer is still open, so the walk counts as cut off; a wrong start is
    // final, and more bytes would not change it.
    if (rozmiar < 4 || bajty[0] != 0xFF || bajty[1] != 0xD8) {
        *ucieta = rozmiar < 4;
        return 0;
    }
    qsizetype pozycja = 2;
    for (;;) {
        if (pozycja + 4 > rozmiar) {
            *ucieta = true;
            return pozycja;
        }
        if (bajty[pozycja] != 0xFF)
            return pozycja;
        const unsigned char znacznik = bajty[pozycja + 1];
        // Fill bytes before a marker.
        if (znacznik == 0xFF) {
            // Moves one byte only, so the last 0xFF of a run is read as the start of the marker.
            ++pozycja;
            continue;
        }
        const qsizetype dlugosc = (qsizetype{bajty[pozycja + 2]} << 8) | bajty[pozycja + 3];
        // The size counts its own two bytes, so less than 2 is malformed and ends the walk, as do
        // the start of scan and the end of image.
        if (znacznik == 0xDA || znacznik == 0xD9 || dlugosc < 2)
            return pozycja;
        // A size of 16 makes a segment of 18 bytes with its marker; one not wholly present is not
        // listed.
        if (pozycja + 2 + dlugosc > rozmiar) {
            *ucieta = true;
            return pozycja;
        }
        if (segmenty)
            segmenty->push_back({znacznik, pozycja, dlugosc + 2});
        pozycja += 2 + dlugosc;
    }
}

} // namespace

bool NaglowkiKompletne(const QByteArray& jpeg)
{
    bool ucieta = false;
    Przejdz(jpeg, nullptr, &ucieta);
    // True also for bytes that are no JPEG or are malformed: it means that reading further would
    // not help.
    return !ucieta;
}

std::vector<SegmentJpeg> SegmentyJpeg(const QByteArray& jpeg)
{
    std::vector<SegmentJpeg> segmenty;
    bool ucieta = false;
    Przejdz(jpeg, &segmenty, &ucieta);
    // Segments passed before a cut are still returned.
    return segmenty;
}

QByteArray SegmentExif(const QByteArray& jpeg)
{
    return PierwszyZSygnatura(jpeg, 0xE1, kSygnaturaExif);
}

QByteArray PakietXmp(const QByteArray& jpeg)
{
    // With no such segment, mid on the empty array gives an empty one again.
    return PierwszyZSygnatura(jpeg, 0xE1, kSygnaturaXmp).mid(kSygnaturaXmp.size());
}

QByteArray RekordIptc(const QByteArray& jpeg)
{
    const QByteArray dane = PierwszyZSygnatura(jpeg, 0xED, kSygnaturaPhotoshop);
    return dane.isEmpty() ? QByteArray() : ZasobPhotoshopa(dane.mid(kSygnaturaPhotoshop.size()), kZasobIptc);
}

QByteArray CzytajPoczatekPliku(const QString& sciezka)
{
    // APP segments hold at most 64 KiB each; a camera's EXIF, ICC and maker notes fit well in this.
    constexpr qint64 kDlugoscPoczatku = 256 * 1024;
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        throw Blad(KomunikatOtwarcia(sciezka, errno));
    QByteArray poczatek;
    // Pieces of 16, 32, 64 and 128 KiB make 240, and the min trims the next to the last 16. Small
    // headers thus cost one short read.
    for (qint64 kawalek = 16 * 1024; poczatek.size() < kDlugoscPoczatku; kawalek *= 2) {
        const QByteArray dalej = plik.read(std::min(kawalek, kDlugoscPoczatku - poczatek.size()));
        poczatek += dalej;
        // An empty read means the end of the file or a read error; either way, what was read so
        // far is returned.
        if (dalej.isEmpty() || NaglowkiKompletne(poczatek))
            break;
    }
    return poczatek;
}

} // namespace kadrel
