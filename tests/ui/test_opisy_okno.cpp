// SPDX-License-Identifier: MIT
#include "klawiatura.h"
#include "okno_testowe.h"

#include "core/platforma/pliki.h"
#include "ui/widzety/completing_combo_box.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMap>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <deque>

namespace kadrel {

// Drives the main window with keys and button clicks and checks photo descriptions in three
// places: the grid, the bytes of opisy.txt and the dialogs shown. The fixture fills a folder with
// five photos and opens it, so the grid has six rows, the last one empty. Dialogs open while a key
// press or click is still being handled, so a test queues its callbacks, answers or pictures in
// dialogi_ first and acts afterwards. The tests without the fixture build the description dialog,
// or a window with no folder chosen, directly.
class OpisyWOknie : public OknoTestowe {
protected:
    // The order matters: the photos and opisy.txt must be on disk before the folder is chosen,
    // because choosing it fills the grid.
    void SetUp() override
    {
        OknoTestowe::SetUp();
        zdjecia_ = katalog_.path() + QStringLiteral("/zdjecia/");
        QDir().mkpath(zdjecia_);
        // F2.JPG is in capitals on purpose: its line in opisy.txt is expected as f2.jpg, while the
        // grid and the file on disk keep the capitals.
        for (const char* nazwa : {"f1.jpg", "F2.JPG", "f3.jpg", "f4.jpg", "f5.jpg"})
            ZapiszTestowy(zdjecia_ + QString::fromLatin1(nazwa), 32, 24);
        // Only rows 0 and 3 start with a description, which leaves rows 1, 2 and 4 for tests that
        // add one.
        ZapiszBajty(zdjecia_ + QStringLiteral("opisy.txt"), "f1.jpg#Morze\r\nf4.jpg#Las\r\n");
        // As a person would: tick the option on its tab, then go back to the list.
        auto* zakladki = Kontrolka<QTabWidget>("PageControl1");
        zakladki->setCurrentIndex(3);
        // click() toggles the box, so this relies on the option being off in a fresh window.
        Kontrolka<QCheckBox>("CheckBoxOpcjeOpisyPokazOpisZdj")->click();
        zakladki->setCurrentIndex(2);
        WybierzKatalogZrodlowy(zdjecia_);
        siatka_ = Kontrolka<QTableWidget>("StringGrid1");
        Aktywuj(okno_.get());
        siatka_->setFocus();
    }

    // Presses a key on the given row, counted from 0. A failed ASSERT_EQ returns from this helper
    // only: the key is then not sent, but the calling test runs on.
    void Klawisz(int wiersz, QKeyCombination klawisz)
    {
        siatka_->setCurrentCell(wiersz, 1);
        Aktywuj(okno_.get());
        siatka_->setFocus();
        ASSERT_EQ(Fokus(), siatka_);
        Nacisnij(klawisz);
    }

    // The description dialog, when it is shown next, gets the text typed and OK pressed.
    void WpiszWDialogu(const QString& tekst)
    {
        // The text is captured by value because the callback runs later, when the reference passed
        // to WpiszWDialogu may no longer be valid.
        dialogi_.okna.push_back([tekst](QDialog* okno) {
            okno->show();
            auto* pole = okno->findChild<TCompletingComboBox*>(QStringLiteral("CompletingComboBox1"));
            // The text goes in before the click: OK is disabled while the field is blank, and
            // click() does nothing on a disabled button.
            pole->setEditText(tekst);
            okno->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
            return okno->result();
        });
    }

    // Reads column 2 of the whole grid, the empty last row included, so a full comparison needs
    // six entries. A cell without an item counts as an empty text, and QString() compares equal to
    // "".
    QStringList Opisy() const
    {
        QStringList opisy;
        for (int r = 0; r < siatka_->rowCount(); ++r)
            opisy << (siatka_->item(r, 2) ? siatka_->item(r, 2)->text() : QString());
        return opisy;
    }

    // Returns raw bytes, not decoded text, so that comparisons also cover the encoding and the
    // line ends.
    QByteArray PlikOpisow() const { return CzytajBajty(zdjecia_ + QStringLiteral("opisy.txt")); }

    QString zdjecia_;
    QTableWidget* siatka_ = nullptr;
};

// Takes descriptions through their life by keyboard: Insert adds, Shift+Insert edits and
// Ctrl+Delete removes after a question.
TEST_F(OpisyWOknie, DodajEdytujUsunKlawiszami)
{
    // The outer spaces are there to be trimmed: neither the grid nor the file may show them.
    WpiszWDialogu(QStringLiteral("  Zachód słońca "));
    Klawisz(1, Qt::Key_Insert);
    EXPECT_EQ(Opisy(), (QStringList{"Morze", QStringLiteral("Zachód słońca"), "", "Las", "", ""}));
    // The first save writes a line for each of the five photos, with nothing after the # where
    // there is no description. The text is in Windows-1250. The literals are split because a \x
    // escape takes in all hex digits that follow, so "\xF3d" would be read as one number.
    EXPECT_EQ(PlikOpisow(), QByteArray("f1.jpg#Morze\r\nf2.jpg#Zach\xF3" "d s\xB3o\xF1" "ca\r\nf3.jpg#\r\nf4.jpg#Las\r\nf5.jpg#\r\n"));
    EXPECT_TRUE(CzytajBajty(katalog_.filePath(QStringLiteral("kadrel.ini"))).contains("Opisy=Zach\xF3" "d s\xB3o\xF1" "ca\r\n"))
        << "the new description became a template";
    EXPECT_EQ(siatka_->currentRow(), 1) << "the same row is selected again";

    WpiszWDialogu(QStringLiteral("Las sosnowy"));
    Klawisz(3, QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert));
    EXPECT_EQ(Opisy()[3], QStringLiteral("Las sosnowy"));

    // Answers are used up in order: 2 is No for the first Ctrl+Delete, 1 is Yes for the second.
    dialogi_.odpowiedzi = {2, 1};
    Klawisz(0, QKeyCombination(Qt::ControlModifier, Qt::Key_Delete));
    EXPECT_EQ(Opisy()[0], QStringLiteral("Morze")) << "answered No";
    Klawisz(0, QKeyCombination(Qt::ControlModifier, Qt::Key_Delete));
    EXPECT_EQ(Opisy()[0], QString());
    // Removing a description keeps the photo's line and empties only the part after the #.
    EXPECT_TRUE(PlikOpisow().startsWith("f1.jpg#\r\n"));
    EXPECT_EQ(dialogi_.pytania.last(), QStringLiteral("Usuń opis: Czy usunąć wybrany opis?"));
}

// Checks completion along the whole path: templates added on the options tab reach the dialog
// opened from the grid, and Enter stores the completed text.
TEST_F(OpisyWOknie, UzupelnienieZKlawiaturyWDialoguOpisu)
{
    auto* zakladki = Kontrolka<QTabWidget>("PageControl1");
    zakladki->setCurrentIndex(3);
    auto* szablony = Kontrolka<QComboBox>("ComboBoxOpcjeOpisy");
    for (const char* tekst : {"Morze", "Morskie Oko"}) {
        szablony->setCurrentText(QString::fromLatin1(tekst));
        Kontrolka<QToolButton>("SpeedButtonOpcjeOpisyD")->click();
    }
    // Another toggle: it turns completion on only because the option starts off.
    Kontrolka<QCheckBox>("CheckBoxOpcjeOpisyUzupelniaj")->click();
    zakladki->setCurrentIndex(2);

    QString poM;
    // Capturing poM by reference is fine here, as the callback runs inside Klawisz() below, while
    // poM still exists.
    dialogi_.okna.push_back([&poM](QDialog* okno) {
        okno->show();
        Aktywuj(okno);
        Wpisz(QStringLiteral("m"));
        auto* pole = okno->findChild<TCompletingComboBox*>(QStringLiteral("CompletingComboBox1"));
        // The state is noted before Enter closes the dialog. After typing "m" the field holds the
        // whole template, and the selected part is what the completion added, so the next key
        // would overwrite it.
        poM = pole->currentText() + u'|' + pole->lineEdit()->selectedText();
        Nacisnij(Qt::Key_Return);
        return okno->result();
    });
    Klawisz(2, Qt::Key_Insert);
    EXPECT_EQ(poM, QStringLiteral("Morskie Oko|orskie Oko"));
    EXPECT_EQ(Opisy()[2], QStringLiteral("Morskie Oko"));
}

// Cut, copy and paste go through the window's own SchowekOpisu buffer; the marker text on the
// system clipboard would reveal any use of that one.
TEST_F(OpisyWOknie, WytnijKopiujWklejMiedzyWierszami)
{
    QApplication::clipboard()->setText(QStringLiteral("schowek systemu"));
    Klawisz(0, QKeyCombination(Qt::ControlModifier, Qt::Key_C));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("schowek systemu")) << "the system clipboard is left alone";
    EXPECT_EQ(okno_->SchowekOpisu, QStringLiteral("Morze"));
    EXPECT_EQ(PlikOpisow(), QByteArray("f1.jpg#Morze\r\nf4.jpg#Las\r\n")) << "copy writes nothing";
    // Traced through: row 2 gets "Morze" from the copy, the cut moves "Las" from row 3 into the
    // buffer, and row 4 receives it.
    Klawisz(2, QKeyCombination(Qt::ControlModifier, Qt::Key_V));
    Klawisz(3, QKeyCombination(Qt::ControlModifier, Qt::Key_X));
    Klawisz(4, QKeyCombination(Qt::ControlModifier, Qt::Key_V));
    EXPECT_EQ(Opisy(), (QStringList{"Morze", "", "Morze", "", "Las", ""}));
    EXPECT_EQ(PlikOpisow(), QByteArray("f1.jpg#Morze\r\nf2.jpg#\r\nf3.jpg#Morze\r\nf4.jpg#\r\nf5.jpg#Las\r\n"));

    // Row 1 has no description, so copying it replaces "Las" in the buffer with an empty text
    // instead of leaving the old one there.
    Klawisz(1, QKeyCombination(Qt::ControlModifier, Qt::Key_C));
    Klawisz(0, QKeyCombination(Qt::ControlModifier, Qt::Key_V));
    EXPECT_EQ(Opisy()[0], QString()) << "pasting an empty buffer empties the description";
}

// The description dialog opens centred on the screen the first time, then where the main
// window puts it: 90 right and 150 below its top-left corner.
TEST_F(OpisyWOknie, DialogOpisuNajpierwNaSrodkuEkranuPotemPrzyOknie)
{
    QList<QRect> ramki;
    // Records where the dialog appeared and rejects it, so the descriptions stay as they were for
    // the second opening.
    const auto zapamietaj = [&ramki](QDialog* okno) {
        okno->show();
        // Pending window events are handled first, so that frameGeometry() reflects the window as
        // it is shown.
        QApplication::processEvents();
        ramki << okno->frameGeometry();
        okno->reject();
        return okno->result();
    };
    dialogi_.okna = {zapamietaj, zapamietaj};
    // move() positions the frame, so with the window at 40, 30 the second dialog is expected at
    // 130, 180.
    okno_->move(40, 30);
    Klawisz(1, Qt::Key_Insert);
    // Row 0 already has a description, so this opening edits while the first one added; the
    // position must not depend on that.
    Klawisz(0, QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert));
    ASSERT_EQ(ramki.size(), 2);
    const QPoint srodek = dodajOpis_.screen()->availableGeometry().center();
    // The small tolerance absorbs rounding, since the centre of a rectangle is given in whole
    // pixels.
    EXPECT_LE((ramki[0].center() - srodek).manhattanLength(), 2) << "centred, not at the main window's +90,+150";
    EXPECT_EQ(ramki[1].topLeft(), okno_->frameGeometry().topLeft() + QPoint(90, 150));
}

// Row 5 is the empty one after the five photos. Insert has nothing to describe there, so it moves
// the selection to row 0 and opens no dialog.
TEST_F(OpisyWOknie, InsNaPustymWierszuWybieraPierwszy)
{
    Klawisz(5, Qt::Key_Insert);
    EXPECT_FALSE(dialogi_.pokazane.contains(QStringLiteral("frmDodajOpis")));
    EXPECT_EQ(siatka_->currentRow(), 0);
}

// Storing a description and remembering it as a template are separate: with the second switched
// off, the first must still reach opisy.txt.
TEST_F(OpisyWOknie, ZaakceptowanyOpisTrafiaDoPlikuTakzeBezDodawaniaDoSzablonow)
{
    Kontrolka<QCheckBox>("CheckBoxOpcjeOpisyDodaj")->click();
    WpiszWDialogu(QStringLiteral("Łąka"));
    Klawisz(4, Qt::Key_Insert);
    // These are the Windows-1250 bytes of the typed word; k is no hex digit, so the literal needs
    // no split here.
    EXPECT_TRUE(PlikOpisow().contains("f5.jpg#\xA3\xB9ka\r\n"));
    EXPECT_FALSE(QFile::exists(katalog_.filePath(QStringLiteral("kadrel.ini")))) << "the settings file is not touched";
    // The reload fills the grid from disk again, so the text found afterwards comes from the saved
    // file and not from the old cells.
    Kontrolka<QPushButton>("BitBtnOdswiez")->click();
    EXPECT_EQ(Opisy()[4], QStringLiteral("Łąka")) << "a reload keeps what was typed";
}

// Deletes by row and checks both the file on disk and where the selection lands.
TEST_F(OpisyWOknie, UsunTrzecieZPieciuZdjec)
{
    // This name starts like the photo's but does not end in .jpg. The five rows expected below are
    // the four remaining photos and the empty row, so it takes none.
    ZapiszTestowy(zdjecia_ + QStringLiteral("f3.JPG.kopia"), 8, 8);
    // The read-only mark must not stop a deletion the user has confirmed.
    UstawTylkoDoOdczytu(zdjecia_ + QStringLiteral("f3.jpg"));
    dialogi_.odpowiedzi = {1};
    siatka_->setCurrentCell(2, 1);
    Kontrolka<QPushButton>("BitBtnUsunPlik")->click();
    EXPECT_FALSE(QFile::exists(zdjecia_ + QStringLiteral("f3.jpg")));
    EXPECT_EQ(siatka_->rowCount(), 5);
    EXPECT_EQ(siatka_->currentRow(), 2);
    EXPECT_EQ(siatka_->item(2, 1)->text(), QStringLiteral("f4.jpg")) << "the new third row";
    EXPECT_EQ(dialogi_.pytania.last(), QStringLiteral("Usuwanie pliku: Usunąć wybrany plik?"));

    dialogi_.odpowiedzi = {1};
    // Row 1 is the photo in capitals: the deletion has to use the name as it is on disk, which
    // matters where file names are case-sensitive.
    siatka_->setCurrentCell(1, 1);
    Kontrolka<QPushButton>("BitBtnUsunPlik")->click();
    EXPECT_FALSE(QFile::exists(zdjecia_ + QStringLiteral("F2.JPG"))) << "the row's real file";
    EXPECT_EQ(dialogi_.sygnalow, 0);
}

// After a Yes the descriptions file itself is removed, not rewritten with empty lines, and the
// photos keep their rows.
TEST_F(OpisyWOknie, UsunWszystkieOpisy)
{
    dialogi_.odpowiedzi = {1};
    Kontrolka<QPushButton>("BitBtnUsunWszystkieOpisy")->click();
    EXPECT_FALSE(QFile::exists(zdjecia_ + QStringLiteral("opisy.txt")));
    EXPECT_EQ(Opisy(), QStringList(6, QString()));
}

// The copy keeps the letter case of its name, and the list grows to seven rows: six photos and the
// empty one.
TEST_F(OpisyWOknie, DodajPlikKopiujeDoKataloguZrodlowego)
{
    const QString obcy = katalog_.filePath(QStringLiteral("Nowe.JPG"));
    ZapiszTestowy(obcy, 16, 16);
    // Stands for the user's choice in the picture dialog that the button opens.
    dialogi_.obrazy = {obcy};
    Kontrolka<QPushButton>("BitBtnDodajPlikJPG")->click();
    EXPECT_TRUE(QFile::exists(zdjecia_ + QStringLiteral("Nowe.JPG")));
    EXPECT_EQ(siatka_->rowCount(), 7);
}

// A photo of the same name is replaced only when the user says so, and then whole; a name that
// differs only in letter case is the same photo of the list.
TEST_F(OpisyWOknie, DodajPlikNieZastepujeZdjeciaBezPytania)
{
    const QString inne = katalog_.path() + QStringLiteral("/inne/");
    QDir().mkpath(inne);
    // The sizes differ from each other and from the 32 by 24 originals, so the bytes show which
    // picture a file holds.
    ZapiszTestowy(inne + QStringLiteral("f3.jpg"), 20, 20);
    ZapiszTestowy(inne + QStringLiteral("F4.jpg"), 24, 20);
    ZapiszTestowy(inne + QStringLiteral("f5.jpg"), 28, 20);
    UstawTylkoDoOdczytu(zdjecia_ + QStringLiteral("f5.jpg"));
    const QMap<QString, QByteArray> przed = ZawartoscKatalogu(zdjecia_);
    // The cases run in order on one folder, so a replacement made by one is still in place for the
    // next.
    const struct {
        const char* nazwa;
        QString obraz;
        std::deque<int> odpowiedzi;
        const char* pytanie; // empty: none asked
        const char* blad;    // what the user is told instead
        const char* zastapiony;
    } przypadki[] = {
        {"No keeps the photo", inne + QStringLiteral("f3.jpg"), {2}, "Dodaj plik: Plik „f3.jpg” już istnieje. Zastąpić?", "", ""},
        {"the photo itself is no copy", zdjecia_ + QStringLiteral("f3.jpg"), {}, "", "", ""},
        {"read-only is refused", inne + QStringLiteral("f5.jpg"), {}, "",
         "Plik „f5.jpg” już istnieje w katalogu źródłowym i jest tylko do odczytu, więc nie zostanie zastąpiony.", ""},
        {"Yes replaces it", inne + QStringLiteral("f3.jpg"), {1}, "Dodaj plik: Plik „f3.jpg” już istnieje. Zastąpić?", "", "f3.jpg"},
        {"letter case aside", inne + QStringLiteral("F4.jpg"), {1}, "Dodaj plik: Plik „f4.jpg” już istnieje. Zastąpić?", "", "f4.jpg"},
    };
    // Starts as the folder's first state and gathers the replacements. After the Yes for f3.jpg it
    // holds the new bytes, and the F4.jpg case still expects them.
    QMap<QString, QByteArray> oczekiwane = przed;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // The recorded messages are cleared for each case, as the comparisons below take in the
        // whole lists.
        dialogi_.pytania.clear();
        dialogi_.bledy.clear();
        dialogi_.obrazy = {p.obraz};
        dialogi_.odpowiedzi = p.odpowiedzi;
        Kontrolka<QPushButton>("BitBtnDodajPlikJPG")->click();
        EXPECT_EQ(dialogi_.pytania.join(u'|').toStdString(), p.pytanie);
        EXPECT_EQ(dialogi_.bledy.join(u'|').toStdString(), p.blad);
        // The key is the name already in the source folder: accepting F4.jpg changes the bytes of
        // f4.jpg and adds no second name.
        if (*p.zastapiony)
            oczekiwane[QString::fromUtf8(p.zastapiony)] = CzytajBajty(p.obraz);
        EXPECT_EQ(ZawartoscKatalogu(zdjecia_), oczekiwane) << "nothing else written, no temporary file left";
        EXPECT_EQ(siatka_->rowCount(), 6) << "still five photos";
    }
    EXPECT_TRUE(JestTylkoDoOdczytu(zdjecia_ + QStringLiteral("f5.jpg")));
}

// Enter and a double-click must open the same preview, titled with the photo's name and holding
// its full path in Memo1.
TEST_F(OpisyWOknie, PodgladPoDwukliknieciuIEnter)
{
    QStringList pokazane;
    const auto podglad = [&pokazane](QDialog* okno) {
        okno->show();
        pokazane << okno->windowTitle() + u'|' + okno->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
        Aktywuj(okno);
        Nacisnij(Qt::Key_Escape);
        return okno->result();
    };
    // Two callbacks for three actions: Enter on the empty row 5 must open nothing, so only two
    // entries are expected.
    dialogi_.okna = {podglad, podglad};
    Klawisz(1, Qt::Key_Return);
    siatka_->setCurrentCell(0, 1); // a double-click selects the row with its first click
    emit siatka_->cellDoubleClicked(0, 1);
    Klawisz(5, Qt::Key_Return);
    EXPECT_EQ(pokazane.join(u'\n').toStdString(), (QStringList{QStringLiteral("Podgląd obrazów - [F2.JPG]|") + zdjecia_ + QStringLiteral("F2.JPG"),
                                     QStringLiteral("Podgląd obrazów - [f1.jpg]|") + zdjecia_ + QStringLiteral("f1.jpg")})
                                                         .join(u'\n')
                                                         .toStdString());
    EXPECT_FALSE(podglad_.isVisible()) << "Esc closed it";
}

// Built without the fixture, because the fixture always chooses a source folder.
TEST(DodajPlikBezKatalogu, MowiCoZrobicINicNieKopiuje)
{
    QTemporaryDir katalog;
    DialogiTestowe dialogi;
    // The dialogs are declared before the window that receives them, so they are destroyed after
    // it.
    TfrmPodgladObrazow podglad(dialogi);
    TfrmDodajOpis dodajOpis(dialogi);
    TfrmWybierzKatalog wybor(dialogi);
    TfrmKadrelZdjec postep(dialogi);
    TfrmRaport raport(dialogi);
    TForm1 okno(dialogi, {podglad, dodajOpis, wybor, postep, raport}, katalog.path());
    okno.show();
    const QString obraz = katalog.filePath(QStringLiteral("a.jpg"));
    ZapiszTestowy(obraz, 8, 8);
    dialogi.obrazy = {obraz};
    // With no source folder, a copy made under a bare file name would land in the working
    // directory, so its listing is compared before and after.
    const QStringList przed = NazwyWKatalogu(QDir::currentPath());
    okno.findChild<QPushButton*>(QStringLiteral("BitBtnDodajPlikJPG"))->click();
    // The queued picture is still waiting, which shows that the picture dialog was never asked for
    // one.
    EXPECT_EQ(dialogi.obrazy.size(), 1u) << "no picture dialog without a folder";
    EXPECT_EQ(NazwyWKatalogu(QDir::currentPath()), przed);
    EXPECT_EQ(dialogi.bledy.join(u'|').toStdString(),
              "Najpierw wybierz katalog źródłowy przyciskiem „...”: do niego zostanie skopiowany dodawany plik.")
        << "the user is told why nothing happens";
}

// NowyOpis selects the mode, adding or correcting, and is set before show(). OK needs at least one
// character that is not a space; Esc leaves Zatwierdzony false and Enter sets it.
TEST(TfrmDodajOpis, TrybyIPrzyciskOK)
{
    DialogiTestowe dialogi;
    TfrmDodajOpis dialog(dialogi);
    dialog.NowyOpis = true;
    dialog.show();
    Aktywuj(&dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dodaj opis"));
    auto* ok = dialog.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    EXPECT_FALSE(ok->isEnabled());
    Wpisz(QStringLiteral(" "));
    EXPECT_FALSE(ok->isEnabled());
    Wpisz(QStringLiteral("a"));
    EXPECT_TRUE(ok->isEnabled());
    Nacisnij(Qt::Key_Escape);
    EXPECT_FALSE(dialog.Zatwierdzony);

    dialog.NowyOpis = false;
    // When correcting, the text is put in before show() and must survive it; OK is then enabled
    // without any typing.
    dialog.Pole()->setEditText(QStringLiteral("Morze"));
    dialog.show();
    Aktywuj(&dialog);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Popraw opis"));
    EXPECT_EQ(dialog.Pole()->currentText(), QStringLiteral("Morze"));
    EXPECT_TRUE(ok->isEnabled());
    Nacisnij(Qt::Key_Return);
    EXPECT_TRUE(dialog.Zatwierdzony) << "Enter presses OK";
}

// Follows completion one key at a time. The first matching template wins, so "Mor" still gives
// "Morskie Oko", and only "Morz" switches to "Morze".
TEST(TCompletingComboBox, UzupelnianieKlawiszPoKlawiszu)
{
    DialogiTestowe dialogi;
    TfrmDodajOpis dialog(dialogi);
    dialog.Szablony = {QStringLiteral("Morskie Oko"), QStringLiteral("Morze")};
    dialog.Uzupelniaj = true;
    dialog.show();
    Aktywuj(&dialog);
    EXPECT_EQ(Fokus(), dialog.Pole()) << "the combo box holds the focus for its line edit";
    QLineEdit* pole = dialog.Pole()->lineEdit();
    // Shows the field as text, a bar and the selected part, so "Morze|e" means that the final e
    // was proposed and not typed.
    const auto stan = [pole] { return pole->text() + u'|' + pole->selectedText(); };
    const struct {
        Qt::Key klawisz;
        const char* stan;
    } kroki[] = {
        {Qt::Key_M, "Morskie Oko|orskie Oko"},
        {Qt::Key_Backspace, "M|"},
        {Qt::Key_O, "Morskie Oko|rskie Oko"},
        {Qt::Key_R, "Morskie Oko|skie Oko"},
        {Qt::Key_Z, "Morze|e"},
        {Qt::Key_Backspace, "Morz|"},
        {Qt::Key_Right, "Morze|e"},
        {Qt::Key_Right, "Morze|"},
    };
    for (const auto& krok : kroki) {
        SCOPED_TRACE(krok.stan);
        Nacisnij(krok.klawisz);
        EXPECT_EQ(stan().toStdString(), krok.stan);
    }

    // The field still held "Morze". Shown again for a new description it must start empty, so that
    // typing gives exactly "mo".
    dialog.hide();
    dialog.Uzupelniaj = false;
    dialog.NowyOpis = true;
    dialog.show();
    Aktywuj(&dialog);
    Wpisz(QStringLiteral("mo"));
    EXPECT_EQ(stan(), QStringLiteral("mo|")) << "completion off";
}

// The preview opens maximized, yet restoring it must give its normal size in the middle of the
// screen.
TEST_F(OpisyWOknie, PodgladPoPrzywroceniuMaNormalnyRozmiarNaSrodku)
{
    QList<QRect> przywrocone;
    QList<bool> zmaksymalizowane;
    const auto podglad = [&](QDialog* okno) {
        okno->show();
        QApplication::processEvents();
        zmaksymalizowane << okno->isMaximized();
        okno->setWindowState(okno->windowState() & ~Qt::WindowMaximized); // the title bar's restore box
        QApplication::processEvents();
        przywrocone << okno->geometry();
        Aktywuj(okno);
        Nacisnij(Qt::Key_Escape);
        return okno->result();
    };
    dialogi_.okna = {podglad, podglad};
    Klawisz(0, Qt::Key_Return);
    // The second opening shows that restoring the window the first time is not carried over: it
    // must come up maximized again.
    Klawisz(1, Qt::Key_Return);
    // Stops the test here if a preview did not open, as the loop below indexes both lists.
    ASSERT_EQ(przywrocone.size(), 2);
    const QPoint srodek = podglad_.screen()->availableGeometry().center();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(zmaksymalizowane[i]);
        EXPECT_EQ(przywrocone[i].size(), QSize(783, 540));
        EXPECT_LE((przywrocone[i].center() - srodek).manhattanLength(), 2);
    }
}

// Ctrl+A selects the whole description, with the completion on or off, and typing replaces it.
// (With the completion on, a text that a template begins with is completed on the release of
// every key but Backspace, Delete and Shift, Ctrl's too, as the completion is defined.)
TEST(TCompletingComboBox, CtrlAZaznaczaCalyOpis)
{
    for (const bool uzupelniaj : {false, true}) {
        SCOPED_TRACE(uzupelniaj ? "completion on" : "completion off");
        DialogiTestowe dialogi;
        TfrmDodajOpis dialog(dialogi);
        dialog.Szablony = {QStringLiteral("Morskie Oko"), QStringLiteral("Morze")};
        dialog.Uzupelniaj = uzupelniaj;
        dialog.NowyOpis = false;
        // Longer than the template "Morze", so no template begins with it and releasing End or
        // Ctrl cannot change it in either pass.
        dialog.Pole()->setEditText(QStringLiteral("Morze o zachodzie"));
        dialog.show();
        Aktywuj(&dialog);
        QLineEdit* pole = dialog.Pole()->lineEdit();
        // End clears any selection first, so the one checked below can only come from Ctrl+A.
        Nacisnij(Qt::Key_End);
        Nacisnij(QKeyCombination(Qt::ControlModifier, Qt::Key_A));
        EXPECT_EQ(pole->selectedText().toStdString(), "Morze o zachodzie");
        // No template begins like "Las", so the expected text is the same with completion on and
        // off.
        Wpisz(QStringLiteral("Las"));
        EXPECT_EQ(pole->text().toStdString(), "Las");
    }
}

} // namespace kadrel
