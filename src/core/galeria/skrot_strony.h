// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/dane_strony.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace kadrel {

// What a photo's page is written from, as a digest, so that a re-run need not build a page again
// whose inputs and file are what the earlier run left: every field of the settings and of the
// page's data, the kind of page, the day and the program's version, whose pages may differ.

// skrotUstawien: the part that holds for every page of a run (ParametryPrzebiegu::skrotUstawien);
// rodzaj: the page's kind ("zdj", "ani").
QByteArray SkrotStrony(const QByteArray& skrotUstawien, const QString& rodzaj, const DaneStrony& dane, const QDate& dzien);

} // namespace kadrel
