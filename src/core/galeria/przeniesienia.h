// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/obrazy_zdjecia.h"
#include "core/galeria/pamiec_galerii.h"
#include "core/galeria/potok_zdjec.h"
#include "core/platforma/katalog.h"

#include <QList>

#include <vector>

namespace kadrel {

// A folder of a gallery of albums with its re-run record: an album of the run with its photos,
// or an album of an earlier run that the tree no longer holds (no photos).
struct AlbumZObrazami {
    const Katalog& folder;
    PamiecGalerii& pamiec;
    const QList<ZadanieZdjecia>& zadania;
};

// When the user renames or moves a folder of the tree, its photos come under another album while
// their images stay in the old one. Each photo that has no images of its own yet, whose source is
// a file (device, inode, size, change time) an earlier run made images of that no photo at their
// place needs any more, gets those images moved (renamed through the two folders) instead of made
// again, if they are still as that run wrote them and of the boxes and filter this run makes. The
// records follow: the images count as made by an earlier run in their new album, and no longer
// in the old one. Returns how many photos' images moved.
int PrzeniesObrazy(const std::vector<AlbumZObrazami>& albumy, const UstawieniaObrazow& obrazy);

} // namespace kadrel
