// SPDX-License-Identifier: MIT
#include "ui/widzety/kolko_z_fokusem.h"

#include <QEvent>
#include <QWidget>

namespace kadrel {

void KolkoZFokusem::Zastosuj(QWidget* kontrolka)
{
    // WheelFocus, a combo box's own policy, would let the first turn of the wheel take the focus.
    kontrolka->setFocusPolicy(Qt::StrongFocus);
    kontrolka->installEventFilter(new KolkoZFokusem(kontrolka));
}

bool KolkoZFokusem::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (zdarzenie->type() != QEvent::Wheel)
        return false;
    const auto* kontrolka = static_cast<const QWidget*>(obiekt);
    if (kontrolka->hasFocus())
        return false;
    // Ignored, the event travels on to the parents: the scroll area's viewport takes it.
    zdarzenie->ignore();
    return true;
}

} // namespace kadrel
