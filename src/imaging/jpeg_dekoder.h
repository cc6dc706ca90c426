#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <memory>

// Bounds that keep one hostile file from taking all memory or time.
struct LimityDekodowania {
    std::int64_t maksPikseli = 300'000'000;
    int maksSkanow = 500;
};

// A JPEG file decoded row by row into 8-bit RGB, so the full-size raster never exists at once.
// Errors are raised as Blad: "JPEG error #%d" with libjpeg's message code, or the program's own
// refusals (too many pixels, too many scans) naming the file.
class DekoderJpeg {
public:
    DekoderJpeg(const QString& sciezka, const QByteArray& dane, const LimityDekodowania& limity);
    ~DekoderJpeg();
    DekoderJpeg(const DekoderJpeg&) = delete;
    DekoderJpeg& operator=(const DekoderJpeg&) = delete;

    int szerokosc() const;
    int wysokosc() const;
    bool progresywny() const;

    // Starts decompression; then czytajWiersz gives rows 0 to height-1 in order.
    void rozpocznij();
    const std::uint8_t* czytajWiersz();
    void zakoncz();

private:
    struct Stan;
    [[noreturn]] void zglosBlad();
    std::unique_ptr<Stan> stan_;
    QString sciezka_;
};
