// SPDX-License-Identifier: MIT
#include "core/galeria/wartosci_ustawien.h"

#include "core/platforma/tekst.h"

#include <algorithm>

namespace kadrel {

namespace {

int CzescWymiaru(const QString& wymiar, bool przed)
{
    // From "520x390" the left part gives 520 and the right 390. Text without an "x" gives 0 for
    // both sides, even when it is a number.
    const QString tekst = Przytnij(wymiar);
    const qsizetype x = tekst.indexOf(u'x');
    if (x < 0)
        return 0;
    return LiczbaLubDomyslna(przed ? tekst.left(x) : tekst.mid(x + 1), 0);
}

} // namespace

int SzerokoscWymiaru(const QString& wymiar)
{
    return CzescWymiaru(wymiar, true);
}

int WysokoscWymiaru(const QString& wymiar)
{
    return CzescWymiaru(wymiar, false);
}

QString NazwaTla(const UstawieniaGalerii& u)
{
    return NazwaZeSciezki(Przytnij(u.TloStrony));
}

QString RozmiarPodtytulu(const UstawieniaGalerii& u)
{
    // One size below the page font: "5" gives "4". Text that is no number counts as -1 and so
    // gives "-2".
    return QString::number(LiczbaLubDomyslna(u.RozmiarCzcionki, -1) - 1);
}

int IloscKolumnLiczba(const UstawieniaGalerii& u)
{
    return LiczbaLubDomyslna(u.IloscKolumn, 4);
}

int CzasPrzejsciaLiczba(const UstawieniaGalerii& u)
{
    // Text that is no number gives 4, not the setting's initial 3.
    return LiczbaLubDomyslna(u.CzasPrzejscia, 4);
}

int RozmiarKomorki(const UstawieniaGalerii& u)
{
    const int w = SzerokoscWymiaru(u.WielkoscMiniatur);
    const int h = WysokoscWymiaru(u.WielkoscMiniatur);
    // A "100x75" thumbnail gives 115; an unreadable size gives 15.
    return std::max(w, h) + 15;
}

} // namespace kadrel
