// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/dane_strony.h"
#include "core/galeria/parametry_przebiegu.h"

#include <QDate>
#include <QStringList>

#include <optional>

namespace kadrel {

// The lines of "zdjN.htm"; the data must have passed DopasujDaneStrony.
QStringList LinieStronyZdjecia(const WygladStron& w, const DaneStrony& dane, const QDate& data);

// The page as it will be written, or nothing when the data name no page.
std::optional<GotowaStrona> StronaZdjecia(const WygladStron& w, const DaneStrony& dane, const QDate& data);

void ZapiszStroneZdjecia(const WygladStron& w, const DaneStrony& dane, const QDate& data);

} // namespace kadrel
