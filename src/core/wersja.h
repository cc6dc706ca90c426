// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// From the build: the project's VERSION, the day it was released and its copyright holders.
inline const QString WersjaProgramu = QStringLiteral(KADREL_WERSJA);
inline const QString NazwaProgramu = QStringLiteral("Kadrel ") + WersjaProgramu;
inline const QString DataWydania = QStringLiteral(KADREL_DATA_WYDANIA);
inline const QString PrawaAutorskie = QStringLiteral(KADREL_PRAWA);
inline const QString AdresBledow = QStringLiteral(KADREL_ADRES_BLEDOW);
