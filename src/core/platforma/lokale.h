// SPDX-License-Identifier: MIT
#pragma once

namespace kadrel {

// Qt works in a UTF-8 locale: started without one (LANG unset, as cron and many scripts start a
// program), it takes C.UTF-8 for the character type by itself and says so in four lines on
// standard error. The environment is given that same choice first, every other category as it
// was, so Qt finds a UTF-8 locale and says nothing. Called before the application object.
void WybierzLokaleUtf8();

} // namespace kadrel
