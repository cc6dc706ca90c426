// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kadrel {

// The project's VERSION, the day it was released, its copyright holders and where faults are
// reported, from the build; only the one generated source that holds them is compiled again when
// they change.
extern const QString WersjaProgramu;
extern const QString NazwaProgramu; // "Kadrel " + the version
extern const QString DataWydania;
extern const QString PrawaAutorskie; // "Copyright (C) " follows it in --version
extern const QString AdresBledow;    // where faults are reported

} // namespace kadrel
