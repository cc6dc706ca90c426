// SPDX-License-Identifier: MIT
#include "core/ustawienia/ustawienia_programu.h"
#include "core/wersja.h"
#include "okno_testowe.h"
#include "wspolne/jpeg_testowy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace kadrel {

namespace {

// Checks the title bar buttons, captions and positions of the program's windows. The fixture's own
// windows are judged by their window flags, while the message boxes are real ones, answered from a
// zero timer queued before the blocking call. The last test runs a generation twice and records,
// inside the dialog handlers, where the progress and report windows stood relative to the main
// window's frame.
struct Przyciski {
    bool minimalizuj;
    bool maksymalizuj;
    bool zamknij;
};

::testing::AssertionResult MaPrzyciski(const QWidget& okno, Przyciski oczekiwane)
{
    const Qt::WindowFlags f = okno.windowFlags();
    // The order is that of the fields in Przyciski: minimise, maximise, close.
    const Przyciski sa{f.testFlag(Qt::WindowMinimizeButtonHint), f.testFlag(Qt::WindowMaximizeButtonHint),
                       f.testFlag(Qt::WindowCloseButtonHint)};
    // Without CustomizeWindowHint the window manager picks the buttons itself.
    if (f.testFlag(Qt::CustomizeWindowHint) && f.testFlag(Qt::WindowTitleHint) && sa.minimalizuj == oczekiwane.minimalizuj
        && sa.maksymalizuj == oczekiwane.maksymalizuj && sa.zamknij == oczekiwane.zamknij)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << okno.objectName().toStdString() << " has flags 0x" << std::hex
                                         << f.toInt();
}

// What a real message box showed, answered by a click on its button.
struct Odpowiedz {
    // Both fields are copied while the box is open, because the checks run only after the box has
    // been answered.
    QString podpis;
    Qt::WindowFlags flagi;
};

} // namespace

using RamkiOkien = OknoTestowe;

TEST_F(RamkiOkien, PrzyciskiNaPaskachTytulu)
{
    // The values are minimise, maximise and close. The progress window has none of the three.
    const struct {
        QWidget* okno;
        Przyciski przyciski;
    } okna[] = {
        {okno_.get(), {true, true, true}},
        {&podglad_, {false, true, true}},
        {&dodajOpis_, {false, false, true}},
        {&wybor_, {false, false, true}},
        {&postep_, {false, false, false}},
        {&raport_, {false, false, true}},
    };
    for (const auto& o : okna) {
        SCOPED_TRACE(o.okno->objectName().toStdString());
        EXPECT_TRUE(MaPrzyciski(*o.okno, o.przyciski));
    }
}

// Qt returns the application name when no display name was set, so equal names mean that the
// platform has nothing extra to append.
TEST_F(RamkiOkien, PodpisyBezDopiskuNazwyProgramu)
{
    // A display name set for the application is appended by the platform to every caption.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    EXPECT_EQ(okno_->windowTitle(), QStringLiteral("Kadrel 4.2 (%1)").arg(DataWydania));
    EXPECT_EQ(okno_->windowIconText(), NazwaProgramu) << "the task bar's text";
}

TEST(OknaKomunikatow, PytanieIBladZPrzyciskiemZamknieciaTylko)
{
    DialogiSystemowe dialogi;
    QWidget rodzic;
    rodzic.show();
    auto pytanie = std::make_shared<Odpowiedz>();
    // It has to be queued first, because ZadajPytanie blocks in the box's own event loop. The
    // timer fires inside that loop, when the box is already the active modal widget. The shared
    // pointer gives the lambda and the test one result.
    QTimer::singleShot(0, [pytanie] {
        auto* okno = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        *pytanie = {okno->windowTitle(), okno->windowFlags()};
        okno->button(QMessageBox::No)->click();
    });
    // Question kind 0 answered with No comes back as 2.
    EXPECT_EQ(ZadajPytanie(dialogi, &rodzic, 0, QStringLiteral("Usuń opis"), QStringLiteral("Czy usunąć wybrany opis?")), 2);
    EXPECT_EQ(pytanie->podpis, QStringLiteral("Usuń opis"));
    EXPECT_TRUE(pytanie->flagi.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(pytanie->flagi.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(pytanie->flagi.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(pytanie->flagi.testFlag(Qt::WindowMaximizeButtonHint));

    auto blad = std::make_shared<Odpowiedz>();
    QTimer::singleShot(0, [blad] {
        auto* okno = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        *blad = {okno->windowTitle(), okno->windowFlags()};
        okno->button(QMessageBox::Ok)->click();
    });
    dialogi.PokazBlad(&rodzic, QStringLiteral("Brak pliku."));
    // PokazBlad was given only the text, so the caption is the program's name.
    EXPECT_EQ(blad->podpis, NazwaProgramu);
    EXPECT_TRUE(blad->flagi.testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(blad->flagi.testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(RamkiOkien, OknaGeneracjiWzgledemRamkiOknaGlownego)
{
    const QString zdjecia = katalog_.path() + QStringLiteral("/zdjecia");
    QDir().mkpath(zdjecia);
    ZapiszTestowy(zdjecia + QStringLiteral("/a.jpg"), 48, 32);
    WybierzKatalogZrodlowy(zdjecia);
    // A known position away from the origin, so an offset measured from the screen instead of the
    // frame would show.
    okno_->move(100, 50);
    QApplication::processEvents();
    const QRect glowne = okno_->frameGeometry();
    // The offsets below mean something only if the platform really moved the window, so the test
    // ends here if it did not.
    ASSERT_EQ(glowne.topLeft(), QPoint(100, 50));

    // The second round shows that a window used before is placed from the main window again.
    for (int przebieg = 1; przebieg <= 2; ++przebieg) {
        SCOPED_TRACE(przebieg);
        QPoint postep;
        QPoint raport;
        bool zostalo = false;
        dialogi_.okna.push_back([&](QDialog* okno) {
            // The timer fires inside exec(), once the progress window is shown, and having okno as
            // its context it cannot outlive the dialog.
            QTimer::singleShot(0, okno, [&, okno] {
                postep = okno->frameGeometry().topLeft();
                okno->close(); // the close box a window manager may still draw
                // Read straight after close(): the window must have refused it, and the run goes
                // on to its end.
                zostalo = okno->isVisible();
            });
            return okno->exec();
        });
        dialogi_.okna.push_back([&](QDialog* okno) {
            okno->show();
            // Lets the window system settle the position before the frame is read.
            QApplication::processEvents();
            raport = okno->frameGeometry().topLeft();
            okno->findChild<QPushButton*>(QStringLiteral("BitBtnOK"))->click();
            return okno->result();
        });
        Kontrolka<QPushButton>("BitBtnGGZ")->click();
        EXPECT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();
        // With the main frame at (100, 50) and, say, 600 high, the progress window belongs at
        // (114, 250).
        EXPECT_EQ(postep, glowne.topLeft() + QPoint(14, glowne.height() / 3));
        EXPECT_TRUE(zostalo) << "the progress window cannot be closed by hand";
        // For the frame at (100, 50) that is (170, 200), whatever the main window's height.
        EXPECT_EQ(raport, glowne.topLeft() + QPoint(70, 150));
    }
}

} // namespace kadrel
