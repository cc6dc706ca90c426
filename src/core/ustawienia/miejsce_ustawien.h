// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kadrel {

// The folder of the user's own settings, for a program started from the desktop's menu:
// $XDG_CONFIG_HOME/kadrel/ (~/.config/kadrel/ when that is not set), with "/" at the end.
QString KatalogUstawienUzytkownika();

// What the user reads when the settings could not be saved: the reason, where they were meant to
// go and how to choose another place.
QString KomunikatBleduZapisuUstawien(const QString& plikUstawien, const QString& przyczyna);

} // namespace kadrel
