// SPDX-License-Identifier: MIT
#include "core/platforma/tekst.h"

#include <gtest/gtest.h>

namespace kadrel {

// Checks the small text helpers: trimming, splitting into lines, taking paths apart, reading
// numbers, shortening a value for a message and choosing a Polish noun form. The tests call them
// with values made on the spot and compare what comes back, so they share no state and can run in
// any order. Longer lists of cases sit in a local table, where SCOPED_TRACE tells which row
// failed.
TEST(Przytnij, UsuwaTylkoZnakiDoKodu32)
{
    EXPECT_EQ(Przytnij(QStringLiteral(" \t\r\n\x01 Zdjęcie \x1f ")), QStringLiteral("Zdjęcie"));
    // A no-break space is not one of the codes 0 to 32 and stays.
    EXPECT_EQ(Przytnij(QStringLiteral("\u00A0a\u00A0")), QStringLiteral("\u00A0a\u00A0"));
    EXPECT_EQ(Przytnij(QStringLiteral("   ")), QString());
}

TEST(PodzielNaLinie, KazdyKoniecLiniiIOstatniaBezKonca)
{
    // A line end closes a line and does not open another: "a\r\nb\r\n" gives two lines, not three.
    // \r\n has to count as one end, or "a\r\n\r\n" would give more than its two lines.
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
    EXPECT_EQ(KatalogZeSciezki(QStringLiteral("/a/b.c/tlo.jpg")), QStringLiteral("/a/b.c/"));
    EXPECT_EQ(ZUkosnikiem(QStringLiteral("/a")), QStringLiteral("/a/"));
    EXPECT_EQ(ZUkosnikiem(QStringLiteral("/a/")), QStringLiteral("/a/"));
}

TEST(LiczbaLubDomyslna, LiczbyITeksty)
{
    EXPECT_EQ(LiczbaLubDomyslna(QStringLiteral(" 05 "), 4), 5);
    EXPECT_EQ(LiczbaLubDomyslna(QStringLiteral("abc"), 4), 4);
    EXPECT_EQ(LiczbaLubDomyslna(QString(), -1), -1);
    // A space between digits makes the text no number at all: the default 0 comes back, not the 1
    // in front.
    EXPECT_EQ(LiczbaLubDomyslna(QStringLiteral("1 2"), 0), 0);
}

TEST(WartoscDoKomunikatu, NajwyzejDwiescieZnakow)
{
    const QString dwiescie = QString(200, u'ł');
    const QString emoji = QStringLiteral("😀");
    // In the last row the emoji takes two UTF-16 units, at positions 199 and 200 counted from 0. A
    // plain cut after 200 units would keep its first half alone, so the text ends after the 199
    // letters.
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

// The forms of a Polish noun after a number, against a speaker's table.
TEST(LiczbaSlownie, FormaPoLiczbie)
{
    // 12, 14 and 112 take the third form although they end in 2 or 4, while 22, 104 and 122 take
    // the second. The singular belongs to 1 alone: 21 is "albumów".
    const struct {
        int liczba;
        const char* oczekiwane;
    } przypadki[] = {{0, "0 albumów"},   {1, "1 album"},     {2, "2 albumy"},    {4, "4 albumy"},
                     {5, "5 albumów"},   {11, "11 albumów"}, {12, "12 albumów"}, {14, "14 albumów"},
                     {21, "21 albumów"}, {22, "22 albumy"},  {25, "25 albumów"}, {104, "104 albumy"},
                     {112, "112 albumów"}, {122, "122 albumy"}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.liczba);
        EXPECT_EQ(LiczbaSlownie(p.liczba, QStringLiteral("album"), QStringLiteral("albumy"), QStringLiteral("albumów")),
                  QString::fromUtf8(p.oczekiwane));
    }
}

} // namespace kadrel
