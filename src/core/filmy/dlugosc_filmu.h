// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kadrel {

// A video's length as players show it, to the nearest second: "0:07", "1:23", "1:02:03".
QString DlugoscFilmuTekstem(double sekundy);

} // namespace kadrel
