// SPDX-License-Identifier: MIT
#include "core/imaging/orientacja.h"

#include "core/imaging/segmenty_jpeg.h"

#include <libexif/exif-data.h>

#include <memory>

namespace {

struct ZwolnijExif {
    // Drops the one reference that exif_data_new_from_data hands over, which also frees the
    // entries.
    void operator()(ExifData* dane) const { exif_data_unref(dane); }
};

} // namespace

int OdczytajOrientacje(const QByteArray& jpeg)
{
    return OrientacjaZExif(SegmentExif(jpeg));
}

int OrientacjaZExif(const QByteArray& segment)
{
    if (segment.isEmpty())
        return 1;
    std::unique_ptr<ExifData, ZwolnijExif> dane(
        exif_data_new_from_data(reinterpret_cast<const unsigned char*>(segment.constData()),
                                static_cast<unsigned int>(segment.size())));
    if (!dane)
        return 1;
    ExifEntry* wpis = exif_content_get_entry(dane->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    // The format and size are checked before reading because the block comes from the file: a
    // short needs two bytes, and a damaged tag counts as upright.
    if (!wpis || wpis->format != EXIF_FORMAT_SHORT || wpis->components < 1 || wpis->size < 2 || !wpis->data)
        return 1;
    // The two bytes follow the byte order that the EXIF block itself declares.
    const int wartosc = exif_get_short(wpis->data, exif_data_get_byte_order(dane.get()));
    return wartosc >= 1 && wartosc <= 8 ? wartosc : 1;
}

Odbicia OdbiciaOrientacji(int orientacja)
{
    // The flips are along the source axes, and for 5 to 8 the sides are swapped as well. With 6,
    // the first stored row is the right edge of the upright picture, so the rows run backwards
    // while the columns run from top to bottom; 5 is a plain swap with no flip.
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
