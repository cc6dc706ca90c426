// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/parametry_przebiegu.h"
#include "core/zdjecia/drzewo_katalogow.h"

#include <QString>

namespace kadrel {

// The folder of an album in the gallery: its source folder's name lower-cased, as a photo's
// name is.
QString FolderAlbumu(const QString& nazwaKatalogu);

// Throws Blad, before anything is written, when two folders of one folder would give one album
// folder, when an album folder would take the name of a file its gallery folder holds (the index,
// a page, an image, the background) or when its name is longer than the file system takes.
void SprawdzNazwyAlbumow(const DrzewoKatalogow& drzewo, const WygladStron& wyglad, long najdluzszaNazwa);

} // namespace kadrel
