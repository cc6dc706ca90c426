#pragma once

#include "gallery/dane_strony.h"
#include "gallery/ustawienia_galerii.h"

#include <QDate>
#include <QStringList>

// The lines of "zdjN.htm"; the data must have passed DopasujDaneStrony.
QStringList LinieStronyZdjecia(const UstawieniaGalerii& u, const DaneStrony& dane, const QDate& data);

void ZapiszStroneZdjecia(const UstawieniaGalerii& u, const DaneStrony& dane, const QDate& data);
