// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/jpeg_dekoder.h"
#include "core/obrazy/zrodlo_wierszy.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace kadrel {

// The primary image of a HEIC or HEIF file, decoded by libheif with its rotation, mirroring and
// cropping applied, so its rows come upright and need no EXIF turning. libheif decodes the whole
// picture at once; the rows are then handed out of that. The constructor reads the file's
// structure and checks the pixel limit before anything is decoded. Errors are raised as Blad
// naming the file: "Nie można otworzyć pliku …", the pixel limit, or libheif's refusal with its
// reason in Polish. A file cut short is decoded as far as it goes and named (Uszkodzenie).
class DekoderHeif : public ZrodloWierszy {
public:
    DekoderHeif(const QString& sciezka, const LimityDekodowania& limity);
    // Bytes already in memory; sciezka only names them in messages.
    DekoderHeif(const QString& sciezka, const QByteArray& dane, const LimityDekodowania& limity);
    ~DekoderHeif() override;
    DekoderHeif(const DekoderHeif&) = delete;
    DekoderHeif& operator=(const DekoderHeif&) = delete;

    int Szerokosc() const override;
    int Wysokosc() const override;
    // The compressed planes at their depth and the RGB picture made of them.
    std::int64_t PamiecDekodowania() const override;
    // The file's own ICC profile, else one made from its nclx colour description.
    QByteArray ProfilIcc() const override;

    // The threads libheif decodes a grid's tiles on; 0 or 1 (0 as set) decodes them on the
    // caller's thread, which is what a run of one photo per core wants. Before Rozpocznij.
    bool WieleWatkow() const override { return true; }
    void UstawWatki(int watki) override;

    // libheif decodes at full size only.
    void UstawSkaleDct(int) override {}
    void Rozpocznij() override;
    int SzerokoscWyjscia() const override;
    int WysokoscWyjscia() const override;
    const std::uint8_t* CzytajWiersz() override;
    void Zakoncz() override;
    // A file cut short; libheif decodes what it can of a damaged stream and says nothing the
    // program could name.
    QString Uszkodzenie() const override;
    // The colour (0xRRGGBB) a photo with an alpha plane is laid over, before Rozpocznij; the
    // classic pages' grey unless set.
    void UstawTlo(std::uint32_t kolor) override;
    bool Przezroczyste() const override;

private:
    struct Stan;
    void SprawdzBudowe(const struct PracaHeif& praca);
    void CzytajZPamieci(const QByteArray& dane);
    void OtworzUciete(QByteArray dane, qint64 koniec);
    void Przygotuj(const LimityDekodowania& limity);
    std::unique_ptr<Stan> stan_;
    QString sciezka_;
};

// libheif made ready for the process; every user of it calls this first.
void PrzygotujLibheif();

// Whether the bytes begin as a HEIF file does: an "ftyp" box of a HEIF brand.
bool WygladaNaHeif(const QByteArray& poczatek);

} // namespace kadrel
