// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/bloki_responsywne.h"
#include "core/galeria/dane_strony.h"
#include "core/galeria/parametry_przebiegu.h"

#include <QDate>
#include <QStringList>

#include <optional>

namespace kadrel {

// The lines of "zdjN.htm" for today's screens; the data must have passed DopasujDaneStrony.
QStringList LinieStronyZdjeciaResponsywnej(const WygladStron& w, const DaneStrony& dane,
                                           const ObrazStronyResponsywnej& obraz, const QDate& data);

// The page as it will be written, or nothing when the data name no page.
std::optional<GotowaStrona> StronaZdjeciaResponsywna(const WygladStron& w, const DaneStrony& dane,
                                                     const ObrazStronyResponsywnej& obraz, const QDate& data);

} // namespace kadrel
