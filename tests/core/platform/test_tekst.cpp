// SPDX-License-Identifier: MIT
#include "core/platform/tekst.h"

#include <gtest/gtest.h>

// Checks small text helpers: trimming, splitting into lines, taking paths apart, reading numbers
// with a default, and shortening a value for a message. Each test calls one group of functions
// with fixed inputs and compares the exact result.
TEST(Przytnij, UsuwaTylkoZnakiDoKodu32)
{
    EXPECT_EQ(Przytnij(QStringLiteral(" \t\r\n\x01 Zdjęcie \x1f ")), QStringLiteral("Zdjęcie"));
    // A no-break space is not one of the codes 0 to 32 and stays.
    EXPECT_EQ(Przytnij(QStringLiteral("\u00A0a\u00A0")), QStringLiteral("\u00A0a\u00A0"));
    EXPECT_EQ(Przytnij(QStringLiteral("   ")), QString());
}

// CR LF counts as one line end, not two. A line end closes a line and does not open another:
// "a\r\n\r\n" gives "a" and one empty line, "\r\n" one empty line, and the empty text none.
TEST(PodzielNaLinie, KazdyKoniecLiniiIOstatniaBezKonca)
{
    const struct {
        const char* tekst;
        QStringList linie;
    } przypadki[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\n\r\n", {"a", ""}},
        {"", {}},
        {"\r\n", {""}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(PodzielNaLinie(QString::fromLatin1(p.tekst)), p.linie);
    }
}

TEST(Sciezki, NazwaIKatalog)
{
    EXPECT_EQ(NazwaZeSciezki(QStringLiteral("/a/b.c/tlo.jpg")), QStringLiteral("tlo.jpg"));
    EXPECT_EQ(NazwaZeSciezki(QStringLiteral("tlo.jpg")), QStringLiteral("tlo.jpg"));
    // The folder keeps its closing slash, and the dot in "b.c" does not matter.
    EXPECT_EQ(KatalogZeSciezki(QStringLiteral("/a/b.c/tlo.jpg")), QStringLiteral("/a/b.c/"));
    EXPECT_EQ(ZUkosnikiem(QStringLiteral("/a")), QStringLiteral("/a/"));
    EXPECT_EQ(ZUkosnikiem(QStringLiteral("/a/")), QStringLiteral("/a/"));
}

TEST(LiczbaLubDomyslna, LiczbyITeksty)
{
    EXPECT_EQ(LiczbaLubDomyslna(QStringLiteral(" 05 "), 4), 5);
    EXPECT_EQ(LiczbaLubDomyslna(QStringLiteral("abc"), 4), 4);
    EXPECT_EQ(LiczbaLubDomyslna(QString(), -1), -1);
    // The whole trimmed text must be a number: "1 2" gives the default 0, not the leading 1.
    EXPECT_EQ(LiczbaLubDomyslna(QStringLiteral("1 2"), 0), 0);
}

// The limit is 200 UTF-16 units, and the ellipsis comes on top of it. In the last case the emoji
// takes units 200 and 201, so a cut at 200 would leave half of it; the text is cut to 199 instead.
TEST(WartoscDoKomunikatu, NajwyzejDwiescieZnakow)
{
    const QString dwiescie = QString(200, u'ł');
    const QString emoji = QStringLiteral("😀");
    const struct {
        const char* nazwa;
        QString wartosc;
        QString cytat;
    } przypadki[] = {
        {"short", QStringLiteral("Wakacje"), QStringLiteral("Wakacje")},
        {"exactly 200", dwiescie, dwiescie},
        {"201", dwiescie + u'x', dwiescie + u'…'},
        {"a megabyte", QString(1 << 20, u'x'), QString(200, u'x') + u'…'},
        {"no half of a pair of surrogates", QString(199, u'a') + emoji + u'b', QString(199, u'a') + u'…'},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        EXPECT_EQ(WartoscDoKomunikatu(p.wartosc), p.cytat);
    }
}
