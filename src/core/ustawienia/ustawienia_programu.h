// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/opcje_generacji.h"
#include "core/galeria/ustawienia_galerii.h"
#include "core/platforma/kodowanie.h"
#include "core/wersja.h"

#include <QString>
#include <QStringList>

namespace kadrel {

// The program's own options, kept in "kadrel.ini" in the working folder.
struct UstawieniaProgramu {
    QString KatalogDocelowy;
    QStringList Opisy; // description templates, kept sorted
    bool OpisyDodaj = true;
    bool OpisyUzupelniaj = false;
    bool OpisZdjecia = false;
    // How a gallery is generated; each switch stored, last in the file, only when on, and after
    // them the kind of pages when it is not the classic one, so a file of the defaults is as it
    // was. "StronyResponsywne=T" of an older file is still read as the pages for phones.
    PrzelacznikiGeneracji Generacja;

    bool operator==(const UstawieniaProgramu&) const = default;
};

QString PlikUstawien(const QString& katalogStartowy);

// Keys include their "=" sign. A line carries a key when the trimmed line begins with it,
// letter case aside; the value is the rest of the trimmed line, trimmed.
QString WartoscKlucza(const QStringList& linie, const QString& klucz, const QString& domyslna);
QStringList WartosciKlucza(const QStringList& linie, const QString& klucz);
bool FlagaKlucza(const QStringList& linie, const QString& klucz, bool domyslna);
QString LiniaFlagi(const QString& klucz, bool flaga);

// Sorts templates the way the templates list shows them: Polish order, letter case aside.
void SortujOpisy(QStringList& opisy);

// The settings file's bytes over the defaults.
UstawieniaProgramu UstawieniaZBajtow(const QByteArray& bajty, const QString& domyslnyKatalogDocelowy);

// Reads the file over the defaults; a missing, unreadable or too large file gives the defaults.
// The default target folder is passed in, since it depends on the machine.
UstawieniaProgramu WczytajUstawienia(const QString& plikUstawien, const QString& domyslnyKatalogDocelowy);

// The gallery's look, kept after the options under "Galeria." + the field's name + "=", read by
// the same key rules; a field whose value its kind cannot hold keeps its default. PokazOpisZdjecia
// is the option OpisZdjecia and has no key of its own.
UstawieniaGalerii GaleriaZBajtow(const QByteArray& bajty);
UstawieniaGalerii WczytajGalerie(const QString& plikUstawien);

// The file's bytes for a reader that needs it: throws Blad naming the file when it is missing,
// not a regular file, too large or unreadable.
QByteArray CzytajWymaganyPlikUstawien(const QString& plikUstawien);

QStringList LinieUstawien(const UstawieniaProgramu& ustawienia, const UstawieniaGalerii& galeria);

// A settings file above this size is neither read nor replaced: the program writes a few
// kilobytes, and reading megabytes of lines would hold up the start.
constexpr qint64 kNajwiekszyPlikUstawien = qint64{1} << 20;

bool PlikUstawienZaDuzy(const QString& plikUstawien);
QString KomunikatOZaDuzymPlikuUstawien(const QString& plikUstawien);
// Why the file that stands there is neither read nor replaced: too large, or one the user may
// not read (its settings would be lost to a save of the defaults). Empty for a file that is read,
// and for none at all.
QString PowodNieczytaniaUstawien(const QString& plikUstawien);

// How the file was read (ZdekodujPlik), for the next save to write it back the same way; a
// missing or unreadable file counts as Windows-1250 with CR LF.
Kodowanie KodowanieUstawien(const QString& plikUstawien);
KonceLinii KonceLiniiUstawien(const QString& plikUstawien);

// The target folder is kept in the settings file as text: a folder whose name is not UTF-8
// could not be read back as the same folder. Throws Blad naming its bytes.
void SprawdzZapisywalnoscKataloguDocelowego(const QString& katalog);

// Rewrites the file whole and atomically, read-only afterwards, in the encoding and with the line
// ends given (ZakodujLinie); a symlink the user made is written through and stays. Throws Blad on
// failure or when the old file was not read (PowodNieczytaniaUstawien), leaving the previous file
// intact.
void ZapiszUstawienia(const QString& plikUstawien, const UstawieniaProgramu& ustawienia, const UstawieniaGalerii& galeria,
                      Kodowanie kodowanie = Kodowanie::Cp1250, KonceLinii konce = KonceLinii::CrLf);

} // namespace kadrel
