// SPDX-License-Identifier: MIT
#include "core/obrazy/data_zrobienia.h"

#include <QRegularExpression>

#include <libexif/exif-data.h>

#include <array>
#include <memory>

namespace kadrel {

namespace {

// Works out when a photo was taken from its EXIF block, keeping clock time, fraction and UTC
// offset apart. ChwilaZExif parses the block, goes through three date tags in order of preference
// and stops at the first valid one, then reads the fraction and offset that belong to that same
// tag. Tekst hands over the cleaned bytes, which Mikrosekundy and Przesuniecie decode on their
// own, so an unreadable fraction or offset does not cost the date.
struct ZwolnijExif {
    void operator()(ExifData* dane) const { exif_data_unref(dane); }
};

QByteArray Tekst(ExifData* dane, ExifIfd ifd, ExifTag znacznik)
{
    const ExifEntry* wpis = exif_content_get_entry(dane->ifd[ifd], znacznik);
    if (!wpis || !wpis->data || wpis->format != EXIF_FORMAT_ASCII)
        return {};
    QByteArray bajty(reinterpret_cast<const char*>(wpis->data), static_cast<qsizetype>(wpis->size));
    bajty.truncate(bajty.indexOf('\0') < 0 ? bajty.size() : bajty.indexOf('\0'));
    // Padding spaces have to go, or the anchored pattern in Przesuniecie would refuse the offset.
    return bajty.trimmed();
}

// "+02:00", "-0430": seconds east of UTC.
std::optional<int> Przesuniecie(const QByteArray& tekst)
{
    static const QRegularExpression wzor(QStringLiteral("^([+-])(\\d\\d):?(\\d\\d)$"));
    const auto dopasowanie = wzor.match(QString::fromLatin1(tekst));
    // No match means the offset is unknown, which is not the same as UTC.
    if (!dopasowanie.hasMatch())
        return std::nullopt;
    // "-0430" gives 4 * 60 + 30 = 270 minutes, then -60 * 270 = -16200 seconds. No zone is more
    // than 14 hours from UTC, so larger values are dropped.
    const int minuty = dopasowanie.captured(2).toInt() * 60 + dopasowanie.captured(3).toInt();
    if (minuty > 14 * 60)
        return std::nullopt;
    return (dopasowanie.captured(1) == u"-" ? -60 : 60) * minuty;
}

// "5" is half a second, "123" 0.123 s: the digits are a decimal fraction.
int Mikrosekundy(const QByteArray& tekst)
{
    int wynik = 0;
    int miejsca = 0;
    for (char znak : tekst) {
        if (znak < '0' || znak > '9')
            break;
        // Digits past the sixth are cut, not rounded, which also keeps the result below 1000000:
        // "1234567" gives 123456.
        if (miejsca < 6) {
            wynik = wynik * 10 + (znak - '0');
            ++miejsca;
        }
    }
    // Pads to six digits: "5" is multiplied by 10 five times and gives 500000. With no digits at
    // all the result stays 0.
    for (; miejsca > 0 && miejsca < 6; ++miejsca)
        wynik *= 10;
    return wynik;
}

// One date tag with its companions. ifd applies to czas alone.
struct Znaczniki {
    ExifIfd ifd;
    ExifTag czas;
    ExifTag przesuniecie;
    ExifTag ulamek;
};

} // namespace

std::optional<ChwilaZrobienia> ChwilaZExif(const QByteArray& exif)
{
    if (exif.isEmpty())
        return std::nullopt;
    const std::unique_ptr<ExifData, ZwolnijExif> dane(exif_data_new_from_data(
        reinterpret_cast<const unsigned char*>(exif.constData()), static_cast<unsigned int>(exif.size())));
    if (!dane)
        return std::nullopt;
    constexpr std::array kolejne{
        Znaczniki{EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_ORIGINAL, EXIF_TAG_OFFSET_TIME_ORIGINAL, EXIF_TAG_SUB_SEC_TIME_ORIGINAL},
        Znaczniki{EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_DIGITIZED, EXIF_TAG_OFFSET_TIME_DIGITIZED, EXIF_TAG_SUB_SEC_TIME_DIGITIZED},
        Znaczniki{EXIF_IFD_0, EXIF_TAG_DATE_TIME, EXIF_TAG_OFFSET_TIME, EXIF_TAG_SUB_SEC_TIME},
    };
    for (const Znaczniki& z : kolejne) {
        // The reading is parsed without its offset, which is returned beside it and not applied.
        const QDateTime zegar = QDateTime::fromString(QString::fromLatin1(Tekst(dane.get(), z.ifd, z.czas).left(19)),
                                                      QStringLiteral("yyyy:MM:dd HH:mm:ss"));
        if (!zegar.isValid())
            continue;
        // The fraction and offset tags sit in the EXIF directory even for the date kept in
        // EXIF_IFD_0, so z.ifd is not used for them.
        return ChwilaZrobienia{.zegar = zegar,
                               .mikrosekundy = Mikrosekundy(Tekst(dane.get(), EXIF_IFD_EXIF, z.ulamek)),
                               .przesuniecie = Przesuniecie(Tekst(dane.get(), EXIF_IFD_EXIF, z.przesuniecie))};
    }
    return std::nullopt;
}

} // namespace kadrel
