// SPDX-License-Identifier: MIT
#include "core/galeria/bloki_stron.h"
#include "core/galeria/strona_indeksu.h"
#include "core/galeria/strona_pokazu.h"
#include "core/galeria/strona_zdjecia.h"
#include "core/galeria/tekst_strony.h"
#include "wyglad_testowy.h"

#include <gtest/gtest.h>

#include <string>

namespace kadrel {

namespace {

// A fixed day handed to the page builders, so that the expected lines do not depend on when the
// tests run.
const QDate kDzien(2009, 12, 11);

// A photo's file name, and how it must stand in an image source and in an ALT text.
struct NazwaWStronie {
    // The three texts are UTF-8 bytes. The address carries percent escapes as well as HTML
    // entities, the ALT text entities alone, since a browser decodes percent escapes in addresses
    // but shows them literally in text.
    const char* nazwa;
    const char* adres;
    const char* tekst;
};

// A bare # would start a fragment and a bare ? a query, so the address would name another file.
// The name's own percent sign needs escaping too: left as it is, %23.jpg would be read back as
// #.jpg. A control character beyond ASCII is escaped byte by byte, U+0085 as %C2%85.
const NazwaWStronie kNazwy[] = {
    {R"(x" onerror="alert(1).jpg)", "x&quot; onerror=&quot;alert(1).jpg", "x&quot; onerror=&quot;alert(1).jpg"},
    {"<b>.jpg", "&lt;b&gt;.jpg", "&lt;b&gt;.jpg"},
    {"e&f.jpg", "e&amp;f.jpg", "e&amp;f.jpg"},
    {"a#b.jpg", "a%23b.jpg", "a#b.jpg"},
    {"c?d.jpg", "c%3Fd.jpg", "c?d.jpg"},
    {"100%.jpg", "100%25.jpg", "100%.jpg"},
    {"%23.jpg", "%2523.jpg", "%23.jpg"},
    {"t\tab.jpg", "t%09ab.jpg", "t\tab.jpg"},
    {"back\\slash.jpg", "back%5Cslash.jpg", "back\\slash.jpg"},
    {"\xC2\x85.jpg", "%C2%85.jpg", "\xC2\x85.jpg"},
    // Ordinary names keep every character.
    {"łódź 2 (1)-_.jpg", "łódź 2 (1)-_.jpg", "łódź 2 (1)-_.jpg"},
    {"фото'1.jpg", "фото'1.jpg", "фото'1.jpg"},
};

// Each row of kNazwy runs through each TEST_P below, so a new name is checked in the index, the
// photo page, the slide show and the page background at once.
class NazwyPlikowWStronach : public testing::TestWithParam<NazwaWStronie> {
protected:
    QString Nazwa() const { return QString::fromUtf8(GetParam().nazwa); }
    QString Adres() const { return QString::fromUtf8(GetParam().adres); }
    QString Tekst() const { return QString::fromUtf8(GetParam().tekst); }

    // The name goes in raw, behind the duzy_ prefix; any escape found in the finished lines was
    // therefore made by the code under test.
    DaneStrony Dane(const char* strona, const char* powiazana) const
    {
        return *DopasujDaneStrony({.sciezka = QString::fromLatin1(strona),
                                   .stronaPowiazana = QString::fromLatin1(powiazana),
                                   .tytul = QStringLiteral("G"),
                                   .naglowek = QStringLiteral("G"),
                                   .obraz = QStringLiteral("duzy_") + Nazwa(),
                                   .N = 1,
                                   .M = 1,
                                   .opis = {}});
    }

    QString ObrazDuzy(int wciecie) const
    {
        // The prefix is the same in both attributes, and only the name after it differs by
        // context: a#b.jpg gives SRC="duzy_a%23b.jpg" but ALT="duzy_a#b.jpg".
        return Wciecie(wciecie) + QStringLiteral(R"(<P ALIGN="center"><IMG SRC="duzy_)") + Adres()
               + QStringLiteral(R"(" ALT="duzy_)") + Tekst() + QStringLiteral(R"("></P>)");
    }
};

} // namespace

TEST_P(NazwyPlikowWStronach, KomorkaIndeksu)
{
    EXPECT_EQ(LinieMiniatury(Wyglad(), Indeks(Wyglad(), 4), {.n = 1, .nazwa = Nazwa()}, KomorkaZdjecia(1, 1)),
              QStringList{QStringLiteral(R"(          <TD ALIGN="center" WIDTH="115"><A HREF="zdj1.htm"><IMG SRC="maly_)")
                          + Adres() + QStringLiteral(R"(" ALT="maly_)") + Tekst()
                          + QStringLiteral(R"(" BORDER="0"></A></TD>)")});
}

TEST_P(NazwyPlikowWStronach, StronaZdjeciaIPokazu)
{
    // On a list of lines, contains looks for a whole equal line, not a part of one, so the
    // indentation counts too: 4 on the photo's page and 6 on the slide show's.
    EXPECT_TRUE(LinieStronyZdjecia(Wyglad(), Dane("/g/zdj1.htm", "ani1.htm"), kDzien).contains(ObrazDuzy(4)));
    EXPECT_TRUE(LinieStronyPokazu(Wyglad(), Dane("/g/ani1.htm", "zdj1.htm"), kDzien).contains(ObrazDuzy(6)));
}

TEST_P(NazwyPlikowWStronach, TloStrony)
{
    // The setting holds a full path, but the BODY tag must name just the file, escaped like an
    // image source.
    UstawieniaGalerii u;
    u.TloStrony = QStringLiteral("/tla/") + Nazwa();
    EXPECT_EQ(LinieGlowyStrony(Wyglad(u), QStringLiteral("G"), kDzien).last(),
              QStringLiteral(R"(<BODY BGCOLOR="#C0C0C0" BACKGROUND=")") + Adres() + QStringLiteral(R"(">)"));
}

INSTANTIATE_TEST_SUITE_P(Nazwy, NazwyPlikowWStronach, testing::ValuesIn(kNazwy),
                         [](const testing::TestParamInfo<NazwaWStronie>& przypadek) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the row's index stands in for the file name: nazwa0,
                             // nazwa1 and so on.
                             return "nazwa" + std::to_string(przypadek.index);
                         });

TEST(NazwyPlikowWStronach, OpisyTytulyITekstyOdnosnikowZostajaJakIeNapisano)
{
    // The other side of the rule: these settings and the description may hold HTML of their own.
    // They contain the same ampersands, quotes and angle brackets that are escaped in file names,
    // and must reach the page untouched.
    UstawieniaGalerii u;
    u.PokazOpisZdjecia = true;
    u.TekstPokazu = QStringLiteral("<I>Pokaz & co</I>");
    u.NazwaGalerii = QStringLiteral("<B>\"Lato\"</B>");
    const QString opis = QStringLiteral(R"(<A HREF="x.htm">100% & "więcej"</A>)");
    const DaneStrony dane = *DopasujDaneStrony({.sciezka = QStringLiteral("/g/zdj1.htm"),
                                                .stronaPowiazana = QStringLiteral("ani1.htm"),
                                                .tytul = u.NazwaGalerii,
                                                .naglowek = u.NazwaGalerii,
                                                .obraz = QStringLiteral("duzy_a.jpg"),
                                                .N = 1,
                                                .M = 1,
                                                .opis = opis});
    const QString strona = LinieStronyZdjecia(Wyglad(u), dane, kDzien).join(u'\n');
    // The tags on both sides are part of the search, so the text must fill the element exactly,
    // with nothing added or escaped at its ends.
    EXPECT_TRUE(strona.contains(QStringLiteral(">") + opis + QStringLiteral("</FONT></P>")));
    EXPECT_TRUE(strona.contains(QStringLiteral("<TITLE><B>\"Lato\"</B></TITLE>")));
    EXPECT_TRUE(strona.contains(QStringLiteral(R"(CLASS="odnosnik"><I>Pokaz & co</I></A>)")));
}

} // namespace kadrel
