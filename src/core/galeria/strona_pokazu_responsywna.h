// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/bloki_responsywne.h"
#include "core/galeria/dane_strony.h"
#include "core/galeria/parametry_przebiegu.h"

#include <QDate>
#include <QStringList>

#include <optional>

namespace kadrel {

// The lines of "aniN.htm" for today's screens; the data must have passed DopasujDaneStrony.
QStringList LinieStronyPokazuResponsywnej(const WygladStron& w, const DaneStrony& dane,
                                          const ObrazStronyResponsywnej& obraz, int czasPrzejscia, const QDate& data);

// The page as it will be written, or nothing when the data name no page.
std::optional<GotowaStrona> StronaPokazuResponsywna(const WygladStron& w, const DaneStrony& dane,
                                                    const ObrazStronyResponsywnej& obraz, int czasPrzejscia,
                                                    const QDate& data);

} // namespace kadrel
