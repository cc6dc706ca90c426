// SPDX-License-Identifier: MIT
#include "core/galeria/generuj_galerie.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/obrazy/jpeg_koder.h"
#include "core/obrazy/skaluj_obraz.h"
#include "core/zdjecia/lista_plikow.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"
#include "wspolne/postep_testowy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

namespace kadrel {

namespace {

// Both sizes are those of the stored pixels, before any EXIF turn: obrocone_3_2.jpg is written
// 360x240 with orientation 6, and so counts as 240x360 wherever its proportions are compared.
struct ZdjecieTestowe {
    const char* nazwa;
    int szerokosc;
    int wysokosc;
    int orientacja; // 0: no EXIF block
};

// Wide screens, a camera's, a phone's upright and the classic shape; the last one stored wide
// and turned upright by its EXIF orientation.
constexpr ZdjecieTestowe kZdjecia[] = {
    {"ekran_16_10.jpg", 400, 250, 0},
    {"aparat_3_2.jpg", 360, 240, 0},
    {"telefon_9_16.jpg", 180, 320, 0},
    {"klasyczne_4_3.jpg", 320, 240, 0},
    {"obrocone_3_2.jpg", 360, 240, 6},
};

// The temporary folder holds the photos, the galleries and the memory folder of one test.
// GoogleTest builds a new fixture for each test, so no record or image carries over to the next
// one.
class KsztaltZdjec : public testing::Test {
protected:
    void SetUp() override
    {
        // The slash at the end matters: file names are joined straight onto this path, here and in
        // the tests.
        zrodla_ = katalog_.path() + QStringLiteral("/zdjecia/");
        QDir().mkpath(zrodla_);
        for (const ZdjecieTestowe& z : kZdjecia)
            ZapiszTestowy(zrodla_ + QString::fromLatin1(z.nazwa), WzorFotograficzny(z.szerokosc, z.wysokosc),
                          {.orientacja = z.orientacja});
    }

    // Both switches go into the destination's name as 0 or 1, so smooth classic pages land in
    // cel10/ and the four combinations do not share images. The memory folder is not part of it:
    // two calls with the same switches write over the same gallery, which the record test relies
    // on.
    QString Generuj(bool wygladzanie, bool responsywne, const QString& pamiec = {})
    {
        OpcjeGeneracji opcje;
        opcje.przelaczniki.wygladzanie = wygladzanie;
        opcje.przelaczniki.rodzajStron = responsywne ? RodzajStron::DlaTelefonow : RodzajStron::Klasyczne;
        opcje.katalogPamieci = pamiec;
        const QString cel = katalog_.path() + QStringLiteral("/cel%1%2/").arg(wygladzanie).arg(responsywne);
        BezPostepu postep;
        return GenerujGalerieZWynikiem(UstawieniaGalerii{}, WczytajListe(zrodla_, QDate::currentDate()), zrodla_, cel,
                                       postep, opcje)
            .katalogGalerii;
    }

    QTemporaryDir katalog_;
    QString zrodla_;
};

QString Wymiary(const ObrazRgb& obraz)
{
    return QStringLiteral(R"(WIDTH="%1" HEIGHT="%2")").arg(obraz.szerokosc).arg(obraz.wysokosc);
}

} // namespace

// Every image is the largest that fits in its box with the photo's own proportions, sampled from
// the full decode (or averaged over it), on the classic pages and the phones' alike, at 1x and 2x;
// the phones' pages give the images' own sizes.
TEST_F(KsztaltZdjec, ObrazyZachowujaProporcjeZdjecia)
{
    // In the order of NazwyObrazow: small, large, then the same two at twice the size, so that
    // index i pairs a name with its box. The last two are reached only when the name list is that
    // long.
    const Pudelko pudelka[] = {{100, 75}, {520, 390}, {200, 150}, {1040, 780}};
    for (const bool responsywne : {false, true}) {
        for (const bool wygladzanie : {false, true}) {
            SCOPED_TRACE(testing::Message() << (responsywne ? "phones" : "classic") << ", "
                                            << (wygladzanie ? "smooth" : "nearest"));
            const QString galeria = Generuj(wygladzanie, responsywne);
            const QString indeks = QString::fromUtf8(CzytajBajty(galeria + NazwaIndeksu()));
            const ListaPlikow lista = WczytajListe(zrodla_, QDate::currentDate());
            // Without this check a photo missing from the list would just shorten the loop below,
            // and the test would pass without having looked at it.
            ASSERT_EQ(lista.LiczbaZdjec(), static_cast<int>(std::size(kZdjecia)));
            for (int n = 1; n <= lista.LiczbaZdjec(); ++n) {
                const QString zdjecie = lista.Pozycje[n - 1].NazwaPliku;
                SCOPED_TRACE(zdjecie.toStdString());
                // Looked up by name, so the check does not depend on the order in which the list
                // returns the photos.
                const auto opis = std::find_if(std::begin(kZdjecia), std::end(kZdjecia),
                                               [&](const ZdjecieTestowe& z) { return QString::fromLatin1(z.nazwa) == zdjecie; });
                ASSERT_NE(opis, std::end(kZdjecia));
                // Zero in the table means no EXIF block; such a photo is compared as orientation
                // 1, which leaves the pixels as they are stored.
                const ObrazRgb prosty = ObrocWedlugExif(DekodujPlik(zrodla_ + zdjecie), opis->orientacja ? opis->orientacja : 1);
                const QStringList obrazy = NazwyObrazow(zdjecie, responsywne);
                for (int i = 0; i < obrazy.size(); ++i) {
                    SCOPED_TRACE(obrazy[i].toStdString());
                    const ObrazRgb zapisany = DekodujPlik(galeria + obrazy[i]);
                    // The expected size starts from the turned photo: 400x250 in the 520x390 box
                    // is limited by its width, 520 / 400 = 1.3, and becomes 520x325.
                    EXPECT_EQ((RozmiarTestowy{zapisany.szerokosc, zapisany.wysokosc}),
                              RozmiarWPudelku(prosty.szerokosc, prosty.wysokosc, pudelka[i].szerokosc, pudelka[i].wysokosc));
                    // Smooth images need only come close, with a mean difference under 4, while
                    // nearest-pixel ones must match exactly. The reference is encoded and decoded
                    // as well, so the loss of JPEG is on both sides of the comparison.
                    if (wygladzanie) {
                        const ObrazRgb wzorzec = DopasujUsrednieniem(prosty, pudelka[i].szerokosc, pudelka[i].wysokosc);
                        EXPECT_LT(SredniaRoznica(zapisany, DekodujCaly(KodujJpeg(wzorzec, 90, Chrominancja::Pelna444))), 4.0);
                    } else {
                        const ObrazRgb wzorzec = DopasujNajblizszym(prosty, pudelka[i].szerokosc, pudelka[i].wysokosc);
                        EXPECT_TRUE(zapisany == DekodujCaly(KodujJpeg(wzorzec))) << "nearest pixel of the full decode";
                    }
                }
                const ObrazRgb maly = DekodujPlik(galeria + obrazy[0]);
                const ObrazRgb duzy = DekodujPlik(galeria + obrazy[1]);
                const QString strona = QString::fromUtf8(CzytajBajty(galeria + NazwaStronyZdjecia(n)));
                // Checked both ways: the phones' pages must hold the size, and the classic ones
                // must not.
                EXPECT_EQ(indeks.contains(Wymiary(maly)), responsywne);
                EXPECT_EQ(strona.contains(Wymiary(duzy)), responsywne);
            }
        }
    }
}

// A 4:3 photo fills its 4:3 box as before, upright or lying; only other shapes leave a margin.
TEST_F(KsztaltZdjec, Zdjecie43WypelniaPudelko)
{
    const QString galeria = Generuj(false, false);
    // The sizes are rounded to the nearest pixel: 400x250 at width 100 gives 62.5, so 63, and
    // 360x240 at width 520 gives 346.7, so 347. An upright photo is measured against the box
    // turned on its side: 180x320 at height 100 gives 56.25, so 56.
    const struct {
        const char* obraz;
        int szerokosc;
        int wysokosc;
    } przypadki[] = {
        {"maly_klasyczne_4_3.jpg", 100, 75}, {"duzy_klasyczne_4_3.jpg", 520, 390},
        {"maly_ekran_16_10.jpg", 100, 63},   {"duzy_aparat_3_2.jpg", 520, 347},
        {"maly_telefon_9_16.jpg", 56, 100},  {"duzy_obrocone_3_2.jpg", 347, 520},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.obraz);
        const ObrazRgb obraz = DekodujPlik(galeria + QString::fromLatin1(p.obraz));
        EXPECT_EQ(std::pair(obraz.szerokosc, obraz.wysokosc), std::pair(p.szerokosc, p.wysokosc));
    }
}

// Images an earlier program stretched to their box are made again by the first run after it: its
// record of them is no record of images this run would make.
TEST_F(KsztaltZdjec, RekordWczesniejszegoProgramuNieWystarcza)
{
    const QString pamiec = katalog_.path() + QStringLiteral("/pamiec/");
    const QString galeria = Generuj(false, false, pamiec);
    const QString obraz = galeria + QStringLiteral("duzy_aparat_3_2.jpg");
    // The inode tells whether the image was put in place anew; its bytes would be the same either
    // way.
    struct stat przed {};
    ASSERT_EQ(::stat(QFile::encodeName(obraz).constData(), &przed), 0);
    Generuj(false, false, pamiec);
    struct stat po {};
    ASSERT_EQ(::stat(QFile::encodeName(obraz).constData(), &po), 0);
    // This has to hold first: if images were remade on every run, the last check of the test would
    // prove nothing about the changed record.
    ASSERT_EQ(po.st_ino, przed.st_ino) << "the record of this program holds";

    const QString rekordy = pamiec + QStringLiteral("galerie/");
    const QStringList zapisy = NazwyWKatalogu(rekordy);
    ASSERT_EQ(zapisy.size(), 1);
    QByteArray rekord = CzytajBajty(rekordy + zapisy.first());
    ASSERT_TRUE(rekord.startsWith("kadrel-pamiec "));
    // Only the first line is exchanged, up to its line break. The photos' entries stay as this
    // program wrote them, so a remake can come from the header alone.
    rekord.replace(0, rekord.indexOf('\n'), "kadrel-pamiec 2");
    ZapiszBajty(rekordy + zapisy.first(), rekord);
    Generuj(false, false, pamiec);
    ASSERT_EQ(::stat(QFile::encodeName(obraz).constData(), &po), 0);
    EXPECT_NE(po.st_ino, przed.st_ino) << "made again";
}

} // namespace kadrel
