// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/opcje_generacji.h"
#include "core/galeria/parametry_przebiegu.h"
#include "core/galeria/postep_generacji.h"
#include "core/galeria/ustawienia_galerii.h"
#include "core/galeria/wynik_generacji.h"
#include "core/zdjecia/drzewo_katalogow.h"
#include "core/zdjecia/lista_plikow.h"

#include <QString>

namespace kadrel {

// Writes the gallery of the listed photos that exist, in list order, and tells its folder, which
// photos were left out and which old files were removed. With a tree of the source folder
// (PrzejdzDrzewo), every folder of it becomes an album, a gallery in a folder of its name inside
// that of the album above; lista is then the source folder's own list.
// Throws Blad when the settings are incomplete, an image box is too large, the gallery name is
// not a plain folder name, the gallery folder is the source folder, two photos would share one
// name in the gallery, two folders would give one album folder or an album's name would take a
// gallery file's (these before anything is written), another run is writing the same gallery, a
// folder cannot be created, a photo cannot be read or scaled, or an image or page cannot be
// written; what was written before the failing photo stays.
WynikGeneracji GenerujGalerieZWynikiem(const ParametryPrzebiegu& parametry, const ListaPlikow& lista,
                                      const QString& katalogZrodlowy, const QString& katalogDocelowy,
                                      PostepGeneracji& postep, const DrzewoKatalogow* drzewo = nullptr);

// The same from the settings and options as given, through ParametryZUstawien.
WynikGeneracji GenerujGalerieZWynikiem(const UstawieniaGalerii& ustawienia, const ListaPlikow& lista,
                                      const QString& katalogZrodlowy, const QString& katalogDocelowy,
                                      PostepGeneracji& postep, const OpcjeGeneracji& opcje = {},
                                      const DrzewoKatalogow* drzewo = nullptr);

// The gallery's folder alone.
QString GenerujGalerie(const UstawieniaGalerii& ustawienia, const ListaPlikow& lista,
                       const QString& katalogZrodlowy, const QString& katalogDocelowy, PostepGeneracji& postep,
                       const OpcjeGeneracji& opcje = {});

} // namespace kadrel
