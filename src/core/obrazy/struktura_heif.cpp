// SPDX-License-Identifier: MIT
#include "core/obrazy/struktura_heif.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <functional>
#include <optional>

namespace kadrel {

namespace {

// The structure of a photo is a few kilobytes; more is no photo's.
constexpr qint64 kNajwiekszeMeta = 16 << 20;
// A grid stores its row and column counts less one in a byte each, so 256 by 256 tiles is the most
// it can describe.
constexpr int kNajwiecejKafli = 256 * 256;
// A camera's Exif block or XMP packet is a few kilobytes.
constexpr qint64 kNajwiekszyBlokMetadanych = 4 << 20;
// Sides beyond this are no picture's; counts are kept below it so no sum of them can overflow.
constexpr std::int64_t kNajwiekszyBok = std::int64_t{1} << 24;
// Stands for "too many pixels" and caps the running sums. Two sides at the limit give 2^48, still
// below it, and a few multiples of it fit in 64 bits.
constexpr std::int64_t kOgrom = std::int64_t{1} << 50;

// Multiplies only sides that are within the limit; a longer one gives kOgrom, so even two 32-bit
// sides cannot overflow the product.
std::int64_t Pole(std::int64_t szerokosc, std::int64_t wysokosc)
{
    return szerokosc > kNajwiekszyBok || wysokosc > kNajwiekszyBok ? kOgrom : szerokosc * wysokosc;
}

struct Pudlo {
    QByteArray typ;
    QByteArray tresc; // after the header (and after version and flags for a full box: not removed)
};

// The boxes one after another in bytes; a box cut off ends the list.
QList<Pudlo> Pudla(const QByteArray& dane)
{
    QList<Pudlo> pudla;
    qsizetype i = 0;
    while (i + 8 <= dane.size()) {
        // The 32-bit size counts the header too. A value of 1 means the real size follows as 64
        // bits, and 0 means the box runs to the end of the bytes.
        qint64 rozmiar = qFromBigEndian<quint32>(dane.constData() + i);
        qsizetype naglowek = 8;
        if (rozmiar == 1) {
            if (i + 16 > dane.size())
                break;
            rozmiar = static_cast<qint64>(qFromBigEndian<quint64>(dane.constData() + i + 8));
            naglowek = 16;
        } else if (rozmiar == 0) {
            rozmiar = dane.size() - i;
        }
        // A size smaller than its own header would stall or reverse the walk, and a 64-bit size
        // with the top bit set turns negative and is caught here too. Comparing with the bytes
        // left, rather than adding to i, avoids overflow.
        if (rozmiar < naglowek || rozmiar > dane.size() - i)
            break;
        pudla.append({dane.mid(i + 4, 4), dane.mid(i + naglowek, static_cast<qsizetype>(rozmiar) - naglowek)});
        i += static_cast<qsizetype>(rozmiar);
    }
    return pudla;
}

// A big-endian cursor over bytes it does not own: the array must outlive it. Liczba stops at the
// end and returns what it gathered, while Bajty and Pomin move on regardless, so callers use Dosc
// where a short read would matter.
class Czytnik {
public:
    explicit Czytnik(const QByteArray& dane, qsizetype od = 0) : dane_(dane), i_(od) {}
    bool Dosc(qsizetype n) const { return i_ + n <= dane_.size(); }
    // Zero bytes give 0, which lets optional fields of width 0 be read without a special case.
    quint64 Liczba(int bajty)
    {
        quint64 wartosc = 0;
        for (int k = 0; k < bajty && i_ < dane_.size(); ++k)
            wartosc = (wartosc << 8) | static_cast<unsigned char>(dane_[i_++]);
        return wartosc;
    }
    QByteArray Bajty(qsizetype n)
    {
        const QByteArray wynik = dane_.mid(i_, n);
        i_ += n;
        return wynik;
    }
    qsizetype Pozycja() const { return i_; }
    void Pomin(qsizetype n) { i_ += n; }

private:
    const QByteArray& dane_;
    qsizetype i_;
};

// HEVC's exp-Golomb codes over the SPS with its emulation-prevention bytes removed.
class Bity {
public:
    explicit Bity(QByteArray rbsp) : dane_(std::move(rbsp)) {}
    bool Koniec() const { return bit_ >= dane_.size() * 8; }
    // Bits past the end read as 0 and the position still advances. When n is above 32 only the
    // last 32 bits remain in the value, so such calls serve just to skip.
    quint32 U(int n)
    {
        quint32 wartosc = 0;
        for (int k = 0; k < n; ++k) {
            const qsizetype b = bit_ / 8;
            const int bit = b < dane_.size() ? (static_cast<unsigned char>(dane_[b]) >> (7 - bit_ % 8)) & 1 : 0;
            wartosc = (wartosc << 1) | static_cast<quint32>(bit);
            ++bit_;
        }
        return wartosc;
    }
    // Counts zeros up to the first 1, then reads that many more bits. The bits 00101 give two
    // zeros, then U(2) = 1, so 3 + 1 = 4. More than 31 zeros is refused, because the shift and the
    // sum must fit 32 bits; running out of bits is refused as well.
    std::optional<quint32> Ue()
    {
        int zera = 0;
        while (!Koniec() && U(1) == 0) {
            if (++zera > 31)
                return std::nullopt;
        }
        if (Koniec())
            return std::nullopt;
        return (1u << zera) - 1 + U(zera);
    }

private:
    QByteArray dane_;
    qint64 bit_ = 0;
};

// Drops a byte of 3 that follows two zeros: 00 00 03 01 becomes 00 00 01. The count restarts after
// a dropped byte, so the zeros before it do not count towards the next one. Without this step the
// bit positions after it would be shifted.
QByteArray BezZapobiegania(const QByteArray& nal)
{
    QByteArray rbsp;
    int zera = 0;
    for (const char znak : nal) {
        if (zera >= 2 && znak == 3) {
            zera = 0;
            continue;
        }
        zera = znak == 0 ? zera + 1 : 0;
        rbsp.append(znak);
    }
    return rbsp;
}

// The picture size an HEVC sequence parameter set codes, from an hvcC box.
std::optional<std::int64_t> PikseleStrumienia(const QByteArray& hvcC)
{
    Czytnik c(hvcC);
    if (!c.Dosc(23))
        return std::nullopt;
    // The first 22 bytes are fixed configuration fields; the next holds the number of arrays of
    // parameter sets.
    c.Pomin(22);
    const int tablic = static_cast<int>(c.Liczba(1));
    for (int t = 0; t < tablic; ++t) {
        if (!c.Dosc(3))
            return std::nullopt;
        // The low six bits are the type of the units in this array; 33 is the sequence parameter
        // set.
        const int rodzaj = static_cast<int>(c.Liczba(1) & 0x3F);
        const int ile = static_cast<int>(c.Liczba(2));
        for (int n = 0; n < ile; ++n) {
            const qsizetype dlugosc = static_cast<qsizetype>(c.Liczba(2));
            if (!c.Dosc(dlugosc))
                return std::nullopt;
            const QByteArray nal = c.Bajty(dlugosc);
            // Units of other types are skipped only after Bajty has consumed them, so the cursor
            // stays on the next length field.
            if (rodzaj != 33 || nal.size() < 3)
                continue;
            // The unit's own two-byte header is not part of the parameter set.
            Bity b(BezZapobiegania(nal.mid(2)));
            b.U(4);
            // The number of sub-layers less one, 0 to 7. Each has optional profile and level
            // fields that must be skipped exactly, or the sizes after them would be read from the
            // wrong bits.
            const int podwarstwy = static_cast<int>(b.U(3));
            b.U(1);
            b.U(96); // the general profile, tier and level
            std::vector<bool> profil(static_cast<std::size_t>(podwarstwy));
            std::vector<bool> poziom(static_cast<std::size_t>(podwarstwy));
            for (int i = 0; i < podwarstwy; ++i) {
                profil[static_cast<std::size_t>(i)] = b.U(1) != 0;
                poziom[static_cast<std::size_t>(i)] = b.U(1) != 0;
            }
            // With sub-layers present, their flag pairs are padded to eight pairs: 2 sub-layers
            // use 4 bits and leave 2 * 6 = 12 to skip.
            if (podwarstwy > 0)
                b.U(2 * (8 - podwarstwy));
            for (int i = 0; i < podwarstwy; ++i)
                b.U((profil[static_cast<std::size_t>(i)] ? 88 : 0) + (poziom[static_cast<std::size_t>(i)] ? 8 : 0));
            // The set's identifier is read only to move past it.
            if (!b.Ue())
                return std::nullopt;
            const auto chroma = b.Ue();
            if (!chroma)
                return std::nullopt;
            // Chroma format 3 carries one more flag, for separately coded colour planes.
            if (*chroma == 3)
                b.U(1);
            const auto szerokosc = b.Ue();
            const auto wysokosc = b.Ue();
            if (!szerokosc || !wysokosc)
                return std::nullopt;
            // The size as coded, before any cropping, taken from the first sequence parameter set
            // found.
            return Pole(*szerokosc, *wysokosc);
        }
    }
    return std::nullopt;
}

struct Element {
    QByteArray typ;
    std::int64_t piksele = -1; // of its ispe; -1 without one
    std::optional<std::int64_t> pikseleStrumienia;
    QList<quint32> skladniki; // its dimg references
    QList<quint32> pomocnicze; // the auxiliary images (alpha) that refer to it, decoded with it
    QByteArray rodzajTresci;   // of a "mime" item: "application/rdf+xml" for XMP
};

QString Odmowa(const QString& powod)
{
    return QStringLiteral("plik ma budowę, jakiej nie mają zdjęcia (%1)").arg(powod);
}

// Parses the meta box once, in the constructor, into a table of items keyed by id; Praca, Metadane
// and KoniecDanych then answer from that table. Item locations and idat stay as raw bytes, walked
// again on each lookup, so the order of the boxes inside meta does not matter. It reads file data
// through czytaj_ only when an item's bytes are needed.
class Struktura {
public:
    Struktura(const QByteArray& meta, const CzytajFragment& czytaj) : czytaj_(czytaj) { Czytaj(meta); }

    // Adds the work of the main image and of its auxiliary images. The first refusal ends the loop
    // and is what the caller gets, whatever the pixel count beside it.
    PracaHeif Praca() const
    {
        if (!elementy_.contains(glowny_))
            return {0, Odmowa(QStringLiteral("brak obrazu głównego"))};
        PracaHeif praca = Praca(glowny_, 0);
        for (const quint32 pomocniczy : elementy_[glowny_].pomocnicze) {
            if (!praca.odmowa.isEmpty())
                break;
            // Starting at depth 1 lets an auxiliary image be coded or a grid, but not an "iden"
            // that leads on to another image.
            const PracaHeif jego = elementy_.contains(pomocniczy) ? Praca(pomocniczy, 1)
                                                                   : PracaHeif{0, Odmowa(QStringLiteral("brak obrazu pomocniczego"))};
            praca = {std::min(praca.piksele + jego.piksele, kOgrom), jego.odmowa};
        }
        return praca;
    }

private:
    PracaHeif Kodowany(const Element& e) const
    {
        if (e.piksele < 0)
            return {0, Odmowa(QStringLiteral("obraz bez wymiarów"))};
        // A stream codes the image rounded up to whole coding blocks, not a larger picture.
        const std::int64_t strumien = e.pikseleStrumienia.value_or(e.piksele);
        // An HEVC image needs a readable stream size, at most twice the declared area plus 2^20
        // pixels. The constant leaves room for small images: a 512 by 512 tile of 262144 pixels
        // may have a stream of up to 1572864.
        if (e.typ == "hvc1" && (!e.pikseleStrumienia || strumien > e.piksele * 2 + (std::int64_t{1} << 20)))
            return {0, Odmowa(QStringLiteral("strumień HEVC innej wielkości niż obraz"))};
        // The larger of the two counts, so a stream smaller than the declared image does not lower
        // the estimate.
        return {std::max(strumien, e.piksele), {}};
    }

    // Counts the pixels to be decoded for one item, or refuses it. The depth bounds the recursion,
    // so items that refer to themselves or to each other cannot loop.
    PracaHeif Praca(quint32 id, int glebokosc) const
    {
        // An item known only from a reference or a property has an empty type, and falls through
        // to the refusal by type below.
        const Element& e = elementy_[id];
        if (e.typ == "hvc1" || e.typ == "av01")
            return Kodowany(e);
        // An "iden" image only wraps another one, so its work is that of its single source. It is
        // followed once, from depth 0; a second "iden" behind it is refused.
        if (e.typ == "iden" && glebokosc == 0 && e.skladniki.size() == 1 && elementy_.contains(e.skladniki[0]))
            return Praca(e.skladniki[0], 1);
        if (e.typ != "grid" || glebokosc > 1)
            return {0, Odmowa(QStringLiteral("obraz rodzaju „%1”").arg(QString::fromLatin1(e.typ)))};
        if (e.skladniki.isEmpty() || e.skladniki.size() > kNajwiecejKafli)
            return {0, Odmowa(QStringLiteral("siatka bez kafli albo z tysiącami kafli"))};
        // libheif makes the canvas the grid's description asks for, whatever the image declares.
        const std::optional<std::int64_t> plotno = PlotnoSiatki(id);
        if (!plotno || e.piksele < 0 || *plotno > e.piksele)
            return {0, Odmowa(QStringLiteral("siatka większa niż obraz"))};
        // The canvas is counted in addition to the tiles. For 4032 by 3024 with 48 tiles of 512 by
        // 512 that is 12192768 + 12582912 = 24775680 pixels, under the limit of 40772608 checked
        // after the loop. A tile listed twice counts twice.
        PracaHeif praca{*plotno, {}};
        for (const quint32 kafel : e.skladniki) {
            if (!elementy_.contains(kafel) || (elementy_[kafel].typ != "hvc1" && elementy_[kafel].typ != "av01"))
                return {0, Odmowa(QStringLiteral("kafel siatki, który nie jest obrazem"))};
            const PracaHeif jeden = Kodowany(elementy_[kafel]);
            if (!jeden.odmowa.isEmpty())
                return jeden;
            praca.piksele = std::min(praca.piksele + jeden.piksele, kOgrom);
        }
        // Tiles cover the canvas with at most a part of a tile to spare on each side.
        if (praca.piksele > 3 * *plotno + (std::int64_t{4} << 20))
            return {0, Odmowa(QStringLiteral("kafle siatki wielokrotnie większe niż obraz"))};
        return praca;
    }

    // Reads the canvas size from the grid item's own data: a version byte, a flags byte, the row
    // and column counts, then width and height. The lowest flag bit makes both sides 4 bytes wide
    // instead of 2, so the whole takes 8 or 12 bytes.
    std::optional<std::int64_t> PlotnoSiatki(quint32 id) const
    {
        const QByteArray dane = DaneElementu(id, 16);
        if (dane.size() < 8)
            return std::nullopt;
        Czytnik c(dane, 1);
        const int bajty = (c.Liczba(1) & 1) ? 4 : 2;
        c.Pomin(2);
        if (!c.Dosc(2 * bajty))
            return std::nullopt;
        const auto szerokosc = static_cast<std::int64_t>(c.Liczba(bajty));
        return Pole(szerokosc, static_cast<std::int64_t>(c.Liczba(bajty)));
    }

public:
    // Takes the first Exif item and the first XMP item that yield any bytes, in the order iinf
    // lists them. One that cannot be read leaves its field empty, so a later item of the same kind
    // still gets its turn.
    MetadaneHeif Metadane() const
    {
        MetadaneHeif wynik;
        for (const quint32 id : metadane_) {
            const Element& e = elementy_[id];
            if (e.typ == "Exif" && wynik.exif.isEmpty()) {
                const QByteArray blok = DaneElementu(id, kNajwiekszyBlokMetadanych);
                // The block begins with the offset of the TIFF header from the end of that field.
                const quint32 przesuniecie = blok.size() >= 4 ? qFromBigEndian<quint32>(blok.constData()) : 0;
                // With an offset of 6, the 4 bytes of the field and 6 more are skipped, and the
                // signature is put in front of what follows. An offset beyond the block leaves
                // exif empty. The explicit length 6 keeps the two zeros, at which a plain string
                // would end.
                if (blok.size() >= 4 && przesuniecie <= static_cast<quint32>(blok.size() - 4))
                    wynik.exif = QByteArray("Exif\0\0", 6) + blok.mid(4 + static_cast<qsizetype>(przesuniecie));
            } else if (e.typ == "mime" && e.rodzajTresci == "application/rdf+xml" && wynik.xmp.isEmpty()) {
                wynik.xmp = DaneElementu(id, kNajwiekszyBlokMetadanych);
            }
        }
        return wynik;
    }

    // Where the items' data stored in the file end, as their iloc entries say.
    qint64 KoniecDanych() const
    {
        qint64 koniec = 0;
        ZakresyElementow([&koniec](quint32, int sposob, const QList<std::pair<qint64, qint64>>& zakresy) {
            for (const auto& [od, dlugosc] : zakresy) {
                // Extents kept in idat have offsets relative to it, so they say nothing about
                // positions in the file.
                if (sposob == 0)
                    koniec = std::max(koniec, od + dlugosc);
            }
            // Returning false asks for the next entry, so all of them are visited; with no data in
            // the file the result stays 0.
            return false;
        });
        return koniec;
    }

private:
    // Each item's iloc entry in turn: its id, how it is stored (0: in the file, 1: in idat) and
    // its extents as (offset, length), until gdy says enough.
    void ZakresyElementow(const std::function<bool(quint32, int, const QList<std::pair<qint64, qint64>>&)>& gdy) const
    {
        Czytnik c(iloc_);
        const int wersja = static_cast<int>(c.Liczba(1));
        c.Pomin(3);
        const int rozmiary = static_cast<int>(c.Liczba(1));
        const int druga = static_cast<int>(c.Liczba(1));
        // Each half-byte is the width in bytes of a field. 0x44 then 0x00 means 4-byte offsets and
        // lengths with no base offset. The index width exists only from version 1 on.
        const int przesuniecie = rozmiary >> 4, dlugosc = rozmiary & 15, baza = druga >> 4;
        const int indeks = wersja >= 1 ? druga & 15 : 0;
        const quint64 ile = c.Liczba(wersja < 2 ? 2 : 4);
        // The count comes from the file, so the bytes left also bound the loop: a huge count ends
        // with the box.
        for (quint64 n = 0; n < ile && c.Dosc(4); ++n) {
            const auto id = static_cast<quint32>(c.Liczba(wersja < 2 ? 2 : 4));
            const int sposob = wersja >= 1 ? static_cast<int>(c.Liczba(2) & 15) : 0;
            // Skips the data reference index.
            c.Pomin(2);
            // Offsets past any file are clamped, so no sum of them overflows.
            const auto poczatek = static_cast<qint64>(std::min<quint64>(c.Liczba(baza), kOgrom));
            const int zakresow = static_cast<int>(c.Liczba(2));
            QList<std::pair<qint64, qint64>> zakresy;
            for (int z = 0; z < zakresow && c.Dosc(indeks + przesuniecie + dlugosc); ++z) {
                c.Pomin(indeks);
                const auto od = static_cast<qint64>(std::min<quint64>(c.Liczba(przesuniecie), kOgrom));
                // An extent's position is the entry's base offset plus its own. Both are clamped,
                // so the sum is at most 2^51, and adding a length in KoniecDanych still fits.
                zakresy.append({poczatek + od, static_cast<qint64>(std::min<quint64>(c.Liczba(dlugosc), kOgrom))});
            }
            if (gdy(id, sposob, zakresy))
                return;
        }
    }

    // An item's bytes by its iloc entry, at most najwiecej of them: from idat or from the file.
    QByteArray DaneElementu(quint32 szukany, qint64 najwiecej) const
    {
        QByteArray dane;
        ZakresyElementow([&](quint32 id, int sposob, const QList<std::pair<qint64, qint64>>& zakresy) {
            if (id != szukany)
                return false;
            for (const auto& [od, dlugoscZakresu] : zakresy) {
                // Storage methods above 1, such as data built from other items, yield no bytes.
                if (sposob > 1 || dane.size() >= najwiecej)
                    break;
                // A length of 0 is the rest of the file (or of idat).
                const qint64 reszta = najwiecej - dane.size();
                const qint64 bierz = dlugoscZakresu == 0 ? reszta : std::min(dlugoscZakresu, reszta);
                dane += sposob == 1 ? idat_.mid(static_cast<qsizetype>(od), static_cast<qsizetype>(bierz)) : czytaj_(od, bierz);
            }
            // The first entry with the id ends the walk, even when it gave no bytes.
            return true;
        });
        return dane;
    }

    void Czytaj(const QByteArray& meta)
    {
        // meta is a full box: its first 4 bytes are version and flags, and the child boxes start
        // after them.
        for (const Pudlo& p : Pudla(meta.mid(4))) {
            if (p.typ == "pitm") {
                Czytnik c(p.tresc);
                const int wersja = static_cast<int>(c.Liczba(1));
                c.Pomin(3);
                // Without a pitm box the main id stays 0, and Praca refuses the file unless an
                // item 0 happens to be listed.
                glowny_ = static_cast<quint32>(c.Liczba(wersja == 0 ? 2 : 4));
            } else if (p.typ == "iloc") {
                iloc_ = p.tresc;
            } else if (p.typ == "iinf") {
                CzytajElementy(p.tresc);
            } else if (p.typ == "iref") {
                CzytajOdwolania(p.tresc);
            } else if (p.typ == "iprp") {
                CzytajWlasciwosci(p.tresc);
            } else if (p.typ == "idat") {
                idat_ = p.tresc;
            }
        }
    }

    void CzytajElementy(const QByteArray& iinf)
    {
        const int wersja = iinf.isEmpty() ? 0 : static_cast<unsigned char>(iinf[0]);
        // Skips version and flags, 4 bytes, and the entry count, 2 bytes in version 0 and 4
        // otherwise. The count itself is not needed, since the walk follows the boxes that are
        // there.
        for (const Pudlo& infe : Pudla(iinf.mid(wersja == 0 ? 6 : 8))) {
            Czytnik c(infe.tresc);
            const int v = static_cast<int>(c.Liczba(1));
            c.Pomin(3);
            // From version 2 on an entry holds an id of 2 or 4 bytes, a 2-byte protection index
            // and a 4-byte type, so 8 or 10 bytes. Checking before the lookup keeps a short entry
            // from creating an item.
            if (infe.typ != "infe" || v < 2 || !c.Dosc(v == 2 ? 8 : 10))
                continue;
            const auto id = static_cast<quint32>(c.Liczba(v == 2 ? 2 : 4));
            c.Pomin(2);
            // The item may already exist when iref or iprp came first; only its type is filled in,
            // and its references and sizes stay.
            Element& e = elementy_[id];
            e.typ = c.Bajty(4);
            if (e.typ == "mime") {
                // After the type: the item's name and its content type, each ended by a zero.
                const QByteArray reszta = infe.tresc.mid(c.Pozycja());
                // For an item without a name the rest starts with the zero itself, and the content
                // type is what lies between it and the next zero.
                const qsizetype koniecNazwy = reszta.indexOf('\0');
                if (koniecNazwy >= 0)
                    e.rodzajTresci = reszta.mid(koniecNazwy + 1).split('\0').value(0);
            }
            if (e.typ == "Exif" || e.typ == "mime")
                metadane_.append(id);
        }
    }

    // Records what each image is made of and which auxiliary images belong to it. Items are
    // created on demand, so references may come before iinf; other kinds of reference are ignored.
    void CzytajOdwolania(const QByteArray& iref)
    {
        const int wersja = iref.isEmpty() ? 0 : static_cast<unsigned char>(iref[0]);
        const int bajty = wersja == 0 ? 2 : 4;
        for (const Pudlo& odwolanie : Pudla(iref.mid(4))) {
            if (odwolanie.typ != "dimg" && odwolanie.typ != "auxl")
                continue;
            Czytnik c(odwolanie.tresc);
            const auto od = static_cast<quint32>(c.Liczba(bajty));
            const int ile = static_cast<int>(c.Liczba(2));
            for (int i = 0; i < ile && c.Dosc(bajty); ++i) {
                const auto do_ = static_cast<quint32>(c.Liczba(bajty));
                if (odwolanie.typ == "dimg")
                    elementy_[od].skladniki.append(do_);
                else
                    elementy_[do_].pomocnicze.append(od);
            }
        }
    }

    void CzytajWlasciwosci(const QByteArray& iprp)
    {
        // The properties are gathered in a first pass, because ipma names them by position in ipco
        // and could stand before it.
        QList<Pudlo> wlasciwosci;
        for (const Pudlo& p : Pudla(iprp)) {
            if (p.typ == "ipco")
                wlasciwosci = Pudla(p.tresc);
        }
        for (const Pudlo& p : Pudla(iprp)) {
            if (p.typ != "ipma")
                continue;
            Czytnik c(p.tresc);
            const int wersja = static_cast<int>(c.Liczba(1));
            // The lowest flag bit makes each property index 2 bytes wide instead of 1.
            const bool szerokie = (c.Liczba(3) & 1) != 0;
            const quint64 wpisow = c.Liczba(4);
            for (quint64 w = 0; w < wpisow && c.Dosc(3); ++w) {
                const auto id = static_cast<quint32>(c.Liczba(wersja < 1 ? 2 : 4));
                const int ile = static_cast<int>(c.Liczba(1));
                for (int i = 0; i < ile && c.Dosc(szerokie ? 2 : 1); ++i) {
                    // The top bit marks a property as essential and is masked off: 0x83 is
                    // property 3. Numbering starts at 1, so that is element 2 of the list; 0 and
                    // numbers past the list are skipped.
                    const int indeks = static_cast<int>(c.Liczba(szerokie ? 2 : 1) & (szerokie ? 0x7FFF : 0x7F));
                    if (indeks >= 1 && indeks <= wlasciwosci.size())
                        Przypisz(elementy_[id], wlasciwosci[indeks - 1]);
                }
            }
        }
    }

    // Keeps only the two properties that bear on size. If an item has several of one kind, the
    // last one assigned counts.
    static void Przypisz(Element& e, const Pudlo& wlasciwosc)
    {
        if (wlasciwosc.typ == "ispe" && wlasciwosc.tresc.size() >= 12) {
            // The width and height follow 4 bytes of version and flags, hence the 12 bytes
            // required.
            Czytnik c(wlasciwosc.tresc, 4);
            const auto szerokosc = static_cast<std::int64_t>(c.Liczba(4));
            e.piksele = Pole(szerokosc, static_cast<std::int64_t>(c.Liczba(4)));
        } else if (wlasciwosc.typ == "hvcC") {
            // A stream size that cannot be read stays empty, which makes Kodowany refuse an "hvc1"
            // item.
            e.pikseleStrumienia = PikseleStrumienia(wlasciwosc.tresc);
        }
    }

    // Held by reference: the caller's function must live as long as this object.
    const CzytajFragment& czytaj_;
    quint32 glowny_ = 0;
    QHash<quint32, Element> elementy_;
    QByteArray iloc_;
    QByteArray idat_;
    QList<quint32> metadane_; // the Exif and mime items, in the order iinf lists them
};

} // namespace

namespace {

// The file's meta box, found among its top-level boxes; empty without one (or one too large).
std::optional<QByteArray> PudloMeta(const CzytajFragment& czytaj, qint64 rozmiarPliku)
{
    qint64 i = 0;
    while (i + 8 <= rozmiarPliku) {
        // Only the header of each box is read, so large image data ahead of meta is stepped over
        // rather than loaded. Near the end of the file 8 bytes are enough for a short header.
        const QByteArray naglowek = czytaj(i, 16);
        if (naglowek.size() < 8)
            break;
        qint64 rozmiar = qFromBigEndian<quint32>(naglowek.constData());
        qint64 dlugoscNaglowka = 8;
        // If the size is 1 but the 64-bit field is cut off, the size stays 1 and the check below
        // ends the walk.
        if (rozmiar == 1 && naglowek.size() >= 16) {
            rozmiar = static_cast<qint64>(qFromBigEndian<quint64>(naglowek.constData() + 8));
            dlugoscNaglowka = 16;
        } else if (rozmiar == 0) {
            rozmiar = rozmiarPliku - i;
        }
        if (rozmiar < dlugoscNaglowka || rozmiar > rozmiarPliku - i)
            break;
        if (naglowek.mid(4, 4) == "meta") {
            if (rozmiar - dlugoscNaglowka > kNajwiekszeMeta)
                return std::nullopt;
            return czytaj(i + dlugoscNaglowka, rozmiar - dlugoscNaglowka);
        }
        i += rozmiar;
    }
    return std::nullopt;
}

} // namespace

// Refuses when no meta box of an acceptable size is found; otherwise the answer is the structure's
// own, either a pixel count or a reason for refusal.
PracaHeif PracaDekodowaniaHeif(const CzytajFragment& czytaj, qint64 rozmiarPliku)
{
    const std::optional<QByteArray> meta = PudloMeta(czytaj, rozmiarPliku);
    if (!meta)
        return {0, Odmowa(QStringLiteral("brak opisu budowy albo opis większy niż 16 MB"))};
    return Struktura(*meta, czytaj).Praca();
}

// Returns 0 when there is no usable meta box, the same as when no item keeps its data in the file.
qint64 KoniecDanychHeif(const CzytajFragment& czytaj, qint64 rozmiarPliku)
{
    const std::optional<QByteArray> meta = PudloMeta(czytaj, rozmiarPliku);
    return meta ? Struktura(*meta, czytaj).KoniecDanych() : 0;
}

// Without a usable meta box both fields come back empty, just as for a photo that carries no
// metadata.
MetadaneHeif CzytajMetadaneHeif(const CzytajFragment& czytaj, qint64 rozmiarPliku)
{
    const std::optional<QByteArray> meta = PudloMeta(czytaj, rozmiarPliku);
    return meta ? Struktura(*meta, czytaj).Metadane() : MetadaneHeif{};
}

} // namespace kadrel
