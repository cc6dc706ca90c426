// SPDX-License-Identifier: MIT
#pragma once

#include <QStyledItemDelegate>

namespace kadrel {

// Draws each entry of a list moved right by the indentation its data holds (RolaWciecia, in
// pixels), so a list can show a path as a tree while the entries' texts stay their bare names:
// typing a letter then jumps to the entry that begins with it.
class WciecieWpisow : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int RolaWciecia = Qt::UserRole + 1;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;
};

} // namespace kadrel
