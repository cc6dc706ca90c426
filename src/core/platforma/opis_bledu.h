// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace kadrel {

// The reason of a failed system call as the user reads it, in Polish: the C library speaks the
// machine's locale, which is English more often than not.
QString OpisBleduPolski(int kod);

// "Nie można otworzyć pliku …" with the reason of the errno a failed open left, when it left one.
QString KomunikatOtwarcia(const QString& sciezka, int kod);

} // namespace kadrel
