// SPDX-License-Identifier: MIT
#include "core/platforma/potok_zadan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <tuple>

namespace kadrel {

namespace {

bool Zawsze() { return true; }

} // namespace

// Jobs that each take 10 of a budget of 100 and a block of 30: never more than the budget in
// work and in blocks together, blocks used again by later jobs (a reused block still holds the
// mark of the job before), and no more of them made than the budget holds.
TEST(PotokZadan, BlokiUzywaneZnowuWBudzecie)
{
    constexpr int kZadan = 24;
    std::mutex mutex;
    int wPracy = 0;
    int najwiecejWPracy = 0;
    int uzytychZnowu = 0;
    std::set<const BlokPamieci*> bloki;
    PotokZadan potok(std::vector<std::int64_t>(kZadan, 1), {4, 100}, [&](int i, Przydzial& przydzial) {
        if (!przydzial.Zajmij(10, 30))
            return false;
        BlokPamieci* blok = przydzial.Blok();
        EXPECT_NE(blok, nullptr);
        EXPECT_GE(blok->Rozmiar(), 30u);
        const std::lock_guard blokada(mutex);
        najwiecejWPracy = std::max(najwiecejWPracy, ++wPracy);
        uzytychZnowu += blok->Dane()[0] != 0 ? 1 : 0;
        blok->Dane()[0] = static_cast<std::uint8_t>(i + 1);
        bloki.insert(blok);
        --wPracy;
        return true;
    });
    for (int i = 0; i < kZadan; ++i)
        ASSERT_TRUE(potok.Czekaj(i, Zawsze));
    const std::lock_guard blokada(mutex);
    // Two jobs hold 80; a third block besides them would pass the budget.
    EXPECT_LE(najwiecejWPracy, 2);
    EXPECT_LE(bloki.size(), 2u);
    EXPECT_EQ(uzytychZnowu, kZadan - static_cast<int>(bloki.size()));
}

// A block no job uses gives way to a larger one the budget has no room for beside it, at once:
// the job that needs it is not put off.
TEST(PotokZadan, NieuzywanyBlokUstepujeMiejsca)
{
    std::atomic<int> odmow{0};
    std::atomic<std::size_t> drugi{0};
    PotokZadan potok({1, 1}, {1, 100}, [&](int i, Przydzial& przydzial) {
        if (!przydzial.Zajmij(10, i == 0 ? 60 : 80)) {
            ++odmow;
            return false;
        }
        if (i == 1)
            drugi = przydzial.Blok()->Rozmiar();
        return true;
    });
    ASSERT_TRUE(potok.Czekaj(0, Zawsze));
    potok.Odebrano(0);
    ASSERT_TRUE(potok.Czekaj(1, Zawsze));
    EXPECT_EQ(odmow, 0);
    EXPECT_GE(drugi, 80u);
}

// Jobs where the pool may run twelve threads, all of them in work at once (each waits for the
// others to ask): the threads with nothing to take are shared equally; as many jobs as threads
// leave none. A job that starts once the others are done has every idle thread.
TEST(PotokZadan, BezczynneWatkiDzieloneMiedzyZadania)
{
    for (const auto& [zadan, naZadanie] : {std::tuple{3, 3}, std::tuple{12, 0}, std::tuple{5, 1}}) {
        SCOPED_TRACE(testing::Message() << zadan << " jobs");
        std::mutex mutex;
        std::condition_variable zmiana;
        std::vector<int> pozyczone;
        PotokZadan potok(std::vector<std::int64_t>(static_cast<std::size_t>(zadan), 1), {12, 100},
                         [&](int, Przydzial& przydzial) {
                             const int ile = przydzial.WolneWatki();
                             std::unique_lock blokada(mutex);
                             pozyczone.push_back(ile);
                             zmiana.notify_all();
                             zmiana.wait(blokada, [&] { return static_cast<int>(pozyczone.size()) == zadan; });
                             return true;
                         });
        for (int i = 0; i < zadan; ++i)
            ASSERT_TRUE(potok.Czekaj(i, Zawsze));
        const std::lock_guard blokada(mutex);
        EXPECT_EQ(pozyczone, std::vector<int>(static_cast<std::size_t>(zadan), naZadanie));
    }
    int ostatni = -1;
    PotokZadan potok({1, 1}, {1 + 11, 100}, [&](int i, Przydzial& przydzial) {
        if (i == 1)
            ostatni = przydzial.WolneWatki();
        return true;
    });
    ASSERT_TRUE(potok.Czekaj(0, Zawsze));
    potok.Odebrano(0);
    ASSERT_TRUE(potok.Czekaj(1, Zawsze));
    EXPECT_GE(ostatni, 5);
}

// What a job throws reaches the one who waits for it; the jobs after it go on.
TEST(PotokZadan, WyjatekZadaniaDlaOdbierajacego)
{
    PotokZadan potok({1, 1, 1}, {2, 100}, [](int i, Przydzial&) {
        if (i == 1)
            throw std::runtime_error("zadanie");
        return true;
    });
    EXPECT_TRUE(potok.Czekaj(0, Zawsze));
    potok.Odebrano(0);
    EXPECT_THROW(potok.Czekaj(1, Zawsze), std::runtime_error);
    EXPECT_TRUE(potok.Czekaj(2, Zawsze));
}

} // namespace kadrel
