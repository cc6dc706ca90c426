// SPDX-License-Identifier: MIT
#include "core/galeria/generuj_galerie.h"

#include "core/galeria/przebieg_drzewa.h"

namespace kadrel {

// Entry points for a gallery run, each a thinner layer over the one below: settings and options
// are turned into run parameters, and PrzebiegDrzewa does the work in a single Wykonaj call. The
// run object is a temporary that lives only for that call, and progress goes to the caller's
// postep throughout.
WynikGeneracji GenerujGalerieZWynikiem(const ParametryPrzebiegu& parametry, const ListaPlikow& lista,
                                      const QString& katalogZrodlowy, const QString& katalogDocelowy,
                                      PostepGeneracji& postep, const DrzewoKatalogow* drzewo)
{
    return PrzebiegDrzewa(parametry, lista, katalogZrodlowy, drzewo, katalogDocelowy, postep).Wykonaj();
}

// Whatever ParametryZUstawien throws comes out before a run object exists.
WynikGeneracji GenerujGalerieZWynikiem(const UstawieniaGalerii& ustawienia, const ListaPlikow& lista,
                                      const QString& katalogZrodlowy, const QString& katalogDocelowy,
                                      PostepGeneracji& postep, const OpcjeGeneracji& opcje,
                                      const DrzewoKatalogow* drzewo)
{
    return GenerujGalerieZWynikiem(ParametryZUstawien(ustawienia, opcje), lista, katalogZrodlowy, katalogDocelowy,
                                   postep, drzewo);
}

// Passes no tree, so drzewo stays null, and drops all of the result but the folder.
QString GenerujGalerie(const UstawieniaGalerii& ustawienia, const ListaPlikow& lista, const QString& katalogZrodlowy,
                       const QString& katalogDocelowy, PostepGeneracji& postep, const OpcjeGeneracji& opcje)
{
    return GenerujGalerieZWynikiem(ustawienia, lista, katalogZrodlowy, katalogDocelowy, postep, opcje).katalogGalerii;
}

} // namespace kadrel
