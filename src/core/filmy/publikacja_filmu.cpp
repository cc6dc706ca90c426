// SPDX-License-Identifier: MIT
#include "core/filmy/film.h"
#include "core/filmy/przepakowanie.h"
#include "core/filmy/wejscie_filmu.h"
#include "core/platforma/blad.h"

#include <unistd.h>

WynikPublikacji OpublikujFilm(const QString& zrodlo, int deskryptor, const OpcjePublikacji& opcje)
{
    const InformacjeOFilmie film = ZbadajFilm(zrodlo, opcje.limity);
    WejscieFilmu wejscie(zrodlo, opcje.limity, opcje.przerwano);
    if (::ftruncate(deskryptor, 0) != 0)
        throw Blad(QStringLiteral("Nie można zapisać filmu „%1”.").arg(wejscie.Nazwa()));
    return film.doPrzepakowania ? Przepakuj(wejscie, deskryptor, opcje) : Przekoduj(wejscie, deskryptor, opcje);
}

void WyciszBibliotekiFilmow()
{
    av_log_set_level(AV_LOG_QUIET);
}

std::int64_t PamiecPublikacji(const InformacjeOFilmie& film, const OpcjePublikacji& opcje)
{
    return 0 * film.probki + opcje.watki;
}
