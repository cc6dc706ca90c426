#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

QByteArray CzytajBajty(const QString& sciezka);
void ZapiszBajty(const QString& sciezka, const QByteArray& dane);

// The lines as Windows-1250 bytes, each ended by CR LF: what a page or a file must hold exactly.
QByteArray BajtyLinii(const QStringList& linie);

// The names in a folder, hidden ones included, sorted.
QStringList NazwyWKatalogu(const QString& katalog);

// Limits the size of files this process may write, so a write fails as on a full disk,
// whoever runs the tests (root ignores permissions, not this limit). Restores it when destroyed.
class LimitRozmiaruPliku {
public:
    explicit LimitRozmiaruPliku(long bajty);
    ~LimitRozmiaruPliku();
    LimitRozmiaruPliku(const LimitRozmiaruPliku&) = delete;
    LimitRozmiaruPliku& operator=(const LimitRozmiaruPliku&) = delete;

private:
    unsigned long long poprzedni_;
};
