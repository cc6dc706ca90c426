// SPDX-License-Identifier: MIT
#include "core/ustawienia/miejsce_ustawien.h"

#include "core/platforma/tekst.h"

#include <QStandardPaths>

namespace kadrel {

// Finds the user's own settings folder and words the message for a failed save, which names that
// folder as the other place. The slash is added before "kadrel/" because Qt's location comes
// without one.
QString KatalogUstawienUzytkownika()
{
    return ZUkosnikiem(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)) + QStringLiteral("kadrel/");
}

QString KomunikatBleduZapisuUstawien(const QString& plikUstawien, const QString& przyczyna)
{
    // One arg call fills all three places, so a "%1" inside a path is not replaced again.
    return QStringLiteral("%1\n\nUstawienia miały trafić do pliku %2. Program trzyma je w pliku kadrel.ini "
                          "w katalogu, z którego go uruchomiono, a z opcją --ustawienia-uzytkownika (tak "
                          "uruchamia go menu pulpitu) w %3kadrel.ini. Aby zapisać je gdzie indziej, uruchom "
                          "kadrel w katalogu, w którym wolno zapisywać pliki, albo z tą opcją.")
        .arg(przyczyna, plikUstawien, KatalogUstawienUzytkownika());
}

} // namespace kadrel
