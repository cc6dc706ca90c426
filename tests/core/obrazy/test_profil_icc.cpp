// SPDX-License-Identifier: MIT
#include "core/obrazy/jpeg_koder.h"
#include "core/obrazy/otworz_zdjecie.h"
#include "core/obrazy/profil_icc.h"
#include "core/obrazy/skaluj_obraz.h"
#include "wspolne/heic_testowy.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"

#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>
#include <lcms2.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>
#include <jpeglib.h>

namespace kadrel {

namespace {

using Profil = std::unique_ptr<void, decltype(&cmsCloseProfile)>;

// A matrix profile made by LittleCMS directly, with a plain gamma, as a camera's Adobe RGB one.
QByteArray ProfilTestowy(const cmsCIExyYTRIPLE& podstawowe, double gamma, qsizetype dopelnienie = 0)
{
    // The white point is D65, the one sRGB uses, given as xyY with Y at 1.
    const cmsCIExyY biel{0.3127, 0.3290, 1.0};
    cmsToneCurve* krzywa = cmsBuildGamma(nullptr, gamma);
    // One curve serves red, green and blue. The profile keeps its own copies, so the curve is
    // freed once, right after the profile is built.
    cmsToneCurve* krzywe[3] = {krzywa, krzywa, krzywa};
    Profil profil(cmsCreateRGBProfile(&biel, &podstawowe, krzywe), cmsCloseProfile);
    cmsFreeToneCurve(krzywa);
    if (dopelnienie > 0) {
        // A large tag makes a profile that needs several APP2 segments.
        const std::string tekst(static_cast<std::size_t>(dopelnienie), 'x');
        // cmsWriteTag stores a copy, so the text object may be freed at the end of this block
        // while the profile lives on.
        std::unique_ptr<cmsMLU, decltype(&cmsMLUfree)> mlu(cmsMLUalloc(nullptr, 1), cmsMLUfree);
        cmsMLUsetASCII(mlu.get(), "en", "US", tekst.c_str());
        cmsWriteTag(profil.get(), cmsSigCopyrightTag, mlu.get());
    }
    // LittleCMS is asked twice: with a null buffer it only reports the size, and the second call
    // fills a buffer of exactly that many bytes.
    cmsUInt32Number rozmiar = 0;
    cmsSaveProfileToMem(profil.get(), nullptr, &rozmiar);
    QByteArray bajty(static_cast<qsizetype>(rozmiar), '\0');
    cmsSaveProfileToMem(profil.get(), bajty.data(), &rozmiar);
    return bajty;
}

const cmsCIExyYTRIPLE kAdobeRgb{{0.64, 0.33, 1}, {0.21, 0.71, 1}, {0.15, 0.06, 1}};

// The profile as libjpeg reads it back from a file.
QByteArray ProfilZPliku(const QByteArray& jpeg)
{
    // The standard error handler ends the process on a fatal error, so the bytes passed in must be
    // a JPEG with a readable header.
    jpeg_decompress_struct info{};
    jpeg_error_mgr bledy{};
    info.err = jpeg_std_error(&bledy);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(jpeg.constData()), static_cast<unsigned long>(jpeg.size()));
    // libjpeg drops APP2 segments unless told to keep them, so this has to come before the header
    // is read. The limit of 0xFFFF keeps even the longest segment whole.
    jpeg_save_markers(&info, JPEG_APP0 + 2, 0xFFFF);
    jpeg_read_header(&info, TRUE);
    JOCTET* dane = nullptr;
    unsigned int dlugosc = 0;
    QByteArray wynik;
    // The call fails when there is no profile or its chunks do not fit together, and the result
    // then stays empty. Tests read an empty array as "no profile".
    if (jpeg_read_icc_profile(&info, &dane, &dlugosc))
        wynik = QByteArray(reinterpret_cast<const char*>(dane), static_cast<qsizetype>(dlugosc));
    // libjpeg allocates the joined profile with malloc and hands it over. If none was found the
    // pointer is still null, which free accepts.
    std::free(dane);
    jpeg_destroy_decompress(&info);
    return wynik;
}

// APP2 segments of the given chunks, numbered as given, put in after the JFIF header.
QByteArray ZKawalkami(const QByteArray& jpeg, const std::vector<std::pair<int, QByteArray>>& kawalki, int liczba)
{
    QByteArray segmenty;
    for (const auto& [numer, dane] : kawalki) {
        // The length of 12 takes in the zero byte that ends the signature. Number and count take
        // one byte each and are not checked here, so a test can write sets that contradict
        // themselves.
        const QByteArray tresc = QByteArray("ICC_PROFILE\0", 12) + char(numer) + char(liczba) + dane;
        // The length field counts its own two bytes but not the marker. A chunk of 60,000 bytes
        // gives 60,014 of content and a field of 60,016, written as EA 70. A chunk can hold at
        // most 65,519 bytes.
        segmenty += QByteArray("\xFF\xE2", 2) + char((tresc.size() + 2) >> 8) + char((tresc.size() + 2) & 0xFF) + tresc;
    }
    // Bytes 4 and 5 hold the length of the APP0 segment that must follow the two-byte start marker
    // directly. A length of 16 puts the insertion point at 20. A second call on the result puts
    // its segments in front of the earlier ones.
    const qsizetype poApp0 = 4 + ((qsizetype{static_cast<unsigned char>(jpeg[4])} << 8) | static_cast<unsigned char>(jpeg[5]));
    return jpeg.left(poApp0) + segmenty + jpeg.mid(poApp0);
}

// Cuts the profile into pieces numbered from 1, as ICC chunks are. The last piece may be shorter,
// an empty profile gives no pieces, and the piece size must be above zero or the loop would not
// advance.
std::vector<std::pair<int, QByteArray>> Podziel(const QByteArray& profil, qsizetype kawalek)
{
    std::vector<std::pair<int, QByteArray>> kawalki;
    for (qsizetype i = 0; i < profil.size(); i += kawalek)
        kawalki.emplace_back(static_cast<int>(kawalki.size()) + 1, profil.mid(i, kawalek));
    return kawalki;
}

// Two boxes, so tests can check that each image made from one decode carries the profile, not just
// the first.
const std::vector<Pudelko> kPudelka{{16, 12}, {40, 30}};

} // namespace

TEST(ProfilIcc, ObrazyNiosaProfilZdjecia)
{
    const QByteArray bez = KodujTestowy(WzorTestowy(48, 32));
    const QByteArray duzy = ProfilTestowy(kAdobeRgb, 2.2, 70'000);
    const QByteArray maly = ProfilTestowy(kAdobeRgb, 2.2);
    auto odwrotnie = Podziel(duzy, 60'000);
    std::reverse(odwrotnie.begin(), odwrotnie.end());
    // With fewer than three chunks there would be no middle one to take out below.
    ASSERT_GE(odwrotnie.size(), 3u);
    auto bezSrodka = Podziel(duzy, 60'000);
    bezSrodka.erase(bezSrodka.begin() + 1);
    const auto bezNaglowka = [](const QByteArray& jpeg) {
        const auto wyniki = SkalujDane(QStringLiteral("a.jpg"), jpeg, kPudelka, {});
        return ProfilZPliku(wyniki[0].jpeg);
    };
    // An empty expected profile means that the output must carry none.
    struct Przypadek {
        const char* nazwa;
        QByteArray jpeg;
        QByteArray oczekiwany;
    };
    // The missing chunk leaves numbers 1 and 3 under a count of 3. In the disagreeing case the
    // inner call writes chunk 2 of 3 and the outer one puts chunk 1 of 2 before it, though
    // together they hold all the bytes. Dropping the last byte makes the size in the profile's own
    // header wrong, and bytes 16 to 19 of that header name the colour space.
    const Przypadek przypadki[] = {
        {"one chunk", ZKawalkami(bez, {{1, maly}}, 1), maly},
        {"three chunks in reverse order", ZKawalkami(bez, odwrotnie, static_cast<int>(odwrotnie.size())), duzy},
        {"a chunk missing", ZKawalkami(bez, bezSrodka, static_cast<int>(bezSrodka.size()) + 1), {}},
        {"a chunk twice", ZKawalkami(bez, {{1, maly}, {1, maly}}, 2), {}},
        {"counts that disagree", ZKawalkami(ZKawalkami(bez, {{2, maly.mid(100)}}, 3), {{1, maly.left(100)}}, 2), {}},
        {"a size field that lies", ZKawalkami(bez, {{1, maly.left(maly.size() - 1)}}, 1), {}},
        {"a CMYK profile", ZKawalkami(bez, {{1, QByteArray(maly).replace(16, 4, "CMYK")}}, 1), {}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        EXPECT_EQ(bezNaglowka(p.jpeg), p.oczekiwany);
    }
}

// The profile changes how a browser reads the pixels, not the pixels; a photo without one gets
// exactly the images it got before.
TEST(ProfilIcc, PikseleBezZmian)
{
    const QByteArray bez = KodujTestowy(WzorTestowy(48, 32));
    const QByteArray profil = ProfilTestowy(kAdobeRgb, 2.2);
    const auto zwykle = SkalujDane(QStringLiteral("a.jpg"), bez, kPudelka, {});
    const auto zProfilem = SkalujDane(QStringLiteral("a.jpg"), ZKawalkami(bez, {{1, profil}}, 1), kPudelka, {});
    for (std::size_t i = 0; i < kPudelka.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(zwykle[i].jpeg, KodujJpeg(zwykle[i].obraz));
        EXPECT_TRUE(ProfilZPliku(zwykle[i].jpeg).isEmpty());
        // The files differ by their APP2 segments, so the decoded pixels are compared and not the
        // bytes.
        EXPECT_EQ(DekodujCaly(zProfilem[i].jpeg), DekodujCaly(zwykle[i].jpeg));
        EXPECT_EQ(ProfilZPliku(zProfilem[i].jpeg), profil);
    }
}

TEST(ProfilIcc, TysiaceSegmentowNieRosnaWPamieci)
{
    QByteArray jpeg = KodujTestowy(WzorTestowy(16, 16));
    std::vector<std::pair<int, QByteArray>> smieci;
    // Numbers run from 1 to 300 but are written as one byte, so 256 becomes 0 and 300 becomes 44.
    // The 3000 segments come to about 3 MB, full of repeated numbers, and no profile may come out
    // of them.
    for (int i = 0; i < 3000; ++i)
        smieci.emplace_back(1 + i % 300, QByteArray(1000, 'x'));
    const auto wyniki = SkalujDane(QStringLiteral("a.jpg"), ZKawalkami(jpeg, smieci, 255), {{8, 8}}, {});
    EXPECT_TRUE(ProfilZPliku(wyniki[0].jpeg).isEmpty());
}

namespace {

// The sRGB curve for values from 0 to 1, straight near black and a power above. A byte of 128 is
// 0.502 and gives about 0.216 of linear light.
double DoLiniowego(double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); }
double ZLiniowego(double l) { return l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055; }

// sRGB pixels through LittleCMS into the given profile.
std::vector<std::uint8_t> ZeSrgb(const QByteArray& profil, const std::vector<std::uint8_t>& piksele)
{
    Profil srgb(cmsCreate_sRGBProfile(), cmsCloseProfile);
    Profil cel(cmsOpenProfileFromMem(profil.constData(), static_cast<cmsUInt32Number>(profil.size())), cmsCloseProfile);
    // A function that returns a value cannot use ASSERT, so a profile that fails to open is
    // recorded as a failure and the code goes on.
    EXPECT_TRUE(cel);
    cmsHTRANSFORM przeksztalcenie =
        cmsCreateTransform(srgb.get(), TYPE_RGB_8, cel.get(), TYPE_RGB_8, INTENT_RELATIVE_COLORIMETRIC, cmsFLAGS_NOCACHE);
    std::vector<std::uint8_t> wynik(piksele.size());
    // LittleCMS counts pixels, not bytes, so the input must hold whole RGB triples.
    cmsDoTransform(przeksztalcenie, piksele.data(), wynik.data(), static_cast<cmsUInt32Number>(piksele.size() / 3));
    cmsDeleteTransform(przeksztalcenie);
    return wynik;
}

} // namespace

TEST(ProfilNclx, SrgbNiePotrzebujeProfilu)
{
    EXPECT_TRUE(ProfilZNclx(1, 13).isEmpty());
    EXPECT_TRUE(ProfilZNclx(2, 2).isEmpty());
    // A pair that does need a profile shows that the empty results above are a choice and not the
    // answer to everything.
    EXPECT_TRUE(ProfilRgb(ProfilZNclx(12, 13)));
}

// Display P3 against the published sRGB-to-P3 matrix of linear light; both use sRGB's curve.
TEST(ProfilNclx, DisplayP3JakMacierzWzorcowa)
{
    const double macierz[3][3] = {{0.8225, 0.1774, 0.0000}, {0.0332, 0.9669, 0.0000}, {0.0171, 0.0724, 0.9108}};
    // Five RGB triples, among them a grey and white, which the matrix leaves as they are because
    // its rows add up to about 1.
    const std::vector<std::uint8_t> kolory{200, 100, 50, 10, 220, 30, 128, 128, 128, 255, 255, 255, 30, 60, 240};
    const std::vector<std::uint8_t> wynik = ZeSrgb(ProfilZNclx(12, 13), kolory);
    for (std::size_t p = 0; p < kolory.size(); p += 3) {
        // Row k of the matrix mixes the three linear inputs into output component k. For the first
        // colour, red 200 and green 100 give 0.498 of linear light, which encodes to about 187.
        for (int k = 0; k < 3; ++k) {
            double liniowy = 0;
            for (int j = 0; j < 3; ++j)
                liniowy += macierz[k][j] * DoLiniowego(kolory[p + j] / 255.0);
            SCOPED_TRACE(testing::Message() << "colour " << p / 3 << " component " << k);
            EXPECT_NEAR(wynik[p + k], ZLiniowego(liniowy) * 255, 1.5);
        }
    }
}

// A profile made from one description at another moment is the same bytes, so a gallery made
// twice from the same photo is too: the moment LittleCMS stamps in its header, read back by
// LittleCMS, is the program's fixed date, not the clock's.
TEST(ProfilNclx, TenSamOpisToTeSameBajty)
{
    const QByteArray bajty = ProfilZNclx(12, 13);
    const Profil profil(cmsOpenProfileFromMem(bajty.constData(), static_cast<cmsUInt32Number>(bajty.size())), cmsCloseProfile);
    ASSERT_TRUE(profil);
    std::tm data{};
    ASSERT_TRUE(cmsGetHeaderCreationDateTime(profil.get(), &data));
    // The tm structure counts years from 1900 and months from 0. The date is checked as well as
    // the bytes, since two calls within one second would match even with the clock's time.
    EXPECT_EQ(std::vector<int>({data.tm_year + 1900, data.tm_mon + 1, data.tm_mday, data.tm_hour, data.tm_min, data.tm_sec}),
              std::vector<int>({2026, 1, 1, 0, 0, 0}));
    EXPECT_EQ(ProfilZNclx(12, 13), bajty);
}

// BT.2020's primaries with BT.709's curve: a grey keeps its light, encoded with that curve.
TEST(ProfilNclx, KrzywaBt709)
{
    std::vector<std::uint8_t> szarosci;
    // Eighteen greys from black to white in steps of 15.
    for (int v = 0; v <= 255; v += 15)
        szarosci.insert(szarosci.end(), {std::uint8_t(v), std::uint8_t(v), std::uint8_t(v)});
    const std::vector<std::uint8_t> wynik = ZeSrgb(ProfilZNclx(9, 1), szarosci);
    for (std::size_t p = 0; p < szarosci.size(); p += 3) {
        const double l = DoLiniowego(szarosci[p] / 255.0);
        // BT.709 encodes with a straight line below 0.018 and a power above it. Grey 120 holds
        // about 0.188 of light and comes out near 107. Looking at green alone is enough for a
        // grey.
        const double v = l < 0.018 ? 4.5 * l : 1.099 * std::pow(l, 0.45) - 0.099;
        EXPECT_NEAR(wynik[p + 1], v * 255, 1.5) << "grey " << int(szarosci[p]);
    }
}

TEST(ProfilHeic, WlasnyProfilAlboZOpisuNclx)
{
    QTemporaryDir katalog;
    const QByteArray adobe = ProfilTestowy(kAdobeRgb, 2.2);
    struct Przypadek {
        const char* nazwa;
        OpcjeHeic opcje;
        QByteArray oczekiwany;
    };
    // Zero for both numbers stands for a file with no nclx description, as the first and last
    // cases use it.
    const auto zOpisem = [](int barwy, int przejscie, const QByteArray& profil = {}) {
        OpcjeHeic opcje;
        opcje.barwyPodstawowe = barwy;
        opcje.przejscie = przejscie;
        opcje.profilIcc = profil;
        return opcje;
    };
    // The Display P3 case compares whole profiles, which works only because the same description
    // gives the same bytes each time.
    const Przypadek przypadki[] = {
        {"its own ICC profile", zOpisem(0, 0, adobe), adobe},
        {"Display P3 as nclx", zOpisem(12, 13), ProfilZNclx(12, 13)},
        {"sRGB as nclx", zOpisem(1, 13), {}},
        {"no colour description", zOpisem(0, 0), {}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString sciezka = katalog.filePath(QStringLiteral("a.heic"));
        ZapiszHeic(sciezka, WzorTestowy(24, 16), p.opcje);
        // The opened photo lives for one pass of the loop, so its decoder is gone before the next
        // case writes over the same file.
        OtwarteZdjecie zdjecie = OtworzZdjecie(sciezka, {}, true);
        const auto wyniki = SkalujZDekodera(*zdjecie.dekoder, zdjecie.orientacja, kPudelka);
        EXPECT_EQ(ProfilZPliku(wyniki[0].jpeg), p.oczekiwany);
        EXPECT_EQ(ProfilZPliku(wyniki[1].jpeg), p.oczekiwany);
    }
}

} // namespace kadrel
