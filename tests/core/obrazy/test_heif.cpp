// SPDX-License-Identifier: MIT
#include "core/obrazy/heif_dekoder.h"
#include "core/obrazy/otworz_zdjecie.h"
#include "core/obrazy/probkowanie.h"
#include "core/obrazy/skaluj_obraz.h"
#include "core/platforma/blad.h"
#include "core/platforma/tekst.h"
#include "wspolne/heic_testowy.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kadrel {

namespace {

// Tests reading HEIC photos from opening the file to the scaled result. This helper follows the
// program's own path: OtworzZdjecie picks a decoder and an orientation, and SkalujZDekodera turns
// them into one image per box. The tests compare that with a plain decode that is turned and
// scaled in separate steps, and check that unusable files are refused with a message naming them.
// The opened photo owns the decoder, so it has to live until scaling ends.
std::vector<Przeskalowany> SkalujHeic(const QString& sciezka, const std::vector<Pudelko>& pudelka, Filtr filtr,
                                      const LimityDekodowania& limity = {})
{
    OtwarteZdjecie zdjecie = OtworzZdjecie(sciezka, limity, true);
    return SkalujZDekodera(*zdjecie.dekoder, zdjecie.orientacja, pudelka, filtr);
}

// Empty text means the file was opened and scaled. Only Blad is caught, so an exception of another
// type would fail the test.
QString KomunikatBledu(const QString& sciezka, const LimityDekodowania& limity = {})
{
    try {
        SkalujHeic(sciezka, {{10, 10}}, Filtr::Najblizszy, limity);
    } catch (const Blad& blad) {
        return blad.Komunikat();
    }
    return {};
}

// GoogleTest builds a new fixture for each parameter, so every orientation works in its own
// folder.
class Heic : public testing::TestWithParam<int> {
protected:
    QTemporaryDir katalog_;
};

} // namespace

// The file stores the picture unturned with its rotation and mirroring as boxes; the program's
// images show it as a viewer turns it, by the same rule as a JPEG's EXIF orientation.
TEST_P(Heic, ObrotIOdbicieJakOrientacjaExif)
{
    const int orientacja = GetParam();
    const ObrazRgb wzor = WzorTestowy(36, 20);
    OpcjeHeic opcje;
    opcje.orientacja = orientacja;
    const QString sciezka = katalog_.filePath(QStringLiteral("a.heic"));
    ZapiszHeic(sciezka, wzor, opcje);

    // The reference is the picture itself, turned: whatever boxes a libheif release writes for
    // it (a grid that crops a coded tile, a clean aperture), the photo is that picture. x265's
    // lossless mode still rounds the odd component by one.
    const ObrazRgb widziany = ObrocWedlugExif(wzor, orientacja);
    const std::vector<Pudelko> pudelka{{16, 12}, {50, 30}, {widziany.szerokosc, widziany.wysokosc}};
    const auto najblizsze = SkalujHeic(sciezka, pudelka, Filtr::Najblizszy);
    const auto gladkie = SkalujHeic(sciezka, pudelka, Filtr::Usredniajacy);
    for (std::size_t i = 0; i < pudelka.size(); ++i) {
        SCOPED_TRACE(i);
        const Wymiary wymiary = WymiaryWyjscia(widziany.szerokosc, widziany.wysokosc, pudelka[i].szerokosc, pudelka[i].wysokosc);
        EXPECT_LE(NajwiekszaRoznica(najblizsze[i].obraz, RozciagnijNajblizszym(widziany, wymiary.szerokosc, wymiary.wysokosc)), 1);
        const ObrazRgb usrednione = UsrednijObszarami(widziany, wymiary.szerokosc, wymiary.wysokosc);
        ASSERT_EQ(gladkie[i].obraz.szerokosc, usrednione.szerokosc);
        ASSERT_EQ(gladkie[i].obraz.wysokosc, usrednione.wysokosc);
        EXPECT_LE(NajwiekszaRoznica(gladkie[i].obraz, usrednione), 1);
        EXPECT_EQ(DekodujCaly(najblizsze[i].jpeg).szerokosc, wymiary.szerokosc);
    }
}

// The end of the range is excluded, which gives 1 to 8, the full set of EXIF orientations.
INSTANTIATE_TEST_SUITE_P(Orientacje, Heic, testing::Range(1, 9));

// heif-enc, as a user would make the file from a picture: lossy, so the pixels are only close.
TEST(HeicZProgramu, HeifEncDajeZdjecie)
{
    QTemporaryDir katalog;
    ObrazRgb wzor{64, 48, {}};
    // A smooth gradient suits lossy coding, and its values stay within a byte: at most 63 * 4 =
    // 252 and 47 * 5 = 235, and at least 200 - 63 - 47 = 90.
    for (int y = 0; y < wzor.wysokosc; ++y) {
        for (int x = 0; x < wzor.szerokosc; ++x)
            wzor.piksele.insert(wzor.piksele.end(), {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 5),
                                                     static_cast<std::uint8_t>(200 - x - y)});
    }
    const QString jpeg = katalog.filePath(QStringLiteral("wzor.jpg"));
    const QString heic = katalog.filePath(QStringLiteral("wzor.heic"));
    ZapiszTestowy(jpeg, wzor, {.jakosc = 100});
    QProcess proces;
    proces.start(QStringLiteral("heif-enc"), {QStringLiteral("-q"), QStringLiteral("95"), jpeg, QStringLiteral("-o"), heic});
    // Also false when the program could not be started, hence the package name in the message.
    ASSERT_TRUE(proces.waitForFinished(60'000)) << "heif-enc (libheif-examples) did not run";
    ASSERT_EQ(proces.exitCode(), 0) << proces.readAllStandardError().constData();
    const auto wyniki = SkalujHeic(heic, {{64, 48}}, Filtr::Najblizszy);
    // The reference is the JPEG that heif-enc was given, so loss from making that JPEG is not
    // counted. The box has the picture's own size, which leaves the HEIC coding as the main source
    // of difference.
    EXPECT_LT(SredniaRoznica(wyniki[0].obraz, DekodujPlik(jpeg)), 3.0);
}

TEST(HeicZly, OdmowyNazywajaPlik)
{
    QTemporaryDir katalog;
    const QByteArray heic = KodujHeic(WzorTestowy(40, 30));
    const QString dobry = katalog.filePath(QStringLiteral("dobry.heic"));
    ZapiszBajty(dobry, heic);
    LimityDekodowania limity;
    limity.maksPikseli = 40 * 30 - 1;
    const QString duzy = KomunikatBledu(dobry, limity);
    EXPECT_TRUE(duzy.contains(dobry) && duzy.contains(QStringLiteral("40 × 30"))) << duzy.toStdString();
    EXPECT_TRUE(KomunikatBledu(dobry, {}).isEmpty());

    struct Przypadek {
        const char* nazwa;
        QByteArray bajty;
    };
    const qsizetype mdat = heic.indexOf("mdat");
    ASSERT_GT(mdat, 0);
    QByteArray bezDanych = heic;
    bezDanych.replace(mdat + 4, heic.size() - mdat - 4, QByteArray(heic.size() - mdat - 4, '\0'));
    const Przypadek przypadki[] = {
        {"cut in its structure", heic.left(mdat / 2)},
        {"only its ftyp box", heic.left(32)},
        {"its structure zeroed", heic.left(24) + QByteArray(heic.size() - 24, '\0')},
        {"its image data zeroed", bezDanych},
        {"empty", {}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString sciezka = katalog.filePath(QStringLiteral("zly.heic"));
        ZapiszBajty(sciezka, p.bajty);
        const QString komunikat = KomunikatBledu(sciezka);
        EXPECT_TRUE(komunikat.startsWith(QStringLiteral("Zdjęci")) && komunikat.contains(sciezka)) << komunikat.toStdString();
        // In Polish, one line, and libheif's codes for whoever reports it, never its own English text.
        EXPECT_FALSE(komunikat.contains(u'\n')) << komunikat.toStdString();
        EXPECT_FALSE(komunikat.contains(QStringLiteral("JPEG")));
        EXPECT_FALSE(komunikat.contains(QRegularExpression(QStringLiteral("[A-Z][a-z]+ [a-z]+:"))));
    }
    ZapiszBajty(katalog.filePath(QStringLiteral("pusty.heic")), {});
    EXPECT_EQ(KomunikatBledu(katalog.filePath(QStringLiteral("pusty.heic"))),
              QStringLiteral("Zdjęcie %1 nie jest poprawnym plikiem HEIF: plik jest pusty.").arg(katalog.filePath(QStringLiteral("pusty.heic"))));
    EXPECT_EQ(KomunikatBledu(katalog.filePath(QStringLiteral("brak.heic"))),
              QStringLiteral("Nie można otworzyć pliku %1: nie ma takiego pliku ani katalogu")
                  .arg(katalog.filePath(QStringLiteral("brak.heic"))));
}

// A HEIC cut short is a JPEG cut short: what it holds is decoded, and the photo says why the
// rest is missing, so a run publishes it and names it, or leaves it out when told to.
TEST(HeicZly, UcietyDajeToCoZawiera)
{
    QTemporaryDir katalog;
    const ObrazRgb wzor = WzorTestowy(64, 256);
    const QByteArray heic = KodujHeic(wzor);
    DekoderHeif pelny(QStringLiteral("caly.heic"), heic, {});
    pelny.Rozpocznij();
    const std::uint8_t* wiersz = pelny.CzytajWiersz();
    ASSERT_NE(wiersz, nullptr);
    const std::vector<std::uint8_t> caly(wiersz, wiersz + 64 * 3);
    pelny.Zakoncz();
    const QString sciezka = katalog.filePath(QStringLiteral("uciety.heic"));
    const qsizetype ile = heic.size() * 3 / 4;
    ZapiszBajty(sciezka, heic.left(ile));
    for (const bool zPamieci : {false, true}) {
        SCOPED_TRACE(zPamieci);
        DekoderHeif dekoder = zPamieci ? DekoderHeif(sciezka, heic.left(ile), {}) : DekoderHeif(sciezka, {});
        dekoder.Rozpocznij();
        const std::uint8_t* pierwszy = dekoder.CzytajWiersz();
        ASSERT_NE(pierwszy, nullptr);
        EXPECT_TRUE(std::equal(pierwszy, pierwszy + 64 * 3, caly.begin())) << "the rows the file holds are whole";
        dekoder.Zakoncz();
        EXPECT_EQ(dekoder.Uszkodzenie(), QStringLiteral("plik jest ucięty: brakuje %1 danych obrazu")
                                             .arg(LiczbaBajtow(heic.size() - ile)));
    }
}

// A transparent photo is laid over the pages' background, as a browser would show it there.
TEST(HeicPrzezroczysty, NaTleStrony)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("a.heic"));
    const ObrazRgb kolory = WzorTestowy(16, 8);
    std::vector<std::uint8_t> alfa(16 * 8);
    for (std::size_t i = 0; i < alfa.size(); ++i)
        alfa[i] = static_cast<std::uint8_t>(i * 2);
    OpcjeHeic opcje;
    opcje.alfa = alfa;
    ZapiszHeic(sciezka, kolory, opcje);
    for (const std::uint32_t tlo : {0xC0C0C0u, 0x102030u}) {
        SCOPED_TRACE(tlo);
        DekoderHeif dekoder(sciezka, {});
        ASSERT_TRUE(dekoder.Przezroczyste());
        dekoder.UstawTlo(tlo);
        dekoder.Rozpocznij();
        const std::uint8_t skladowe[3] = {static_cast<std::uint8_t>(tlo >> 16), static_cast<std::uint8_t>(tlo >> 8),
                                          static_cast<std::uint8_t>(tlo)};
        int najwieksza = 0;
        for (int y = 0; y < 8; ++y) {
            const std::uint8_t* wiersz = dekoder.CzytajWiersz();
            ASSERT_NE(wiersz, nullptr);
            for (int x = 0; x < 16; ++x) {
                const double a = alfa[static_cast<std::size_t>(y * 16 + x)] / 255.0;
                for (int k = 0; k < 3; ++k) {
                    const double oczekiwana = kolory.piksele[static_cast<std::size_t>((y * 16 + x) * 3 + k)] * a + skladowe[k] * (1 - a);
                    najwieksza = std::max(najwieksza, static_cast<int>(std::abs(wiersz[x * 3 + k] - oczekiwana) + 0.5));
                }
            }
        }
        EXPECT_LE(najwieksza, 2) << "lossless but for x265's rounding of one component";
    }
}

// The pixel limit is checked from the file's structure: nothing of it has been decoded yet,
// and the memory its decode will need is known for the run's budget.
TEST(HeicZly, PamiecZnanaPrzedDekodowaniem)
{
    QTemporaryDir katalog;
    const QString sciezka = katalog.filePath(QStringLiteral("a.heic"));
    ZapiszHeic(sciezka, WzorTestowy(40, 30));
    // Only the constructor runs here, and the size and memory need must already be available after
    // it.
    const DekoderHeif dekoder(sciezka, LimityDekodowania{});
    EXPECT_EQ(dekoder.Szerokosc(), 40);
    // At least six bytes per pixel, here 7200. The first factor is 64-bit, so the product is
    // computed in that width.
    EXPECT_GE(dekoder.PamiecDekodowania(), std::int64_t{40} * 30 * 6);
}

TEST(HeicRozpoznanie, PoPierwszychBajtach)
{
    QTemporaryDir katalog;
    const QString heic = katalog.filePath(QStringLiteral("zdjecie.jpg"));
    const QString jpeg = katalog.filePath(QStringLiteral("zdjecie.heic"));
    ZapiszHeic(heic, WzorTestowy(20, 10));
    ZapiszTestowy(jpeg, WzorTestowy(20, 10));
    EXPECT_TRUE(WygladaNaHeif(CzytajBajty(heic)));
    EXPECT_FALSE(WygladaNaHeif(CzytajBajty(jpeg)));
    EXPECT_LE(NajwiekszaRoznica(SkalujHeic(heic, {{20, 10}}, Filtr::Najblizszy)[0].obraz, WzorTestowy(20, 10)), 1);
    EXPECT_EQ(SkalujHeic(jpeg, {{20, 10}}, Filtr::Najblizszy)[0].obraz,
              RozciagnijNajblizszym(DekodujPlik(jpeg), 20, 10));
    // Without HEIF the file goes to the JPEG decoder, as every photo did before.
    EXPECT_THROW(OtworzZdjecie(heic, {}, false), Blad);
}

} // namespace kadrel
