// SPDX-License-Identifier: MIT
#include "core/galeria/adresy_w_stronach.h"

#include <QList>

namespace kadrel {

namespace {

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

QString AdresPliku(const QString& nazwa)
{
    QString adres;
    adres.reserve(nazwa.size());
    for (const char32_t punkt : nazwa.toUcs4()) {
        const QString znak = QString::fromUcs4(&punkt, 1);
        if (!ZmieniaAdres(punkt)) {
            adres += znak;
            continue;
        }
        for (const char bajt : znak.toUtf8())
            adres += u'%' + QStringLiteral("%1").arg(static_cast<unsigned char>(bajt), 2, 16, QLatin1Char('0')).toUpper();
    }
    return TekstAtrybutu(adres);
}

} // namespace kadrel
