// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/obraz_rgb.h"

#include <QString>

namespace kadrel {

// What a run tells the window that stands while it works (or the terminal).
class PostepGeneracji {
public:
    virtual ~PostepGeneracji() = default;

    // Whether the photos are shown in pictures: a run keeps or decodes thumbnails only for a
    // caller that shows them.
    virtual bool ChcePodgladu() const { return false; }
    // The photo whose turn it is, with its thumbnail when pictures are wanted.
    virtual void PokazZdjecie(const QString& sciezka, const ObrazRgb& miniatura) = 0;
    // The list position k - 1 of the photo at position k.
    virtual void UstawPozycje(int pozycja) = 0;
    // How far the work on that photo has come, from 0 to 1, while the run waits for it: a video
    // being transcoded moves on by its time.
    virtual void UstawCzescZdjecia(double) {}
    virtual void PrzepuscKomunikaty() = 0;
    // The user asked the run to stop: it ends after the photos in work, leaving the gallery
    // incomplete for the next run to finish.
    virtual bool Przerwano() const { return false; }
    virtual void Zamknij() = 0;
};

} // namespace kadrel
