// SPDX-License-Identifier: MIT
#include "core/galeria/dane_strony.h"

#include "core/galeria/nazwy_galerii.h"
#include "core/platforma/tekst.h"

namespace kadrel {

// Normalises one page's data in dependency order: names first, then the title, which falls back to
// the already lower-cased file name, then the heading, which falls back to that title. Neighbours
// come last, from N and M alone.
std::optional<DaneStrony> DopasujDaneStrony(DaneStrony dane)
{
    // The folder part is the user's own path and keeps its case; only the name is ours.
    const QString sciezka = Przytnij(dane.sciezka);
    dane.sciezka = KatalogZeSciezki(sciezka) + NazwaZeSciezki(sciezka).toLower();
    dane.stronaPowiazana = Przytnij(dane.stronaPowiazana).toLower();
    if (sciezka.isEmpty() || dane.stronaPowiazana.isEmpty())
        return std::nullopt;
    dane.tytul = Przytnij(dane.tytul);
    if (dane.tytul.isEmpty())
        dane.tytul = NazwaZeSciezki(dane.sciezka);
    dane.naglowek = Przytnij(dane.naglowek);
    if (dane.naglowek.isEmpty())
        dane.naglowek = dane.tytul;
    dane.obraz = Przytnij(dane.obraz).toLower();
    dane.opis = Przytnij(dane.opis);
    const int n = dane.N;
    const int m = dane.M;
    // The arrows stop at the ends: with N = 1 and M = 5 the previous page is zdj1.htm itself and
    // the next is zdj2.htm.
    dane.sasiedzi = {.pierwsza = NazwaStronyZdjecia(1),
                     .poprzednia = NazwaStronyZdjecia(n > 1 ? n - 1 : n),
                     .nastepna = NazwaStronyZdjecia(n < m ? n + 1 : m),
                     .ostatnia = NazwaStronyZdjecia(m)};
    // Unlike the arrows, the slideshow wraps, so 5 of 5 leads to ani1.htm.
    dane.kolejnySlajd = NazwaStronyPokazu(n < m ? n + 1 : 1);
    return dane;
}

} // namespace kadrel
