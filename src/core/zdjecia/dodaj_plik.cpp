// SPDX-License-Identifier: MIT
#include "core/zdjecia/dodaj_plik.h"

#include "core/platforma/katalog.h"
#include "core/platforma/pliki.h"
#include "core/platforma/tekst.h"

namespace kadrel {

// Finds out what a picture would meet in a folder, and copies it there. The look changes nothing
// on the disk. The copy does not repeat it: it takes the name and the zastap decision as given,
// and what stands there at the final placing settles the rest.
MiejscePliku MiejsceWKatalogu(const QString& plik, const QString& katalog)
{
    const QString folder = ZUkosnikiem(katalog);
    const QString wlasna = NazwaZeSciezki(plik);
    const QString istniejaca = ZnajdzNazweWKatalogu(folder, wlasna);
    MiejscePliku miejsce{.nazwa = istniejaca.isEmpty() ? wlasna : istniejaca};
    miejsce.zajete = !istniejaca.isEmpty() || WpisIstnieje(folder + wlasna);
    miejsce.tenSam = miejsce.zajete && TenSamWpis(plik, folder + miejsce.nazwa);
    miejsce.tylkoDoOdczytu = !istniejaca.isEmpty() && JestTylkoDoOdczytu(folder + istniejaca);
    return miejsce;
}

void DodajPlikDoKatalogu(const QString& plik, const QString& katalog, const QString& nazwa, bool zastap)
{
    const PlikDoOdczytu wejscie(plik);
    const Katalog folder = Katalog::Otworz(katalog);
    NowyPlik kopia(folder, nazwa);
    wejscie.PrzepiszDo(kopia);
    // Content and permissions are complete before the file gets its final name, so nobody opens a
    // half-written photo under it.
    kopia.UstawPrawa(wejscie.Prawa());
    kopia.Synchronizuj();
    if (zastap)
        kopia.Umiesc();
    else
        kopia.UmiescBezZastepowania();
}

} // namespace kadrel
