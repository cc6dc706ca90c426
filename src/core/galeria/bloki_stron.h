// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/dane_strony.h"
#include "core/galeria/parametry_przebiegu.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace kadrel {

// The blocks that the index, photo and slideshow pages are built of; each page writer puts
// them in its own order and indentation.

// The two comments after "<HTML>": the day the page was made and the program that made it.
QStringList LinieMetryczki(const QDate& data);
// The language and the code page, indented by 2.
QStringList LinieMetaJezyka();
// The style of the links and of a link under the mouse pointer, without indentation.
QStringList RegulyOdnosnikow(const WygladStron& w);
// "<BODY BGCOLOR=...>", with the background image when there is one.
QString LiniaBody(const WygladStron& w);

// Lines from "<HTML>" to the "<BODY ...>" line; a slideshow page passes its refresh line,
// which stands right after the Content-Type line.
QStringList LinieGlowyStrony(const WygladStron& w, const QString& tytul, const QDate& data,
                             const QString& liniaOdswiezania = {});

// FACE, COLOR and SIZE of the heading and subtitle fonts.
QString CzcionkaNaglowka(const WygladStron& w, const QString& rozmiar);

// FACE and SIZE of the links' font.
QString CzcionkaNapisow(const WygladStron& w, const QString& rozmiar);

// <A HREF="cel" CLASS="odnosnik">tekst</A>
QString Odnosnik(const QString& cel, const QString& tekst);

// The heading in bold and the subtitle under it, both in a block of the given tag ("DIV" or
// "P"); without a subtitle the block closes on a line of its own.
QStringList LinieNazwy(const WygladStron& w, const QString& naglowek, int wciecie, const QString& znacznik,
                       int wcieciePodtytulu);

// "N z M" in a paragraph without margins that opens with poczatek ("<P ALIGN=...").
QString LiniaNumeru(const WygladStron& w, const DaneStrony& d, const QString& poczatek);

// The description line under the large image, indented by 4 on both kinds of photo page.
QString LiniaOpisu(const WygladStron& w, const QString& opis);

// The large image, centred, and its description line when the settings show one.
QStringList LinieZdjecia(const WygladStron& w, const DaneStrony& d, int wciecie);

} // namespace kadrel
