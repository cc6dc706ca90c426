// SPDX-License-Identifier: MIT
#include "core/galeria/parametry_przebiegu.h"

#include <gtest/gtest.h>

#include <functional>

namespace kadrel {

namespace {

// Checks how the text fields of the gallery settings, together with the run's options, turn into
// the record a run works from. Most tests change a fresh settings object, pass it through
// ParametryZUstawien and look at one part of the result: the look of the pages, the digest of the
// settings or the data for the check of missing fields. PierwszyBrak is asked both about the raw
// settings and about that converted data, because the two may answer differently. Boki writes a
// pair of sides as one text, so that sizes fit the same table of expected strings as the other
// fields.
QString Boki(const Pudelko& p)
{
    return QStringLiteral("%1x%2").arg(p.szerokosc).arg(p.wysokosc);
}

} // namespace

TEST(Wymiary, SzerokoscIWysokosc)
{
    // Each side is read on its own, and one that is not a number becomes 0 without spoiling the
    // other. Only a small x divides them, so "640X480" gives 0 and 0. The height is all that
    // follows the first x: in "100x75x3" that is "75x3", no number, hence 100 and 0.
    const struct {
        const char* tekst;
        int szerokosc;
        int wysokosc;
    } przypadki[] = {
        {"100x75", 100, 75}, {"  144 x 108  ", 144, 108}, {"640X480", 0, 0}, {"x75", 0, 75},
        {"100x", 100, 0},    {"100x75x3", 100, 0},         {"abc", 0, 0},     {"", 0, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(SzerokoscWymiaru(QString::fromLatin1(p.tekst)), p.szerokosc);
        EXPECT_EQ(WysokoscWymiaru(QString::fromLatin1(p.tekst)), p.wysokosc);
    }
}

// Every rule by which a field of the settings becomes a value of the run's record, each with the
// text a user may leave in the field.
TEST(ParametryZUstawien, ZasadyOdczytuPol)
{
    using Wartosc = std::function<QString(const WygladStron&)>;
    const Wartosc kolumny = [](const WygladStron& w) { return QString::number(w.kolumny); };
    const Wartosc miniatura = [](const WygladStron& w) { return Boki(w.miniatura); };
    const Wartosc obraz = [](const WygladStron& w) { return Boki(w.obraz); };
    // The subtitle's size is a number derived from the font size field, while the heading below
    // keeps that field as trimmed text: " 05" gives 4 here and "05" there.
    const Wartosc podtytul = [](const WygladStron& w) { return QString::number(w.rozmiarPodtytulu); };
    const Wartosc naglowek = [](const WygladStron& w) { return w.rozmiarCzcionki; };
    const Wartosc czas = [](const WygladStron& w) { return QString::number(w.czasPrzejscia); };
    // Two values joined by a bar let one expected string check both: the name keeps its case, the
    // folder made from it is lower case, Polish letters included.
    const Wartosc nazwa = [](const WygladStron& w) { return w.nazwaGalerii + u'|' + w.folderGalerii; };
    const Wartosc tlo = [](const WygladStron& w) { return w.tlo + u'|' + w.nazwaTla; };
    const Wartosc pokaz = [](const WygladStron& w) { return w.tekstPokazu; };
    const Wartosc napis = [](const WygladStron& w) { return w.podtytul; };
    // The member pointer says which field the row fills, and the function which value of the
    // record to read back. Column counts below 4 and text that is no number both come out as 4,
    // while " 12" stays 12. A font size that is empty or not a number gives -2.
    const struct {
        QString UstawieniaGalerii::*pole;
        const char* tekst;
        Wartosc wartosc;
        const char* oczekiwana;
    } przypadki[] = {
        {&UstawieniaGalerii::IloscKolumn, "4", kolumny, "4"},
        {&UstawieniaGalerii::IloscKolumn, "1", kolumny, "4"},
        {&UstawieniaGalerii::IloscKolumn, "0", kolumny, "4"},
        {&UstawieniaGalerii::IloscKolumn, "3 ", kolumny, "4"},
        {&UstawieniaGalerii::IloscKolumn, "04", kolumny, "4"},
        {&UstawieniaGalerii::IloscKolumn, " 12", kolumny, "12"},
        {&UstawieniaGalerii::IloscKolumn, "ab", kolumny, "4"},
        {&UstawieniaGalerii::WielkoscMiniatur, "  144 x 108  ", miniatura, "144x108"},
        {&UstawieniaGalerii::WielkoscMiniatur, "640X480", miniatura, "0x0"},
        {&UstawieniaGalerii::WielkoscObrazu, "1024x768", obraz, "1024x768"},
        {&UstawieniaGalerii::WielkoscObrazu, "x75", obraz, "0x75"},
        {&UstawieniaGalerii::WielkoscObrazu, "100x75x3", obraz, "100x0"},
        {&UstawieniaGalerii::RozmiarCzcionki, "5", podtytul, "4"},
        {&UstawieniaGalerii::RozmiarCzcionki, "x", podtytul, "-2"},
        {&UstawieniaGalerii::RozmiarCzcionki, "", podtytul, "-2"},
        {&UstawieniaGalerii::RozmiarCzcionki, " 05", podtytul, "4"},
        {&UstawieniaGalerii::RozmiarCzcionki, " 05", naglowek, "05"},
        {&UstawieniaGalerii::CzasPrzejscia, " 7", czas, "7"},
        {&UstawieniaGalerii::CzasPrzejscia, "ab", czas, "4"},
        {&UstawieniaGalerii::NazwaGalerii, "  Góry ŻÓŁW\t", nazwa, "Góry ŻÓŁW|góry żółw"},
        {&UstawieniaGalerii::TloStrony, " /home/ala/tła/Niebo.JPG ", tlo, "/home/ala/tła/Niebo.JPG|Niebo.JPG"},
        {&UstawieniaGalerii::TloStrony, "   ", tlo, "|"},
        {&UstawieniaGalerii::TekstPokazu, "\tStart ", pokaz, "Start"},
        {&UstawieniaGalerii::PodtytulGalerii, " lato 2009 ", napis, "lato 2009"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << '"' << p.tekst << "\" -> " << p.oczekiwana);
        // New settings for each row, so that the text of one row cannot affect the next.
        UstawieniaGalerii u;
        // The rows hold Polish letters in UTF-8; read as Latin-1, each of them would become two
        // characters.
        u.*p.pole = QString::fromUtf8(p.tekst);
        EXPECT_EQ(p.wartosc(ParametryZUstawien(u, {}).wyglad), QString::fromUtf8(p.oczekiwana));
    }
}

TEST(ParametryZUstawien, PrzelacznikWybieraRodzajStronIPolaPrzechodza)
{
    UstawieniaGalerii u;
    // The two flags get opposite values, so a conversion that swapped them would fail.
    u.PokazNumerZdjecia = false;
    u.PokazOpisZdjecia = true;
    u.KolorOpisu = 0x123456;
    OpcjeGeneracji opcje;
    opcje.watki = 3;
    // Options whose kind of pages was not set give the classic pages.
    EXPECT_EQ(ParametryZUstawien(u, opcje).wyglad.rodzaj, RodzajStron::Klasyczne);
    for (const RodzajStron rodzaj : {RodzajStron::DlaTelefonow, RodzajStron::Nowoczesne}) {
        SCOPED_TRACE(static_cast<int>(rodzaj));
        opcje.przelaczniki.rodzajStron = rodzaj;
        const ParametryPrzebiegu p = ParametryZUstawien(u, opcje);
        EXPECT_EQ(p.wyglad.rodzaj, rodzaj);
        EXPECT_FALSE(p.wyglad.pokazNumer);
        EXPECT_TRUE(p.wyglad.pokazOpis);
        EXPECT_EQ(p.wyglad.kolorOpisu, 0x123456u);
        EXPECT_EQ(p.opcje.watki, 3);
        EXPECT_EQ(p.opcje.przelaczniki, opcje.przelaczniki);
    }
}

// Whatever a field holds, two runs of the same settings share the digest of their pages, and a
// change of any field or of the kind of pages changes it.
TEST(ParametryZUstawien, SkrotUstawienZaleznyOdKazdegoPolaIRodzaju)
{
    const UstawieniaGalerii u;
    const QByteArray skrot = ParametryZUstawien(u, {}).skrotUstawien;
    // Equal settings must give an equal digest first; were it different on each call, the
    // inequalities below would pass and prove nothing.
    EXPECT_EQ(ParametryZUstawien(u, {}).skrotUstawien, skrot);
    UstawieniaGalerii inne = u;
    inne.KolorTabelki = 0x000001;
    EXPECT_NE(ParametryZUstawien(inne, {}).skrotUstawien, skrot);
    // Back to the starting settings, so that the added space is the only difference from them.
    inne = u;
    inne.TekstGalerii += u' ';
    EXPECT_NE(ParametryZUstawien(inne, {}).skrotUstawien, skrot);
    OpcjeGeneracji telefony;
    telefony.przelaczniki.rodzajStron = RodzajStron::DlaTelefonow;
    EXPECT_NE(ParametryZUstawien(u, telefony).skrotUstawien, skrot);
    OpcjeGeneracji nowoczesne;
    nowoczesne.przelaczniki.rodzajStron = RodzajStron::Nowoczesne;
    EXPECT_NE(ParametryZUstawien(u, nowoczesne).skrotUstawien, skrot);
    // The two kinds are also compared with each other; a digest that only told classic pages from
    // the rest would pass the checks above.
    EXPECT_NE(ParametryZUstawien(u, nowoczesne).skrotUstawien, ParametryZUstawien(u, telefony).skrotUstawien);
}

// The check's step that asks for a photo stands between the fields: a field before it is named
// also without photos, a field after it only once there are photos.
TEST(PierwszyBrak, BrakZdjecMiedzyPolami)
{
    const BrakUstawien bezZdjec{.rodzaj = BrakUstawien::Rodzaj::BrakZdjec};
    // A null member pointer leaves all fields as they are: without photos only the photos are
    // missing, with one photo nothing is. TekstPokazu shows the order: blank with 0 photos, the
    // photos are reported; with 2, the field itself.
    const struct {
        QString UstawieniaGalerii::*pole;
        const char* nazwa;
        int liczbaZdjec;
        std::optional<BrakUstawien> brak;
    } przypadki[] = {
        {nullptr, "", 0, bezZdjec},
        {nullptr, "", 1, std::nullopt},
        {&UstawieniaGalerii::NazwaGalerii, "NazwaGalerii", 0, BrakUstawien{.pole = QStringLiteral("NazwaGalerii")}},
        {&UstawieniaGalerii::CzasPrzejscia, "CzasPrzejscia", 0, BrakUstawien{.pole = QStringLiteral("CzasPrzejscia")}},
        {&UstawieniaGalerii::TekstPokazu, "TekstPokazu", 0, bezZdjec},
        {&UstawieniaGalerii::TekstPokazu, "TekstPokazu", 2, BrakUstawien{.pole = QStringLiteral("TekstPokazu")}},
        {&UstawieniaGalerii::TekstPrzegladania, "TekstPrzegladania", 2,
         BrakUstawien{.pole = QStringLiteral("TekstPrzegladania")}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.nazwa << " empty, " << p.liczbaZdjec << " photos");
        UstawieniaGalerii u;
        // The null pointer of the first rows must not be applied to the settings. The field gets a
        // space rather than nothing, as blank text counts as missing too.
        if (p.pole)
            u.*p.pole = QStringLiteral(" ");
        EXPECT_EQ(PierwszyBrak(u, p.liczbaZdjec), p.brak);
        EXPECT_EQ(PierwszyBrak(ParametryZUstawien(u, {}).kontrola, p.liczbaZdjec), p.brak);
    }
}

// The window's field never stays below 4, and kadrel-cli's value is taken as that field would
// take it: a run is not refused for it, while the check of the settings as they stand is.
TEST(PierwszyBrak, KolumnyPonizejCzterechTylkoWUstawieniach)
{
    for (const char* kolumny : {"0", "", "3"}) {
        SCOPED_TRACE(kolumny);
        UstawieniaGalerii u;
        u.IloscKolumn = QString::fromLatin1(kolumny);
        EXPECT_EQ(PierwszyBrak(ParametryZUstawien(u, {}).kontrola, 1), std::nullopt);
        // Only "0" and the empty text are refused in the raw settings; "3" passes there as well.
        // For the empty text the character compared is the terminating zero, which also differs
        // from '3'.
        EXPECT_EQ(PierwszyBrak(u, 1).has_value(), *kolumny != '3');
    }
}

TEST(RozmiarKomorki, WiekszyBokMiniaturyIPietnascie)
{
    // The cell is the longer side plus 15, whichever side that is: 100 + 15 = 115 for both
    // "100x75" and "75x100", and 144 + 15 = 159. "100X75" is read as 0 by 0, which leaves 15.
    const struct {
        const char* wielkosc;
        int komorka;
    } przypadki[] = {{"100x75", 115}, {"75x100", 115}, {"144x108", 159}, {"100X75", 15}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wielkosc);
        UstawieniaGalerii u;
        u.WielkoscMiniatur = QString::fromLatin1(p.wielkosc);
        EXPECT_EQ(RozmiarKomorki(ParametryZUstawien(u, {}).wyglad), p.komorka);
    }
}

} // namespace kadrel
