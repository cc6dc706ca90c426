// SPDX-License-Identifier: MIT
#include "core/obrazy/orientacja.h"
#include "core/obrazy/skaluj_obraz.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace kadrel {

namespace {

QByteArray Segment(char znacznik, const QByteArray& dane)
{
    const qsizetype dlugosc = dane.size() + 2;
    return QByteArray("\xFF", 1) + znacznik + static_cast<char>(dlugosc >> 8) + static_cast<char>(dlugosc & 0xFF) + dane;
}

// A photo turned a quarter (orientation 6) with something put in front of its EXIF segment.
QByteArray PrzedExif(const QByteArray& wstawka)
{
    const QByteArray jpeg = KodujTestowy(WzorTestowy(40, 30), {.orientacja = 6});
    const qsizetype app1 = jpeg.indexOf(QByteArray("\xFF\xE1", 2));
    return jpeg.left(app1) + wstawka + jpeg.mid(app1);
}

// An ICC profile the size of a printer's, in chunks of the largest segment, as profiles are split.
QByteArray DuzyProfilIcc()
{
    QByteArray segmenty;
    for (int i = 1; i <= 5; ++i)
        segmenty += Segment('\xE2', QByteArray("ICC_PROFILE\0", 12) + char(i) + char(5) + QByteArray(65533 - 14, char(i)));
    return segmenty;
}

QByteArray ExifZaSkanem()
{
    const QByteArray jpeg = KodujTestowy(WzorTestowy(40, 30), {.orientacja = 6});
    const qsizetype app1 = jpeg.indexOf(QByteArray("\xFF\xE1", 2));
    const qsizetype dlugosc = 2 + ((static_cast<unsigned char>(jpeg[app1 + 2]) << 8) | static_cast<unsigned char>(jpeg[app1 + 3]));
    const QByteArray exif = jpeg.mid(app1, dlugosc);
    QByteArray bez = jpeg.left(app1) + jpeg.mid(app1 + dlugosc);
    return bez.insert(bez.size() - 2, exif);
}

struct PrzypadekExif {
    const char* nazwa;
    std::function<QByteArray()> dane;
    int orientacja;
};

void PrintTo(const PrzypadekExif& p, std::ostream* os) { *os << p.nazwa; }

class Exif : public testing::TestWithParam<PrzypadekExif> {};

} // namespace

TEST_P(Exif, OrientacjaZBajtowIZPliku)
{
    const PrzypadekExif& p = GetParam();
    const QByteArray jpeg = p.dane();
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("zdjecie.jpg"));
    ZapiszBajty(plik, jpeg);
    EXPECT_EQ(OdczytajOrientacje(jpeg), p.orientacja);
    EXPECT_EQ(OdczytajOrientacjePliku(plik), p.orientacja);
}

INSTANTIATE_TEST_SUITE_P(
    Przypadki, Exif,
    testing::Values(
        PrzypadekExif{"right_after_the_jfif_header", [] { return PrzedExif({}); }, 6},
        PrzypadekExif{"fill_bytes_before_its_marker", [] { return PrzedExif(QByteArray("\xFF\xFF\xFF", 3)); }, 6},
        PrzypadekExif{"behind_320_kib_of_icc_profile", [] { return PrzedExif(DuzyProfilIcc()); }, 6},
        PrzypadekExif{"behind_an_xmp_app1", [] { return PrzedExif(Segment('\xE1', QByteArray("http://ns.adobe.com/xap/1.0/\0<x/>", 34))); }, 6},
        PrzypadekExif{"behind_comments_and_fill", [] { return PrzedExif(Segment('\xFE', "a") + "\xFF\xFF" + Segment('\xFE', "b")); }, 6},
        PrzypadekExif{"no_exif", [] { return KodujTestowy(WzorTestowy(40, 30)); }, 1},
        PrzypadekExif{"exif_after_the_scan", ExifZaSkanem, 1},
        PrzypadekExif{"segment_running_past_the_end", [] { return QByteArray("\xFF\xD8\xFF\xFE\xFF\xF0" "abc", 9); }, 1},
        PrzypadekExif{"not_a_jpeg", [] { return QByteArray("Exif\0\0II*\0", 10); }, 1},
        // A hostile file: more segments than any photo has before its scan, or a run of fill bytes
        // longer than any photo's header, is not read to its end.
        PrzypadekExif{"behind_2000_empty_segments", [] { return PrzedExif(QByteArray("\xFF\xFE\x00\x02", 4).repeated(2000)); }, 1},
        PrzypadekExif{"behind_40_mib_of_fill_bytes", [] { return PrzedExif(QByteArray(40 << 20, '\xFF')); }, 1}),
    [](const testing::TestParamInfo<PrzypadekExif>& przypadek) { return std::string(przypadek.param.nazwa); });

// The run reads the photo from its file: a turned photo behind a large profile comes out upright.
TEST(Exif, ZdjecieZaDuzymProfilemStajePionowo)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("obrocone.jpg"));
    ZapiszBajty(plik, PrzedExif(DuzyProfilIcc()));
    for (const Filtr filtr : {Filtr::Najblizszy, Filtr::Usredniajacy}) {
        const auto wyniki = SkalujPlik(plik, {{40, 30}}, {}, filtr);
        EXPECT_EQ(wyniki[0].obraz.szerokosc, 30);
        EXPECT_EQ(wyniki[0].obraz.wysokosc, 40);
    }
}

} // namespace kadrel
