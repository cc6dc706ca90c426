// SPDX-License-Identifier: MIT
#include "core/galeria/generuj_galerie.h"

#include "core/galeria/przebieg_drzewa.h"
#include "core/platforma/tekst.h"

namespace kadrel {

QString KatalogGalerii(const UstawieniaGalerii& ustawienia, const QString& katalogDocelowy)
{
    return ZUkosnikiem(katalogDocelowy) + Przytnij(ustawienia.NazwaGalerii).toLower() + u'/';
}

WynikGeneracji GenerujGalerieZWynikiem(const UstawieniaGalerii& ustawienia, const ListaPlikow& lista,
                                      const QString& katalogZrodlowy, const QString& katalogDocelowy,
                                      PostepGeneracji& postep, const OpcjeGeneracji& opcje,
                                      const DrzewoKatalogow* drzewo)
{
    return PrzebiegDrzewa(ustawienia, lista, katalogZrodlowy, drzewo, katalogDocelowy, postep, opcje).Wykonaj();
}

QString GenerujGalerie(const UstawieniaGalerii& ustawienia, const ListaPlikow& lista, const QString& katalogZrodlowy,
                       const QString& katalogDocelowy, PostepGeneracji& postep, const OpcjeGeneracji& opcje)
{
    return GenerujGalerieZWynikiem(ustawienia, lista, katalogZrodlowy, katalogDocelowy, postep, opcje).katalogGalerii;
}

} // namespace kadrel
