// SPDX-License-Identifier: MIT
#include "core/galeria/obrazy_filmu.h"

#include "core/filmy/film.h"
#include "core/filmy/wiersze_klatki.h"
#include "core/galeria/nazwy_galerii.h"

#include <algorithm>
#include <memory>

namespace kadrel {

namespace {

// The images of the still, made as a photo's are from its decoder's rows.
void ObrazyKlatki(ObrazyZdjecia& wynik, const ZadanieZdjecia& zadanie, const UstawieniaFilmu& u)
{
    const KlatkaFilmu klatka = KlatkaFilmuZPliku(zadanie.sciezkaZrodla);
    WierszeKlatki wiersze(klatka.obraz);
    std::vector<Przeskalowany> obrazy = SkalujZDekodera(wiersze, 1, u.pudelka, u.filtr);
    wynik.wpis.wymiary = {{obrazy[0].obraz.szerokosc, obrazy[0].obraz.wysokosc},
                          {obrazy[1].obraz.szerokosc, obrazy[1].obraz.wysokosc}};
    for (Przeskalowany& obraz : obrazy)
        wynik.jpegi.push_back(std::move(obraz.jpeg));
    if (u.podglad)
        wynik.podglad = std::move(obrazy.front().obraz);
}

} // namespace

std::optional<ObrazyZdjecia> ZrobObrazyFilmu(const ZadanieZdjecia& zadanie, const UstawieniaFilmu& u,
                                             const Katalog& folder, ObrazyZdjecia wynik, Przydzial& przydzial,
                                             const SygnalyPracy& sygnaly)
{
    const InformacjeOFilmie film = ZbadajFilm(zadanie.sciezkaZrodla);
    const OpcjePublikacji opcje{
        .najdluzszyBok = u.najdluzszyBok,
        .watki = kWatkowFilmu,
        .limity = {},
        .postep = [&sygnaly](double zrobione, double calosc) {
            if (sygnaly.postep && calosc > 0)
                sygnaly.postep->store(static_cast<float>(std::clamp(zrobione / calosc, 0.0, 1.0)));
        },
        .przerwano = [&sygnaly] { return sygnaly.koniec && sygnaly.koniec->load(); },
    };
    // The still and its images first, then the publication; the images' bytes stay meanwhile.
    std::int64_t wyjscia = 0;
    for (const Pudelko& pudelko : u.pudelka)
        wyjscia += PamiecObrazu(pudelko, u.filtr, film.WysokoscWyswietlana());
    if (!przydzial.Zajmij(std::max(PamiecKlatki(film), PamiecPublikacji(film, opcje)) + wyjscia))
        return std::nullopt;
    ObrazyKlatki(wynik, zadanie, u);
    auto plik = std::make_shared<NowyPlik>(folder, NazwaFilmuWGalerii(zadanie.nazwa));
    const WynikPublikacji opublikowany = OpublikujFilm(zadanie.sciezkaZrodla, plik->Deskryptor(), opcje);
    if (opublikowany.przerwany)
        return std::nullopt;
    wynik.film = std::move(plik);
    wynik.wpis.film = WpisFilmu{.stan = {}, .najdluzszyBok = opcje.najdluzszyBok, .dlugosc = opublikowany.czasTrwania};
    return wynik;
}

} // namespace kadrel
