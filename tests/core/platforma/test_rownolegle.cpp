// SPDX-License-Identifier: MIT
#include "core/platforma/blad.h"
#include "core/platforma/rownolegle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace kadrel {

// Every index once, whatever the number of threads; with none to do, nothing runs.
TEST(DlaKazdego, KazdyIndeksRaz)
{
    for (const int watki : {0, 1, 3, 64}) {
        SCOPED_TRACE(watki);
        std::vector<std::atomic<int>> razy(1000);
        DlaKazdego(1000, watki, [&razy](int i) { ++razy[static_cast<std::size_t>(i)]; });
        for (const auto& r : razy)
            ASSERT_EQ(r.load(), 1);
    }
    bool wywolana = false;
    DlaKazdego(0, 4, [&wywolana](int) { wywolana = true; });
    EXPECT_FALSE(wywolana);
}

// The error a loop in turn would have met first is the one thrown, whichever thread met it first.
TEST(DlaKazdego, BladNajnizszegoIndeksu)
{
    for (int proba = 0; proba < 20; ++proba) {
        try {
            DlaKazdego(200, 8, [](int i) {
                if (i % 50 == 49)
                    throw Blad(QString::number(i));
            });
            FAIL() << "no error";
        } catch (const Blad& blad) {
            ASSERT_EQ(blad.Komunikat(), QStringLiteral("49"));
        }
    }
}

} // namespace kadrel
