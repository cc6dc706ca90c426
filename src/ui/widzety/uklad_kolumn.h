// SPDX-License-Identifier: MIT
#pragma once

#include <QLayout>
#include <QList>

#include <vector>

namespace kadrel {

// Lays blocks of fixed size one under another in columns, as many columns side by side as the
// width takes, split where the tallest column comes out shortest. Each block keeps the gap to
// the block above it and its offset within the column that it has where it was placed in the
// one column of the design, so in one column every block stands exactly there.
class UkladKolumn : public QLayout {
public:
    // lewy, gora: where the first column starts; szerokoscKolumny and odstep: the columns' width
    // and the gap between them, which is also the margin right of the last and below the lowest.
    UkladKolumn(QWidget* rodzic, int lewy, int gora, int szerokoscKolumny, int odstep);
    ~UkladKolumn() override;

    // The widget as it stands now in the one column, under the block added before it.
    void Dodaj(QWidget* kontrolka);
    int Kolumn(int szerokosc) const;

    void addItem(QLayoutItem* element) override;
    QLayoutItem* itemAt(int indeks) const override;
    QLayoutItem* takeAt(int indeks) override;
    int count() const override { return static_cast<int>(bloki_.size()); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int szerokosc) const override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& obszar) override;

private:
    struct Blok {
        QLayoutItem* element;
        int przesuniecie; // from the column's left edge
        int odstep;       // from the bottom of the block above in the one column
    };
    // The first block of each column, for that many columns at most.
    std::vector<int> Podzial(int kolumn) const;
    int WysokoscKolumny(int od, int doBloku) const;
    int Wysokosc(int kolumn) const;

    QList<Blok> bloki_;
    int lewy_;
    int gora_;
    int szerokoscKolumny_;
    int odstep_;
};

} // namespace kadrel
