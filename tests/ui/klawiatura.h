// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace kadrel {

// Keys as a keyboard gives them: to the widget that holds the focus, never to a child of it
// that the test happens to know.
inline QWidget* Fokus()
{
    QApplication::processEvents();
    QWidget* fokus = QApplication::focusWidget();
    EXPECT_NE(fokus, nullptr) << "no widget has the focus";
    return fokus;
}

inline void Nacisnij(QKeyCombination klawisz)
{
    if (QWidget* fokus = Fokus())
        QTest::keyClick(fokus, klawisz.key(), klawisz.keyboardModifiers());
}

inline void Wpisz(const QString& tekst)
{
    if (QWidget* fokus = Fokus())
        QTest::keyClicks(fokus, tekst);
}

// Makes the window the active one, as a click on its title would, so its focus widget takes keys.
inline void Aktywuj(QWidget* okno)
{
    okno->activateWindow();
    QApplication::setActiveWindow(okno);
    QApplication::processEvents();
}

} // namespace kadrel
