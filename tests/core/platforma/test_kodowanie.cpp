// SPDX-License-Identifier: MIT
#include "core/platforma/kodowanie.h"
#include "core/platforma/tekst.h"

#include <gtest/gtest.h>

namespace kadrel {

// Checks text going to and from Windows-1250 and UTF-8, first by single characters and then by
// whole files. ZdekodujPlik works out text, encoding and line ends from the bytes alone, and
// ZakodujLinie takes those findings back to write the lines again. The tests therefore compare
// exact bytes one way and decoded text the other, so that reading and saving a file neither
// changes its format nor loses characters.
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
        // The next check reads the first byte, so an empty result must stop the test. A character
        // with no mapping would give a question mark, 63, which none of the expected bytes equals.
        ASSERT_EQ(bajty.size(), 1);
        EXPECT_EQ(static_cast<unsigned char>(bajty[0]), p.bajt);
        EXPECT_EQ(ZCp1250(bajty), znak);
    }
}

// The emoji takes two UTF-16 units but counts as one character: one question mark, or one
// reference with its full code point, 1F600 hex = 128512.
TEST(Cp1250, ZnakSpozaStronyKodowej)
{
    const QString tekst = QStringLiteral("ф😀a");
    EXPECT_EQ(DoCp1250(tekst, ZnakSpoza::Pytajnik), QByteArray("??a"));
    EXPECT_EQ(DoCp1250(tekst, ZnakSpoza::OdwolanieHtml), QByteArray("&#1092;&#128512;a"));
}

// The last line gets an ending too, and an empty line is written as a bare CR LF.
TEST(Cp1250, LinieKonczaSieCrLf)
{
    EXPECT_EQ(LinieCp1250({QStringLiteral("żółw"), QString(), QStringLiteral("x")}, ZnakSpoza::Pytajnik),
              QByteArray("\xBF\xF3\xB3w\r\n\r\nx\r\n"));
}

// The euro sign and the Polish letters have a place in Windows-1250, while è has none, so a single
// such letter makes the text unfit.
TEST(Cp1250, MiesciSie)
{
    EXPECT_TRUE(MiesciSieWCp1250(QStringLiteral("Żółć €")));
    EXPECT_FALSE(MiesciSieWCp1250(QStringLiteral("crème")));
}

TEST(ZdekodujPlik, KodowanieRozpoznaneZBajtow)
{
    // The Cyrillic name has no Windows-1250 form, so the right text can come only from reading the
    // bytes as UTF-8.
    const QByteArray utf8 = QStringLiteral("żółw.jpg#Zażółć gęślą jaźń\nкот.jpg#\n").toUtf8();
    // Bytes that are not strictly valid UTF-8 are taken as Windows-1250, and so are plain ASCII
    // and an empty file, where both readings agree. The first byte of ż alone, C5, thus becomes Ĺ.
    // Literals are split before "d" because a hex escape would otherwise swallow it as another
    // digit.
    const struct {
        const char* nazwa;
        QByteArray bajty;
        QString tekst;
        Kodowanie kodowanie;
    } przypadki[] = {
        {"Windows-1250 Polish letters", "\xB3\xF3" "d\x9F", QStringLiteral("łódź"), Kodowanie::Cp1250},
        {"UTF-8 of a Linux editor, no mark", utf8, QString::fromUtf8(utf8), Kodowanie::Utf8},
        {"UTF-8 after a mark", "\xEF\xBB\xBF" + utf8, QString::fromUtf8(utf8), Kodowanie::Utf8ZeZnacznikiem},
        {"a mark before plain ASCII", "\xEF\xBB\xBF" "a.jpg#", QStringLiteral("a.jpg#"), Kodowanie::Utf8ZeZnacznikiem},
        {"ASCII only", "a.jpg#Morze\r\n", QStringLiteral("a.jpg#Morze\r\n"), Kodowanie::Cp1250},
        {"empty", "", QString(), Kodowanie::Cp1250},
        {"UTF-8 cut in the middle of a letter", utf8.left(1), QStringLiteral("Ĺ"), Kodowanie::Cp1250},
        {"an over-long sequence is no UTF-8", "\xC0\x80", QStringLiteral("Ŕ€"), Kodowanie::Cp1250},
        {"an encoded surrogate is no UTF-8", "\xED\xA0\x80", QStringLiteral("í\u00A0€"), Kodowanie::Cp1250},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const TekstPliku plik = ZdekodujPlik(p.bajty);
        // The expected text has no mark in it: the mark shows up in the encoding and not as a
        // first character.
        EXPECT_EQ(plik.tekst, p.tekst);
        EXPECT_EQ(plik.kodowanie, p.kodowanie);
    }
}

TEST(ZakodujLinie, JakPrzeczytanoAlboUtf8ZeZnacznikiem)
{
    const QByteArray znacznik("\xEF\xBB\xBF");
    // These lines fit Windows-1250 and, once encoded, are not valid UTF-8, so they can be stored
    // in either encoding and recognised again.
    const QStringList polskie{QStringLiteral("łódź.jpg#Zachód słońca"), QStringLiteral("a.jpg#")};
    const QByteArray polskieCp1250("\xB3\xF3" "d\x9F.jpg#Zach\xF3" "d s\xB3o\xF1" "ca\r\na.jpg#\r\n");
    const QByteArray polskieUtf8 = QStringLiteral("łódź.jpg#Zachód słońca\r\na.jpg#\r\n").toUtf8();
    const QStringList obce{QStringLiteral("łódź.jpg#Zachód"), QStringLiteral("фото.jpg#☀")};
    const QByteArray obceUtf8 = QStringLiteral("łódź.jpg#Zachód\r\nфото.jpg#☀\r\n").toUtf8();
    // In Windows-1250 "ÓŁ" is D3 A3, which is also UTF-8 (U+04E3): such a file would be read back
    // as another text.
    const QStringList jakUtf8{QStringLiteral("a.jpg#PÓŁNOC")};
    // Windows-1250 is kept only if each line fits and the bytes would not be taken for UTF-8;
    // otherwise the whole file changes to UTF-8 with a mark. Files already in UTF-8 keep or lack
    // the mark as before.
    const struct {
        const char* nazwa;
        QStringList linie;
        Kodowanie kodowanie;
        QByteArray bajty;
    } przypadki[] = {
        {"Windows-1250, every line fits", polskie, Kodowanie::Cp1250, polskieCp1250},
        {"Windows-1250, a line does not fit", obce, Kodowanie::Cp1250, znacznik + obceUtf8},
        {"Windows-1250 bytes that read as UTF-8", jakUtf8, Kodowanie::Cp1250, znacznik + QStringLiteral("a.jpg#PÓŁNOC\r\n").toUtf8()},
        {"UTF-8 without a mark stays so", polskie, Kodowanie::Utf8, polskieUtf8},
        {"UTF-8 without a mark, any character", obce, Kodowanie::Utf8, obceUtf8},
        {"UTF-8 with a mark stays so", polskie, Kodowanie::Utf8ZeZnacznikiem, znacznik + polskieUtf8},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QByteArray bajty = ZakodujLinie(p.linie, p.kodowanie);
        EXPECT_EQ(bajty, p.bajty);
        // The written bytes must also decode to the same lines, which catches an encoding that
        // looks right but would be recognised as another.
        EXPECT_EQ(ZdekodujPlik(bajty).tekst, p.linie.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))
            << "read back as written";
    }
}

// The line ends of the first line are the file's; written back, every line gets them, so a file
// read and written unchanged is its own bytes in each encoding.
TEST(ZdekodujPlik, KonceLiniiWracajaJakPrzyszly)
{
    const struct {
        const char* nazwa;
        const char* koniec;
        KonceLinii konce;
    } konce[] = {
        {"CR LF of Windows", "\r\n", KonceLinii::CrLf},
        {"LF of a Linux editor", "\n", KonceLinii::Lf},
        {"CR of an old Mac", "\r", KonceLinii::Cr},
    };
    // The Polish letters matter: pure ASCII would be recognised as Windows-1250 even when written
    // as unmarked UTF-8.
    const QStringList linie{QStringLiteral("łódź.jpg#Zachód słońca"), QStringLiteral("a.jpg#"), QStringLiteral("b.jpg#Las")};
    for (const auto& k : konce) {
        for (const Kodowanie kodowanie : {Kodowanie::Cp1250, Kodowanie::Utf8, Kodowanie::Utf8ZeZnacznikiem}) {
            SCOPED_TRACE(testing::Message() << k.nazwa << ", encoding " << static_cast<int>(kodowanie));
            // The last line is terminated as well, so the round trip below also covers the end of
            // the file.
            const QString tekst = linie.join(QString::fromLatin1(k.koniec)) + QString::fromLatin1(k.koniec);
            const QByteArray bajty = kodowanie == Kodowanie::Cp1250 ? DoCp1250(tekst, ZnakSpoza::Pytajnik)
                                     : kodowanie == Kodowanie::Utf8 ? tekst.toUtf8()
                                                                    : "\xEF\xBB\xBF" + tekst.toUtf8();
            const TekstPliku plik = ZdekodujPlik(bajty);
            EXPECT_EQ(plik.konce, k.konce);
            EXPECT_EQ(plik.kodowanie, kodowanie);
            // The closing line end must not count as the start of another, empty line, or the
            // rewritten file would grow by one ending.
            EXPECT_EQ(ZakodujLinie(PodzielNaLinie(plik.tekst), plik.kodowanie, plik.konce), bajty);
        }
    }
    // With mixed endings the first one found decides, so "a.jpg#\rb.jpg#\n" is CR. A CR at the
    // very end has no LF after it and counts as CR; with no ending at all the result is CR LF.
    const struct {
        const char* nazwa;
        QByteArray bajty;
        KonceLinii konce;
    } przypadki[] = {
        {"no line end at all: as a new file", "a.jpg#Morze", KonceLinii::CrLf},
        {"empty", "", KonceLinii::CrLf},
        {"mixed: the first line's", "a.jpg#\nb.jpg#\r\n", KonceLinii::Lf},
        {"a lone CR before an LF line", "a.jpg#\rb.jpg#\n", KonceLinii::Cr},
        {"CR LF cut after CR at the end", "a.jpg#\r", KonceLinii::Cr},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        EXPECT_EQ(ZdekodujPlik(p.bajty).konce, p.konce);
    }
}

} // namespace kadrel
