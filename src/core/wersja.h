// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The project's VERSION and the day it was released, from the build; only the one generated
// source that holds them is compiled again when they change.
extern const QString WersjaProgramu;
extern const QString NazwaProgramu; // "Kadrel " + the version
extern const QString DataWydania;
