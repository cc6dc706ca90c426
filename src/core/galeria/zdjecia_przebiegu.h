// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/potok_zdjec.h"
#include "core/zdjecia/lista_plikow.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace kadrel {

// The listed photos that exist, in list order, each with its real file found in the folder.
QList<ZadanieZdjecia> IstniejaceZdjecia(const ListaPlikow& lista, const QString& katalogZrodlowy);

// On a case-sensitive file system two photos can share one lower-cased name; the second would
// overwrite the first one's images. Throws Blad naming both.
void SprawdzJednoznaczneNazwy(const QList<ZadanieZdjecia>& zadania);

// A photo whose gallery images would get a name longer than the file system takes, and why.
struct ZaDlugaNazwa {
    int indeks; // into the photos given
    QString powod;
};
// nazwyObrazow: every name a photo of that gallery name may give its images.
QList<ZaDlugaNazwa> ZaDlugieNazwy(const QList<ZadanieZdjecia>& zadania, long najdluzszaNazwa,
                                  const std::function<QStringList(const QString&)>& nazwyObrazow);

} // namespace kadrel
