// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kadrel {

// File names are the user's data and may hold any character; where one stands in a page it must
// stay one name.

// A name inside an attribute: " < > & as character references, so no name can end the attribute
// or open a tag. Every other character stays.
QString TekstAtrybutu(const QString& tekst);

// A text of the page's markup (a description) inside an attribute: its character references
// stay as they are, so the attribute reads as the text on the page does; every other & " < >
// becomes one.
QString AtrybutZTresci(const QString& tresc);

// A name as a link or an image source: the characters that would end or change a URL (% # ?,
// the backslash, control characters, and blanks at its start or end, which a browser drops)
// percent-encoded as UTF-8, then escaped for the attribute. An ordinary name comes out unchanged.
QString AdresPliku(const QString& nazwa);

} // namespace kadrel
