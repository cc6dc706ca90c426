// SPDX-License-Identifier: MIT
#include "core/platforma/opis_bledu.h"

#include <cerrno>
#include <cstring>

namespace kadrel {

// The code is an errno value that the caller has already fetched, so nothing done here can change
// which error is described.
QString OpisBleduPolski(int kod)
{
    switch (kod) {
    case EACCES:
    case EPERM: return QStringLiteral("brak uprawnień");
    case ENAMETOOLONG: return QStringLiteral("nazwa jest za długa");
    case ENOSPC: return QStringLiteral("brak miejsca na dysku");
    case EDQUOT: return QStringLiteral("przekroczony przydział miejsca na dysku");
    case EROFS: return QStringLiteral("system plików jest tylko do odczytu");
    case ENOENT: return QStringLiteral("nie ma takiego pliku ani katalogu");
    case ENOTDIR: return QStringLiteral("część ścieżki nie jest katalogiem");
    case EEXIST: return QStringLiteral("istnieje już plik o tej nazwie");
    case EIO: return QStringLiteral("błąd wejścia-wyjścia");
    case ELOOP: return QStringLiteral("za dużo dowiązań symbolicznych w ścieżce");
    case EISDIR: return QStringLiteral("to jest katalog");
    case EBUSY: return QStringLiteral("plik lub katalog jest zajęty");
    case EMFILE:
    case ENFILE: return QStringLiteral("otwarto za dużo plików");
    case ENOLCK: return QStringLiteral("system plików nie obsługuje blokad");
    case EXDEV: return QStringLiteral("pliki leżą w różnych systemach plików");
    case EAGAIN: return QStringLiteral("system nie pozwala na więcej wątków");
    case ENOMEM: return QStringLiteral("za mało pamięci");
    // Other codes fall back to the C library's text, which is in the locale's language and
    // encoding. It is converted into a QString at once, because a later strerror call may
    // overwrite its buffer.
    default: return QString::fromLocal8Bit(std::strerror(kod));
    }
}

QString KomunikatOtwarcia(const QString& sciezka, int kod)
{
    const QString komunikat = QStringLiteral("Nie można otworzyć pliku %1").arg(sciezka);
    // Zero means that no reason is known, so the sentence just ends with a full stop. With ENOENT
    // the message ends in ": nie ma takiego pliku ani katalogu" instead.
    return kod == 0 ? komunikat + u'.' : komunikat + QStringLiteral(": ") + OpisBleduPolski(kod);
}

} // namespace kadrel
