// SPDX-License-Identifier: MIT
#include "core/zdjecia/kolejnosc_dat.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace kadrel {

namespace {

ChwilaZrobienia Chwila(const QString& zegar, std::optional<int> przesuniecieMinut, int mikrosekundy = 0)
{
    return {.zegar = QDateTime::fromString(zegar, QStringLiteral("yyyy-MM-dd HH:mm:ss")),
            .mikrosekundy = mikrosekundy,
            .przesuniecie = przesuniecieMinut ? std::optional(*przesuniecieMinut * 60) : std::nullopt};
}

TEST(KolejnoscWedlugDaty, DwaAparatySeriaFilmyIPlikiBezDaty)
{
    // Given in no particular order; the camera that keeps no zone is on Warsaw's clock.
    const std::vector<WpisKolejnosci> wpisy{
        {"bez_daty10.jpg", std::nullopt},
        {"PXL_20260724_100413.jpg", Chwila("2026-07-24 10:04:13", 0)},   // a phone on UTC
        {"seria_1.jpg", Chwila("2026-07-24 12:05:00", 120, 500'000)},    // a burst: .5 s
        {"IMG_4521.HEIC", Chwila("2026-07-24 12:04:12", 120)},           // a phone in Poland
        {"VID_0001.mp4", Chwila("2026-07-24 10:04:12", 0, 500'000)},     // a video's UTC creation time
        {"NY_0001.jpg", Chwila("2026-07-24 06:04:10", -240)},            // the same trip, in New York
        {"DSC_0001.jpg", Chwila("2026-07-24 12:04:11", std::nullopt)},   // a camera without a zone
        {"seria_10.jpg", Chwila("2026-07-24 12:05:00", 120, 100'000)},   // .1 s
        {"zzz.jpg", std::nullopt},
        {"seria_2.jpg", Chwila("2026-07-24 12:05:00", 120, 250'000)},    // .25 s
        {"rowny10.jpg", Chwila("2026-07-24 14:00:00", 120)},
        {"rowny2.mov", Chwila("2026-07-24 12:00:00", 0)},                // the same instant as rowny10
        {"bez_daty2.jpg", std::nullopt},
        {"zima.jpg", Chwila("2026-01-10 12:00:00", std::nullopt)},       // Warsaw in winter: 11:00 UTC
        {"zima_utc.jpg", Chwila("2026-01-10 11:30:00", 0)},
        {"Bez_daty1.jpg", std::nullopt},
    };
    const QStringList oczekiwana{
        "zima.jpg", "zima_utc.jpg",
        "NY_0001.jpg", "DSC_0001.jpg", "IMG_4521.HEIC", "VID_0001.mp4", "PXL_20260724_100413.jpg",
        "seria_10.jpg", "seria_2.jpg", "seria_1.jpg",
        "rowny2.mov", "rowny10.jpg",
        "Bez_daty1.jpg", "bez_daty2.jpg", "bez_daty10.jpg", "zzz.jpg",
    };
    QStringList kolejnosc;
    for (int i : KolejnoscWedlugDaty(wpisy, QTimeZone("Europe/Warsaw")))
        kolejnosc << wpisy[i].nazwa;
    EXPECT_EQ(kolejnosc, oczekiwana);
}

TEST(KolejnoscWedlugDaty, CzasBezStrefyJestCzasemDanejStrefy)
{
    const std::vector<WpisKolejnosci> wpisy{
        {"aparat.jpg", Chwila("2026-07-24 12:00:00", std::nullopt)},
        {"telefon.jpg", Chwila("2026-07-24 11:00:00", 0)},
    };
    struct Przypadek {
        const char* strefa;
        QStringList oczekiwana;
    };
    for (const Przypadek& p : {Przypadek{"Europe/Warsaw", {"aparat.jpg", "telefon.jpg"}}, // 10:00 UTC
                               Przypadek{"UTC", {"telefon.jpg", "aparat.jpg"}}}) {
        SCOPED_TRACE(p.strefa);
        QStringList kolejnosc;
        for (int i : KolejnoscWedlugDaty(wpisy, QTimeZone(p.strefa)))
            kolejnosc << wpisy[i].nazwa;
        EXPECT_EQ(kolejnosc, p.oczekiwana);
    }
}

} // namespace

} // namespace kadrel
