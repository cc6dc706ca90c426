// SPDX-License-Identifier: MIT
#include "ui/widzety/wciecie_wpisow.h"

namespace kadrel {

// Moves the left edge of the rectangle before the standard painting and widens the size hint by
// the same amount; an index without that data gives 0 and stays unmoved.
void WciecieWpisow::paint(QPainter* malarz, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const
{
    QStyleOptionViewItem przesuniete = opcje;
    przesuniete.rect.setLeft(opcje.rect.left() + indeks.data(RolaWciecia).toInt());
    QStyledItemDelegate::paint(malarz, przesuniete, indeks);
}

QSize WciecieWpisow::sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const
{
    return QStyledItemDelegate::sizeHint(opcje, indeks) + QSize(indeks.data(RolaWciecia).toInt(), 0);
}

} // namespace kadrel
