// SPDX-License-Identifier: MIT
#include "ui/widzety/uklad_kolumn.h"

#include <QWidget>

#include <algorithm>
#include <functional>

namespace kadrel {

// Arranges blocks in columns without ever resizing them. Dodaj turns a widget's design position
// into an offset and a gap, and setGeometry turns those back into positions. Kolumn limits the
// number of columns and Podzial picks the cuts; heightForWidth and setGeometry both use the two,
// so the height announced matches the arrangement made. Dodaj measures from where the previous
// block stands at that moment, so blocks are to be added from top to bottom, before a layout pass
// moves them.
UkladKolumn::UkladKolumn(QWidget* rodzic, int lewy, int gora, int szerokoscKolumny, int odstep)
    : QLayout(rodzic), lewy_(lewy), gora_(gora), szerokoscKolumny_(szerokoscKolumny), odstep_(odstep)
{
    setContentsMargins(0, 0, 0, 0);
}

UkladKolumn::~UkladKolumn()
{
    // The layout owns its items, but a QWidgetItem does not own its widget, which stays with its
    // parent.
    for (const Blok& b : bloki_)
        delete b.element;
}

void UkladKolumn::Dodaj(QWidget* kontrolka)
{
    addChildWidget(kontrolka);
    const QRect miejsce = kontrolka->geometry();
    // bottom() is the last row inside the rectangle, hence the 1: after a block at y 10 and 40
    // high, one at y 58 gets a gap of 8.
    const int nad = bloki_.isEmpty() ? gora_ : bloki_.last().element->widget()->geometry().bottom() + 1;
    bloki_.append({new QWidgetItem(kontrolka), miejsce.x() - lewy_, miejsce.y() - nad});
    invalidate();
}

void UkladKolumn::addItem(QLayoutItem* element)
{
    // No design position is read here, so the default gap applies. The item must hold a widget,
    // since the measuring methods call widget() without a test.
    bloki_.append({element, 0, odstep_});
}

QLayoutItem* UkladKolumn::itemAt(int indeks) const
{
    return indeks >= 0 && indeks < count() ? bloki_[indeks].element : nullptr;
}

QLayoutItem* UkladKolumn::takeAt(int indeks)
{
    if (indeks < 0 || indeks >= count())
        return nullptr;
    // Ownership passes to the caller; the destructor no longer sees the item.
    return bloki_.takeAt(indeks).element;
}

int UkladKolumn::Kolumn(int szerokosc) const
{
    // Each column is counted with the gap to its right: with lewy 10, columns of 200 and gaps of
    // 20, a width of 450 takes 2 and 449 only 1. The clamp gives one column even when none fits,
    // and no more columns than blocks.
    const int zmiesci = (szerokosc - lewy_) / (szerokoscKolumny_ + odstep_);
    return std::clamp(zmiesci, 1, std::max(1, count()));
}

// The blocks od .. doBloku - 1 in one column: the first at the column's top, the rest each at its
// gap under the one before.
int UkladKolumn::WysokoscKolumny(int od, int doBloku) const
{
    int wysokosc = gora_;
    for (int i = od; i < doBloku; ++i)
        wysokosc += (i == od ? 0 : bloki_[i].odstep) + bloki_[i].element->widget()->height();
    return wysokosc;
}

std::vector<int> UkladKolumn::Podzial(int kolumn) const
{
    // Few blocks: every way of cutting them into at most that many runs is tried.
    std::vector<int> najlepszy{0};
    int najnizszy = WysokoscKolumny(0, count());
    std::vector<int> poczatki{0};
    const std::function<void(int)> tnij = [&](int od) {
        // The cuts made so far are also measured as they stand, which is why fewer columns may
        // win: 4 blocks in up to 2 columns weigh {0, 1}, {0, 2}, {0, 3} and {0}.
        if (static_cast<int>(poczatki.size()) < kolumn) {
            for (int ciecie = od + 1; ciecie < count(); ++ciecie) {
                poczatki.push_back(ciecie);
                tnij(ciecie);
                poczatki.pop_back();
            }
        }
        int najwyzsza = 0;
        for (std::size_t k = 0; k < poczatki.size(); ++k)
            najwyzsza = std::max(najwyzsza, WysokoscKolumny(poczatki[k], k + 1 < poczatki.size() ? poczatki[k + 1] : count()));
        // Strictly lower, so a tie keeps the split found earlier, and one column gives way only to
        // a real saving in height.
        if (najwyzsza < najnizszy) {
            najnizszy = najwyzsza;
            najlepszy = poczatki;
        }
    };
    tnij(0);
    return najlepszy;
}

int UkladKolumn::Wysokosc(int kolumn) const
{
    const std::vector<int> poczatki = Podzial(kolumn);
    int najwyzsza = 0;
    for (std::size_t k = 0; k < poczatki.size(); ++k)
        najwyzsza = std::max(najwyzsza, WysokoscKolumny(poczatki[k], k + 1 < poczatki.size() ? poczatki[k + 1] : count()));
    return najwyzsza + odstep_;
}

int UkladKolumn::heightForWidth(int szerokosc) const
{
    return Wysokosc(Kolumn(szerokosc));
}

QSize UkladKolumn::sizeHint() const
{
    return {lewy_ + szerokoscKolumny_ + odstep_, Wysokosc(1)};
}

// As narrow as one column; as low as the tallest block: the height a width needs is
// heightForWidth's, which a scroll area asks for.
QSize UkladKolumn::minimumSize() const
{
    int blok = 0;
    for (const Blok& b : bloki_)
        blok = std::max(blok, b.element->widget()->height());
    return {lewy_ + szerokoscKolumny_ + odstep_, gora_ + blok + odstep_};
}

void UkladKolumn::setGeometry(const QRect& obszar)
{
    QLayout::setGeometry(obszar);
    const std::vector<int> poczatki = Podzial(Kolumn(obszar.width()));
    for (std::size_t k = 0; k < poczatki.size(); ++k) {
        const int doBloku = k + 1 < poczatki.size() ? poczatki[k + 1] : count();
        const int x = obszar.x() + lewy_ + static_cast<int>(k) * (szerokoscKolumny_ + odstep_);
        int y = obszar.y() + gora_;
        for (int i = poczatki[k]; i < doBloku; ++i) {
            QWidget* kontrolka = bloki_[i].element->widget();
            // The top block of a column drops its gap, just as WysokoscKolumny counts it; the two
            // must agree or the lowest blocks would miss the announced height.
            y += i == poczatki[k] ? 0 : bloki_[i].odstep;
            kontrolka->move(x + bloki_[i].przesuniecie, y);
            y += kontrolka->height();
        }
    }
}

} // namespace kadrel
