// SPDX-License-Identifier: MIT
#pragma once

#include <Qt>

namespace kadrel {

// The title-bar buttons of the program's windows. Without CustomizeWindowHint a window manager
// is free to add minimise and maximise boxes to any dialog.
inline constexpr Qt::WindowFlags RamkaDialogu = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
inline constexpr Qt::WindowFlags RamkaBezPrzyciskow = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
inline constexpr Qt::WindowFlags RamkaOknaGlownego = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                     | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                                     | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
inline constexpr Qt::WindowFlags RamkaPodgladu = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                                 | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                                                 | Qt::WindowCloseButtonHint;

} // namespace kadrel
