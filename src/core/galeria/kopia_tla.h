// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/tlo_bez_metadanych.h"
#include "core/platforma/katalog.h"

#include <QString>

namespace kadrel {

// Copies the page background into the gallery. A JPEG goes without its metadata (the GPS
// position and serial numbers a camera writes would be published with it), losslessly; any
// other picture, and a JPEG whose structure cannot be walked, byte for byte. Returns what was
// left out; throws Blad as the copy does.
UsunieteDaneTla KopiujTlo(const QString& zrodlo, const Katalog& katalog, const QString& nazwa);

} // namespace kadrel
