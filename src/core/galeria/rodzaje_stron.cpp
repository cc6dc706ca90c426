// SPDX-License-Identifier: MIT
#include "core/galeria/rodzaje_stron.h"

#include "core/galeria/strona_indeksu.h"
#include "core/galeria/strona_indeksu_responsywna.h"
#include "core/galeria/strona_pokazu.h"
#include "core/galeria/strona_pokazu_responsywna.h"
#include "core/galeria/strona_zdjecia.h"
#include "core/galeria/strona_zdjecia_responsywna.h"
#include "core/galeria/strony_nowoczesne.h"
#include "core/galeria/tekst_strony.h"

namespace kadrel {

namespace {

// The cells for phones wrap to the screen's width: where a row ends is not theirs to say.
const PisarzStron kDlaTelefonow{
    .naglowekIndeksu = LinieNaglowkaIndeksuResponsywnego,
    .komorkaAlbumu = [](const WygladStron& w, const ModelIndeksu&, const KomorkaAlbumu& album, const KomorkaIndeksu&) {
        // The helper gives a single line, while the table's member must return a list, hence the
        // wrapping. The index model and the cell's position go unused, as no row is closed here.
        return QStringList{LiniaKomorkiAlbumuResponsywnej(w, album)};
    },
    .miniatura = [](const WygladStron& w, const ModelIndeksu&, const MiniaturaIndeksu& miniatura, const KomorkaIndeksu&) {
        return QStringList{LiniaMiniaturyResponsywnej(w, miniatura)};
    },
    .zakonczenieIndeksu = [](const WygladStron&, const ModelIndeksu&, int) { return LinieZakonczeniaIndeksuResponsywnego(); },
    .stronaZdjecia = LinieStronyZdjeciaResponsywnej,
    .stronaPokazu = LinieStronyPokazuResponsywnej,
    .obrazy = ObrazyRodzaju::ZDwukrotnymi,
    .bajty = BajtyStrony,
};

// These writers fit the table's signatures as they are, so each cell's position reaches them.
// Initializers must follow the order of PisarzStron's members; one left out would still compile
// but leave a null pointer to be called.
const PisarzStron kKlasyczne{
    .naglowekIndeksu = LinieNaglowkaIndeksu,
    .komorkaAlbumu = LinieKomorkiAlbumu,
    .miniatura = LinieMiniatury,
    .zakonczenieIndeksu = LinieZakonczeniaIndeksu,
    .stronaZdjecia = LinieStronyZdjecia,
    .stronaPokazu = LinieStronyPokazu,
    .obrazy = ObrazyRodzaju::Pudelka,
    .bajty = BajtyStrony,
};

// The only kind here with its own bajty: its lines become a file's text differently from the other
// two, which share BajtyStrony.
const PisarzStron kNowoczesne{
    .naglowekIndeksu = PoczatekIndeksuNowoczesnego,
    .komorkaAlbumu = KomorkaAlbumuNowoczesna,
    .miniatura = MiniaturaNowoczesna,
    .zakonczenieIndeksu = KoniecIndeksuNowoczesnego,
    .stronaZdjecia = StronaZdjeciaNowoczesna,
    .stronaPokazu = StronaPokazuNowoczesna,
    .obrazy = ObrazyRodzaju::Szczeble,
    .bajty = BajtyStronyNowoczesnej,
};

} // namespace

// The reference is to a constant that lives as long as the program, so a caller may keep it.
const PisarzStron& PisarzRodzaju(RodzajStron rodzaj)
{
    // Without a default label, compilers can warn when a new enumerator has no case.
    switch (rodzaj) {
    case RodzajStron::DlaTelefonow:
        return kDlaTelefonow;
    case RodzajStron::Nowoczesne:
        return kNowoczesne;
    case RodzajStron::Klasyczne:
        break;
    }
    // Klasyczne arrives here, as would a value outside the enumerators, so every path returns a
    // table.
    return kKlasyczne;
}

} // namespace kadrel
