// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/linie_albumow.h"
#include "core/galeria/model_indeksu.h"
#include "core/galeria/parametry_przebiegu.h"
#include "core/galeria/rodzaje_stron.h"
#include "core/platforma/katalog.h"

#include <QDate>

#include <optional>

namespace kadrel {

// "index.html", written in three pieces as a run reaches them, the file open meanwhile, by the
// renderer of the look's kind of pages. It is put in place once its head is written, so a run
// that stops half-way leaves what it reached.
class PlikIndeksu {
public:
    PlikIndeksu(const WygladStron& wyglad, const Katalog& galeria, ModelIndeksu model);

    void ZapiszNaglowekIndeksu(const QDate& data);
    // dalej: more cells follow this one.
    void DodajAlbum(const KomorkaAlbumu& album, bool dalej);
    void DodajMiniature(const MiniaturaIndeksu& miniatura, bool dalej);
    void ZakonczIndeks();

private:
    KomorkaIndeksu NastepnaKomorka(bool dalej);

    const WygladStron& wyglad_;
    const PisarzStron& pisarz_;
    const Katalog& galeria_;
    const ModelIndeksu model_;
    std::optional<NowyPlik> plik_;
    int komorek_ = 0;
};

} // namespace kadrel
