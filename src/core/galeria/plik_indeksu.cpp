// SPDX-License-Identifier: MIT
#include "core/galeria/plik_indeksu.h"

#include "core/galeria/nazwy_galerii.h"

namespace kadrel {

// Writes the gallery's index through one open file: the head first, then album and thumbnail
// cells, then the ending, which closes it. The head must come first, since the other calls use the
// file it opens. The look and the folder are held by reference and must outlive this object.
PlikIndeksu::PlikIndeksu(const WygladStron& wyglad, const Katalog& galeria, ModelIndeksu model)
    : wyglad_(wyglad), pisarz_(PisarzRodzaju(wyglad.rodzaj)), galeria_(galeria), model_(std::move(model))
{
}

void PlikIndeksu::ZapiszNaglowekIndeksu(const QDate& data)
{
    komorek_ = 0;
    plik_.reset();
    plik_.emplace(galeria_, NazwaIndeksu());
    plik_->Dopisz(pisarz_.bajty(pisarz_.naglowekIndeksu(wyglad_, model_, data)));
    plik_->Umiesc();
}

KomorkaIndeksu PlikIndeksu::NastepnaKomorka(bool dalej)
{
    // Albums and thumbnails share one count from 1, whose last value the ending receives.
    return {.numer = ++komorek_, .dalej = dalej};
}

void PlikIndeksu::DodajAlbum(const KomorkaAlbumu& album, bool dalej)
{
    plik_->Dopisz(pisarz_.bajty(pisarz_.komorkaAlbumu(wyglad_, model_, album, NastepnaKomorka(dalej))));
}

void PlikIndeksu::DodajMiniature(const MiniaturaIndeksu& miniatura, bool dalej)
{
    plik_->Dopisz(pisarz_.bajty(pisarz_.miniatura(wyglad_, model_, miniatura, NastepnaKomorka(dalej))));
}

void PlikIndeksu::ZakonczIndeks()
{
    plik_->Dopisz(pisarz_.bajty(pisarz_.zakonczenieIndeksu(wyglad_, model_, komorek_)));
    plik_.reset();
}

} // namespace kadrel
