// SPDX-License-Identifier: MIT
#pragma once

#include "core/gallery/ustawienia_galerii.h"

#include <QString>
#include <QStringList>

QString Wciecie(int n);
int SzerokoscWymiaru(const QString& wymiar);
int WysokoscWymiaru(const QString& wymiar);
QString KolorHtml(KolorRgb kolor);

// Creates the last level of a folder path when it is missing; throws Blad when that fails.
void UtworzKatalog(const QString& sciezka);

// A page's lines as the file holds them: Windows-1250, each line ended by CR LF, and a
// character outside the code page as a numeric character reference.
QByteArray BajtyStrony(const QStringList& linie);

// Replaces a page file by the given lines. A line that does not reach the file ends the run
// with an error: a gallery with missing lines is no gallery.
void ZapiszStrone(const QString& sciezka, const QStringList& linie);

// A file name inside an attribute: " < > & as character references, so no name can end the
// attribute or open a tag. Every other character stays.
QString TekstAtrybutu(const QString& tekst);

// A file name as a link or an image source: the characters that would end or change a URL
// (% # ? \ and control characters) percent-encoded as UTF-8, then escaped for the attribute.
// An ordinary name comes out unchanged.
QString AdresPliku(const QString& nazwa);

// Values that all three kinds of page share.
QString NazwaTla(const UstawieniaGalerii& u);      // file-name part of TloStrony
QString RozmiarPodtytulu(const UstawieniaGalerii& u);
int IloscKolumnLiczba(const UstawieniaGalerii& u);
int CzasPrzejsciaLiczba(const UstawieniaGalerii& u);
