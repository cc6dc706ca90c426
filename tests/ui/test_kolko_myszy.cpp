// SPDX-License-Identifier: MIT
#include "klawiatura.h"
#include "okno_testowe.h"

#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>

namespace kadrel {

namespace {

// Starts at the parent and climbs, so the nearest enclosing scroll area wins; nullptr when the
// control has none.
QScrollArea* PrzewijanieNad(QWidget* kontrolka)
{
    for (QWidget* w = kontrolka->parentWidget(); w; w = w->parentWidget())
        if (auto* przewijanie = qobject_cast<QScrollArea*>(w))
            return przewijanie;
    return nullptr;
}

// One notch of the wheel, down, as the window system gives it: to the window, spontaneous, so
// that Qt hands it to the widget under the pointer and on up to whoever takes it.
void KrecKolkiem(QWidget* okno, QPoint wOknie)
{
    // Qt counts the wheel angle in eighths of a degree and a common notch is 15 degrees, hence
    // 120; the minus sign turns it downwards. The pixel delta stays empty, as for an ordinary
    // mouse wheel.
    QWheelEvent kolko(wOknie, okno->mapToGlobal(wOknie), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // The spontaneous flag is not publicly settable on QEvent. This Qt Test helper sets it, and
    // despite its name it works on other events than key presses.
    QSpontaneKeyEvent::setSpontaneous(&kolko);
    // sendEvent() would mark it synthesised, and Qt does not pass synthesised wheel events on.
    QApplication::instance()->notify(okno->windowHandle(), &kolko);
    QApplication::processEvents();
}

} // namespace

using KolkoMyszy = OknoTestowe;

TEST_F(KolkoMyszy, PrzewijaStroneZamiastZmieniacListRozwijanych)
{
    Kontrolka<QTabWidget>("PageControl1")->setCurrentWidget(Kontrolka<QWidget>("TabSheet2"));
    QApplication::processEvents();
    for (const char* nazwa : {"ComboBoxPSf", "ComboBoxPGwm", "ComboBoxPGwo", "ComboBoxANI", "ComboBoxANI2", "ComboBoxANI3"}) {
        SCOPED_TRACE(nazwa);
        auto* lista = Kontrolka<QComboBox>(nazwa);
        QScrollArea* przewijanie = PrzewijanieNad(lista);
        ASSERT_NE(przewijanie, nullptr);
        QScrollBar* pasek = przewijanie->verticalScrollBar();
        // Going back to the top makes each list start from the same place; the page then scrolls
        // just far enough to show it.
        pasek->setValue(0);
        przewijanie->ensureWidgetVisible(lista);
        QApplication::processEvents();
        // Without room left below, the page could not move and the check at the end of the loop
        // would fail for the wrong reason.
        ASSERT_LT(pasek->value(), pasek->maximum());
        // With at least two entries and the first one selected, a notch down would have somewhere
        // to go. An unchanged text therefore proves that the list ignored the wheel.
        ASSERT_GE(lista->count(), 2);
        lista->setCurrentIndex(0);
        const QString przed = lista->currentText();
        const int polozenie = pasek->value();

        // The wheel goes to the window, so the centre of the list is converted to window
        // coordinates.
        KrecKolkiem(okno_.get(), lista->mapTo(okno_.get(), lista->rect().center()));

        EXPECT_EQ(lista->currentText().toStdString(), przed.toStdString());
        EXPECT_GT(pasek->value(), polozenie) << "the page did not scroll";
    }
}

TEST_F(KolkoMyszy, ListaZFokusemBierzeKolko)
{
    Kontrolka<QTabWidget>("PageControl1")->setCurrentWidget(Kontrolka<QWidget>("TabSheet2"));
    auto* lista = Kontrolka<QComboBox>("ComboBoxANI");
    PrzewijanieNad(lista)->ensureWidgetVisible(lista);
    Aktywuj(okno_.get());
    const QPoint srodek = lista->mapTo(okno_.get(), lista->rect().center());
    // The click goes to whatever child lies at that point, with the position mapped to that child,
    // as a real press would. It gives the list the focus, which is the one difference from the
    // lists in the test above.
    QTest::mouseClick(okno_->childAt(srodek), Qt::LeftButton, Qt::NoModifier, okno_->childAt(srodek)->mapFrom(okno_.get(), srodek));
    ASSERT_TRUE(lista->hasFocus());
    // The start is set after the click, so that one notch down has to end exactly on index 1.
    lista->setCurrentIndex(0);

    KrecKolkiem(okno_.get(), srodek);

    EXPECT_EQ(lista->currentIndex(), 1);
}

} // namespace kadrel
