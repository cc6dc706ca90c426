// SPDX-License-Identifier: MIT
#include "wspolne/metadane_testowe.h"

#include <QtEndian>

#include <libexif/exif-data.h>

#include <cstdlib>
#include <cstring>

namespace kadrel {

namespace {

// Builds a JPEG segment: FF, the marker, a big-endian length and the content. The length counts
// its own two bytes but not the marker, so 300 bytes of content give 302, stored as 01 2E. Content
// can be at most 65533 bytes.
QByteArray Segment(unsigned char znacznik, const QByteArray& tresc)
{
    const qsizetype dlugosc = tresc.size() + 2;
    return QByteArray("\xFF", 1) + char(znacznik) + char(dlugosc >> 8) + char(dlugosc & 0xFF) + tresc;
}

} // namespace

// Lets libexif lay out the directories and offsets. The block is declared little-endian because
// the entries' bytes already are.
QByteArray BlokExifZWpisami(const std::vector<WpisExif>& wpisy)
{
    ExifData* dane = exif_data_new();
    exif_data_set_byte_order(dane, EXIF_BYTE_ORDER_INTEL);
    // Nothing added or mended on saving: the entries stand as the test gives them.
    for (int opcja = 1; opcja <= EXIF_DATA_OPTION_DONT_CHANGE_MAKER_NOTE; opcja <<= 1)
        exif_data_unset_option(dane, static_cast<ExifDataOption>(opcja));
    exif_data_set_option(dane, EXIF_DATA_OPTION_IGNORE_UNKNOWN_TAGS);
    for (const WpisExif& w : wpisy) {
        ExifEntry* wpis = exif_entry_new();
        // Any ifd other than 0 and 1 goes to GPS. The directory takes its own reference to the
        // entry, so the unref at the end of the loop does not destroy it.
        exif_content_add_entry(dane->ifd[w.ifd == 0 ? EXIF_IFD_0 : w.ifd == 1 ? EXIF_IFD_EXIF : EXIF_IFD_GPS], wpis);
        wpis->tag = static_cast<ExifTag>(w.znacznik);
        wpis->format = static_cast<ExifFormat>(w.format);
        wpis->size = static_cast<unsigned int>(w.bajty.size());
        // A rational of 8 bytes is one component, a text of 4 bytes four. The format must be one
        // libexif knows, since its size is the divisor.
        wpis->components = wpis->size / exif_format_get_size(wpis->format);
        // libexif releases this memory with the entry, using free, so it must come from malloc.
        wpis->data = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(w.bajty.size())));
        std::memcpy(wpis->data, w.bajty.constData(), static_cast<std::size_t>(w.bajty.size()));
        exif_entry_unref(wpis);
    }
    unsigned char* bufor = nullptr;
    unsigned int rozmiar = 0;
    exif_data_save_data(dane, &bufor, &rozmiar);
    // The bytes are copied before libexif's buffer is freed.
    QByteArray blok(reinterpret_cast<const char*>(bufor), static_cast<qsizetype>(rozmiar));
    std::free(bufor);
    exif_data_unref(dane);
    return blok;
}

// EXIF text ends with a zero that counts in its length: "abc" is stored as 4 bytes.
WpisExif WpisTekstu(int ifd, int znacznik, const QByteArray& tekst)
{
    return {ifd, znacznik, EXIF_FORMAT_ASCII, tekst + '\0'};
}

// Numerator first, four bytes each: 1/250 becomes 01 00 00 00 FA 00 00 00.
WpisExif WpisUlamka(int ifd, int znacznik, quint32 licznik, quint32 mianownik)
{
    QByteArray bajty(8, '\0');
    qToLittleEndian(licznik, bajty.data());
    qToLittleEndian(mianownik, bajty.data() + 4);
    return {ifd, znacznik, EXIF_FORMAT_RATIONAL, bajty};
}

WpisExif WpisKrotki(int ifd, int znacznik, quint16 wartosc)
{
    QByteArray bajty(2, '\0');
    qToLittleEndian(wartosc, bajty.data());
    return {ifd, znacznik, EXIF_FORMAT_SHORT, bajty};
}

QByteArray PakietXmpZOpisem(const std::vector<std::pair<QString, QString>>& jezykIOpis)
{
    QString li;
    // Both values go in with one arg call, so a %1 or %2 inside a description is not taken for a
    // place to fill.
    for (const auto& [jezyk, opis] : jezykIOpis)
        li += QStringLiteral("<rdf:li xml:lang=\"%1\">%2</rdf:li>").arg(jezyk, opis.toHtmlEscaped());
    // The byte order mark in begin tells a reader the packet's encoding; toUtf8 turns it into EF
    // BB BF.
    return (QStringLiteral("<?xpacket begin=\"") + QChar(0xFEFF) + QStringLiteral("\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>"
                          "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\"><rdf:RDF "
                          "xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"><rdf:Description rdf:about=\"\" "
                          "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:description><rdf:Alt>%1</rdf:Alt>"
                          "</dc:description></rdf:Description></rdf:RDF></x:xmpmeta><?xpacket end=\"w\"?>"))
        .arg(li)
        .toUtf8();
}

// Each dataset is 1C, record, number, a two-byte big-endian length and the data: the caption "abc"
// gives 1C 02 78 00 03 61 62 63. The caption is stored as given, so its bytes must already be in
// the character set named.
QByteArray RekordIptcZPodpisem(const QByteArray& podpis, const QByteArray& zestawZnakow)
{
    const auto zbior = [](int rekord, int numer, const QByteArray& dane) {
        return QByteArray("\x1C", 1) + char(rekord) + char(numer) + char(dane.size() >> 8) + char(dane.size() & 0xFF) + dane;
    };
    QByteArray rekord = zbior(2, 0, QByteArray("\0\x04", 2));
    // Record 1 goes in front, as IPTC records stand in rising order.
    if (!zestawZnakow.isEmpty())
        rekord = zbior(1, 90, zestawZnakow) + rekord;
    return rekord + zbior(2, 120, podpis);
}

QByteArray ZSegmentami(const QByteArray& jpeg, const SegmentyTestowe& s)
{
    QByteArray wstawka;
    if (!s.exif.isEmpty())
        wstawka += Segment(0xE1, s.exif);
    // The length is given because the identifier's closing zero belongs to it.
    if (!s.xmp.isEmpty())
        wstawka += Segment(0xE1, QByteArray("http://ns.adobe.com/xap/1.0/\0", 29) + s.xmp);
    // IPTC sits in a Photoshop resource, padded to an even length. The size field leaves out the
    // padding: 13 bytes are stored as 14 with the size 13.
    if (!s.iptc.isEmpty()) {
        QByteArray zasob = QByteArray("8BIM\x04\x04\0\0", 8);
        QByteArray rozmiar(4, '\0');
        qToBigEndian(static_cast<quint32>(s.iptc.size()), rozmiar.data());
        zasob += rozmiar + s.iptc;
        if (s.iptc.size() % 2)
            zasob += '\0';
        wstawka += Segment(0xED, QByteArray("Photoshop 3.0\0", 14) + zasob);
    }
    if (!s.komentarz.isEmpty())
        wstawka += Segment(0xFE, s.komentarz);
    // Bytes 4 and 5 hold the length of the first segment, so the file must begin with SOI and
    // APP0. A JFIF header of length 16 gives 4 + 16 = 20. The casts keep bytes from 80 up from
    // turning negative.
    const qsizetype poApp0 = 4 + ((qsizetype{static_cast<unsigned char>(jpeg[4])} << 8) | static_cast<unsigned char>(jpeg[5]));
    return jpeg.left(poApp0) + wstawka + jpeg.mid(poApp0);
}

} // namespace kadrel
