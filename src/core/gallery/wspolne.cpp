// SPDX-License-Identifier: MIT
#include "core/gallery/wspolne.h"

#include "core/platform/awarie.h"
#include "core/platform/blad.h"
#include "core/platform/kodowanie.h"
#include "core/platform/opis_bledu.h"
#include "core/platform/pliki.h"
#include "core/platform/tekst.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace {

// The size texts separate width and height by the first lower-case "x" only.
int CzescWymiaru(const QString& wymiar, bool przed)
{
    const QString tekst = Przytnij(wymiar);
    const qsizetype x = tekst.indexOf(u'x');
    // A text without a lower-case "x" has no sides, so both halves come back as 0.
    if (x < 0)
        return 0;
    // For "800x600", x is 3: the left part "800" gives the width, and the part from index 4,
    // "600", gives the height.
    return LiczbaLubDomyslna(przed ? tekst.left(x) : tekst.mid(x + 1), 0);
}

bool ZmieniaAdres(char32_t punkt)
{
    // The percent sign belongs here too: a file really named "a%20b.jpg" would otherwise be looked
    // up as "a b.jpg".
    return punkt < 0x20 || punkt == 0x7F || (punkt >= 0x80 && punkt <= 0x9F) || punkt == U'%' || punkt == U'#'
           || punkt == U'?' || punkt == U'\\';
}

} // namespace

// The text is walked once and the result is built separately, so the "&" of an entity just written
// is not escaped a second time.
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
    // Going by code points keeps a surrogate pair together; split halves could not be turned into
    // valid UTF-8.
    for (const char32_t punkt : nazwa.toUcs4()) {
        const QString znak = QString::fromUcs4(&punkt, 1);
        if (!ZmieniaAdres(punkt)) {
            adres += znak;
            continue;
        }
        // One %XX goes out per UTF-8 byte, padded to two digits: "#" becomes "%23", a line feed
        // "%0A", and U+0085 "%C2%85".
        for (const char bajt : znak.toUtf8())
            adres += u'%' + QStringLiteral("%1").arg(static_cast<unsigned char>(bajt), 2, 16, QLatin1Char('0')).toUpper();
    }
    // Percent-encoding leaves "&" and quotes alone, so the attribute escaping is still needed:
    // "a&b#1.jpg" ends as "a&amp;b%231.jpg".
    return TekstAtrybutu(adres);
}

QString Wciecie(int n)
{
    return n > 0 ? QString(n, u' ') : QString();
}

int SzerokoscWymiaru(const QString& wymiar)
{
    return CzescWymiaru(wymiar, true);
}

int WysokoscWymiaru(const QString& wymiar)
{
    return CzescWymiaru(wymiar, false);
}

QString KolorHtml(KolorRgb kolor)
{
    // The mask drops whatever lies above the 24 colour bits, and the padding keeps six digits:
    // 0x0000FF gives "#0000FF", not "#FF".
    return u'#' + QStringLiteral("%1").arg(kolor & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

void UtworzKatalog(const QString& sciezka)
{
    if (KatalogIstnieje(sciezka))
        return;
    // A non-zero result here stands in for errno, and mkdir is then not called, so an injected
    // failure takes the same path as a real one.
    int blad = WstrzyknietaAwaria(OperacjaPliku::UtworzKatalog, sciezka);
    if (blad == 0 && ::mkdir(QFile::encodeName(sciezka).constData(), 0777) != 0)
        blad = errno;
    // Another run may have made it in the meantime.
    if (blad == 0 || (blad == EEXIST && KatalogIstnieje(sciezka)))
        return;
    throw Blad(QStringLiteral("Nie można utworzyć katalogu %1: %2").arg(sciezka, OpisBleduPolski(blad)));
}

QByteArray BajtyStrony(const QStringList& linie)
{
    return LinieCp1250(linie, ZnakSpoza::OdwolanieHtml);
}

void ZapiszStrone(const QString& sciezka, const QStringList& linie)
{
    ZapiszNowyPlik(sciezka, BajtyStrony(linie));
}

QString NazwaTla(const UstawieniaGalerii& u)
{
    return NazwaZeSciezki(Przytnij(u.TloStrony));
}

QString RozmiarPodtytulu(const UstawieniaGalerii& u)
{
    // The subtitle is one size below the main font: "3" gives "2". The fallback of -1 gives "-2".
    return QString::number(LiczbaLubDomyslna(u.RozmiarCzcionki, -1) - 1);
}

int IloscKolumnLiczba(const UstawieniaGalerii& u)
{
    return LiczbaLubDomyslna(u.IloscKolumn, 4);
}

int CzasPrzejsciaLiczba(const UstawieniaGalerii& u)
{
    return LiczbaLubDomyslna(u.CzasPrzejscia, 4);
}
