// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/opcje_generacji.h"
#include "core/galeria/ustawienia_galerii.h"
#include "core/obrazy/skaluj_obraz.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace kadrel {

// The record of a run, made once from the gallery settings, the switches and the options where a
// front end hands them over (ParametryZUstawien). Every rule of reading a settings field lives in
// that one parser; the run and the page writers take its values as they are.

// What the pages look like: texts trimmed, sizes and counts as numbers, colours as given. The
// font sizes stay the trimmed text the user left, since the pages write it so ("05").
struct WygladStron {
    RodzajStron rodzaj = RodzajStron::Klasyczne;
    QString nazwaGalerii;  // the title and heading of every page
    QString folderGalerii; // the gallery's folder: its name lower-cased
    QString podtytul;      // empty: none
    QString czcionka;
    QString rozmiarCzcionki;  // of the heading
    int rozmiarPodtytulu = 0; // one less than the heading's number, -2 when that is no number
    KolorRgb kolorTla = 0;
    QString tlo;     // the background image's path; empty: none
    QString nazwaTla; // its file name, under which the gallery holds its copy and the pages name it
    KolorRgb kolorCzcionki = 0;
    KolorRgb kolorPrzyciskow = 0;
    KolorRgb kolorPrzyciskowAktywny = 0;
    QString rozmiarPrzyciskow;
    int kolumny = 4; // thumbnails in a row of the index, never fewer than 4
    KolorRgb kolorTabelki = 0;
    bool pokazNumer = false;
    QString rozmiarNumeracji;
    KolorRgb kolorNumeracji = 0;
    Pudelko miniatura; // the thumbnails' box
    Pudelko obraz;     // the large images' box
    QString rozmiarOpisu;
    KolorRgb kolorOpisu = 0;
    QString rozmiarNapisow;
    QString tekstPokazu;
    QString tekstGalerii;
    QString tekstPrzegladania;
    int czasPrzejscia = 4; // seconds a slide stays, 4 when the field is no number
    bool pokazOpis = false;
};

// The first field the completeness check finds not set, on either side of its step that asks
// for a photo: the field that stops a run with photos too, and the one only a run with photos
// reaches. Empty where every field passes.
struct KontrolaUstawien {
    QString przedZdjeciami;
    QString poZdjeciach;
};

// What keeps a gallery from being generated: a field of the settings, or a list without photos.
struct BrakUstawien {
    enum class Rodzaj { Pole, BrakZdjec };
    Rodzaj rodzaj = Rodzaj::Pole;
    QString pole{}; // the field's name, for Rodzaj::Pole

    bool operator==(const BrakUstawien&) const = default;
};

struct ParametryPrzebiegu {
    WygladStron wyglad;
    OpcjeGeneracji opcje;
    KontrolaUstawien kontrola;
    // The two boxes as the user wrote them, trimmed, for the messages that refuse them.
    QString wielkoscMiniatur;
    QString wielkoscObrazu;
    // Every field of the settings as --ustaw names them, and the kind of pages, as a digest: the
    // part of each page's digest that holds for the whole run.
    QByteArray skrotUstawien;
};

ParametryPrzebiegu ParametryZUstawien(const UstawieniaGalerii& ustawienia, const OpcjeGeneracji& opcje);

// The sides of a size text "width" + "x" + "height", split at the first lower-case "x" of the
// trimmed text, each side trimmed; 0 for a side that is no number.
int SzerokoscWymiaru(const QString& wymiar);
int WysokoscWymiaru(const QString& wymiar);

// The column count is never left below 4: "1" becomes "4", "04" and "12" stay.
QString OgraniczKolumny(const QString& iloscKolumn);

// The checks of SprawdzUstawienia in their order; liczbaZdjec is the photos the run would write.
KontrolaUstawien KontrolaPol(const UstawieniaGalerii& ustawienia);
std::optional<BrakUstawien> PierwszyBrak(const KontrolaUstawien& kontrola, int liczbaZdjec);
std::optional<BrakUstawien> PierwszyBrak(const UstawieniaGalerii& ustawienia, int liczbaZdjec);
bool SprawdzUstawienia(const UstawieniaGalerii& ustawienia, int liczbaZdjec);

// The side of a square thumbnail cell: the larger side of the thumbnail box plus 15.
int RozmiarKomorki(const WygladStron& wyglad);

} // namespace kadrel
