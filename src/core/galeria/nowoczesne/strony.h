// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/nowoczesne/typy.h"

#include <QByteArray>
#include <QString>

namespace kadrel::nowoczesne {

// The three pages of the modern kind, whole: HTML with its style sheet and script inside, so a
// page needs no other file of the gallery than its images and the pages it links.

// An album's index: its name as the heading, the path up, the slideshow's start, and a grid of
// its sub-albums' covers and its photos' thumbnails in rows that keep every photo's shape.
QString StronaIndeksu(const Wyglad& wyglad, const DaneIndeksu& dane);
// The same in the pieces a run writes as it reaches them: the page up to its grid (dane.komorki
// left unread), each cell, numbered from 0 (those of a first screen load at once), and the end.
QString PoczatekIndeksu(const Wyglad& wyglad, const DaneIndeksu& dane);
QString HtmlKomorki(const Komorka& komorka, int numer);
QString KoniecIndeksu();

// A photo as large as the window allows, under one bar of controls, its caption beneath.
QString StronaZdjecia(const Wyglad& wyglad, const DaneZdjecia& dane);

// A photo filling the window on black; it moves on by itself and can be paused.
QString StronaPokazu(const Wyglad& wyglad, const DanePokazu& dane);

// The bytes of a page: UTF-8, as its head declares.
QByteArray BajtyUtf8(const QString& strona);

// The sizes attributes, as the style sheet lays the images out: a thumbnail of the given shape,
// a photo page's photo whose caption has so many lines, a slideshow's photo. najwiekszy is the
// largest file, which the photo is never shown beyond.
QString RozmiaryMiniatury(const Wymiary& ksztalt);
QString RozmiaryZdjecia(const Wymiary& najwiekszy, int liniePodpisu);
QString RozmiaryPokazu(const Wymiary& najwiekszy);

} // namespace kadrel::nowoczesne
