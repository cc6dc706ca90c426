// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/galeria_na_dysku.h"
#include "core/galeria/obrazy_filmu.h"
#include "core/galeria/pamiec_galerii.h"
#include "core/galeria/potok_zdjec.h"
#include "core/obrazy/jpeg_dekoder.h"
#include "core/obrazy/skaluj_obraz.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace kadrel {

// How a run makes every photo's images, the thumbnail first.
struct UstawieniaObrazow {
    Pudelko maly;
    Pudelko duzy;
    LimityDekodowania limity;
    Filtr filtr = Filtr::Najblizszy;
    // Also both images at twice the box, from the same decode by the same filter.
    bool dwukrotne = false;
    // Instead of the two boxes, the modern pages' images: thumbnails and large images at every
    // step of their ladders that the photo's own size allows (nowoczesne::Szczeble), each of the
    // photo's shape, from the same decode by the same filter.
    bool szczeble = false;
    // Keep the thumbnail's raster for a caller that shows it; nothing is decoded for one that
    // does not.
    bool podglad = false;
    bool heif = false;        // HEIC and HEIF photos are decoded as such
    bool daneZdjecia = false; // the photo-data line of each photo is read
    // The record keeps each source's device and inode, so the images of a gallery of albums can
    // follow their photo's folder when it moves.
    bool wezlyZrodel = false;
    // The pages' background (0xRRGGBB), which a photo with transparent pixels is laid over.
    std::uint32_t tlo = 0xC0C0C0;
};

// What one box's image takes while it is made, before any photo is known.
std::int64_t PamiecWyjscia(const Pudelko& pudelko, Filtr filtr = Filtr::Najblizszy);

// The box of the images for screens of twice the density.
Pudelko Dwukrotne(const Pudelko& pudelko);

// Every box a photo's images are made in, in the order of NazwyObrazow; for the modern pages'
// ladders, of a photo of that upright size.
std::vector<Pudelko> PudelkaObrazow(const UstawieniaObrazow& ustawienia, const Wymiary& zdjecie = {});

// The names of an entry's images for the photo of that gallery name, their states on disk as the
// entry holds them, and those states set: in the order a run makes them, the thumbnail first.
QStringList NazwyObrazowWpisu(const WpisPamieci& wpis, const QString& zdjecie);
QList<StanPliku> StanyObrazowWpisu(const WpisPamieci& wpis);
void UstawStanyObrazow(WpisPamieci& wpis, const QList<StanPliku>& stany);

// Every name a photo's images may take in a run of these settings, for the length a file system
// allows.
QStringList NajdluzszeNazwyObrazow(const UstawieniaObrazow& ustawienia, const QString& zdjecie);

// The longest side of a video transcoded for the gallery: that of its largest image.
int NajdluzszyBokFilmu(const UstawieniaObrazow& ustawienia);

// A photo whose images in the gallery the record says are still its own, as a worker would hand it
// over without making anything; nothing when they must be made.
std::optional<ObrazyZdjecia> ObrazyZPamieci(const ZadanieZdjecia& zadanie, const UstawieniaObrazow& ustawienia,
                                            const GaleriaNaDysku& galeria, const PamiecGalerii& pamiec);

// The thumbnail of a photo already in the gallery, for the window that shows it; none when it
// cannot be read.
ObrazRgb MiniaturaZGalerii(const GaleriaNaDysku& galeria, const QString& nazwa, const LimityDekodowania& limity);

// The work on one photo, on a worker: its images decoded once, scaled and encoded, or, when the
// record says those in the gallery are still its own, nothing made at all. A video's images are
// its still frame's, and its published file comes with them (ZrobObrazyFilmu), reporting through
// sygnaly.
std::optional<ObrazyZdjecia> ZrobObrazy(const ZadanieZdjecia& zadanie, const UstawieniaObrazow& ustawienia,
                                        const GaleriaNaDysku& galeria, const PamiecGalerii& pamiec,
                                        Przydzial& przydzial, const SygnalyPracy& sygnaly = {});

} // namespace kadrel
