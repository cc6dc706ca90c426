// SPDX-License-Identifier: MIT
#include "core/galeria/nazwy_albumow.h"

#include "core/galeria/nazwy_galerii.h"
#include "core/platforma/blad.h"
#include "core/platforma/sciezki.h"
#include "core/platforma/tekst.h"

#include <QHash>

namespace kadrel {

// Maps source folders to album folders by lower-casing, then checks a whole tree for names that
// mapping would make unusable. The check only reads the tree and throws at the first clash, so it
// can run before anything is written.
QString FolderAlbumu(const QString& nazwaKatalogu)
{
    return nazwaKatalogu.toLower();
}

void SprawdzNazwyAlbumow(const DrzewoKatalogow& drzewo, const WygladStron& wyglad, long najdluzszaNazwa)
{
    const QString& tlo = wyglad.nazwaTla;
    for (const KatalogDrzewa& katalog : drzewo.katalogi) {
        // Names must differ only among siblings, so the table starts afresh for each parent
        // folder.
        QHash<QString, QString> zajete;
        for (const int podkatalog : katalog.podkatalogi) {
            const KatalogDrzewa& album = drzewo.katalogi[podkatalog];
            const QString folder = FolderAlbumu(album.nazwa);
            // A file system that normalises names (as some do) would make the two one folder.
            const QString klucz = folder.normalized(QString::NormalizationForm_C);
            // value() gives an empty string for a key not yet taken. With siblings "Tatry" and
            // "tatry", the second finds "Tatry" under the key "tatry" and both are named in the
            // error.
            if (const QString poprzedni = zajete.value(klucz); !poprzedni.isEmpty())
                throw Blad(QStringLiteral("Katalogi „%1” i „%2” w %3 miałyby w galerii ten sam katalog albumu „%4”. "
                                          "Zmień nazwę jednego z nich.")
                               .arg(poprzedni, album.nazwa, katalog.sciezka, folder));
            zajete.insert(klucz, album.nazwa);
            // A folder called "zdj3.htm", for instance, would stand where a photo page has to go.
            if (folder == NazwaIndeksu() || folder == tlo || NazwaWzoruGalerii(folder))
                throw Blad(QStringLiteral("Katalog %1 nie może być albumem: galeria zapisuje pod nazwą „%2” swój plik. "
                                          "Zmień nazwę tego katalogu.")
                               .arg(album.sciezka, folder));
            // The limit counts encoded bytes, not characters: in UTF-8 "ó" takes two.
            if (BajtySciezki(folder).size() > najdluzszaNazwa)
                throw Blad(QStringLiteral("Katalog %1 nie może być albumem: jego nazwa ma %2, a system plików "
                                          "katalogu docelowego przyjmuje najwyżej %3. Skróć nazwę tego katalogu.")
                               .arg(album.sciezka, LiczbaBajtow(BajtySciezki(folder).size()))
                               .arg(najdluzszaNazwa));
        }
    }
}

} // namespace kadrel
