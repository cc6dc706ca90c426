// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kadrel::nowoczesne {

// The photo page's script: ← → Home End Esc and a sideways swipe follow the links of those IDs
// (pierwsze, poprzednie, nastepne, ostatnie, galeria); once the page with its photo (ID obraz)
// has loaded, the next photo is fetched at the width this screen takes, from the photo's
// data-nastepny and data-nastepny-sizes, so it never holds up this one. The page works the same
// without it.
QString SkryptZdjecia();

// The slideshow page's script: it moves on to the link nastepny CzasPrzejscia seconds after the
// photo has loaded, unless paused; the button wstrzymaj and Space pause and resume, and the pause
// holds on the next slides of this tab; ← → follow poprzedni and nastepny, Esc zakoncz, and a
// swipe as on the photo page. Without it the page's refresh moves on.
QString SkryptPokazu();

} // namespace kadrel::nowoczesne
