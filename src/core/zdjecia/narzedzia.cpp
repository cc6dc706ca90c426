// SPDX-License-Identifier: MIT
#include "core/zdjecia/narzedzia.h"

#include "core/platforma/blad.h"
#include "core/platforma/daty.h"
#include "core/platforma/pliki.h"
#include "core/platforma/tekst.h"

namespace kadrel {

// Small helpers for texts, file names and copies. Paths are trimmed before use, so blanks around
// them do not matter. KopiaZapasowa joins several of them to name its copy beside the source, and
// reports a failure through powod instead of throwing.
QString MaleLitery(const QString& tekst)
{
    return Przytnij(tekst).toLower();
}

QString PierwszaWielka(const QString& tekst)
{
    const QString przyciety = Przytnij(tekst);
    if (przyciety.isEmpty())
        return przyciety;
    return przyciety.left(1).toUpper() + przyciety.mid(1).toLower();
}

QString RozszerzeniePliku(const QString& sciezka)
{
    const QString nazwa = NazwaZeSciezki(Przytnij(sciezka));
    // The extension starts after the last dot, but NazwaBezRozszerzenia cuts at the first:
    // "foto.kopia.jpg" gives "jpg" and "foto".
    const qsizetype kropka = nazwa.lastIndexOf(u'.');
    return kropka < 0 ? QString() : Przytnij(nazwa.mid(kropka + 1));
}

QString NazwaBezRozszerzenia(const QString& sciezka)
{
    const QString nazwa = NazwaZeSciezki(Przytnij(sciezka));
    const qsizetype kropka = nazwa.indexOf(u'.');
    return kropka < 0 ? nazwa : Przytnij(nazwa.left(kropka));
}

bool KopiujPlik(const QString& zrodlo, const QString& cel)
{
    return KopiujZAtrybutami(Przytnij(zrodlo), Przytnij(cel));
}

bool KopiaZapasowa(const QString& sciezka, const QString& przyrostek, QString* powod)
{
    const QString zrodlo = Przytnij(sciezka);
    if (zrodlo.isEmpty() || !PlikIstnieje(zrodlo))
        return false;
    // "opisy.txt" with "_pon" becomes "opisy_pon.txt".
    const QString nazwa = NazwaBezRozszerzenia(zrodlo) + Przytnij(przyrostek) + u'.' + RozszerzeniePliku(zrodlo);
    const QString kopia = KatalogZeSciezki(zrodlo) + MaleLitery(nazwa);
    try {
        KopiujAtomowo(zrodlo, kopia);
    } catch (const Blad& blad) {
        if (powod)
            *powod = blad.Komunikat();
    }
    // True when a copy stands there, an earlier one included; powod tells whether this attempt
    // failed.
    return PlikIstnieje(kopia);
}

QString DzienTygodnia(const QDate& dzien)
{
    return PierwszaWielka(NazwaDniaTygodnia(dzien));
}

QChar BezPolskiegoZnaku(QChar znak)
{
    // The two tables pair by position and must stay equally long; the loop leaves out the closing
    // zero.
    static constexpr char16_t polskie[] = u"ĄĆĘŁŃÓŚŹŻąćęłńóśźż";
    static constexpr char zwykle[] = "ACELNOSZZacelnoszz";
    for (std::size_t i = 0; i < sizeof(zwykle) - 1; ++i) {
        if (znak == QChar(polskie[i]))
            return QChar::fromLatin1(zwykle[i]);
    }
    return znak;
}

QString BezPolskichZnakow(const QString& tekst)
{
    QString wynik = tekst;
    for (QChar& znak : wynik)
        znak = BezPolskiegoZnaku(znak);
    return wynik;
}

} // namespace kadrel
