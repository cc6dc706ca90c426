// SPDX-License-Identifier: MIT
#pragma once

#include "core/filmy/film.h"
#include "core/filmy/wejscie_filmu.h"

namespace kadrel {

// The picture and the sound copied packet by packet into a new MP4, its times starting at 0.
WynikPublikacji Przepakuj(WejscieFilmu& wejscie, int deskryptor, const OpcjePublikacji& opcje);

// The same, the picture and the sound transcoded to H.264 and AAC, the picture scaled down to
// opcje.najdluzszyBok when longer.
WynikPublikacji Przekoduj(WejscieFilmu& wejscie, int deskryptor, const OpcjePublikacji& opcje);

// The stored size of a transcoded picture: at most najdluzszyBok on its longer side, both sides
// even (as 4:2:0 needs), the proportions kept.
struct RozmiarObrazu {
    int szerokosc;
    int wysokosc;
};
RozmiarObrazu RozmiarPrzekodowanego(int szerokosc, int wysokosc, int najdluzszyBok);

} // namespace kadrel
