// SPDX-License-Identifier: MIT
#include "core/galeria/nowoczesne/adresy.h"

#include "core/platforma/sciezki.h"

#include <QStringList>

namespace kadrel::nowoczesne {

namespace {

// Turns text and paths into forms that can stand in the modern pages: markup characters become
// entities, path bytes become percent codes, and a set of images becomes a list of width
// candidates. The slash passes unencoded so that a path keeps its folders.
bool BezpiecznyWAdresie(char bajt)
{
    return (bajt >= 'A' && bajt <= 'Z') || (bajt >= 'a' && bajt <= 'z') || (bajt >= '0' && bajt <= '9') || bajt == '-'
           || bajt == '.' || bajt == '_' || bajt == '~' || bajt == '/';
}

} // namespace

QString Tekst(const QString& tekst)
{
    QString wynik;
    wynik.reserve(tekst.size());
    for (const QChar znak : tekst) {
        // Each source character is looked at once, so the ampersand of an entity just added is not
        // escaped again.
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

QString Adres(const QString& sciezka)
{
    static const char cyfry[] = "0123456789ABCDEF";
    QString adres;
    for (const char bajt : BajtySciezki(sciezka)) {
        if (BezpiecznyWAdresie(bajt)) {
            adres += QLatin1Char(bajt);
            continue;
        }
        // char may be signed, and a byte above 127 would then give a negative index. Byte 0xC3
        // becomes "%C3".
        const auto b = static_cast<unsigned char>(bajt);
        adres += u'%';
        adres += QLatin1Char(cyfry[b >> 4]);
        adres += QLatin1Char(cyfry[b & 0xF]);
    }
    return adres;
}

QString ZbiorSzerokosci(const ZestawObrazow& zestaw)
{
    QStringList kandydaci;
    // An image 1024 pixels wide adds its address followed by "1024w", in the order of the set.
    for (const Plik& plik : zestaw)
        kandydaci << Adres(plik.adres) + u' ' + QString::number(plik.wymiary.szerokosc) + u'w';
    return kandydaci.join(QStringLiteral(", "));
}

} // namespace kadrel::nowoczesne
