// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/dane_strony.h"
#include "core/galeria/parametry_przebiegu.h"

#include <QDate>
#include <QStringList>

#include <optional>

namespace kadrel {

// The lines of "aniN.htm"; the data must have passed DopasujDaneStrony.
QStringList LinieStronyPokazu(const WygladStron& w, const DaneStrony& dane, int czasPrzejscia,
                              const QDate& data);

// The page as it will be written, or nothing when the data name no page.
std::optional<GotowaStrona> StronaPokazu(const WygladStron& w, const DaneStrony& dane, int czasPrzejscia, const QDate& data);

void ZapiszStronePokazu(const WygladStron& w, const DaneStrony& dane, int czasPrzejscia, const QDate& data);

} // namespace kadrel
