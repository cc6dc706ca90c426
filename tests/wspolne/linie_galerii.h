// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

namespace kadrel {

// The gallery's look at its defaults, as "kadrel.ini" holds it after the program's options.
inline const QByteArray kDomyslneLinieGalerii = "Galeria.NazwaGalerii=Galeria zdj\xEA\xE6\r\n"
                                                "Galeria.PodtytulGalerii=\r\n"
                                                "Galeria.Czcionka=Verdana\r\n"
                                                "Galeria.RozmiarCzcionki=5\r\n"
                                                "Galeria.KolorTlaStrony=#C0C0C0\r\n"
                                                "Galeria.TloStrony=\r\n"
                                                "Galeria.KolorCzcionki=#000000\r\n"
                                                "Galeria.KolorPrzyciskow=#FF0000\r\n"
                                                "Galeria.KolorPrzyciskowAktywny=#FFFF00\r\n"
                                                "Galeria.RozmiarPrzyciskow=6\r\n"
                                                "Galeria.IloscKolumn=4\r\n"
                                                "Galeria.KolorTabelki=#FFFFFF\r\n"
                                                "Galeria.PokazNumerZdjecia=T\r\n"
                                                "Galeria.RozmiarNumeracji=3\r\n"
                                                "Galeria.KolorNumeracji=#008000\r\n"
                                                "Galeria.WielkoscMiniatur=100x75\r\n"
                                                "Galeria.WielkoscObrazu=520x390\r\n"
                                                "Galeria.RozmiarOpisu=3\r\n"
                                                "Galeria.KolorOpisu=#800000\r\n"
                                                "Galeria.RozmiarNapisow=4\r\n"
                                                "Galeria.TekstPokazu=Uruchom pokaz\r\n"
                                                "Galeria.TekstGalerii=Galeria\r\n"
                                                "Galeria.TekstPrzegladania=[] Stop\r\n"
                                                "Galeria.CzasPrzejscia=3\r\n";

} // namespace kadrel
