// SPDX-License-Identifier: MIT
#include "core/platform/kodowanie.h"

#include <gtest/gtest.h>

// Checks the conversion between QString and Windows-1250 in both directions, and the choice
// between Windows-1250 and UTF-8 for a whole set of lines. Single characters are tested first,
// then characters outside the code page, then joined lines, then the fallback to UTF-8 with a
// mark. The functions are called directly and the tests share no state.
TEST(Cp1250, PolskieLiteryIZnakiNawigacji)
{
    const struct {
        const char16_t* znak;
        unsigned char bajt;
    } przypadki[] = {
        {u"Ą", 165}, {u"Ć", 198}, {u"Ę", 202}, {u"Ł", 163}, {u"Ń", 209}, {u"Ó", 211}, {u"Ś", 140}, {u"Ź", 143},
        {u"Ż", 175}, {u"ą", 185}, {u"ć", 230}, {u"ę", 234}, {u"ł", 179}, {u"ń", 241}, {u"ó", 243}, {u"ś", 156},
        {u"ź", 159}, {u"ż", 191}, {u"«", 0xAB}, {u"‹", 0x8B}, {u"›", 0x9B}, {u"»", 0xBB}, {u"^", 0x5E},
    };
    for (const auto& p : przypadki) {
        const QString znak = QString::fromUtf16(p.znak);
        SCOPED_TRACE(znak.toStdString());
        const QByteArray bajty = DoCp1250(znak, ZnakSpoza::Pytajnik);
        // An ASSERT, because the next line reads the first byte and an empty result would have
        // none.
        ASSERT_EQ(bajty.size(), 1);
        EXPECT_EQ(static_cast<unsigned char>(bajty[0]), p.bajt);
        EXPECT_EQ(ZCp1250(bajty), znak);
    }
}

TEST(Cp1250, ZnakSpozaStronyKodowej)
{
    // The emoji is two UTF-16 units but one character: it gives one "?" and one reference with the
    // full code, U+1F600 = 128512.
    const QString tekst = QStringLiteral("ф😀a");
    EXPECT_EQ(DoCp1250(tekst, ZnakSpoza::Pytajnik), QByteArray("??a"));
    EXPECT_EQ(DoCp1250(tekst, ZnakSpoza::OdwolanieHtml), QByteArray("&#1092;&#128512;a"));
}

TEST(Cp1250, LinieKonczaSieCrLf)
{
    // The empty line is kept, and the last line gets its CR LF too.
    EXPECT_EQ(LinieCp1250({QStringLiteral("żółw"), QString(), QStringLiteral("x")}, ZnakSpoza::Pytajnik),
              QByteArray("\xBF\xF3\xB3w\r\n\r\nx\r\n"));
}

TEST(Cp1250LubUtf8, Utf8ZeZnacznikiemTylkoGdyLiniaSieNieMiesci)
{
    const QStringList polskie{QStringLiteral("łódź.jpg#Zachód słońca"), QStringLiteral("a.jpg#")};
    EXPECT_EQ(LinieCp1250LubUtf8(polskie), LinieCp1250(polskie, ZnakSpoza::Pytajnik)) << "fits: Windows-1250, unchanged";

    // The first line would fit Windows-1250, but the two others do not, so all three are written
    // as UTF-8.
    const QStringList obce{QStringLiteral("łódź.jpg#Zachód"), QStringLiteral("crème.jpg#"), QStringLiteral("фото.jpg#Ф")};
    const QByteArray bajty = LinieCp1250LubUtf8(obce);
    EXPECT_EQ(bajty, QByteArray("\xEF\xBB\xBF") + QStringLiteral("łódź.jpg#Zachód\r\ncrème.jpg#\r\nфото.jpg#Ф\r\n").toUtf8());
    EXPECT_EQ(ZCp1250LubUtf8(bajty), QStringLiteral("łódź.jpg#Zachód\r\ncrème.jpg#\r\nфото.jpg#Ф\r\n"));
    EXPECT_EQ(ZCp1250LubUtf8("\xB3\xF3" "d\x9F"), QStringLiteral("łódź")) << "no mark: Windows-1250";

    EXPECT_TRUE(MiesciSieWCp1250(QStringLiteral("Żółć €")));
    EXPECT_FALSE(MiesciSieWCp1250(QStringLiteral("crème")));
}
