// SPDX-License-Identifier: MIT
#include "ui/widzety/dlugosc_filmu_w_komorce.h"

#include <QApplication>
#include <QPainter>

namespace kadrel {

namespace {

// Draws a film's length at the right edge of an item's cell, with the name in the space left of
// it. Szerokosc is the one measure of that space, used by both paint and sizeHint; if they
// differed, a cell of the suggested size could cut its name short.
constexpr int kOdstep = 12;
constexpr int kMargines = 4;

} // namespace

// A length 30 pixels wide takes 30 + 12 + 4 = 46; an empty one takes nothing.
int DlugoscFilmuWKomorce::Szerokosc(const QFontMetrics& miary, const QString& dlugosc)
{
    return dlugosc.isEmpty() ? 0 : miary.horizontalAdvance(dlugosc) + kOdstep + kMargines;
}

void DlugoscFilmuWKomorce::paint(QPainter* malarz, const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const
{
    const QString dlugosc = indeks.data(RolaDlugosci).toString();
    if (dlugosc.isEmpty()) {
        QStyledItemDelegate::paint(malarz, opcje, indeks);
        return;
    }
    QStyleOptionViewItem opcjeKomorki = opcje;
    initStyleOption(&opcjeKomorki, indeks);
    const QStyle* styl = opcjeKomorki.widget ? opcjeKomorki.widget->style() : QApplication::style();
    // The cell's background and selection over its whole width, its name in what the length leaves.
    QStyleOptionViewItem tlo = opcjeKomorki;
    // The text is cleared only in this copy, since the name is drawn separately below.
    tlo.text.clear();
    styl->drawControl(QStyle::CE_ItemViewItem, &tlo, malarz, opcjeKomorki.widget);
    const int szerokosc = Szerokosc(opcjeKomorki.fontMetrics, dlugosc);
    QStyleOptionViewItem nazwa = opcjeKomorki;
    nazwa.rect.setRight(opcjeKomorki.rect.right() - szerokosc);
    nazwa.state &= ~QStyle::State_HasFocus; // the cell's focus frame is the whole cell's, drawn with its background
    styl->drawControl(QStyle::CE_ItemViewItem, &nazwa, malarz, opcjeKomorki.widget);
    const bool wybrana = opcjeKomorki.state & QStyle::State_Selected;
    // The painter is shared with the other cells, so its font and pen must be restored afterwards.
    malarz->save();
    malarz->setFont(opcjeKomorki.font);
    malarz->setPen(opcjeKomorki.palette.color(wybrana ? QPalette::HighlightedText : QPalette::PlaceholderText));
    malarz->drawText(opcjeKomorki.rect.adjusted(0, 0, -kMargines, 0), Qt::AlignRight | Qt::AlignVCenter, dlugosc);
    malarz->restore();
}

QSize DlugoscFilmuWKomorce::sizeHint(const QStyleOptionViewItem& opcje, const QModelIndex& indeks) const
{
    return QStyledItemDelegate::sizeHint(opcje, indeks)
           + QSize(Szerokosc(opcje.fontMetrics, indeks.data(RolaDlugosci).toString()), 0);
}

} // namespace kadrel
