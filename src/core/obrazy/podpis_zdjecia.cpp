// SPDX-License-Identifier: MIT
#include "core/obrazy/podpis_zdjecia.h"

#include "core/platforma/kodowanie.h"
#include "core/platforma/tekst.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QXmlStreamReader>

#include <libexif/exif-data.h>

#include <memory>

namespace kadrel {

namespace {

// Finds a photo's caption in its XMP, IPTC and EXIF blocks and makes it a single line.
// PodpisZMetadanych runs the four readers and takes the first result that is not empty. Each
// reader decodes the text as its own block calls for and passes it through JednaLinia, so a
// caption of nothing but blanks or control characters counts as absent.
const QString kDc = QStringLiteral("http://purl.org/dc/elements/1.1/");
const QString kRdf = QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#");

// A caption goes into one line of opisy.txt and of a page.
QString JednaLinia(QString tekst)
{
    for (QChar& znak : tekst) {
        if (znak.unicode() < 32 || znak == QChar::LineSeparator || znak == QChar::ParagraphSeparator)
            znak = u' ';
    }
    return Przytnij(tekst.simplified());
}

// Text of no stated encoding: UTF-8 when it is valid UTF-8, else Windows-1250, the code page
// Polish programs wrote.
QString BezKodowania(const QByteArray& bajty)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString tekst = utf8(bajty);
    return utf8.hasError() ? ZCp1250(bajty) : tekst;
}

// What a cataloguing program leaves of an alternative it did not fill: its language as its text,
// bare ("x-default", or the item's own language) or in the form a metadata tool prints one
// ('lang="x-default"'), which may also stand before a caption.
QString BezZnacznikaJezyka(const QString& tekst, const QString& jezyk)
{
    static const QRegularExpression znacznik(QStringLiteral(R"(\Alang="[A-Za-z0-9-]*"\s*)"));
    const QString reszta = QString(tekst).remove(znacznik);
    if (reszta.compare(u"x-default", Qt::CaseInsensitive) == 0 || (!jezyk.isEmpty() && reszta.compare(jezyk, Qt::CaseInsensitive) == 0))
        return {};
    return reszta;
}

// The comparison is exact and case-sensitive, so the text must already be through JednaLinia:
// padding blanks after the words would defeat it.
bool Wypelniacz(const QString& opis)
{
    static const QStringList wypelniacze{
        QStringLiteral("OLYMPUS DIGITAL CAMERA"), QStringLiteral("SONY DSC"), QStringLiteral("DIGITAL CAMERA"),
        QStringLiteral("KONICA MINOLTA DIGITAL CAMERA"), QStringLiteral("MINOLTA DIGITAL CAMERA"),
        QStringLiteral("Exif_JPEG_PICTURE"), QStringLiteral("default"), QStringLiteral("Default")};
    return wypelniacze.contains(opis);
}

struct ZwolnijExif {
    void operator()(ExifData* dane) const { exif_data_unref(dane); }
};

// The entries as the photo holds them: libexif's mending by the standard would, among others,
// put "ASCII" before a comment of a code it does not know and so make its bytes a caption.
std::unique_ptr<ExifData, ZwolnijExif> DaneExif(const QByteArray& exif)
{
    if (exif.isEmpty())
        return {};
    std::unique_ptr<ExifData, ZwolnijExif> dane(exif_data_new());
    if (!dane)
        return {};
    exif_data_unset_option(dane.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    exif_data_load_data(dane.get(), reinterpret_cast<const unsigned char*>(exif.constData()),
                        static_cast<unsigned int>(exif.size()));
    return dane;
}

QByteArray BajtyWpisu(ExifData* dane, ExifIfd ifd, ExifTag znacznik)
{
    const ExifEntry* wpis = exif_content_get_entry(dane->ifd[ifd], znacznik);
    if (!wpis || !wpis->data)
        return {};
    return QByteArray(reinterpret_cast<const char*>(wpis->data), static_cast<qsizetype>(wpis->size));
}

QString Utf16(const QByteArray& bajty, bool wielkiKoniec)
{
    QStringDecoder dekoder(wielkiKoniec ? QStringDecoder::Utf16BE : QStringDecoder::Utf16LE);
    return dekoder(bajty);
}

} // namespace

QString OpisXmp(const QByteArray& xmp)
{
    QXmlStreamReader czytnik(xmp);
    QString pierwszy;
    QString domyslny;
    bool wOpisie = false;
    while (!czytnik.atEnd() && !czytnik.hasError()) {
        if (czytnik.readNext() != QXmlStreamReader::StartElement) {
            if (czytnik.isEndElement() && czytnik.namespaceUri() == kDc && czytnik.name() == u"description")
                wOpisie = false;
            continue;
        }
        const QStringView atrybut = czytnik.attributes().value(kDc, QStringLiteral("description"));
        if (!atrybut.isEmpty() && pierwszy.isEmpty())
            pierwszy = BezZnacznikaJezyka(JednaLinia(atrybut.toString()), {});
        if (czytnik.namespaceUri() == kDc && czytnik.name() == u"description") {
            wOpisie = true;
            continue;
        }
        if (!wOpisie || czytnik.namespaceUri() != kRdf || czytnik.name() != u"li")
            continue;
        const QString jezyk = czytnik.attributes().value(QStringLiteral("xml:lang")).toString().toLower();
        const QString tekst = BezZnacznikaJezyka(JednaLinia(czytnik.readElementText(QXmlStreamReader::IncludeChildElements)), jezyk);
        if (tekst.isEmpty())
            continue;
        if (jezyk == u"pl" || jezyk.startsWith(u"pl-"))
            return tekst;
        if (jezyk == u"x-default" && domyslny.isEmpty())
            domyslny = tekst;
        if (pierwszy.isEmpty())
            pierwszy = tekst;
    }
    return domyslny.isEmpty() ? pierwszy : domyslny;
}

QString OpisIptc(const QByteArray& iptc)
{
    QByteArray podpis;
    bool utf8 = false;
    qsizetype i = 0;
    // Datasets: 0x1C, record, number, a 2-byte size; a size with its top bit set is of the
    // extended form, which no caption needs, and ends the walk.
    while (i + 5 <= iptc.size() && iptc[i] == 0x1C) {
        const int rekord = static_cast<unsigned char>(iptc[i + 1]);
        const int numer = static_cast<unsigned char>(iptc[i + 2]);
        // The unsigned casts keep bytes from 0x80 up from turning negative; 0x01 0x2C gives 300.
        const qsizetype rozmiar = (qsizetype{static_cast<unsigned char>(iptc[i + 3])} << 8) | static_cast<unsigned char>(iptc[i + 4]);
        // A size that runs past the end stops the walk too, but a caption already found is kept.
        if ((rozmiar & 0x8000) || i + 5 + rozmiar > iptc.size())
            break;
        const QByteArray dane = iptc.mid(i + 5, rozmiar);
        // ESC % G announces UTF-8. Only a flag is set here; decoding waits for the end of the
        // walk, so the order of the two datasets does not matter.
        if (rekord == 1 && numer == 90)
            utf8 = dane == "\x1B%G";
        else if (rekord == 2 && numer == 120 && podpis.isEmpty())
            podpis = dane;
        i += 5 + rozmiar;
    }
    return JednaLinia(utf8 ? QString::fromUtf8(podpis) : BezKodowania(podpis));
}

QString OpisExif(const QByteArray& exif)
{
    const auto dane = DaneExif(exif);
    if (!dane)
        return {};
    QByteArray bajty = BajtyWpisu(dane.get(), EXIF_IFD_0, EXIF_TAG_IMAGE_DESCRIPTION);
    bajty.truncate(bajty.indexOf('\0') < 0 ? bajty.size() : bajty.indexOf('\0'));
    const QString opis = JednaLinia(BezKodowania(bajty));
    return Wypelniacz(opis) ? QString() : opis;
}

QString KomentarzExif(const QByteArray& exif)
{
    const auto dane = DaneExif(exif);
    if (!dane)
        return {};
    const QByteArray bajty = BajtyWpisu(dane.get(), EXIF_IFD_EXIF, EXIF_TAG_USER_COMMENT);
    if (bajty.size() < 8)
        return {};
    const QByteArray kod = bajty.left(8);
    QByteArray tresc = bajty.mid(8);
    QString tekst;
    if (kod == QByteArray("UNICODE\0", 8)) {
        bool wielki = exif_data_get_byte_order(dane.get()) == EXIF_BYTE_ORDER_MOTOROLA;
        if (tresc.startsWith("\xFE\xFF") || tresc.startsWith("\xFF\xFE")) {
            wielki = tresc.startsWith("\xFE\xFF");
            tresc.remove(0, 2);
        }
        tekst = Utf16(tresc, wielki);
    } else if (kod == QByteArray("JIS\0\0\0\0\0", 8)) {
        // JIS X 0208's two-byte codes are EUC-JP's with the top bits clear.
        for (char& bajt : tresc) {
            if (static_cast<unsigned char>(bajt) >= 0x21 && static_cast<unsigned char>(bajt) <= 0x7E)
                bajt = static_cast<char>(static_cast<unsigned char>(bajt) | 0x80);
        }
        QStringDecoder jis("EUC-JP");
        tekst = jis.isValid() ? jis(tresc) : QString();
    } else if (kod == QByteArray("ASCII\0\0\0", 8) || kod.startsWith('\0')) {
        // An undefined code is eight zeros, or a zero and seven bytes of rubbish from some programs.
        tekst = BezKodowania(tresc);
    }
    tekst.truncate(tekst.indexOf(QChar(0)) < 0 ? tekst.size() : tekst.indexOf(QChar(0)));
    return JednaLinia(tekst);
}

QString PodpisZMetadanych(const MetadaneZdjecia& metadane)
{
    // The list is built before the loop starts, so all four readers run even when XMP has a
    // caption.
    for (const QString& opis : {OpisXmp(metadane.xmp), OpisIptc(metadane.iptc), OpisExif(metadane.exif),
                                KomentarzExif(metadane.exif)}) {
        if (!opis.isEmpty())
            return opis;
    }
    return {};
}

} // namespace kadrel
