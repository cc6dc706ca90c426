// SPDX-License-Identifier: MIT
#include "core/galeria/tekst_strony.h"
#include "core/platforma/blad.h"
#include "core/platforma/pliki.h"
#include "wspolne/pliki_testowe.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kadrel {

TEST(KolorHtml, CzerwonyPierwszyWielkimiLiterami)
{
    EXPECT_EQ(KolorHtml(0xFF0000), QStringLiteral("#FF0000"));
    EXPECT_EQ(KolorHtml(0x800000), QStringLiteral("#800000"));
    EXPECT_EQ(KolorHtml(0xC0C0C0), QStringLiteral("#C0C0C0"));
    EXPECT_EQ(KolorHtml(0x00a0f0), QStringLiteral("#00A0F0"));
}

TEST(Wciecie, SpacjeAlboNic)
{
    EXPECT_EQ(Wciecie(3), QStringLiteral("   "));
    EXPECT_EQ(Wciecie(0), QString());
    EXPECT_EQ(Wciecie(-2), QString());
}

TEST(ZapiszStrone, ZastepujeStronyTylkoDoOdczytu)
{
    QTemporaryDir katalog;
    const QString strona = katalog.filePath(QStringLiteral("index.html"));
    // The old page is longer than the new one, so leftover bytes would show if it were overwritten
    // without being cut.
    ZapiszBajty(strona, "stara strona, dłuższa niż nowa");
    UstawTylkoDoOdczytu(strona);
    ZapiszStrone(strona, {QStringLiteral("<HTML>"), QStringLiteral("ż")});
    // Each line ends in CR LF, and ż takes the single byte BF, not the two of UTF-8.
    EXPECT_EQ(CzytajBajty(strona), QByteArray("<HTML>\r\n\xBF\r\n"));
}

TEST(ZapiszStrone, NieudanyZapisJestBledem)
{
    QTemporaryDir katalog;
    const QString strona = katalog.filePath(QStringLiteral("zdj1.htm"));
    const LimitRozmiaruPliku pelnyDysk(10);
    EXPECT_THROW(ZapiszStrone(strona, {QString(100, u'x')}), Blad);
}

} // namespace kadrel
