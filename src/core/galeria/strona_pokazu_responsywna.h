// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/dane_strony.h"
#include "core/galeria/parametry_przebiegu.h"

#include <QDate>
#include <QStringList>

namespace kadrel {

// "aniN.htm" for phones and dense screens; the model must have passed DopasujDaneStrony.
QStringList LinieStronyPokazuResponsywnej(const WygladStron& w, const DaneStrony& dane, const QDate& data);

} // namespace kadrel
