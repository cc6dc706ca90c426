// SPDX-License-Identifier: MIT
#pragma once

#include "core/photos/lista_plikow.h"

#include <QHash>
#include <QString>

// The descriptions file read once: every line "name#description" answers the keys that are its
// prefixes up to a "#", the first line winning, exactly as a scan of the file line by line would.
class OpisyZPliku {
public:
    void DodajLinie(const QString& linia);
    QString ZnajdzOpis(const QString& klucz) const;

private:
    QHash<QString, QString> opisy_;
};

// A descriptions file above this size is neither read nor replaced: no one writes 16 MiB of
// one-line descriptions, and reading it whole could exhaust memory.
constexpr qint64 kNajwiekszyPlikOpisow = qint64{16} << 20;

bool PlikOpisowZaDuzy(const QString& sciezka);
QString KomunikatOZaDuzymPlikuOpisow(const QString& sciezka);

// The descriptions file's bytes (Windows-1250, or UTF-8 after a byte-order mark; any line ends).
OpisyZPliku OpisyZBajtow(const QByteArray& bajty);

// A file that cannot be read gives no descriptions, like a missing one.
OpisyZPliku WczytajOpisy(const QString& sciezka);

// The description stored for a key of the form NazwaPliku + "#", or an empty text.
QString ZnajdzOpis(const QString& sciezka, const QString& klucz);

// The lines "name#description" of the list's rows that have a name, in list order.
QStringList LinieOpisow(const ListaPlikow& lista);

// Rewrites the file from the list, atomically and read-only afterwards; an empty list leaves
// no file. The file is Windows-1250 unless a line does not fit it; then it is UTF-8 with a
// byte-order mark. Throws Blad when the file cannot be written or the old one is too large to
// have been read; the previous file then stays whole.
void ZapiszOpisy(const ListaPlikow& lista, const QString& plikOpisow);
