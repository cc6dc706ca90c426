// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QWidget;

namespace kadrel {

// A control on a scrolled page takes the mouse wheel only once it holds the focus; until then the
// wheel goes on to the page, which scrolls, and the control's value stays as the user left it.
class KolkoZFokusem : public QObject {
public:
    using QObject::QObject;

    static void Zastosuj(QWidget* kontrolka);

protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
};

} // namespace kadrel
