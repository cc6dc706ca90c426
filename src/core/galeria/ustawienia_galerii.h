// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace kadrel {

// A 24-bit colour, 0xRRGGBB.
using KolorRgb = quint32;

// Every parameter of the generated pages. Two-digit numbers keep the text the user left ("5", "05").
struct UstawieniaGalerii {
    // Parametry strony
    QString NazwaGalerii = QStringLiteral("Galeria zdjęć");
    QString PodtytulGalerii;
    QString Czcionka = QStringLiteral("Verdana");
    QString RozmiarCzcionki = QStringLiteral("5");
    KolorRgb KolorTlaStrony = 0xC0C0C0;
    QString TloStrony;
    KolorRgb KolorCzcionki = 0x000000;
    // Przyciski nawigacyjne
    KolorRgb KolorPrzyciskow = 0xFF0000;
    KolorRgb KolorPrzyciskowAktywny = 0xFFFF00;
    QString RozmiarPrzyciskow = QStringLiteral("6");
    // Parametry galerii
    QString IloscKolumn = QStringLiteral("4");
    KolorRgb KolorTabelki = 0xFFFFFF;
    bool PokazNumerZdjecia = true;
    QString RozmiarNumeracji = QStringLiteral("3");
    KolorRgb KolorNumeracji = 0x008000;
    QString WielkoscMiniatur = QStringLiteral("100x75");
    QString WielkoscObrazu = QStringLiteral("520x390");
    QString RozmiarOpisu = QStringLiteral("3");
    KolorRgb KolorOpisu = 0x800000;
    // Pokaz slajdów
    QString RozmiarNapisow = QStringLiteral("4");
    QString TekstPokazu = QStringLiteral("Uruchom pokaz");
    QString TekstGalerii = QStringLiteral("Galeria");
    QString TekstPrzegladania = QStringLiteral("[] Stop");
    QString CzasPrzejscia = QStringLiteral("3");
    // Opcje
    bool PokazOpisZdjecia = false;

    bool operator==(const UstawieniaGalerii&) const = default;
};

const QStringList& OfertyWielkosciMiniatur();
const QStringList& OfertyWielkosciObrazu();
const QStringList& OfertyTekstuPokazu();
const QStringList& OfertyTekstuGalerii();
const QStringList& OfertyTekstuPrzegladania();

// The three subtitle offers made from a date: "11 grudnia 2009r.", "piątek, 11 grudnia 2009r.", "2009-12-11".
QStringList OfertyPodtytulu(const QDate& dzis);

} // namespace kadrel
