// SPDX-License-Identifier: MIT
#include "core/galeria/adresy_w_stronach.h"

#include <QList>
#include <QRegularExpression>

namespace kadrel {

namespace {

// Blanks, quotes and ampersands are left out on purpose of the two callers' split: AdresPliku
// judges a blank by its place in the name, and TekstAtrybutu handles markup characters. A slash
// passes unchanged.
bool ZmieniaAdres(char32_t punkt)
{
    return punkt < 0x20 || punkt == 0x7F || (punkt >= 0x80 && punkt <= 0x9F) || punkt == U'%' || punkt == U'#'
           || punkt == U'?' || punkt == U'\\';
}

} // namespace

QString TekstAtrybutu(const QString& tekst)
{
    QString wynik;
    wynik.reserve(tekst.size());
    for (const QChar znak : tekst) {
        switch (znak.unicode()) {
        case u'&': wynik += QStringLiteral("&amp;"); break;
        case u'"': wynik += QStringLiteral("&quot;"); break;
        case u'<': wynik += QStringLiteral("&lt;"); break;
        case u'>': wynik += QStringLiteral("&gt;"); break;
        default: wynik += znak;
        }
    }
    return wynik;
}

QString AtrybutZTresci(const QString& tresc)
{
    // \G ties the match to the given offset, so only a reference that starts at this very &
    // counts. Without it the bare & in "a & b &lt;" would pass because of the later reference.
    static const QRegularExpression odwolanie(QStringLiteral(R"(\G&(?:[A-Za-z][A-Za-z0-9]*|#[0-9]+|#[xX][0-9A-Fa-f]+);)"));
    QString wynik;
    wynik.reserve(tresc.size());
    for (qsizetype i = 0; i < tresc.size(); ++i) {
        if (tresc[i] == u'&' && odwolanie.match(tresc, i).hasMatch())
            wynik += tresc[i];
        else
            wynik += TekstAtrybutu(tresc.mid(i, 1));
    }
    return wynik;
}

QString AdresPliku(const QString& nazwa)
{
    QString adres;
    adres.reserve(nazwa.size());
    // Code points rather than UTF-16 units keep a surrogate pair together as one character.
    const QList<uint> punkty = nazwa.toUcs4();
    // A browser drops the blanks at either end of an address.
    qsizetype poczatek = 0;
    while (poczatek < punkty.size() && punkty[poczatek] == U' ')
        ++poczatek;
    qsizetype koniec = punkty.size();
    while (koniec > poczatek && punkty[koniec - 1] == U' ')
        --koniec;
    // In a name of blanks alone poczatek equals koniec, so every blank is encoded.
    for (qsizetype i = 0; i < punkty.size(); ++i) {
        const char32_t punkt = punkty[i];
        const QString znak = QString::fromUcs4(&punkt, 1);
        if (!ZmieniaAdres(punkt) && i >= poczatek && i < koniec) {
            adres += znak;
            continue;
        }
        // The cast keeps bytes above 0x7F from turning negative where char is signed: U+0085 gives
        // "%C2%85", and a tab is padded to "%09".
        for (const char bajt : znak.toUtf8())
            adres += u'%' + QStringLiteral("%1").arg(static_cast<unsigned char>(bajt), 2, 16, QLatin1Char('0')).toUpper();
    }
    return TekstAtrybutu(adres);
}

} // namespace kadrel
