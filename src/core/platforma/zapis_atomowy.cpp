// SPDX-License-Identifier: MIT
#include "core/platforma/zapis_atomowy.h"

#include "core/platforma/blad.h"
#include "core/platforma/katalog.h"
#include "core/platforma/opis_bledu.h"
#include "core/platforma/pliki.h"
#include "core/platforma/sciezki.h"
#include "core/platforma/tekst.h"


#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kadrel {

namespace {

// The most common failure, a folder that is gone, is told of the file the user saves.
Katalog KatalogPliku(const QString& sciezka)
{
    const QString folder = KatalogZeSciezki(sciezka).isEmpty() ? QStringLiteral(".") : KatalogZeSciezki(sciezka);
    if (!KatalogIstnieje(folder))
        throw Blad(QStringLiteral("Nie można zapisać pliku %1: nie ma katalogu, w którym miał powstać.").arg(sciezka));
    return Katalog::Otworz(folder);
}

// Synced, with its mode, in place, and the folder's entry synced too. Throws Blad when the name
// does not hold the file afterwards: the user must not be told it was saved.
void Umiesc(NowyPlik& plik, const Katalog& katalog, const QString& sciezka, mode_t prawa)
{
    plik.Synchronizuj();
    plik.UstawPrawa(prawa);
    plik.Umiesc();
    ::fsync(katalog.Deskryptor());
    if (!plik.NaMiejscu())
        throw Blad(QStringLiteral("Nie można zapisać pliku %1: w czasie zapisu inny program podmienił ten plik, więc "
                                  "na jego miejscu nie ma tego, co zapisano.")
                       .arg(sciezka));
}

QByteArray CelDowiazania(const QByteArray& dowiazanie)
{
    std::vector<char> bufor(PATH_MAX);
    for (;;) {
        const ssize_t dlugosc = ::readlink(dowiazanie.constData(), bufor.data(), bufor.size());
        if (dlugosc < 0)
            return {};
        if (static_cast<std::size_t>(dlugosc) < bufor.size())
            return QByteArray(bufor.data(), dlugosc);
        bufor.resize(bufor.size() * 2);
    }
}

} // namespace

void ZapiszAtomowo(const QString& sciezka, const QByteArray& dane, PoZapisie poZapisie)
{
    const Katalog katalog = KatalogPliku(sciezka);
    NowyPlik plik(katalog, NazwaZeSciezki(sciezka));
    plik.Dopisz(dane);
    Umiesc(plik, katalog, sciezka, poZapisie == PoZapisie::TylkoDoOdczytu ? 0444 : 0644);
}

void KopiujAtomowo(const QString& zrodlo, const QString& cel)
{
    const PlikDoOdczytu wejscie(zrodlo);
    const Katalog katalog = KatalogPliku(cel);
    // A copy that holds the same already stays, with nothing to write and sync.
    if (wejscie.JestWpisem(katalog, NazwaZeSciezki(cel)) || wejscie.TakiSamJak(katalog, NazwaZeSciezki(cel)))
        return;
    NowyPlik kopia(katalog, NazwaZeSciezki(cel));
    wejscie.PrzepiszDo(kopia);
    Umiesc(kopia, katalog, cel, wejscie.Prawa());
}

QString PlikZaDowiazaniami(const QString& sciezka)
{
    QByteArray biezaca = BajtySciezki(sciezka);
    // As many links as the kernel follows in one path.
    for (int poziom = 0; poziom < 40; ++poziom) {
        struct stat info {};
        if (::lstat(biezaca.constData(), &info) != 0 || !S_ISLNK(info.st_mode) || info.st_uid != ::geteuid())
            return SciezkaZBajtow(biezaca);
        const QByteArray cel = CelDowiazania(biezaca);
        if (cel.isEmpty())
            return SciezkaZBajtow(biezaca);
        biezaca = cel.startsWith('/') ? cel : biezaca.left(biezaca.lastIndexOf('/') + 1) + cel;
        if (!SciezkaJestTekstem(SciezkaZBajtow(biezaca)))
            throw Blad(QStringLiteral("Nie można zapisać pliku %1: dowiązanie wskazuje plik, którego nazwa nie jest "
                                      "zapisana w UTF-8.")
                           .arg(sciezka));
    }
    throw Blad(QStringLiteral("Nie można zapisać pliku %1: zbyt wiele dowiązań symbolicznych po kolei (może tworzą "
                              "pętlę).")
                   .arg(sciezka));
}

} // namespace kadrel
