// SPDX-License-Identifier: MIT
#include "core/obrazy/heif_dekoder.h"
#include "core/obrazy/struktura_heif.h"
#include "core/platforma/blad.h"
#include "wspolne/heic_testowy.h"
#include "wspolne/jpeg_testowy.h"

#include <QList>
#include <QtEndian>

#include <gtest/gtest.h>

namespace kadrel {

namespace {

// Writes the low 16 bits of v, high byte first, the order box fields use: U16(258) gives the bytes
// 1 and 2. Higher bits are lost, so v must lie between 0 and 65535.
QByteArray U16(int v) { return QByteArray(1, char(v >> 8)) + char(v & 0xFF); }
QByteArray U32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}
// The size field counts itself and the type as well as the content, hence the 8 added; a box with
// 2 bytes of content says 10. typ must have exactly four characters, or the size no longer matches
// the bytes.
QByteArray Pudlo(const char* typ, const QByteArray& tresc) { return U32(static_cast<quint32>(tresc.size() + 8)) + typ + tresc; }
// A full box puts a version byte and three flag bytes, zero here, before its content, so its size
// comes to 12 more than tresc.
QByteArray PelnePudlo(const char* typ, int wersja, const QByteArray& tresc)
{
    return Pudlo(typ, QByteArray(1, char(wersja)) + QByteArray(3, '\0') + tresc);
}

// The hvcC property of a real file: its stream's parameter sets, with the picture size they code.
QByteArray HvcC(const QByteArray& heic)
{
    // The search finds the type field, and the box starts 4 bytes before it, at its size; that
    // size then says how much to copy. The file must contain an hvcC box.
    const qsizetype i = heic.indexOf("hvcC") - 4;
    return heic.mid(i, qFromBigEndian<quint32>(heic.constData() + i));
}

struct ElementTestowy {
    int id;
    const char* typ;
    int szerokosc; // of its ispe; 0: none
    int wysokosc;
    bool strumien; // with the real file's hvcC
};

// A file of the items given, item 1 primary, item 1 made of the others (dimg), its data in idat.
QByteArray Plik(const std::vector<ElementTestowy>& elementy, const QByteArray& daneGlownego, const QByteArray& hvcC)
{
    QByteArray infe;
    // The hvcC goes into ipco first, which makes it property 1 for each item that has a stream.
    QByteArray ipco = hvcC;
    QByteArray ipma;
    QList<int> skladniki;
    // Properties are numbered from 1 in the order they stand in ipco. With hvcC as 1, the first
    // ispe is 2, and the number moves on only when an ispe is written, so the two stay in step.
    int indeks = 2;
    for (const ElementTestowy& e : elementy) {
        infe += PelnePudlo("infe", 2, U16(e.id) + U16(0) + e.typ + QByteArray(1, '\0'));
        QByteArray skojarzenia;
        int ile = 0;
        if (e.szerokosc > 0) {
            ipco += PelnePudlo("ispe", 0, U32(static_cast<quint32>(e.szerokosc)) + U32(static_cast<quint32>(e.wysokosc)));
            skojarzenia += char(indeks++);
            ++ile;
        }
        if (e.strumien) {
            // The top bit marks the property as essential and the low seven bits hold its number:
            // 0x81 is essential property 1, the hvcC.
            skojarzenia += char(0x81);
            ++ile;
        }
        ipma += U16(e.id) + char(ile) + skojarzenia;
        if (e.id != 1)
            skladniki.append(e.id);
    }
    // The reference runs from item 1 to the other items in the order given. When item 1 stands
    // alone, the list is written with a count of 0.
    QByteArray dimg = U16(1) + U16(static_cast<int>(skladniki.size()));
    for (const int s : skladniki)
        dimg += U16(s);
    // The byte 0x44 asks for 4-byte offsets and lengths, and the 0x00 after it for no base offset
    // and no index; the explicit length of 2 keeps that zero byte. The one entry is item 1 with
    // construction method 1, meaning its bytes lie in idat from offset 0. The other items get no
    // location, so these files describe tiles without holding their data.
    const QByteArray iloc = PelnePudlo("iloc", 1, QByteArray("\x44\x00", 2) + U16(1) + U16(1) + U16(1) + U16(0) + U16(1)
                                                        + U32(0) + U32(static_cast<quint32>(daneGlownego.size())));
    const QByteArray meta = PelnePudlo("meta", 0,
                                       PelnePudlo("hdlr", 0, U32(0) + "pict" + QByteArray(13, '\0'))
                                           + PelnePudlo("pitm", 0, U16(1)) + iloc
                                           + PelnePudlo("iinf", 0, U16(static_cast<int>(elementy.size())) + infe)
                                           + PelnePudlo("iref", 0, Pudlo("dimg", dimg))
                                           + Pudlo("iprp", Pudlo("ipco", ipco) + PelnePudlo("ipma", 0, U32(static_cast<quint32>(elementy.size())) + ipma))
                                           + Pudlo("idat", daneGlownego));
    return Pudlo("ftyp", QByteArray("heic") + U32(0) + "mif1heic") + meta;
}

// The grid description item 1 holds: version 0, flags 1 for 32-bit canvas sides, then rows and
// columns each stored less one. Siatka(2, 2, 100, 100) therefore stores 1 and 1, and neither count
// may be 0.
QByteArray Siatka(int wiersze, int kolumny, int szerokosc, int wysokosc)
{
    return QByteArray(1, '\0') + char(1) + char(wiersze - 1) + char(kolumny - 1) + U32(static_cast<quint32>(szerokosc))
           + U32(static_cast<quint32>(wysokosc));
}

PracaHeif Praca(const QByteArray& plik)
{
    return PracaDekodowaniaHeif([&plik](qint64 od, qint64 ile) { return plik.mid(od, ile); }, plik.size());
}

} // namespace

// Whichever way a libheif release stores a small picture (one coded tile cropped by a 1 x 1 grid,
// or by a clean aperture), the work is its coded stream, and the grid's canvas when it has one.
TEST(StrukturaHeif, PrawdziwyPlikToPikseleJegoStrumienia)
{
    const QByteArray heic = KodujHeic(WzorTestowy(40, 30));
    const PracaHeif praca = Praca(heic);
    EXPECT_TRUE(praca.odmowa.isEmpty()) << praca.odmowa.toStdString();
    EXPECT_GE(praca.piksele, 40 * 30);
    // The most expected is the 1200-pixel canvas plus one 64 x 64 coded tile, 5296 in all; the
    // least is the picture's own 1200.
    EXPECT_LE(praca.piksele, 40 * 30 + 64 * 64);
}

TEST(StrukturaHeif, BudowyObcaZdjeciomOdrzucone)
{
    // Each item with a stream shares this hvcC, which codes 64 x 64, so it counts as 4096 pixels
    // whatever its ispe says. The 8 x 8 tile thus gives 64 + 4096 = 4160, and four tiles under a
    // 100 x 100 canvas give 10000 + 16384 = 26384.
    const QByteArray hvcC = HvcC(KodujHeic(WzorTestowy(64, 64)));
    struct Przypadek {
        const char* nazwa;
        QByteArray plik;
        bool przyjety;
        qint64 piksele;
    };
    const Przypadek przypadki[] = {
        {"a grid of four coded tiles", Plik({{1, "grid", 100, 100, false}, {2, "hvc1", 64, 64, true}, {3, "hvc1", 64, 64, true},
                                             {4, "hvc1", 64, 64, true}, {5, "hvc1", 64, 64, true}},
                                            Siatka(2, 2, 100, 100), hvcC),
         true, 100 * 100 + 4 * 64 * 64},
        {"one coded tile cropped by a 1 x 1 grid", Plik({{1, "grid", 40, 30, false}, {2, "hvc1", 64, 64, true}}, Siatka(1, 1, 40, 30), hvcC),
         true, 40 * 30 + 64 * 64},
        {"one coded image whose stream a clean aperture crops", Plik({{1, "hvc1", 40, 30, true}}, {}, hvcC), true, 64 * 64},
        {"a grid whose tile is an overlay", Plik({{1, "grid", 24, 16, false}, {2, "iovl", 64, 64, true}}, Siatka(1, 1, 24, 16), hvcC),
         false, 0},
        {"a grid whose canvas is larger than its image", Plik({{1, "grid", 24, 16, false}, {2, "hvc1", 64, 64, true}},
                                                              Siatka(1, 1, 30000, 30000), hvcC),
         false, 0},
        {"a grid of one tile many times its canvas",
         Plik({{1, "grid", 24, 16, false}, {2, "hvc1", 4000, 4000, true}}, Siatka(1, 1, 24, 16), hvcC), false, 0},
        {"a tile whose stream is far larger than it", Plik({{1, "grid", 8, 8, false}, {2, "hvc1", 8, 8, true}}, Siatka(1, 1, 8, 8), hvcC),
         true, 8 * 8 + 64 * 64},
        {"an overlay as the image", Plik({{1, "iovl", 24, 16, false}}, {}, hvcC), false, 0},
        {"a coded image without its stream", Plik({{1, "hvc1", 24, 16, false}}, {}, hvcC), false, 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const PracaHeif praca = Praca(p.plik);
        EXPECT_EQ(praca.odmowa.isEmpty(), p.przyjety) << praca.odmowa.toStdString();
        // The work is compared for accepted files only; the 0 in the refused rows is never
        // checked.
        if (p.przyjety) {
            EXPECT_EQ(praca.piksele, p.piksele);
        }
    }
}

// A file whose structure asks libheif to make a canvas far larger than the image it declares is
// refused before libheif decodes anything of it.
TEST(StrukturaHeif, DekoderOdmawiaPrzedDekodowaniem)
{
    const QByteArray hvcC = HvcC(KodujHeic(WzorTestowy(64, 64)));
    const QByteArray plik = Plik({{1, "grid", 24, 16, false}, {2, "iovl", 64, 64, true}}, Siatka(1, 1, 24, 16), hvcC);
    try {
        // Constructing the decoder must already throw. The tile has no location in the file, so a
        // failure inside libheif would be an error too; the wording checked below is what tells
        // the two apart.
        DekoderHeif dekoder(QStringLiteral("/zdjecia/zly.heic"), plik, LimityDekodowania{});
        FAIL() << "decoded";
    } catch (const Blad& blad) {
        EXPECT_TRUE(blad.Komunikat().contains(QStringLiteral("/zdjecia/zly.heic"))) << blad.Komunikat().toStdString();
        EXPECT_TRUE(blad.Komunikat().contains(QStringLiteral("budowę, jakiej nie mają zdjęcia")))
            << "refused for its structure, not by libheif on the way: " << blad.Komunikat().toStdString();
    }
}

} // namespace kadrel
