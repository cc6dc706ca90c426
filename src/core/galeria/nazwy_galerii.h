// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace kadrel {

struct WygladStron;

// The gallery's folder: the target folder + the gallery's folder name + "/".
QString KatalogGalerii(const WygladStron& wyglad, const QString& katalogDocelowy);

// The names of the files a gallery holds beside its pages' links to them; every writer and
// every link takes them from here. A photo's name is its lower-cased list name.
QString NazwaIndeksu();
// The name a listed photo goes by in the gallery: its list name, or for a HEIC or HEIF photo
// that name with ".jpg" for its extension, since its images are JPEGs ("a.heic": "a.jpg"). A
// video keeps its extension before the ".jpg" ("a.mov": "a.mov.jpg"), as a phone keeps a photo
// and the video of the same moment under one name.
QString NazwaZdjeciaWGalerii(const QString& nazwaNaLiscie);
// The video published for a video's gallery name: "film_" and the name with ".mp4" for its
// ".jpg" ("a.mov.jpg": "film_a.mov.mp4").
QString NazwaFilmuWGalerii(const QString& zdjecie);
// The list name of a video from its gallery name ("a.mov.jpg": "a.mov").
QString NazwaFilmuNaLiscie(const QString& zdjecie);
QString NazwaMiniatury(const QString& zdjecie);
QString NazwaObrazu(const QString& zdjecie);
// The same images at twice the box, for screens of twice the density.
QString NazwaMiniaturyDwukrotnej(const QString& zdjecie);
QString NazwaObrazuDwukrotnego(const QString& zdjecie);
// Every image of a photo in the order a run makes them: thumbnail, large image, and with
// dwukrotne their twice-the-box twins.
QStringList NazwyObrazow(const QString& zdjecie, bool dwukrotne);
// The modern pages' images: "maly" for a thumbnail, "duzy" for a large image, then the long side
// of the image, "_" and the photo's name ("duzy1024_a.jpg").
QString NazwaSzczebla(const QString& zdjecie, bool miniatura, int szerokosc, int wysokosc);
// Every name the modern pages' images of a photo may take, one per step of both ladders: no
// image of the photo has a longer one.
QStringList NazwySzczebli(const QString& zdjecie);
QString NazwaStronyZdjecia(int n);
QString NazwaStronyPokazu(int n);

// Whether a name is one of the temporary files a run makes, or that earlier versions made
// (".kadrel-<position>-maly.tmp", ".kadrel-kopia.tmp", ".maly_<photo>.<position>.tmp"), so a run
// can tell and remove what an interrupted one left.
bool NazwaTymczasowaProgramu(const QString& nazwa);

// Whether a file name is one of those a run writes into a gallery folder: the images "maly_",
// "duzy_", "maly2x_" or "duzy2x_" + a photo's name, "maly" or "duzy" + a number + "_" + a
// photo's name, the videos "film_" + a name + ".mp4", the pages "zdj" / "ani" + N + ".htm", and
// the temporary names; what a tidy run may remove.
bool NazwaWzoruGalerii(const QString& nazwa);

} // namespace kadrel
