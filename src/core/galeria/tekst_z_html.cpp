// SPDX-License-Identifier: MIT
#include "core/galeria/tekst_z_html.h"

#include <QHash>
#include <QRegularExpression>

#include <optional>

namespace kadrel {

namespace {

// The character a reference stands for, from after its "&" to before its ";"; none when it is no
// reference known here.
std::optional<QString> Znak(QStringView nazwa)
{
    // Names are matched with their case, so "amp" is known and "AMP" is not.
    static const QHash<QString, QString> nazwane{{QStringLiteral("amp"), QStringLiteral("&")},
                                                 {QStringLiteral("lt"), QStringLiteral("<")},
                                                 {QStringLiteral("gt"), QStringLiteral(">")},
                                                 {QStringLiteral("quot"), QStringLiteral("\"")},
                                                 {QStringLiteral("apos"), QStringLiteral("'")},
                                                 {QStringLiteral("nbsp"), QString(QChar(0xA0))}};
    if (!nazwa.startsWith(u'#')) {
        const auto it = nazwane.constFind(nazwa.toString());
        return it == nazwane.constEnd() ? std::nullopt : std::optional(*it);
    }
    // The digits start after "#x" or after "#": "#xA9" is read in base 16 and "#169" in base 10,
    // both giving U+00A9. A bare "#" or "#x" leaves no digits, so the conversion fails.
    const bool szesnastkowo = nazwa.size() > 1 && (nazwa[1] == u'x' || nazwa[1] == u'X');
    bool ok = false;
    const uint punkt = nazwa.mid(szesnastkowo ? 2 : 1).toUInt(&ok, szesnastkowo ? 16 : 10);
    // Zero, numbers past the end of Unicode and lone surrogates stand for no character; the caller
    // then keeps the reference as written.
    if (!ok || punkt == 0 || punkt > 0x10FFFF || (punkt >= 0xD800 && punkt <= 0xDFFF))
        return std::nullopt;
    const char32_t znak = punkt;
    // A code point above 0xFFFF takes two QChars, hence a string as the result.
    return QString::fromUcs4(&znak, 1);
}

// A tag opens with "<" and a letter, "/" or "!", as a browser reads it; any other "<" is text.
bool PoczatekZnacznika(const QString& html, qsizetype i)
{
    // A "<" at the very end is text, as are those in "a < b" and "<3".
    if (i + 1 >= html.size())
        return false;
    const QChar nastepny = html[i + 1];
    return (nastepny.unicode() < 0x80 && nastepny.isLetter()) || nastepny == u'/' || nastepny == u'!';
}

// Tags that end a line or a block leave a blank, so the words on both sides stay apart.
bool RozdzielaSlowa(QStringView znacznik)
{
    // The word boundary keeps "pre" from passing as "p" and "link" as "li". Opening and closing
    // tags both match.
    static const QRegularExpression blokowe(QStringLiteral(R"(\A</?(?:br|p|div|li|tr|td|th|h[1-6])\b)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return blokowe.match(znacznik.toString()).hasMatch();
}

// The no-break space is not among these, so it is never merged with its neighbours.
bool Odstep(QChar znak)
{
    return znak == u' ' || znak == u'\t' || znak == u'\n' || znak == u'\r' || znak == u'\f';
}

} // namespace

QString TekstZHtml(const QString& html)
{
    QString tekst;
    tekst.reserve(html.size());
    // Adds text with each run of blanks folded into one and none at the start, across calls too:
    // "a <br> b" becomes "a b".
    const auto dodaj = [&tekst](const QString& czesc) {
        for (const QChar znak : czesc) {
            if (!Odstep(znak))
                tekst += znak;
            else if (!tekst.isEmpty() && !tekst.endsWith(u' '))
                tekst += u' ';
        }
    };
    for (qsizetype i = 0; i < html.size(); ++i) {
        if (html[i] == u'<' && PoczatekZnacznika(html, i)) {
            const qsizetype koniec = html.indexOf(u'>', i);
            // A tag that is never closed ends the text; what follows it is dropped.
            if (koniec < 0)
                break;
            if (RozdzielaSlowa(QStringView(html).mid(i, koniec - i)))
                dodaj(QStringLiteral(" "));
            i = koniec;
            continue;
        }
        if (html[i] == u'&') {
            const qsizetype koniec = html.indexOf(u';', i);
            // At least one character must lie between "&" and ";", and at most nine, so a
            // semicolon further on in the sentence is not taken for the end of a reference.
            if (koniec > i + 1 && koniec - i <= 10) {
                if (const auto odczytany = Znak(QStringView(html).mid(i + 1, koniec - i - 1))) {
                    // The character is added directly, past the folding, and the loop moves on
                    // behind it, so "&lt;b&gt;" comes out as the text "<b>" and is not read as a
                    // tag.
                    tekst += *odczytany;
                    i = koniec;
                    continue;
                }
            }
        }
        // An "&" that opens no known reference also lands here and stays as text, as in "AT&T".
        dodaj(QString(html[i]));
    }
    // A closing block tag leaves a blank behind: "<p>Morze</p>" has become "Morze " by now.
    if (tekst.endsWith(u' '))
        tekst.chop(1);
    return tekst;
}

} // namespace kadrel
