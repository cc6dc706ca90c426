// SPDX-License-Identifier: MIT
#pragma once

#include "core/zdjecia/lista_plikow.h"
#include "core/platforma/kodowanie.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace kadrel {

// The descriptions file read once for the keys asked (NazwaPliku + "#", compared lower-cased):
// each key answers the rest of the first line that begins with it, trimmed, exactly as a scan
// of the file line by line would. Only the keys and their answers are kept, so memory stays
// that of the list whatever the lines hold.
class OpisyZPliku {
public:
    explicit OpisyZPliku(const QStringList& klucze = {}, Kodowanie kodowanie = Kodowanie::Cp1250,
                         KonceLinii konce = KonceLinii::CrLf);
    void DodajLinie(QStringView linia);
    QString ZnajdzOpis(const QString& klucz) const;
    // How the file was read, so a save writes it back the same way.
    Kodowanie KodowaniePliku() const { return kodowanie_; }
    KonceLinii KonceLiniiPliku() const { return konce_; }

private:
    std::vector<QString> klucze_; // sorted by UTF-16 code units, each once
    std::vector<std::optional<QString>> opisy_;
    Kodowanie kodowanie_;
    KonceLinii konce_;
};

// A descriptions file above this size is neither read nor replaced: no one writes 16 MiB of
// one-line descriptions, and reading it whole could exhaust memory.
constexpr qint64 kNajwiekszyPlikOpisow = qint64{16} << 20;

bool PlikOpisowZaDuzy(const QString& sciezka);
QString KomunikatOZaDuzymPlikuOpisow(const QString& sciezka);
// Why the descriptions file that stands there is neither read nor replaced: too large, or one
// the user may not read (a save would lose every description in it). Empty for a file that is
// read, and for none at all.
QString PowodNieczytaniaOpisow(const QString& sciezka);

// The descriptions file's bytes (Windows-1250 or UTF-8, as ZdekodujPlik tells; any line ends).
OpisyZPliku OpisyZBajtow(const QByteArray& bajty, const QStringList& klucze);

// A file that cannot be read gives no descriptions, like a missing one.
OpisyZPliku WczytajOpisy(const QString& sciezka, const QStringList& klucze);

// The description stored for a key of the form NazwaPliku + "#", or an empty text.
QString ZnajdzOpis(const QString& sciezka, const QString& klucz);

// The lines "name#description" of the list's rows that have a name, in list order.
QStringList LinieOpisow(const ListaPlikow& lista);

// Rewrites the file from the list, atomically and read-only afterwards; an empty list leaves
// no file. A symlink the user made is written through: the file it points to is rewritten in its
// own folder and the link stays. The file keeps the encoding and the line ends the list was read
// with (ZakodujLinie).
// Throws Blad when the file cannot be written or the old one is too large to have been read; the
// previous file then stays whole.
void ZapiszOpisy(const ListaPlikow& lista, const QString& plikOpisow);

} // namespace kadrel
