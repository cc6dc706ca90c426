// SPDX-License-Identifier: MIT
#include "ui/widzety/uklad_kotwic.h"

#include <QWidget>

#include <algorithm>

namespace kadrel {

namespace {

// One direction: where a widget starts and how long it is, held to the start, the end or both.
std::pair<int, int> Odcinek(int poczatek, int dlugosc, bool doPoczatku, bool doKonca, int przyrost)
{
    // With both edges held the start stays and the length takes the whole change: a length of 80
    // with a change of 30 becomes 110, and with -100 it stops at 0 instead of going negative.
    if (doPoczatku && doKonca)
        return {poczatek, std::max(0, dlugosc + przyrost)};
    // Held to the end alone, the start takes the change and the length stays: 200 with a change of
    // -50 starts at 150.
    if (doKonca)
        return {poczatek + przyrost, dlugosc};
    return {poczatek, dlugosc};
}

} // namespace

UkladKotwic::UkladKotwic(QWidget* rodzic, QSize projekt)
    : QLayout(rodzic), projekt_(projekt), najmniejszy_(projekt)
{
    setContentsMargins(0, 0, 0, 0);
}

UkladKotwic::~UkladKotwic()
{
    // Items still in the list are deleted here; one handed out by takeAt has left the list, so it
    // belongs to its caller.
    for (const Element& e : elementy_)
        delete e.element;
}

void UkladKotwic::UstawProjekt(QSize projekt)
{
    projekt_ = projekt;
    najmniejszy_ = projekt;
    invalidate();
}

void UkladKotwic::Dodaj(QWidget* kontrolka, QRect miejsce, Kotwice kotwice)
{
    addChildWidget(kontrolka);
    elementy_.append({new QWidgetItem(kontrolka), miejsce, kotwice});
    kontrolka->setGeometry(miejsce);
    invalidate();
}

void UkladKotwic::Dodaj(QWidget* kontrolka, Kotwice kotwice)
{
    Dodaj(kontrolka, kontrolka->geometry(), kotwice);
}

void UkladKotwic::addItem(QLayoutItem* element)
{
    elementy_.append({element, element->geometry(), Kotwice(Lewa | Gora)});
}

QLayoutItem* UkladKotwic::itemAt(int indeks) const
{
    return indeks >= 0 && indeks < count() ? elementy_[indeks].element : nullptr;
}

QLayoutItem* UkladKotwic::takeAt(int indeks)
{
    if (indeks < 0 || indeks >= count())
        return nullptr;
    return elementy_.takeAt(indeks).element;
}

void UkladKotwic::setGeometry(const QRect& obszar)
{
    QLayout::setGeometry(obszar);
    const QSize rozmiar = parentWidget() ? parentWidget()->size() : obszar.size();
    // The change is counted from the design size, not from the last size, so repeated resizing
    // adds up no drift: 500 wide against a design of 400 gives 100 however the container got
    // there.
    const int dx = rozmiar.width() - projekt_.width();
    const int dy = rozmiar.height() - projekt_.height();
    for (const Element& e : elementy_) {
        const auto [x, szerokosc] = Odcinek(e.miejsce.x(), e.miejsce.width(), e.kotwice & Lewa, e.kotwice & Prawa, dx);
        const auto [y, wysokosc] = Odcinek(e.miejsce.y(), e.miejsce.height(), e.kotwice & Gora, e.kotwice & Dol, dy);
        // Set on the widget itself: a layout item would bend the place to the widget's size policy.
        const QRect miejsce(x, y, szerokosc, wysokosc);
        // An item without a widget, such as a spacer or a nested layout, takes its place itself.
        if (QWidget* kontrolka = e.element->widget())
            kontrolka->setGeometry(miejsce);
        else
            e.element->setGeometry(miejsce);
    }
}

} // namespace kadrel
