// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/jpeg_dekoder.h"
#include "core/platforma/pamiec_maszyny.h"
#include "core/zdjecia/lista_plikow.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace kadrel {

// The kind of pages a run writes; each kind is one renderer of the same page models. Its number
// is part of every page's digest, so a kind keeps its number.
enum class RodzajStron { Klasyczne = 0, DlaTelefonow = 1, Nowoczesne = 2 };

// The switches of a run that the user sets and the kind of its pages. Each is off by default, so a
// default gallery stays as it was, and each is kept in kadrel.ini only when on.
struct PrzelacznikiGeneracji {
    // Both images by area averaging instead of nearest-pixel sampling.
    bool wygladzanie = false;
    // A photo that cannot be read or decoded is left out instead of ending the run; the gallery
    // is numbered over the photos written.
    bool pominUszkodzone = false;
    // After a run that ends well, files of the gallery's own patterns that it did not write go.
    bool sprzataj = false;
    // The classic pages, the pages for phones (which fit a phone's screen, with images of twice the
    // box for dense screens) or the modern pages (the photo filling the window, light and dark,
    // images at the widths screens need).
    RodzajStron rodzajStron = RodzajStron::Klasyczne;
    // Photos ending ".heic", ".heif", ".jpeg" and ".jpe" are listed and published too.
    bool heif = false;
    // A photo without a description in opisy.txt gets the caption stored in its metadata.
    bool opisyZMetadanych = false;
    // The photo page shows the date, camera and exposure under the large image.
    bool daneZdjecia = false;
    // Every folder below the source folder that holds photos, itself or below, becomes an album:
    // a gallery in a folder of its name inside that of the album above.
    bool podkatalogiJakoAlbumy = false;
    // The list and the gallery in the order the photos were taken (EXIF, a video's creation
    // time), not by name.
    bool wedlugDaty = false;
    // Videos (".mp4", ".m4v", ".mov") are listed and published beside the photos: their still
    // frame as the thumbnail and the large image, the video itself for the web on the photo page.
    bool filmy = false;

    bool operator==(const PrzelacznikiGeneracji&) const = default;
};

// The window's tab that holds a switch's check box: what the program does, or what the gallery is.
enum class ZakladkaPrzelacznika { OpcjeProgramu, UstawieniaGalerii };

// One switch as every front end names it: its key in kadrel.ini, its flag of kadrel-cli and its
// check box in the window. A new switch is one more row of this table.
struct OpisPrzelacznika {
    bool PrzelacznikiGeneracji::*pole;
    ZakladkaPrzelacznika zakladka;
    QString klucz;      // "Wygladzanie": the line "Wygladzanie=T"
    QString flaga;      // "wygladzanie": --wygladzanie
    QString poleWyboru; // the check box's object name
    QString etykieta;   // the check box's text
    QString pomoc;      // what kadrel-cli --help says of the flag
    bool zmieniaListe{}; // the photo list is read anew when it changes (which photos, which captions)
};
const std::vector<OpisPrzelacznika>& OpisyPrzelacznikow();

// One kind of pages as every front end names it: the value of its kadrel.ini key, its flag of
// kadrel-cli and its radio button in the window. The default kind comes first; it is never
// written and has no flag.
struct OpisRodzajuStron {
    RodzajStron rodzaj;
    QString wartosc;  // "Nowoczesne": the line "RodzajStron=Nowoczesne"
    QString flaga;    // "strony-nowoczesne": --strony-nowoczesne
    QString przycisk; // the radio button's object name
    QString etykieta; // the radio button's text
    QString pomoc;    // what kadrel-cli --help says of the flag
};
const std::vector<OpisRodzajuStron>& OpisyRodzajowStron();

// The key of the kind in kadrel.ini, with its "=", and the key of the switch that chose the pages
// for phones before there were three kinds, still read.
QString KluczRodzajuStron();
QString DawnyKluczStronDlaTelefonow();

inline constexpr std::int64_t kBudzetNaWatek = std::int64_t{128} << 20;

// What the photos in work and the images waiting for their turn may hold on this machine with
// watki workers (0: every core): kBudzetNaWatek each, where a run of photos of up to 40
// megapixels has all the speed there is, but no more than a quarter of its memory and half the
// limit of its control group (which also holds the program itself, the page cache of the files
// it reads and writes, and whatever else runs in the group). Less only makes cores wait.
std::int64_t BudzetPamieci(const PamiecMaszyny& pamiec, int watki);

// Everything a run is told besides the gallery's look, the list and the folders.
struct OpcjeGeneracji {
    PrzelacznikiGeneracji przelaczniki;
    int watki = 0; // worker threads; 0 means every core
    LimityDekodowania limity;
    std::int64_t budzetPamieci = 16 * kBudzetNaWatek; // for the photos in flight and their images
    // Where the record of a gallery's images is kept, so a re-run decodes only what changed;
    // empty: no record.
    QString katalogPamieci;
};

// What the photo list reads for a run of these switches: which photos, and their captions.
OpcjeListy OpcjeListyPrzelacznikow(const PrzelacznikiGeneracji& przelaczniki);

// The options of a run started by the user: the switches as given, watki workers (0: every
// core) and the memory budget of this machine for them, the record in the user's cache folder.
OpcjeGeneracji OpcjeUzytkownika(const PrzelacznikiGeneracji& przelaczniki, int watki = 0);

} // namespace kadrel
