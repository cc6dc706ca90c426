// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/dane_strony.h"
#include "core/galeria/parametry_przebiegu.h"
#include "core/obrazy/wymiary.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace kadrel {

// The blocks of the pages made for today's screens: a viewport and a style sheet instead of
// fixed tables, images offered at two densities with their sizes, links large enough to tap and
// named for screen readers. Colours, fonts and texts come from the settings as on the classic pages.

// The large image of the page's photo (DaneStrony::zestaw), centred, at most as wide as the
// screen and as high as it; then the description line when the look shows one.
QStringList LinieObrazuResponsywnego(const WygladStron& w, const DaneStrony& d, int wciecie);

// The STYLE attribute that keeps a picture of this size as high as the screen at most; none
// for a size of no height.
QString StylWysokosciEkranu(const Wymiary& wymiary);

// From "<!DOCTYPE html>" to the "<BODY ...>" line. naglowkiHttp stand right after the viewport
// (a slideshow's refresh), and after the title the large image of the photo the page loads
// ahead (DaneStrony::zestaw), reguly at the end of the style sheet.
QStringList LinieGlowyResponsywnej(const WygladStron& w, const DaneStrony& d, const QDate& data,
                                   const QStringList& naglowkiHttp, const QStringList& reguly);

// The same for the index, which loads nothing ahead.
QStringList LinieGlowyIndeksuResponsywnego(const WygladStron& w, const QString& tytul, const QDate& data,
                                           const QStringList& reguly);

// An image and its twice-the-box twin: SRC, SRCSET with 1x and 2x, WIDTH and HEIGHT, ALT (alt
// already escaped for the attribute). dodatki are further attributes, each with its leading blank.
QString ObrazDwuGestosci(const QString& obraz, const QString& obraz2x, const Wymiary& wymiary, const QString& alt,
                         const QString& dodatki = {});

// The photo's description when the pages show descriptions and it has one, else its name, as
// the ALT attribute holds it.
QString TekstAlternatywny(const WygladStron& w, const QString& opis, const QString& zdjecie);

// A link whose text is a sign: it is named for screen readers and the mouse, and ID lets the
// keys follow it.
QString PrzyciskNawigacji(const QString& cel, const QString& znak, const QString& id, const QString& nazwa);

// "N z M", announced as "Zdjęcie N z M", in a paragraph without margins that opens with poczatek.
QString LiniaNumeruResponsywna(const WygladStron& w, int n, int m, const QString& poczatek);

// A few lines of script: ← → Home End Esc, and a swipe, follow the photo page's links of those
// IDs. The page works the same without it.
QStringList LinieSkryptuKlawiszy(int wciecie);

// The keys a video's player takes for itself (arrows seek, space pauses) lead to no other photo.
QStringList LinieSkryptuOdtwarzacza(int wciecie);

} // namespace kadrel
