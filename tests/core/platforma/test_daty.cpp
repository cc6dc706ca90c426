// SPDX-License-Identifier: MIT
#include "core/platforma/daty.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace kadrel {

// Checks that dates and weekdays come out in Polish while the default locale is US English; the
// previous default is put back at the end for later tests.
TEST(Daty, PolskieNazwyNiezaleznieOdUstawienMaszyny)
{
    // A default-constructed QLocale copies the current default, so it must be taken before the
    // change.
    const QLocale poprzednia;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(DataStrony(QDate(2009, 12, 11)), QStringLiteral("11 grudnia 2009"));
    EXPECT_EQ(DataStrony(QDate(2010, 3, 1)), QStringLiteral("1 marca 2010"));
    EXPECT_EQ(NazwaDniaTygodnia(QDate(2009, 12, 11)), QStringLiteral("piątek"));
    EXPECT_EQ(NazwaDniaTygodnia(QDate(2009, 12, 9)), QStringLiteral("środa"));
    QLocale::setDefault(poprzednia);
}

} // namespace kadrel
