// SPDX-License-Identifier: MIT
#include "core/filmy/film.h"
#include "core/filmy/wiersze_klatki.h"
#include "core/obrazy/jpeg_dekoder.h"
#include "core/obrazy/skaluj_obraz.h"
#include "core/platforma/blad.h"
#include "core/platforma/katalog.h"
#include "wspolne/film_testowy.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"

#include <QDateTime>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <unistd.h>

namespace kadrel {

namespace {

// The comma expression is there for its side effect: WyciszBibliotekiFilmow() runs while this
// constant is initialised, ahead of the tests, and the constant is true whatever the call does.
const bool kCisza = (WyciszBibliotekiFilmow(), true);

// Nothing here ties the extension in nazwa to opcje.kontener, so callers keep the two in step, for
// instance by building the name from the case's kontener. The file lies in the caller's temporary
// folder and disappears with it, so that folder must outlive the returned path.
QString Film(const QTemporaryDir& katalog, const QString& nazwa, const OpcjeFilmuTestowego& opcje)
{
    const QString sciezka = katalog.filePath(nazwa);
    ZapiszFilm(sciezka, opcje);
    return sciezka;
}

// Turns a thrown Blad into its text so that a test can look for words in it. An empty result means
// that no Blad was thrown, and then a search for a non-empty reason fails, as it should. Other
// exceptions pass through to gtest.
QString Komunikat(const std::function<void()>& praca)
{
    try {
        praca();
    } catch (const Blad& blad) {
        return blad.Komunikat();
    }
    return {};
}

// Publishes into a gallery folder as the run will: through a new file's descriptor, put in place.
WynikPublikacji Opublikuj(const QString& zrodlo, const QString& katalog, const QString& nazwa, const OpcjePublikacji& opcje = {})
{
    const Katalog galeria = Katalog::Otworz(katalog);
    NowyPlik plik(galeria, nazwa);
    const WynikPublikacji wynik = OpublikujFilm(zrodlo, plik.Deskryptor(), opcje);
    // The new name appears in the folder only after a finished publication. An interrupted run
    // skips this step, and an exception from OpublikujFilm leaves the function before it, so in
    // neither case does nazwa show up half written.
    if (!wynik.przerwany)
        plik.Umiesc();
    return wynik;
}

TEST(Filmy, BadanieMowiCzymJestFilm)
{
    QTemporaryDir katalog;
    // The displayed size is the stored one after rotation: 64 by 48 turned by 90 or 270 degrees is
    // 48 by 64, while 180 leaves it as it was. The bit depth comes last with a default, so
    // eight-bit rows can leave it out.
    struct Przypadek {
        OpcjeFilmuTestowego opcje;
        QString kontener, obraz, dzwiek;
        int szerokoscWyswietlana, wysokoscWyswietlana, obrot;
        bool doPrzepakowania;
        int bitow = 8;
    };
    // What decides doPrzepakowania in these rows is the picture codec and its depth: eight-bit
    // h264 gives true in either container and at the rotations tried, while hevc or ten-bit
    // samples give false.
    const std::vector<Przypadek> przypadki{
        {{.dzwiek = true}, "mp4", "h264", "aac", 64, 48, 0, true},
        {{.indeksZPrzodu = true}, "mp4", "h264", "", 64, 48, 0, true},
        {{.kodek = "hevc", .kontener = "mov", .obrot = 90, .dzwiek = true}, "mov", "hevc", "aac", 48, 64, 90, false},
        {{.kontener = "mov", .obrot = 270}, "mov", "h264", "", 48, 64, 270, true},
        {{.obrot = 180}, "mp4", "h264", "", 64, 48, 180, true},
        {{.bitow = 10}, "mp4", "h264", "", 64, 48, 0, false, 10}, // High 10 plays in no browser
        {{.kodek = "hevc", .kontener = "mov", .bitow = 10}, "mov", "hevc", "", 64, 48, 0, false, 10},
    };
    for (std::size_t i = 0; i < przypadki.size(); ++i) {
        const Przypadek& p = przypadki[i];
        SCOPED_TRACE(i);
        const InformacjeOFilmie film = ZbadajFilm(Film(katalog, QStringLiteral("f%1.%2").arg(i).arg(p.kontener), p.opcje));
        EXPECT_EQ(film.kontener, p.kontener);
        EXPECT_EQ(film.kodekObrazu, p.obraz);
        EXPECT_EQ(film.kodekDzwieku, p.dzwiek);
        // The stored size stays 64 by 48 in the rotated cases too; only the displayed size below
        // swaps its sides.
        EXPECT_EQ(film.szerokosc, 64);
        EXPECT_EQ(film.wysokosc, 48);
        EXPECT_EQ(film.SzerokoscWyswietlana(), p.szerokoscWyswietlana);
        EXPECT_EQ(film.WysokoscWyswietlana(), p.wysokoscWyswietlana);
        EXPECT_EQ(film.obrot, p.obrot);
        EXPECT_EQ(film.bitowProbki, p.bitow);
        EXPECT_FALSE(film.odbicie);
        EXPECT_NEAR(film.czasTrwania, 2.0, 0.05);
        // ASSERT rather than EXPECT, because the next line dereferences the optional and must not
        // run when it is empty.
        ASSERT_TRUE(film.utworzenie);
        EXPECT_EQ(*film.utworzenie, QDateTime(QDate(2026, 7, 24), QTime(10, 4, 12), QTimeZone::utc()));
        EXPECT_EQ(film.doPrzepakowania, p.doPrzepakowania);
    }
}

TEST(Filmy, ZlyPlikZawodziSamZPowodem)
{
    QTemporaryDir katalog;
    const QByteArray caly = CzytajBajty(Film(katalog, QStringLiteral("caly.mp4"), {.dzwiek = true}));
    // With the index at the front, cutting off the tail loses picture data and leaves the index
    // readable. The cut film is then recognised by a different route than caly, which is cut in
    // half below.
    const QByteArray zPrzodu = CzytajBajty(Film(katalog, QStringLiteral("przod.mp4"), {.dzwiek = true, .indeksZPrzodu = true}));
    // A sample table of a billion samples in a file of a few bytes: the demuxer's index would be gigabytes.
    QByteArray bomba = QByteArray::fromHex("00000018667479706d703432000000006d70343269736f6d");
    const QByteArray stsz = QByteArray::fromHex("00000014737473") + "z" + QByteArray::fromHex("00000000000000014000000000");
    const QByteArray stbl = QByteArray::fromHex("0000001c7374626c") + stsz.left(20);
    // The length at the start of a box counts its own 8-byte header and what it holds, so from the
    // outside in the lengths fall by 8: 60, 52, 44, 36, 28 and 20. Changing the innermost table
    // means changing the lengths around it.
    bomba += QByteArray::fromHex("0000003c6d6f6f76") + QByteArray::fromHex("000000347472616b") + QByteArray::fromHex("0000002c6d646961") +
             QByteArray::fromHex("000000246d696e66") + stbl;
    struct Przypadek {
        QString nazwa;
        QByteArray dane;
        QString powod;
    };
    // The overlong box is put right after the first 8 bytes of a good film. That file is at most 8
    // + 8 + 100 = 116 bytes long, while the box claims 0x7fffffff, so its end lies far outside.
    // The empty file must give the same reason as a text file.
    const std::vector<Przypadek> przypadki{
        {"uciety.mp4", caly.left(caly.size() / 2), "jest uszkodzony albo ucięty"},
        {"uciety_z_przodu.mp4", zPrzodu.left(zPrzodu.size() * 3 / 4), "ucięty"},
        {"tekst.mp4", "To nie jest film, tylko notatka.\n", "nie jest filmem MP4 ani MOV"},
        {"zdjecie.mp4", KodujTestowy(WzorTestowy(16, 16)), "nie jest filmem MP4 ani MOV"},
        {"pusty.mov", "", "nie jest filmem MP4 ani MOV"},
        {"za_dlugie_pudelko.mp4", caly.left(8) + QByteArray::fromHex("7fffffff6d6f6f76") + caly.mid(8, 100), "struktura wychodzi poza plik"},
        {"bomba.mp4", bomba, "próbek"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa.toStdString());
        const QString sciezka = katalog.filePath(p.nazwa);
        ZapiszBajty(sciezka, p.dane);
        // Probing, taking the still and publishing each open the file on their own, so each has to
        // refuse it with the same reason and with the file's name in the message.
        for (const auto& praca : std::vector<std::function<void()>>{
                 [&] { ZbadajFilm(sciezka); }, [&] { KlatkaFilmuZPliku(sciezka); },
                 [&] { Opublikuj(sciezka, katalog.path(), QStringLiteral("wynik.mp4")); }}) {
            const QString komunikat = Komunikat(praca);
            EXPECT_TRUE(komunikat.contains(p.powod)) << komunikat.toStdString();
            EXPECT_TRUE(komunikat.contains(QStringLiteral("„%1”").arg(p.nazwa))) << komunikat.toStdString();
        }
    }
    // Checked once after the loop: a single publication let through among the seven files would
    // have left wynik.mp4 behind.
    EXPECT_FALSE(QFile::exists(katalog.filePath(QStringLiteral("wynik.mp4"))));
}

TEST(Filmy, PotokZamiastPlikuNieWstrzymuje)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("potok.mp4"));
    // Opening a FIFO for reading normally waits for a writer, and none comes here. If ZbadajFilm
    // waited for one, this test would hang instead of failing.
    UtworzFifo(sciezka);
    EXPECT_TRUE(Komunikat([&] { ZbadajFilm(sciezka); }).contains(QStringLiteral("nie jest zwykłym plikiem")));
}

TEST(Filmy, KlatkaToPierwszaNieczarnaOdDziesiatejCzesci)
{
    QTemporaryDir katalog;
    const std::vector<OpcjeFilmuTestowego> przypadki{
        {},
        {.czarnych = 12},                  // a fade from black: the first frame after it
        {.klatek = 50, .czarnych = 50},    // all black: the frame at a tenth
        {.kodek = "hevc", .kontener = "mov", .obrot = 90, .dzwiek = true},
        {.kontener = "mov", .czarnych = 8, .obrot = 90},
    };
    for (std::size_t i = 0; i < przypadki.size(); ++i) {
        SCOPED_TRACE(i);
        const OpcjeFilmuTestowego& p = przypadki[i];
        const QString sciezka = Film(katalog, QStringLiteral("k%1.%2").arg(i).arg(p.kontener), p);
        const KlatkaFilmu klatka = KlatkaFilmuZPliku(sciezka);
        const std::vector<KlatkaWzorcowa> wzorcowe = DekodujKlatki(sciezka);
        ASSERT_EQ(wzorcowe.size(), static_cast<std::size_t>(p.klatek));
        // Finds the frame the still should be. In a 2-second film of 50 frames a tenth is 0.2 s,
        // which is frame 5 at 0.04 s a frame. The slack of 1e-6 keeps a frame that lies exactly on
        // the tenth from being passed over through rounding.
        const double dziesiata = ZbadajFilm(sciezka).czasTrwania / 10;
        std::size_t oczekiwana = 0;
        while (wzorcowe[oczekiwana].czas < dziesiata - 1e-6)
            ++oczekiwana;
        // Black frames have the numbers 0 to czarnych - 1, so number czarnych is the first one
        // with a picture. With 12 black frames max(5, 12) gives 12; a film that is black
        // throughout keeps frame 5.
        if (p.czarnych < p.klatek)
            oczekiwana = std::max<std::size_t>(oczekiwana, p.czarnych);
        EXPECT_NEAR(klatka.czas, wzorcowe[oczekiwana].czas, 0.001);
        ObrazRgb wzor = wzorcowe[oczekiwana].obraz;
        // DekodujKlatki gives the frame as stored, whereas the still comes turned for display, so
        // the reference has to be turned before the sizes and pixels can be compared.
        if (p.obrot == 90)
            wzor = ObrocZgodnieZZegarem(wzor);
        ASSERT_EQ(klatka.obraz.szerokosc, wzor.szerokosc);
        ASSERT_EQ(klatka.obraz.wysokosc, wzor.wysokosc);
        const Roznica roznica = Porownaj(klatka.obraz, wzor);
        // The program interpolates chroma between samples, the reference repeats each sample.
        EXPECT_LT(roznica.srednia, 1.5);
        EXPECT_LE(roznica.najwieksza, 24);
        // The next frame must differ by more than 2.0 on average, above the 1.5 allowed for the
        // right one; otherwise a still that is one frame off could pass. An all-black film is left
        // out because its frames look alike.
        if (p.czarnych < p.klatek) {
            const ObrazRgb& sasiednia = wzorcowe[oczekiwana + 1].obraz;
            EXPECT_GT(Porownaj(klatka.obraz, p.obrot == 90 ? ObrocZgodnieZZegarem(sasiednia) : sasiednia).srednia, 2.0);
        }
    }
}

TEST(Filmy, KlatkaDajeMiniatureJakZdjecie)
{
    QTemporaryDir katalog;
    const KlatkaFilmu klatka = KlatkaFilmuZPliku(Film(katalog, QStringLiteral("k.mov"), {.kontener = "mov", .obrot = 90}));
    WierszeKlatki wiersze(klatka.obraz);
    // The turned still is 48 by 64, so the sizes asked for as {32, 24} and {16, 12} come out
    // upright: 24 and 12 pixels wide.
    const std::vector<Przeskalowany> obrazy = SkalujZDekodera(wiersze, 1, {{32, 24}, {16, 12}});
    ASSERT_EQ(obrazy.size(), 2u);
    EXPECT_EQ(DekodujCaly(obrazy[0].jpeg).szerokosc, 24);
    EXPECT_LT(Porownaj(DekodujCaly(obrazy[1].jpeg), RozciagnijNajblizszym(klatka.obraz, 12, 16)).srednia, 4.0);
}

struct Opublikowany {
    QByteArray bajty;
    QStringList pudelka;
    StrumienieFilmu strumienie;
};

Opublikowany Sprawdzony(const QString& sciezka)
{
    // The box list stays empty at first because it is worked out on the next line from the bytes
    // read here.
    Opublikowany wynik{.bajty = CzytajBajty(sciezka), .pudelka = {}, .strumienie = CzytajStrumienie(sciezka)};
    wynik.pudelka = PudelkaMp4(wynik.bajty);
    return wynik;
}

// With moov ahead of mdat a browser can start playing before the whole film has arrived. The names
// are searched with contains because the list holds paths such as moov/trak, so a private box is
// found at whatever depth it sits.
void BezPrywatnych(const Opublikowany& film)
{
    EXPECT_LT(film.pudelka.indexOf(QStringLiteral("moov")), film.pudelka.indexOf(QStringLiteral("mdat")));
    for (const QString& pudelko : film.pudelka) {
        EXPECT_FALSE(pudelko.contains(QStringLiteral("udta")) || pudelko.contains(QStringLiteral("meta")) ||
                     pudelko.contains(QStringLiteral("uuid")))
            << pudelko.toStdString();
    }
    // These traces are looked for in the raw bytes of the whole file, so one left inside a box
    // with a harmless name is found as well.
    for (const QByteArray& slad : {QByteArray("\xA9xyz"), QByteArray("ISO6709"), QByteArray("52.2297"),
                                   QByteArray("SN-4711"), QByteArray("Apple"), QByteArray("Lavf")})
        EXPECT_EQ(film.bajty.indexOf(slad), -1) << slad.toStdString();
}

TEST(Filmy, H264ZAacPrzepakowanyBezMetadanych)
{
    QTemporaryDir katalog;
    for (const QString& kontener : {QStringLiteral("mp4"), QStringLiteral("mov")}) {
        SCOPED_TRACE(kontener.toStdString());
        const QString zrodlo = Film(katalog, QStringLiteral("z.") + kontener,
                                    {.kontener = kontener, .obrot = 90, .dzwiek = true, .polozenie = true});
        // The source must really carry udta; without this check its absence from the result would
        // prove nothing.
        ASSERT_TRUE(PudelkaMp4(CzytajBajty(zrodlo)).join(u' ').contains(QStringLiteral("udta")));
        std::vector<double> postep;
        const WynikPublikacji wynik = Opublikuj(zrodlo, katalog.path(), QStringLiteral("w.mp4"),
                                                {.postep = [&](double zrobione, double) { postep.push_back(zrobione); }});
        EXPECT_EQ(wynik.sposob, SposobPublikacji::Przepakowanie);
        EXPECT_EQ(wynik.szerokosc, 48);
        EXPECT_EQ(wynik.wysokosc, 64);
        const Opublikowany film = Sprawdzony(katalog.filePath(QStringLiteral("w.mp4")));
        BezPrywatnych(film);
        EXPECT_EQ(film.strumienie.kodeki, (QStringList{"h264", "aac"}));
        // The source is made with a rotation of 90 and this field counts to the left, hence the
        // minus sign.
        EXPECT_NEAR(film.strumienie.obrotWLewo, -90, 0.01);
        // The list also holds the boxes inside a track. The anchored pattern keeps only the track
        // boxes themselves, one for the picture and one for the sound.
        EXPECT_EQ(film.pudelka.filter(QStringLiteral("trak")).filter(QRegularExpression("^moov/trak$")).size(), 2);
        // The same pictures, bit for bit: nothing was re-encoded.
        const auto przed = DekodujKlatki(zrodlo);
        const auto po = DekodujKlatki(katalog.filePath(QStringLiteral("w.mp4")));
        ASSERT_EQ(przed.size(), po.size());
        for (std::size_t i = 0; i < przed.size(); ++i) {
            EXPECT_NEAR(przed[i].czas, po[i].czas, 0.001);
            EXPECT_EQ(przed[i].obraz, po[i].obraz);
        }
        ASSERT_FALSE(postep.empty());
        EXPECT_TRUE(std::is_sorted(postep.begin(), postep.end()));
        // Progress ends at the start of the last frame, not at the film's end: 49 of 0.04 s is
        // 1.96 s.
        EXPECT_NEAR(postep.back(), 1.96, 0.05);
    }
}

TEST(Filmy, HevcPrzekodowanyNaH264ZObrotem)
{
    QTemporaryDir katalog;
    struct Przypadek {
        int najdluzszyBok, szerokosc, wysokosc;
    };
    const QString zrodlo = Film(katalog, QStringLiteral("telefon.mov"),
                                {.kodek = "hevc", .kontener = "mov", .obrot = 90, .dzwiek = true, .polozenie = true});
    const auto przed = DekodujKlatki(zrodlo);
    // A limit of 1920 must not enlarge a 64 by 48 film, and a limit of 32 halves it to 32 by 24.
    // WynikPublikacji gives the size as displayed, so its sides are swapped against the stream's
    // stored size checked further down.
    for (const Przypadek& p : {Przypadek{1920, 64, 48}, Przypadek{32, 32, 24}}) {
        SCOPED_TRACE(p.najdluzszyBok);
        const WynikPublikacji wynik = Opublikuj(zrodlo, katalog.path(), QStringLiteral("w.mp4"), {.najdluzszyBok = p.najdluzszyBok});
        EXPECT_EQ(wynik.sposob, SposobPublikacji::Przekodowanie);
        EXPECT_EQ(wynik.szerokosc, p.wysokosc);
        EXPECT_EQ(wynik.wysokosc, p.szerokosc);
        const Opublikowany film = Sprawdzony(katalog.filePath(QStringLiteral("w.mp4")));
        BezPrywatnych(film);
        EXPECT_EQ(film.strumienie.kodeki, (QStringList{"h264", "aac"}));
        EXPECT_EQ(film.strumienie.szerokosc, p.szerokosc);
        EXPECT_EQ(film.strumienie.wysokosc, p.wysokosc);
        EXPECT_NEAR(film.strumienie.obrotWLewo, -90, 0.01);
        EXPECT_NEAR(film.strumienie.czasTrwania, 2.0, 0.1);
        const auto po = DekodujKlatki(katalog.filePath(QStringLiteral("w.mp4")));
        ASSERT_EQ(po.size(), przed.size());
        // Every seventh of the 50 frames, 0 to 49, gives eight comparisons spread from the first
        // frame to the last. The scaled case has a wider limit because its reference is stretched
        // by RozciagnijNajblizszym, not by the code under test.
        for (std::size_t i = 0; i < po.size(); i += 7) {
            EXPECT_NEAR(po[i].czas, przed[i].czas, 0.001);
            const ObrazRgb wzor = p.szerokosc == 64 ? przed[i].obraz : RozciagnijNajblizszym(przed[i].obraz, 32, 24);
            EXPECT_LT(Porownaj(po[i].obraz, wzor).srednia, p.szerokosc == 64 ? 4.0 : 12.0);
        }
        // What the program itself shows of it is the source's still, turned the same way.
        const KlatkaFilmu klatka = KlatkaFilmuZPliku(katalog.filePath(QStringLiteral("w.mp4")));
        EXPECT_EQ(klatka.obraz.szerokosc, p.wysokosc);
    }
}

// Ten-bit pictures become 8-bit 4:2:0 H.264 that shows what the source shows.
TEST(Filmy, DziesiecBitowPrzekodowanych)
{
    QTemporaryDir katalog;
    for (const QString& kodek : {QStringLiteral("h264"), QStringLiteral("hevc")}) {
        SCOPED_TRACE(kodek.toStdString());
        const QString zrodlo = Film(katalog, kodek + QStringLiteral(".mov"), {.kodek = kodek, .kontener = "mov", .bitow = 10});
        const WynikPublikacji wynik = Opublikuj(zrodlo, katalog.path(), QStringLiteral("w.mp4"));
        EXPECT_EQ(wynik.sposob, SposobPublikacji::Przekodowanie);
        const QString wyjscie = katalog.filePath(QStringLiteral("w.mp4"));
        EXPECT_EQ(ZbadajFilm(wyjscie).bitowProbki, 8);
        // A published film must itself count as one that can be repackaged, so publishing it once
        // more would need no second re-encoding.
        EXPECT_TRUE(ZbadajFilm(wyjscie).doPrzepakowania);
        const KlatkaFilmu przed = KlatkaFilmuZPliku(zrodlo);
        const KlatkaFilmu po = KlatkaFilmuZPliku(wyjscie);
        EXPECT_NEAR(po.czas, przed.czas, 0.001);
        EXPECT_LT(Porownaj(po.obraz, przed.obraz).srednia, 4.0);
        EXPECT_EQ(DekodujKlatki(wyjscie).size(), 50u);
    }
}

TEST(Filmy, PrzerwanieKonczySzybko)
{
    QTemporaryDir katalog;
    const QString zrodlo = Film(katalog, QStringLiteral("z.mov"), {.kodek = "hevc", .kontener = "mov", .klatek = 250, .dzwiek = true});
    // The first round stops a re-encoding of hevc, the second a repackaging of h264. Both films
    // have 250 frames, so plenty of work is left when the stop comes.
    for (const bool przepakowanie : {false, true}) {
        SCOPED_TRACE(przepakowanie);
        const QString plik = przepakowanie ? Film(katalog, QStringLiteral("h.mp4"), {.klatek = 250, .dzwiek = true}) : zrodlo;
        // The callback says no 20 times and yes from the 21st question on. The bound of 30 leaves
        // room for at most eight more questions while the work winds down.
        int pytan = 0;
        const WynikPublikacji wynik = Opublikuj(plik, katalog.path(), QStringLiteral("w.mp4"),
                                                {.przerwano = [&] { return ++pytan > 20; }});
        EXPECT_TRUE(wynik.przerwany);
        EXPECT_LT(pytan, 30);
        EXPECT_FALSE(QFile::exists(katalog.filePath(QStringLiteral("w.mp4"))));
        EXPECT_EQ(NazwyWKatalogu(katalog.path()).filter(QStringLiteral(".tmp")).size(), 0);
    }
}

TEST(Filmy, PamiecRosnieZObrazemIProbkami)
{
    // The descriptions are filled in by hand because the estimates take one, not a file. Here hdr
    // differs from duzy only in depth and dlugi from maly only in the number of samples, so those
    // comparisons show the effect of a single field.
    const InformacjeOFilmie maly{.kodekObrazu = "h264", .szerokosc = 640, .wysokosc = 360, .czasTrwania = 60, .probki = 4000,
                                 .bitow = 2'000'000, .doPrzepakowania = true};
    InformacjeOFilmie duzy = maly;
    duzy.szerokosc = 3840;
    duzy.wysokosc = 2160;
    duzy.doPrzepakowania = false;
    duzy.kodekObrazu = "hevc";
    InformacjeOFilmie hdr = duzy;
    hdr.bitowProbki = 10;
    InformacjeOFilmie dlugi = maly;
    dlugi.probki = 400'000;
    EXPECT_GT(PamiecPublikacji(duzy, {}), PamiecPublikacji(maly, {}));
    EXPECT_GT(PamiecPublikacji(dlugi, {}), PamiecPublikacji(maly, {}));
    EXPECT_GT(PamiecPublikacji(duzy, {.watki = 16}), PamiecPublikacji(duzy, {.watki = 1}));
    EXPECT_GT(PamiecPublikacji(duzy, {.najdluzszyBok = 3840}), PamiecPublikacji(duzy, {.najdluzszyBok = 520}));
    EXPECT_GT(PamiecKlatki(duzy), PamiecKlatki(maly));
    EXPECT_GT(PamiecKlatki(hdr), PamiecKlatki(duzy));
    EXPECT_GT(PamiecPublikacji(hdr, {}), PamiecPublikacji(duzy, {}));
    // Three bytes a pixel for two pictures: 3840 * 2160 * 3 * 2 = 49,766,400 bytes as the least
    // the estimate may give.
    EXPECT_GE(PamiecKlatki(duzy), std::int64_t{3840} * 2160 * 3 * 2) << "the still and its turned copy";
}

} // namespace

} // namespace kadrel
