// SPDX-License-Identifier: MIT
#pragma once

#include <QLayout>
#include <QList>
#include <QRect>

namespace kadrel {

// Lays a container's widgets out where they were placed for the size it was designed at, each
// held to some of the container's edges: at that size every widget stands exactly at its place;
// as the container grows (or shrinks) a widget held left and right widens, one held right only
// moves with the right edge, and so on downwards. A widget held to neither side of a direction
// keeps its distance to the first (left, top). Places are in the container's own coordinates,
// its frame and title included, as setGeometry takes them.
class UkladKotwic : public QLayout {
public:
    enum Kotwica { Lewa = 1, Gora = 2, Prawa = 4, Dol = 8 };
    Q_DECLARE_FLAGS(Kotwice, Kotwica)

    // The container's size it was designed at; it is also the layout's minimum unless told.
    UkladKotwic(QWidget* rodzic, QSize projekt);
    ~UkladKotwic() override;

    void Dodaj(QWidget* kontrolka, QRect miejsce, Kotwice kotwice = Kotwice(Lewa | Gora));
    // A widget at the place it stands now.
    void Dodaj(QWidget* kontrolka, Kotwice kotwice = Kotwice(Lewa | Gora));
    void UstawNajmniejszy(QSize najmniejszy) { najmniejszy_ = najmniejszy; }
    // A container whose size at the window's opening size is known only once it is shown (a tab
    // page inside a tab widget's frame) is given it then; the minimum follows.
    void UstawProjekt(QSize projekt);
    QSize Projekt() const { return projekt_; }

    void addItem(QLayoutItem* element) override;
    QLayoutItem* itemAt(int indeks) const override;
    QLayoutItem* takeAt(int indeks) override;
    int count() const override { return static_cast<int>(elementy_.size()); }
    QSize sizeHint() const override { return projekt_; }
    QSize minimumSize() const override { return najmniejszy_; }
    void setGeometry(const QRect& obszar) override;

private:
    struct Element {
        QLayoutItem* element;
        QRect miejsce;
        Kotwice kotwice;
    };
    QList<Element> elementy_;
    QSize projekt_;
    QSize najmniejszy_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(UkladKotwic::Kotwice)

} // namespace kadrel
