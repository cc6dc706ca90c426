// SPDX-License-Identifier: MIT
#include "core/galeria/chwila_pliku.h"
#include "core/galeria/opcje_generacji.h"
#include "core/zdjecia/lista_plikow.h"
#include "wspolne/film_testowy.h"
#include "wspolne/heic_testowy.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/metadane_testowe.h"
#include "wspolne/pliki_testowe.h"

#include <QTemporaryDir>

#include <libexif/exif-tag.h>

#include <gtest/gtest.h>

namespace kadrel {

namespace {

// The tests build folders of small photos, a HEIC file and a video with chosen recording times,
// then compare the numbered names that WczytajListe returns under different switches. Times carry
// their UTC offsets, so the expected order by date differs from the order of the clock readings.
// The last test skips the list and asks for the time of a single file.
QByteArray Exif(const char* czas, const char* przesuniecie)
{
    return BlokExifZWpisami({WpisTekstu(1, EXIF_TAG_DATE_TIME_ORIGINAL, czas), WpisTekstu(1, EXIF_TAG_OFFSET_TIME_ORIGINAL, przesuniecie)});
}

// An empty exif block gives a photo without a recording time, which the date order puts last.
void Zdjecie(const QTemporaryDir& katalog, const QString& nazwa, const QByteArray& exif)
{
    ZapiszBajty(katalog.filePath(nazwa), ZSegmentami(KodujTestowy(WzorTestowy(16, 12)), {.exif = exif}));
}

// Joins the number and the name, so one comparison checks order and numbering. Numbers are padded
// with a space, as in \" 1 a.jpg\".
QStringList Nazwy(const ListaPlikow& lista)
{
    QStringList nazwy;
    for (const PozycjaListy& pozycja : lista.Pozycje)
        nazwy << pozycja.Lp + u' ' + pozycja.NazwaPliku;
    return nazwy;
}

TEST(KolejnoscWedlugDaty, ListaFolderuZJpegIHeic)
{
    QTemporaryDir katalog;
    // In UTC a.jpg is 10:00:01, b.jpg 10:00:00 and c.heic 09:59:59, so the order is c, b, a. By
    // the clock readings alone b.jpg would come first.
    Zdjecie(katalog, QStringLiteral("a.jpg"), Exif("2026:07:24 12:00:01", "+02:00"));
    Zdjecie(katalog, QStringLiteral("b.jpg"), Exif("2026:07:24 10:00:00", "+00:00"));
    Zdjecie(katalog, QStringLiteral("d.jpg"), {});
    OpcjeHeic heic;
    // The HEIC writer takes the same block without its first six bytes.
    heic.exif = Exif("2026:07:24 11:59:59", "+02:00").mid(6);
    ZapiszHeic(katalog.filePath(QStringLiteral("c.heic")), WzorTestowy(16, 12), heic);
    struct Przypadek {
        PrzelacznikiGeneracji przelaczniki;
        QStringList oczekiwana;
    };
    // Without heif the HEIC file is left out and the rest are renumbered; without wedlugDaty the
    // order is by name.
    const std::vector<Przypadek> przypadki{
        {{.heif = true, .wedlugDaty = true}, {" 1 c.heic", " 2 b.jpg", " 3 a.jpg", " 4 d.jpg"}},
        {{.wedlugDaty = true}, {" 1 b.jpg", " 2 a.jpg", " 3 d.jpg"}},
        {{.heif = true}, {" 1 a.jpg", " 2 b.jpg", " 3 c.heic", " 4 d.jpg"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.oczekiwana.join(u',').toStdString());
        EXPECT_EQ(Nazwy(WczytajListe(katalog.path() + u'/', QDate(2027, 1, 4), OpcjeListyPrzelacznikow(p.przelaczniki))),
                  p.oczekiwana);
    }
}

// A phone's video among the photos: listed with "Również filmy" only, and then in the order it
// was recorded, its time in UTC, between the photos taken before and after it.
TEST(KolejnoscWedlugDaty, FilmMiedzyZdjeciami)
{
    QTemporaryDir katalog;
    // In UTC the photos are 10:05:00 and 10:04:00, so the video at 10:04:12 falls between b.jpg
    // and a.jpg.
    Zdjecie(katalog, QStringLiteral("a.jpg"), Exif("2026:07:24 12:05:00", "+02:00"));
    Zdjecie(katalog, QStringLiteral("b.jpg"), Exif("2026:07:24 12:04:00", "+02:00"));
    Zdjecie(katalog, QStringLiteral("d.jpg"), {});
    ZapiszFilm(katalog.filePath(QStringLiteral("VID.MOV")), {.kontener = "mov"}); // recorded 10:04:12 UTC
    struct Przypadek {
        PrzelacznikiGeneracji przelaczniki;
        QStringList oczekiwana;
    };
    const std::vector<Przypadek> przypadki{
        {{.wedlugDaty = true, .filmy = true}, {" 1 b.jpg", " 2 vid.mov", " 3 a.jpg", " 4 d.jpg"}},
        {{.filmy = true}, {" 1 a.jpg", " 2 b.jpg", " 3 d.jpg", " 4 vid.mov"}},
        {{.wedlugDaty = true}, {" 1 b.jpg", " 2 a.jpg", " 3 d.jpg"}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.oczekiwana.join(u',').toStdString());
        const ListaPlikow lista =
            WczytajListe(katalog.path() + u'/', QDate(2027, 1, 4), OpcjeListyPrzelacznikow(p.przelaczniki));
        EXPECT_EQ(Nazwy(lista), p.oczekiwana);
        // A length is set for the video and for no photo. The list shows VID.MOV in lower case.
        for (const PozycjaListy& pozycja : lista.Pozycje)
            EXPECT_EQ(pozycja.DlugoscFilmu.has_value(), pozycja.NazwaPliku == QLatin1String("vid.mov"));
    }
}

TEST(KolejnoscWedlugDaty, CzasFilmuZJegoNaglowka)
{
    QTemporaryDir katalog;
    ZapiszFilm(katalog.filePath(QStringLiteral("VID.MOV")), {.kontener = "mov"});
    ZapiszBajty(katalog.filePath(QStringLiteral("nie_film.mp4")), "tekst");
    const auto chwila = ChwilaZrobieniaPliku(katalog.filePath(QStringLiteral("VID.MOV")), false);
    ASSERT_TRUE(chwila);
    // The zone passed in must not shift the result: the film's time is already in UTC, and reading
    // it as Warsaw summer time would give 08:04:12. The comparison is in microseconds.
    EXPECT_EQ(MikrosekundyUtc(*chwila, QTimeZone("Europe/Warsaw")),
              QDateTime(QDate(2026, 7, 24), QTime(10, 4, 12), QTimeZone::utc()).toSecsSinceEpoch() * 1'000'000);
    // The extension alone is not enough: text named .mp4 yields no time instead of an error.
    EXPECT_EQ(ChwilaZrobieniaPliku(katalog.filePath(QStringLiteral("nie_film.mp4")), false), std::nullopt);
}

} // namespace

} // namespace kadrel
