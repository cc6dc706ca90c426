// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kadrel {

// A text the classic pages write as HTML (a description, which may hold markup; a caption from
// metadata and the photo-data line, which the run escapes) as a visitor reads it: tags left out,
// a line break a blank, runs of blanks one, the character references of HTML's own characters,
// of the no-break space and by number read as their characters.
QString TekstZHtml(const QString& html);

} // namespace kadrel
