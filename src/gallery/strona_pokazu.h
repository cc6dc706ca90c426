#pragma once

#include "gallery/dane_strony.h"
#include "gallery/ustawienia_galerii.h"

#include <QDate>
#include <QStringList>

// The lines of "aniN.htm"; the data must have passed DopasujDaneStrony.
QStringList LinieStronyPokazu(const UstawieniaGalerii& u, const DaneStrony& dane, int czasPrzejscia,
                              const QDate& data);

void ZapiszStronePokazu(const UstawieniaGalerii& u, const DaneStrony& dane, int czasPrzejscia, const QDate& data);
