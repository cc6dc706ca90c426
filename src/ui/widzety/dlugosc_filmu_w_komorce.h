// SPDX-License-Identifier: MIT
#pragma once

#include <QStyledItemDelegate>

namespace kadrel {

// Draws a cell as it is, and at its right edge, in the colour of secondary text, what its data
// holds in RolaDlugosci (a video's play sign and length): the cell's own text stays the file's
// name, as every command of the list reads it.
class DlugoscFilmuWKomorce : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int RolaDlugosci = Qt::UserRole + 2;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* malarz, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;
    QSize sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const override;

    // The room the length takes beside a name in the font given.
    static int Szerokosc(const QFontMetrics& miary, const QString& dlugosc);
};

} // namespace kadrel
