// SPDX-License-Identifier: MIT
#include "core/galeria/kopia_tla.h"

#include "core/platforma/blad.h"
#include "core/platforma/pliki.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace kadrel {

namespace {

// A page's background is a picture of a few megabytes; a larger file is copied as it is.
constexpr qint64 kNajwiekszeTlo = qint64{256} << 20;

} // namespace

UsunieteDaneTla KopiujTlo(const QString& zrodlo, const Katalog& katalog, const QString& nazwa)
{
    const QFileInfo info(zrodlo);
    if (!info.isFile() || info.size() > kNajwiekszeTlo) {
        KopiujDoKatalogu(zrodlo, katalog, nazwa);
        return {};
    }
    const QByteArray bajty = CzytajPlik(zrodlo, kNajwiekszeTlo);
    const auto czyste = UsunMetadaneTla(bajty);
    if (!czyste || czyste->jpeg == bajty) {
        KopiujDoKatalogu(zrodlo, katalog, nazwa);
        return {};
    }
    NowyPlik kopia(katalog, nazwa);
    kopia.Dopisz(czyste->jpeg);
    struct stat stan {};
    if (::stat(QFile::encodeName(zrodlo).constData(), &stan) == 0)
        kopia.UstawPrawa(stan.st_mode & 07777);
    kopia.Umiesc();
    return czyste->usuniete;
}

} // namespace kadrel
