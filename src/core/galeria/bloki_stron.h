// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/dane_strony.h"
#include "core/galeria/parametry_przebiegu.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace kadrel {

// The blocks that the pages of every kind are built of; each renderer puts them in its own
// order and indentation.

// The two comments after "<HTML>": the day the page was made and the program that made it.
QStringList LinieMetryczki(const QDate& data);
// The language and the code page, indented by 2.
QStringList LinieMetaJezyka();
// The style of the links and of a link under the mouse pointer, without indentation.
QStringList RegulyOdnosnikow(const WygladStron& w);
// "<BODY BGCOLOR=...>", with the background image when there is one.
QString LiniaBody(const WygladStron& w);

// What a kind of page adds to the head: the lines before the date's comment, those after the
// Content-Type line (a slideshow's refresh), those after the title and the style sheet's rules
// after those of the links.
struct CzesciGlowy {
    QStringList poczatek{QStringLiteral("<HTML>")};
    QStringList poMeta{};
    QStringList poTytule{};
    QStringList reguly{};
};

// Lines from the first to the "<BODY ...>" line.
QStringList LinieGlowyStrony(const WygladStron& w, const QString& tytul, const QDate& data, const CzesciGlowy& czesci = {});

// A slideshow's refresh line: to the next slide after the look's seconds.
QString LiniaOdswiezania(const WygladStron& w, const DaneStrony& d);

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

// The line of links that leads from an album's pages up to the gallery's index: the gallery's
// name, then every album above, each a link to its index, then the album itself as text, joined
// by " › ". albumy holds the albums' names from the gallery's top down to the album itself; the
// gallery's own pages have no such line, so an empty list gives an empty text.
QString LiniaSciezkiAlbumu(const WygladStron& w, const QStringList& albumy);

// The path line as a page holds it, under the heading: a comment, the line and an empty line;
// nothing for the gallery's own pages.
QStringList BlokSciezkiAlbumu(const WygladStron& w, const QStringList& albumy, int wciecie);

// From the empty line after "<BODY ...>" to the spacer of the part after the heading, as the
// index and the photo page have them: komentarz names the page's block, dalej the part after the
// heading; the subtitle's indentation is the page's own.
QStringList LiniePoczatkuTresci(const WygladStron& w, const QString& komentarz, const QString& naglowek,
                                const QStringList& sciezkaAlbumu, int wcieciePodtytulu, const QString& dalej);

// A slideshow page's heading, path line and, when the look shows it, the counter line given.
QStringList LinieNazwyPokazu(const WygladStron& w, const DaneStrony& d, const QString& liniaNumeru);

// A paragraph without margins that opens with poczatek ("<P ALIGN=..."), its text in the font of
// the page in the colour and size given.
QString AkapitBezMarginesow(const WygladStron& w, const QString& poczatek, KolorRgb kolor, const QString& rozmiar,
                            const QString& tekst);

// "N z M" in a paragraph without margins that opens with poczatek.
QString LiniaNumeru(const WygladStron& w, const DaneStrony& d, const QString& poczatek);

// The description line under the large image, indented by 4 on every photo page.
QString LiniaOpisu(const WygladStron& w, const QString& opis);

// The large image, centred, and its description line when the look shows one.
QStringList LinieZdjecia(const WygladStron& w, const DaneStrony& d, int wciecie);

// Under a photo page's image: its photo-data line when it has one, then the page's end up to
// "</CENTER>".
QStringList LinieKoncaZdjecia(const WygladStron& w, const DaneStrony& d);

// A video's player on its photo page (DaneStrony::film), centred: nothing loaded before the user
// starts it, its still frame (the large image) shown meanwhile, at the large image's size.
// dodatki are further attributes of the player, each with its leading blank. Then the line of its
// length and the description line when the look shows one.
QStringList LinieFilmu(const WygladStron& w, const DaneStrony& d, int wciecie, const QString& dodatki = {});

// The mark on a video's thumbnail in the index: a play sign and its length.
QString ZnakFilmu(double dlugosc);
// The style of that mark, over the lower left corner of the thumbnail.
QString RegulaZnakuFilmu();

// A video's thumbnail named as a video for those who do not see it: "film: " and the text.
QString AltFilmu(const QString& alt);

} // namespace kadrel
