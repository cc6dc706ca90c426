/*
 * Supplies the pieces that gallery pages share: escaping, colours, size texts, the page head, font
 * tags, and the steps that put pages and folders on disk. Numeric settings arrive as text and are
 * turned into numbers here, with a fallback for each. A page travels as a list of lines through
 * BajtyStrony, which makes Windows-1250 bytes and keeps characters outside that set as HTML
 * references, and then to ZapiszNowyPlik. The functions keep no state between calls.
 */
#include "gallery/wspolne.h"

#include "platform/awarie.h"
#include "platform/blad.h"
#include "platform/daty.h"
#include "platform/kodowanie.h"
#include "platform/opis_bledu.h"
#include "platform/pliki.h"
#include "platform/tekst.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace {

// The size texts separate width and height by the first lower-case "x" only.
int CzescWymiaru(const QString& wymiar, bool przed)
{
    const QString tekst = Przytnij(wymiar);
    // For "800x600" the index is 3, so left(3) gives "800" and mid(4) gives "600". Without a
    // lower-case "x", as in "800" or "800X600", both parts are 0.
    const qsizetype x = tekst.indexOf(u'x');
    if (x < 0)
        return 0;
    return LiczbaLubDomyslna(przed ? tekst.left(x) : tekst.mid(x + 1), 0);
}

// Picks the characters that would change the meaning of a URL: control characters, "%" which
// starts an escape, "#" and "?" which end the path, and the backslash, which browsers treat as a
// slash. Spaces and national letters stay as they are, and quotes are left to TekstAtrybutu.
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
    // A single pass over the source means that an ampersand belonging to a freshly added entity is
    // not escaped again.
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
    // Iterates over code points, so a surrogate pair is tested and copied as one character.
    for (const char32_t punkt : nazwa.toUcs4()) {
        const QString znak = QString::fromUcs4(&punkt, 1);
        if (!ZmieniaAdres(punkt)) {
            adres += znak;
            continue;
        }
        // Escapes are made per UTF-8 byte: "#" gives "%23" and U+0085 gives "%C2%85". The cast
        // keeps bytes from 0x80 up from turning negative where char is signed.
        for (const char bajt : znak.toUtf8())
            adres += u'%' + QStringLiteral("%1").arg(static_cast<unsigned char>(bajt), 2, 16, QLatin1Char('0')).toUpper();
    }
    // The result is ready to stand inside a quoted attribute, so callers must not pass it through
    // TekstAtrybutu again.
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
    // Only the low 24 bits count, and zero padding keeps six digits: 0x00FF80 gives "#00FF80" and
    // 0 gives "#000000".
    return u'#' + QStringLiteral("%1").arg(kolor & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

void UsunPlik(const QString& sciezka)
{
    UsunZAtrybutami(sciezka);
}

void UtworzKatalog(const QString& sciezka)
{
    if (KatalogIstnieje(sciezka))
        return;
    int blad = WstrzyknietaAwaria(OperacjaPliku::UtworzKatalog, sciezka);
    // mkdir makes only the last level, so the parent folder must exist. An injected failure skips
    // the call and follows the same error path as a real one.
    if (blad == 0 && ::mkdir(QFile::encodeName(sciezka).constData(), 0777) != 0)
        blad = errno;
    // Another run may have made it in the meantime.
    if (blad == 0 || (blad == EEXIST && KatalogIstnieje(sciezka)))
        return;
    // A plain file under this name also ends here, because EEXIST is accepted only when the
    // existing entry is a folder.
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
    // One step below the heading: "5" gives "4". A text that is not a number counts as -1 and
    // gives "-2", which HTML reads as relative to the base font size.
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

QStringList LinieGlowyStrony(const UstawieniaGalerii& u, const QString& tytul, const QDate& data,
                             const QString& liniaOdswiezania)
{
    // The charset declared here must agree with the encoding in BajtyStrony; changing one without
    // the other garbles Polish letters in the browser.
    QStringList linie{
        QStringLiteral("<HTML>"),
        QStringLiteral("<!-- Data wykonania strony: ") + DataStrony(data) + QStringLiteral("r. -->"),
        QStringLiteral("<!-- Generator Kadrel 4.2 -->"),
        QStringLiteral("<HEAD>"),
        Wciecie(2) + QStringLiteral(R"(<META HTTP-EQUIV="Content-Language" CONTENT="pl">)"),
        Wciecie(2) + QStringLiteral(R"(<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=windows-1250">)"),
    };
    // The refresh line goes in as given, so it must bring its own indentation.
    if (!liniaOdswiezania.isEmpty())
        linie.append(liniaOdswiezania);
    // Without a background the attribute is left out altogether, since an empty URL would resolve
    // to the page itself.
    const QString tlo = Przytnij(u.TloStrony).isEmpty()
                            ? QString()
                            : QStringLiteral(R"( BACKGROUND=")") + AdresPliku(NazwaTla(u)) + u'"';
    // The comment marks inside STYLE hide the rules from browsers that do not know the element.
    // The class name must match the CLASS written on the pages' links.
    linie << Wciecie(2) + QStringLiteral("<TITLE>") + tytul + QStringLiteral("</TITLE>")
          << Wciecie(2) + QStringLiteral(R"(<STYLE TYPE="text/css">)")
          << Wciecie(2) + QStringLiteral("<!--")
          << Wciecie(4) + QStringLiteral(".odnosnik { color: ") + KolorHtml(u.KolorPrzyciskow)
                 + QStringLiteral("; text-decoration: none; }")
          << Wciecie(4) + QStringLiteral(".odnosnik:hover { color: ") + KolorHtml(u.KolorPrzyciskowAktywny)
                 + QStringLiteral("; text-decoration: none; }")
          << Wciecie(2) + QStringLiteral("//-->")
          << Wciecie(2) + QStringLiteral("</STYLE>")
          << QStringLiteral("</HEAD>")
          << QStringLiteral(R"(<BODY BGCOLOR=")") + KolorHtml(u.KolorTlaStrony) + u'"' + tlo + u'>';
    return linie;
}

// The returned FONT element is left open; the caller has to append the closing tag.
QString CzcionkaNaglowka(const UstawieniaGalerii& u, const QString& rozmiar)
{
    return QStringLiteral(R"(<FONT FACE=")") + Przytnij(u.Czcionka) + QStringLiteral(R"(" COLOR =")")
           + KolorHtml(u.KolorCzcionki) + QStringLiteral(R"(" SIZE=")") + rozmiar + QStringLiteral(R"(">)");
}

QString LiniaOpisu(const UstawieniaGalerii& u, const QString& opis)
{
    return Wciecie(4) + QStringLiteral(R"(<P ALIGN="center" STYLE="margin-top: 0; margin-bottom: 0"><FONT FACE=")")
           + Przytnij(u.Czcionka) + QStringLiteral(R"(" COLOR = ")") + KolorHtml(u.KolorOpisu)
           + QStringLiteral(R"(" SIZE=")") + Przytnij(u.RozmiarOpisu) + QStringLiteral(R"(">)") + opis
           + QStringLiteral("</FONT></P>");
}
