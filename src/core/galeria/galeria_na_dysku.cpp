// SPDX-License-Identifier: MIT
#include "core/galeria/galeria_na_dysku.h"

#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/tekst_strony.h"
#include "core/platforma/katalog.h"
#include "core/platforma/blad.h"
#include "core/platforma/tekst.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace kadrel {

namespace {

// Holds a gallery folder open and locked while files are written, listed and removed through that
// one handle. The public constructors all end in the one taking a Katalog, so the lock is held
// before any other method can run. Leftovers and stale files are chosen by name pattern alone,
// which keeps a user's own files out of reach.
Katalog OtworzGalerie(const QString& katalogDocelowy, const QString& nazwaFolderu)
{
    UtworzKatalog(katalogDocelowy);
    return Katalog::Otworz(katalogDocelowy).OtworzPodkatalog(nazwaFolderu);
}

} // namespace

GaleriaNaDysku::GaleriaNaDysku(const QString& katalogDocelowy, const QString& nazwaFolderu)
    : GaleriaNaDysku(OtworzGalerie(katalogDocelowy, nazwaFolderu))
{
}

GaleriaNaDysku::GaleriaNaDysku(const GaleriaNaDysku& nadrzedna, const QString& nazwaFolderu)
    : GaleriaNaDysku(nadrzedna.Folder().OtworzPodkatalog(nazwaFolderu))
{
}

GaleriaNaDysku::GaleriaNaDysku(Katalog folder) : folder_(std::move(folder))
{
    // Throwing here leaves no object behind, so a caller cannot write to a folder whose lock it
    // failed to get.
    if (!folder_.Zablokuj())
        throw Blad(QStringLiteral("Galeria %1 jest właśnie generowana przez inny przebieg programu. "
                                  "Poczekaj, aż się zakończy, i spróbuj ponownie.")
                       .arg(Sciezka()));
}

QString GaleriaNaDysku::SciezkaRzeczywista() const
{
    // The link of the open descriptor is read rather than the path, so the answer follows the
    // folder even if it was renamed after opening. readlink adds no terminating zero, hence the
    // explicit length.
    char bufor[PATH_MAX];
    const QByteArray wpis = "/proc/self/fd/" + QByteArray::number(folder_.Deskryptor());
    const ssize_t dlugosc = ::readlink(wpis.constData(), bufor, sizeof bufor - 1);
    if (dlugosc > 0)
        return ZUkosnikiem(SciezkaZBajtow(QByteArray(bufor, dlugosc)));
    // Without /proc the path is resolved by name, which names the same folder unless it moved.
    if (const char* sciezka = ::realpath(BajtySciezki(Sciezka()).constData(), bufor))
        return ZUkosnikiem(SciezkaZBajtow(sciezka));
    // If neither lookup works, the path the folder was opened by is returned as it stands.
    return Sciezka();
}

void GaleriaNaDysku::UsunPozostalosci() const
{
    for (const QString& nazwa : folder_.ZwyklePliki()) {
        if (NazwaTymczasowaProgramu(nazwa))
            folder_.Usun(nazwa);
    }
}

void GaleriaNaDysku::ZapiszObraz(const QString& nazwa, const QByteArray& jpeg) const
{
    try {
        ZapiszWKatalogu(folder_, nazwa, jpeg);
    } catch (...) {
        // An older image under this name would no longer match the photo, so it goes too, and the
        // original exception travels on.
        folder_.Usun(nazwa);
        throw;
    }
}

void GaleriaNaDysku::ZapiszStrone(const QString& nazwa, const QByteArray& bajty) const
{
    ZapiszWKatalogu(folder_, nazwa, bajty);
}

StanPliku GaleriaNaDysku::Stan(const QString& nazwa) const
{
    return StanPlikuZ(folder_.Stan(nazwa));
}

QStringList GaleriaNaDysku::Sprzataj(const QSet<QString>& zapisane) const
{
    QStringList usuniete;
    for (const QString& nazwa : folder_.ZwyklePliki()) {
        // Removal is the last condition, so a file that could not be deleted is not reported as
        // removed.
        if (!zapisane.contains(nazwa) && NazwaWzoruGalerii(nazwa) && folder_.Usun(nazwa))
            usuniete << nazwa;
    }
    std::sort(usuniete.begin(), usuniete.end());
    return usuniete;
}

} // namespace kadrel
