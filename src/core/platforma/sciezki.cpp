// SPDX-License-Identifier: MIT
#include "core/platforma/sciezki.h"

#include <QDir>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <unistd.h>

namespace kadrel {

namespace {

// Turns system path bytes into a QString and back without loss. SciezkaZBajtow cuts the bytes into
// well-formed UTF-8 sequences and stray bytes, and BajtySciezki reverses it; both hold a stray
// byte b as 0xDC00 + b. Bytes below 0x80 are well-formed on their own, so strays start at 0xDC80.
// The working and home folders take the same route when the system supplies them.
constexpr char16_t kPierwszyBajt = 0xDC80;
constexpr char16_t kOstatniBajt = 0xDCFF;

bool JestBajtem(char16_t znak)
{
    return znak >= kPierwszyBajt && znak <= kOstatniBajt;
}

// The length of the well-formed UTF-8 sequence at i, or 0 when the byte there starts none.
int DlugoscUtf8(const QByteArray& b, qsizetype i)
{
    // Reading past the end gives 0, which fails the continuation checks below, so a sequence cut
    // short at the end counts as malformed.
    const auto bajt = [&b](qsizetype k) { return k < b.size() ? static_cast<unsigned char>(b[k]) : 0u; };
    const unsigned pierwszy = bajt(i);
    if (pierwszy < 0x80)
        return 1;
    int dlugosc = 0;
    unsigned od = 0x80, doB = 0xBF;
    if (pierwszy >= 0xC2 && pierwszy <= 0xDF)
        dlugosc = 2;
    else if (pierwszy >= 0xE0 && pierwszy <= 0xEF) {
        dlugosc = 3;
        // These bounds shut out overlong forms after 0xE0 and surrogates after 0xED. ED B2 80,
        // which would spell U+DC80, therefore becomes three strays and cannot be mistaken for a
        // stray 0x80.
        od = pierwszy == 0xE0 ? 0xA0 : 0x80;
        doB = pierwszy == 0xED ? 0x9F : 0xBF;
    } else if (pierwszy >= 0xF0 && pierwszy <= 0xF4) {
        dlugosc = 4;
        // Likewise no overlong forms after 0xF0, and nothing above U+10FFFF after 0xF4.
        od = pierwszy == 0xF0 ? 0x90 : 0x80;
        doB = pierwszy == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    if (bajt(i + 1) < od || bajt(i + 1) > doB)
        return 0;
    for (int k = 2; k < dlugosc; ++k) {
        if (bajt(i + k) < 0x80 || bajt(i + k) > 0xBF)
            return 0;
    }
    return dlugosc;
}

} // namespace

QString SciezkaZBajtow(const QByteArray& bajty)
{
    QString sciezka;
    sciezka.reserve(bajty.size());
    for (qsizetype i = 0; i < bajty.size();) {
        const int dlugosc = DlugoscUtf8(bajty, i);
        if (dlugosc == 0) {
            sciezka += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bajty[i])));
            ++i;
        } else {
            sciezka += QString::fromUtf8(bajty.constData() + i, dlugosc);
            i += dlugosc;
        }
    }
    return sciezka;
}

QByteArray BajtySciezki(const QString& sciezka)
{
    QByteArray bajty;
    bajty.reserve(sciezka.size());
    qsizetype poczatek = 0;
    // The extra pass at i == size() flushes the text after the last stray byte.
    for (qsizetype i = 0; i <= sciezka.size(); ++i) {
        if (i < sciezka.size() && !JestBajtem(sciezka[i].unicode()))
            continue;
        bajty += QStringView(sciezka).mid(poczatek, i - poczatek).toUtf8();
        if (i < sciezka.size())
            bajty += static_cast<char>(sciezka[i].unicode() - 0xDC00);
        poczatek = i + 1;
    }
    return bajty;
}

bool SciezkaJestTekstem(const QString& sciezka)
{
    return std::none_of(sciezka.begin(), sciezka.end(), [](QChar znak) { return JestBajtem(znak.unicode()); });
}

QString SciezkaDoPokazania(const QString& sciezka)
{
    QString wynik;
    for (const QChar znak : sciezka) {
        // A stray is at least 0x80, so its hex form has two digits without padding.
        if (JestBajtem(znak.unicode()))
            wynik += QStringLiteral("\\x") + QString::number(znak.unicode() - 0xDC00, 16).toUpper();
        else
            wynik += znak;
    }
    return wynik;
}

QString KatalogBiezacy()
{
    char bufor[PATH_MAX];
    if (::getcwd(bufor, sizeof bufor))
        return SciezkaZBajtow(bufor);
    return QDir::currentPath();
}

QString KatalogDomowy()
{
    const char* dom = std::getenv("HOME");
    // An empty HOME is treated like an unset one.
    return dom && *dom ? SciezkaZBajtow(dom) : QDir::homePath();
}

} // namespace kadrel
