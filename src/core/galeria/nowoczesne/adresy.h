// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/nowoczesne/typy.h"

#include <QString>

namespace kadrel::nowoczesne {

// Text as the content of an element or an attribute: & " < > as character references.
QString Tekst(const QString& tekst);

// A relative path as a URL: every byte of the path as the file system spells it (UTF-8, and a name's
// bytes that are not) outside A–Z a–z 0–9 - . _ ~ and "/" percent-encoded,
// so a name of any characters is one path, the same in src, href and srcset, and needs no
// escaping in an attribute.
QString Adres(const QString& sciezka);

// "a640.jpg 640w, a1024.jpg 1024w": every file with its width.
QString ZbiorSzerokosci(const ZestawObrazow& zestaw);

} // namespace kadrel::nowoczesne
