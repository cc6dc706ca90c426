// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/ustawienia_galerii.h"
#include "core/obrazy/probkowanie.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The blocks of the pages made for today's screens: a viewport and a style sheet instead of
// fixed tables, images offered at two densities with their sizes, links large enough to tap and
// named for screen readers. Colours, fonts and texts come from the settings as on the classic pages.

// What a photo page or a slideshow page for today's screens shows beyond the classic page's data.
struct ObrazStronyResponsywnej {
    QString zdjecie;  // the photo's gallery name
    Wymiary wymiary;  // of its large image
    QString nastepne; // the photo whose large image the page loads ahead for the page after it; empty: none
};

// The large image, centred, at most as wide as the screen and as high as it; then the
// description line when the settings show one.
QStringList LinieObrazuResponsywnego(const UstawieniaGalerii& u, const QString& opis, const ObrazStronyResponsywnej& o,
                                     int wciecie);

// From "<!DOCTYPE html>" to the "<BODY ...>" line. naglowkiHttp stand right after the viewport
// (a slideshow's refresh), zasoby after the title (an image loaded ahead), reguly at the end of
// the style sheet.
QStringList LinieGlowyResponsywnej(const UstawieniaGalerii& u, const QString& tytul, const QDate& data,
                                   const QStringList& naglowkiHttp, const QStringList& zasoby,
                                   const QStringList& reguly);

// An image and its twice-the-box twin: SRC, SRCSET with 1x and 2x, WIDTH and HEIGHT, ALT (alt
// already escaped for the attribute). dodatki are further attributes, each with its leading blank.
QString ObrazDwuGestosci(const QString& obraz, const QString& obraz2x, const Wymiary& wymiary, const QString& alt,
                         const QString& dodatki = {});

// A photo's large image loaded ahead at the density the screen takes, for the page that comes next.
QString LiniaObrazuZawczasu(const QString& zdjecie);

// The photo's description when the pages show descriptions and it has one, else its name, as
// the ALT attribute holds it.
QString TekstAlternatywny(const UstawieniaGalerii& u, const QString& opis, const QString& zdjecie);

// A link whose text is a sign: it is named for screen readers and the mouse, and ID lets the
// keys follow it.
QString PrzyciskNawigacji(const QString& cel, const QString& znak, const QString& id, const QString& nazwa);

// "N z M", announced as "Zdjęcie N z M", in a paragraph without margins that opens with poczatek.
QString LiniaNumeruResponsywna(const UstawieniaGalerii& u, int n, int m, const QString& poczatek);

// A few lines of script: ← → Home End Esc, and a swipe, follow the photo page's links of those
// IDs. The page works the same without it.
QStringList LinieSkryptuKlawiszy(int wciecie);
