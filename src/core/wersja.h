// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// From the build: the project's VERSION and the day it was released.
inline const QString WersjaProgramu = QStringLiteral(KADREL_WERSJA);
inline const QString NazwaProgramu = QStringLiteral("Kadrel ") + WersjaProgramu;
inline const QString DataWydania = QStringLiteral(KADREL_DATA_WYDANIA);
