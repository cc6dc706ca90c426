// SPDX-License-Identifier: MIT
#pragma once

#include "core/imaging/jpeg_dekoder.h"
#include "core/platform/pamiec_maszyny.h"

#include <QString>

#include <cstdint>
#include <vector>

// The switches of a run that the user sets. Each is off by default, so a default gallery stays
// as it was, and each is kept in kadrel.ini only when on.
struct PrzelacznikiGeneracji {
    // Both images by area averaging instead of nearest-pixel sampling.
    bool wygladzanie = false;
    // A photo that cannot be read or decoded is left out instead of ending the run; the gallery
    // is numbered over the photos written.
    bool pominUszkodzone = false;
    // After a run that ends well, files of the gallery's own patterns that it did not write go.
    bool sprzataj = false;

    bool operator==(const PrzelacznikiGeneracji&) const = default;
};

// One switch as every front end names it: its key in kadrel.ini, its flag of kadrel-cli and its
// check box in the window. A new switch is one more row of this table.
struct OpisPrzelacznika {
    bool PrzelacznikiGeneracji::*pole;
    QString klucz;      // "Wygladzanie": the line "Wygladzanie=T"
    QString flaga;      // "wygladzanie": --wygladzanie
    QString poleWyboru; // the check box's object name
    QString etykieta;   // the check box's text
    QString pomoc;      // what kadrel-cli --help says of the flag
};
const std::vector<OpisPrzelacznika>& OpisyPrzelacznikow();

inline constexpr std::int64_t kNajwiekszyBudzetPamieci = std::int64_t{2} << 30;

// What the photos in work and the images waiting for their turn may hold on this machine: a
// quarter of its memory, half the limit of its control group (which also holds the program
// itself, the page cache of the files it reads and writes, and whatever else runs in the group),
// never more than kNajwiekszyBudzetPamieci.
std::int64_t BudzetPamieci(const PamiecMaszyny& pamiec);

// Everything a run is told besides the gallery's look, the list and the folders.
struct OpcjeGeneracji {
    PrzelacznikiGeneracji przelaczniki;
    int watki = 0; // worker threads; 0 means every core
    LimityDekodowania limity;
    std::int64_t budzetPamieci = kNajwiekszyBudzetPamieci; // for the photos in flight and their images
    // Where the record of a gallery's images is kept, so a re-run decodes only what changed;
    // empty: no record.
    QString katalogPamieci;
};

// The options of a run started by the user: the switches as given, the memory budget of this
// machine, the record in the user's cache folder.
OpcjeGeneracji OpcjeUzytkownika(const PrzelacznikiGeneracji& przelaczniki);
