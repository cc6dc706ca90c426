// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QString>

namespace kadrel {

// Month and weekday names are always Polish, whatever the machine's locale.

// "11 grudnia 2009": the date as the pages carry it.
QString DataStrony(const QDate& data);

// "piątek": the full weekday name, as the locale writes it.
QString NazwaDniaTygodnia(const QDate& data);

// Formats a date with Qt's pattern letters under the Polish locale.
QString FormatujDatePolska(const QDate& data, const QString& wzor);

} // namespace kadrel
