/*
 * Checks the conversion between QString and the one-byte code page 1250 in both directions, then
 * what becomes of characters the page lacks, and last how lines are joined into bytes.
 */
#include "platform/kodowanie.h"

#include <gtest/gtest.h>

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
        ASSERT_EQ(bajty.size(), 1);
        // char may be signed, so 165 would compare as a negative number without the cast.
        EXPECT_EQ(static_cast<unsigned char>(bajty[0]), p.bajt);
        EXPECT_EQ(ZCp1250(bajty), znak);
    }
}

TEST(Cp1250, ZnakSpozaStronyKodowej)
{
    // The emoji is two UTF-16 units but one character: it must give one question mark, or one
    // reference with its full code point 128512.
    const QString tekst = QStringLiteral("ф😀a");
    EXPECT_EQ(DoCp1250(tekst, ZnakSpoza::Pytajnik), QByteArray("??a"));
    EXPECT_EQ(DoCp1250(tekst, ZnakSpoza::OdwolanieHtml), QByteArray("&#1092;&#128512;a"));
}

TEST(Cp1250, LinieKonczaSieCrLf)
{
    // An empty line still gives its CR LF, and the last line is ended like the others.
    EXPECT_EQ(LinieCp1250({QStringLiteral("żółw"), QString(), QStringLiteral("x")}, ZnakSpoza::Pytajnik),
              QByteArray("\xBF\xF3\xB3w\r\n\r\nx\r\n"));
}
