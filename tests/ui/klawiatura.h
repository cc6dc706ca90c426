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
    // Qt's offscreen platform keeps a hidden window as the focus window: shown again, it is no
    // change of focus, and the application never makes it its active window. Another window
    // takes the focus first.
    if (QGuiApplication::focusWindow() == okno->windowHandle() && QApplication::activeWindow() != okno) {
        QWidget inne;
        inne.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&inne));
    }
    okno->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(okno)) << "the window did not become the active one";
}

} // namespace kadrel
