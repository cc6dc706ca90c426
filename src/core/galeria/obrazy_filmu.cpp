// SPDX-License-Identifier: MIT
#include "core/galeria/obrazy_filmu.h"

#include <algorithm>

namespace kadrel {

// Ties a video's publication to the job's shared signals and runs it into a new gallery file.
// Progress goes out and the stop request comes in through callbacks that hold sygnaly by
// reference; either of its pointers may be null.
OpcjePublikacji OpcjePublikacjiFilmu(int najdluzszyBok, int watki, const SygnalyPracy& sygnaly)
{
    return {
        .najdluzszyBok = najdluzszyBok,
        .watki = watki,
        .limity = {},
        .postep = [&sygnaly](double zrobione, double calosc) {
            // A total of 0 leaves the progress as it was instead of dividing by it.
            if (sygnaly.postep && calosc > 0)
                sygnaly.postep->store(static_cast<float>(std::clamp(zrobione / calosc, 0.0, 1.0)));
        },
        .przerwano = [&sygnaly] { return sygnaly.koniec && sygnaly.koniec->load(); },
    };
}

OpublikowanyFilm OpublikujWGalerii(const QString& zrodlo, const Katalog& folder, const QString& nazwa,
                                   const OpcjePublikacji& opcje)
{
    auto plik = std::make_shared<NowyPlik>(folder, nazwa);
    const WynikPublikacji wynik = OpublikujFilm(zrodlo, plik->Deskryptor(), opcje);
    // Returning drops the sole pointer to the new file; the caller sees a null plik.
    if (wynik.przerwany)
        return {};
    return {.plik = std::move(plik), .dlugosc = wynik.czasTrwania};
}

} // namespace kadrel
