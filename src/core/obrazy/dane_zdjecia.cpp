// SPDX-License-Identifier: MIT
#include "core/obrazy/dane_zdjecia.h"

#include "core/platforma/daty.h"
#include "core/platforma/tekst.h"

#include <QDateTime>
#include <QLocale>

#include <libexif/exif-data.h>

#include <cmath>
#include <memory>
#include <optional>

namespace kadrel {

namespace {

// Turns a photo's EXIF block into a one-line caption. LiniaDanychZdjecia parses the block once
// with libexif, owns the result for the length of the call and lends it to the helpers, which look
// entries up through Wpis. A helper gives an empty string or nullopt for a tag that is absent, of
// an unexpected format or without a usable value, so one bad tag costs its own part of the line
// and no more.
struct ZwolnijExif {
    void operator()(ExifData* dane) const { exif_data_unref(dane); }
};

// The entry belongs to dane and must not be used after it is freed. Just the presence of data is
// checked here; format and the size needed are up to the caller.
const ExifEntry* Wpis(ExifData* dane, ExifIfd ifd, ExifTag znacznik)
{
    const ExifEntry* wpis = exif_content_get_entry(dane->ifd[ifd], znacznik);
    return wpis && wpis->data && wpis->size > 0 ? wpis : nullptr;
}

QString Tekst(ExifData* dane, ExifIfd ifd, ExifTag znacznik)
{
    const ExifEntry* wpis = Wpis(dane, ifd, znacznik);
    if (!wpis || wpis->format != EXIF_FORMAT_ASCII)
        return {};
    QByteArray bajty(reinterpret_cast<const char*>(wpis->data), static_cast<qsizetype>(wpis->size));
    // An EXIF text counts its closing NUL in its size and may be padded with more, while a damaged
    // one may have none. "ABC\0\0" becomes "ABC"; without a NUL all the bytes stay.
    bajty.truncate(bajty.indexOf('\0') < 0 ? bajty.size() : bajty.indexOf('\0'));
    return Przytnij(QString::fromLatin1(bajty).simplified());
}

std::optional<double> Ulamek(ExifData* dane, ExifIfd ifd, ExifTag znacznik)
{
    const ExifEntry* wpis = Wpis(dane, ifd, znacznik);
    // A rational is two 4-byte numbers, so fewer than 8 bytes would be read past their end.
    if (!wpis || wpis->format != EXIF_FORMAT_RATIONAL || wpis->size < 8)
        return std::nullopt;
    const ExifRational r = exif_get_rational(wpis->data, exif_data_get_byte_order(dane));
    // A zero numerator is taken as not known, so 0/1 leaves the part out instead of showing "0
    // mm".
    if (r.denominator == 0 || r.numerator == 0)
        return std::nullopt;
    // The cast makes this a real division: 18/10 gives 1.8, not 1.
    return static_cast<double>(r.numerator) / r.denominator;
}

// One decimal place with a Polish comma, none when the value is whole at that precision.
QString Liczba(double wartosc)
{
    // 1.79 rounds to 1.8 and prints "1,8"; 49.97 rounds to 50.0, which is whole, and prints "50".
    const double zaokraglona = std::round(wartosc * 10) / 10;
    const int miejsca = std::fabs(zaokraglona - std::round(zaokraglona)) < 1e-9 ? 0 : 1;
    return QLocale(QLocale::Polish).toString(zaokraglona, 'f', miejsca);
}

QString Data(ExifData* dane)
{
    // The time of taking comes first, then of digitizing, then of the file's change; the first
    // that parses wins.
    for (const auto& [ifd, znacznik] : {std::pair{EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_ORIGINAL},
                                         std::pair{EXIF_IFD_EXIF, EXIF_TAG_DATE_TIME_DIGITIZED},
                                         std::pair{EXIF_IFD_0, EXIF_TAG_DATE_TIME}}) {
        // 19 is the length of the pattern; anything after it would make the parse fail. A blank or
        // "0000:00:00 00:00:00" date is not valid and passes the turn to the next tag.
        const QDateTime czas = QDateTime::fromString(Tekst(dane, ifd, znacznik).left(19), QStringLiteral("yyyy:MM:dd HH:mm:ss"));
        if (czas.isValid())
            return DataStrony(czas.date()) + QStringLiteral(", ") + czas.time().toString(QStringLiteral("HH:mm"));
    }
    return {};
}

// "Canon" and "Canon EOS R6" are one camera; so are "NIKON CORPORATION" and "NIKON D750".
QString Aparat(ExifData* dane)
{
    const QString marka = Tekst(dane, EXIF_IFD_0, EXIF_TAG_MAKE);
    const QString model = Tekst(dane, EXIF_IFD_0, EXIF_TAG_MODEL);
    if (model.isEmpty())
        return marka;
    // Just the first word of the make is compared, as the model seldom repeats the rest of a
    // company's name. If the model does not begin with it, both are joined.
    const QString slowo = marka.section(u' ', 0, 0);
    if (marka.isEmpty() || model.startsWith(slowo, Qt::CaseInsensitive))
        return model;
    return marka + u' ' + model;
}

QString Migawka(ExifData* dane)
{
    // Reads the fraction itself rather than through Ulamek, because the numerator decides how the
    // time is written.
    const ExifEntry* wpis = Wpis(dane, EXIF_IFD_EXIF, EXIF_TAG_EXPOSURE_TIME);
    if (!wpis || wpis->format != EXIF_FORMAT_RATIONAL || wpis->size < 8)
        return {};
    const ExifRational r = exif_get_rational(wpis->data, exif_data_get_byte_order(dane));
    if (r.numerator == 0 || r.denominator == 0)
        return {};
    // A fraction already over 1 is shown as stored, so 1/2 stays "1/2 s" and does not become "0,5
    // s".
    if (r.numerator == 1 && r.denominator > 1)
        return QStringLiteral("1/%1 s").arg(r.denominator);
    const double czas = static_cast<double>(r.numerator) / r.denominator;
    // 10/2500 is 0.004 s and becomes "1/250 s"; 4/10 is not below 0.3 and goes on to "0,4 s".
    if (czas < 0.3)
        return QStringLiteral("1/%1 s").arg(std::llround(1 / czas));
    return Liczba(czas) + QStringLiteral(" s");
}

QString Czulosc(ExifData* dane)
{
    const ExifEntry* wpis = Wpis(dane, EXIF_IFD_EXIF, EXIF_TAG_ISO_SPEED_RATINGS);
    // A short takes 2 bytes. The tag may hold several values; the first is used.
    if (!wpis || wpis->format != EXIF_FORMAT_SHORT || wpis->size < 2)
        return {};
    const int iso = exif_get_short(wpis->data, exif_data_get_byte_order(dane));
    return iso > 0 ? QStringLiteral("ISO %1").arg(iso) : QString();
}

} // namespace

QString LiniaDanychZdjecia(const QByteArray& exif)
{
    if (exif.isEmpty())
        return {};
    const std::unique_ptr<ExifData, ZwolnijExif> dane(exif_data_new_from_data(
        reinterpret_cast<const unsigned char*>(exif.constData()), static_cast<unsigned int>(exif.size())));
    if (!dane)
        return {};
    // The order of adding is the order in the caption.
    QStringList czesci{Data(dane.get()), Aparat(dane.get())};
    if (const auto ogniskowa = Ulamek(dane.get(), EXIF_IFD_EXIF, EXIF_TAG_FOCAL_LENGTH))
        czesci << Liczba(*ogniskowa) + QStringLiteral(" mm");
    if (const auto przeslona = Ulamek(dane.get(), EXIF_IFD_EXIF, EXIF_TAG_FNUMBER))
        czesci << QStringLiteral("f/") + Liczba(*przeslona);
    czesci << Migawka(dane.get()) << Czulosc(dane.get());
    // Comparing with QString() matches empty strings as well as null ones. Parts left empty would
    // show as separators with nothing between them.
    czesci.removeAll(QString());
    return czesci.join(QStringLiteral(" · "));
}

} // namespace kadrel
