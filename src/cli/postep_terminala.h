#pragma once

#include "gallery/postep_generacji.h"

#include <QElapsedTimer>

#include <cstdio>

// A progress bar with the count and the time left, drawn on a terminal only.
class PostepTerminala : public PostepGeneracji {
public:
    PostepTerminala(int liczbaZdjec, std::FILE* wyjscie, bool terminal);

    void PokazZdjecie(const QString& sciezka, const ObrazRgb& miniatura) override;
    void UstawPozycje(int pozycja) override;
    void PrzepuscKomunikaty() override {}
    void Zamknij() override;

private:
    void Rysuj(int zrobione);

    int liczbaZdjec_;
    std::FILE* wyjscie_;
    bool terminal_;
    int zrobione_ = 0;
    QElapsedTimer zegar_;
};
