// SPDX-License-Identifier: MIT
#include "core/platforma/daty.h"

#include <QLocale>

namespace kadrel {

// Dates are formatted through a QLocale built as Polish on each call, so neither the system locale
// nor QLocale::setDefault changes the names.
QString FormatujDatePolska(const QDate& data, const QString& wzor)
{
    return QLocale(QLocale::Polish).toString(data, wzor);
}

QString DataStrony(const QDate& data)
{
    return FormatujDatePolska(data, QStringLiteral("d MMMM yyyy"));
}

QString NazwaDniaTygodnia(const QDate& data)
{
    return QLocale(QLocale::Polish).dayName(data.dayOfWeek(), QLocale::LongFormat);
}

} // namespace kadrel
