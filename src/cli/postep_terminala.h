// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/postep_generacji.h"

#include <QElapsedTimer>

#include <cstdio>

namespace kadrel {

// A progress bar with the count and the time left, drawn on a terminal only, within its width.
class PostepTerminala : public PostepGeneracji {
public:
    PostepTerminala(int liczbaZdjec, std::FILE* wyjscie, bool terminal);
    // A run that ends with an error leaves the bar without its line end; what is printed next
    // starts on a line of its own.
    ~PostepTerminala() override;
    PostepTerminala(const PostepTerminala&) = delete;
    PostepTerminala& operator=(const PostepTerminala&) = delete;

    void PokazZdjecie(const QString& sciezka, const ObrazRgb& miniatura) override;
    void UstawPozycje(int pozycja) override;
    void UstawCzescZdjecia(double czesc) override;
    void PrzepuscKomunikaty() override {}
    void Zamknij() override;

private:
    // zrobione: photos done and the part of the next.
    void Rysuj(double zrobione);

    int liczbaZdjec_;
    std::FILE* wyjscie_;
    bool terminal_;
    int zrobione_ = 0;
    bool liniaOtwarta_ = false;
    qsizetype dlugoscOstatniej_ = 0;
    QElapsedTimer zegar_;
};

} // namespace kadrel
