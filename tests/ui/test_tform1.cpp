// SPDX-License-Identifier: MIT
#include "klawiatura.h"
#include "okno_testowe.h"

#include "core/wersja.h"
#include "ui/widzety/panel_koloru.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/linie_galerii.h"
#include "wspolne/pliki_testowe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <cstdio>
#include <jpeglib.h>
#include <jerror.h>

namespace kadrel {

namespace {

// Drives the main window as a user would, from its state at start-up through the tab rules,
// colours, description templates and saved settings to whole generation runs. The tests find
// controls by object name, queue the answers of dialogs in dialogi_ before the click that opens
// them, and then read the outcome from the controls, from Ustawienia and Opcje, or from files on
// disk. WidoczneZakladki collects the captions of the tabs that are not hidden, so that a test can
// compare the whole set at once.
QStringList WidoczneZakladki(const QTabWidget* zakladki)
{
    QStringList widoczne;
    for (int i = 0; i < zakladki->count(); ++i) {
        if (zakladki->isTabVisible(i))
            widoczne << zakladki->tabText(i);
    }
    return widoczne;
}

} // namespace

class TForm1Test : public OknoTestowe {
protected:
    // Writes small photos into one folder below the temporary directory and returns its path
    // without a closing slash. The names are read as UTF-8, so Polish letters reach the disk
    // intact.
    QString Zdjecia(std::initializer_list<const char*> nazwy)
    {
        const QString katalog = katalog_.path() + QStringLiteral("/Zdjęcia");
        QDir().mkpath(katalog);
        for (const char* nazwa : nazwy)
            ZapiszTestowy(katalog + u'/' + QString::fromUtf8(nazwa), 48, 32);
        return katalog;
    }
};

TEST_F(TForm1Test, StanPoUruchomieniu)
{
    auto* zakladki = Kontrolka<QTabWidget>("PageControl1");
    EXPECT_EQ(zakladki->currentWidget()->objectName(), QStringLiteral("TabSheet1"));
    // The tab bar has a further tab at index 2, hidden in this state; ZasadyZakladek shows when it
    // appears.
    EXPECT_EQ(WidoczneZakladki(zakladki), (QStringList{"Lista plików", "Ustawienia galerii", "Autor / Opcje programu"}));
    EXPECT_FALSE(Kontrolka<QPushButton>("BitBtnGGZ")->isEnabled()) << "no photos yet";
    EXPECT_EQ(okno_->windowTitle(), QStringLiteral("Kadrel 4.2 (%1)").arg(DataWydania));
    EXPECT_EQ(okno_->size(), QSize(863, 568));
    EXPECT_EQ(Kontrolka<QLineEdit>("EditPSng")->text(), QStringLiteral("Galeria zdjęć"));
    EXPECT_EQ(Kontrolka<QComboBox>("ComboBoxPGwo")->count(), 13);
    EXPECT_EQ(Kontrolka<QComboBox>("ComboBoxPodtytulStrony")->count(), 3);
    EXPECT_EQ(Kontrolka<QComboBox>("ComboBoxPodtytulStrony")->currentText(), QString());
    EXPECT_EQ(Kontrolka<QLineEdit>("EditOpcjeOpcjeKatalogDocelowy")->text(), katalog_.path() + QStringLiteral("/usun_galerie/"));
    EXPECT_EQ(Kontrolka<QTableWidget>("StringGrid1")->rowCount(), 1) << "one empty row";
    // Compares the whole structure, so a control whose starting value differs from the default in
    // UstawieniaGalerii fails here even without a check of its own.
    EXPECT_EQ(okno_->Ustawienia(), UstawieniaGalerii{}) << "every control holds its default";
    okno_->resize(1000, 700);
    EXPECT_EQ(okno_->size(), QSize(1000, 700)) << "the window may be enlarged";
}

TEST_F(TForm1Test, ZasadyZakladek)
{
    auto* zakladki = Kontrolka<QTabWidget>("PageControl1");
    // On the options page the tabs 0 and 1 give way to the joint tab at index 2.
    zakladki->setCurrentIndex(3);
    EXPECT_EQ(WidoczneZakladki(zakladki), (QStringList{"Lista plików / Ustawienia galerii", "Autor / Opcje programu"}));
    // The joint tab is only a way back: choosing it lands on page 0 and brings the two separate
    // tabs back.
    zakladki->setCurrentIndex(2);
    EXPECT_EQ(zakladki->currentIndex(), 0);
    EXPECT_EQ(WidoczneZakladki(zakladki), (QStringList{"Lista plików", "Ustawienia galerii", "Autor / Opcje programu"}));

    zakladki->setCurrentIndex(1);
    // isVisibleTo asks whether the panel would show if the window did, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(Kontrolka<QWidget>("PanelOpis")->isVisibleTo(okno_.get())) << "descriptions are off";
    zakladki->setCurrentIndex(3);
    Kontrolka<QCheckBox>("CheckBoxOpcjeOpisyPokazOpisZdj")->click();
    // Goes back the way a user must: the joint tab leads to page 0, and from there page 1 can be
    // chosen.
    zakladki->setCurrentIndex(2);
    zakladki->setCurrentIndex(1);
    EXPECT_TRUE(Kontrolka<QWidget>("PanelOpis")->isVisibleTo(okno_.get()));
    EXPECT_EQ(Kontrolka<QTableWidget>("StringGrid1")->contextMenuPolicy(), Qt::CustomContextMenu);
}

// "Pokaż opis zdjęcia" shows or hides the descriptions' column and buttons as soon as it is
// clicked, without "Odśwież"; the selected photo stays selected.
TEST_F(TForm1Test, PokazOpisZdjeciaDzialaOdRazu)
{
    const QString zdjecia = Zdjecia({"a.jpg", "b.jpg"});
    // Each line of opisy.txt is a file name, a # and the description. Only a.jpg gets one.
    ZapiszBajty(zdjecia + QStringLiteral("/opisy.txt"), "a.jpg#Morze\r\n");
    WybierzKatalogZrodlowy(zdjecia);
    auto* siatka = Kontrolka<QTableWidget>("StringGrid1");
    auto* dodaj = Kontrolka<QPushButton>("BitBtnDodajOpis");
    ASSERT_TRUE(siatka->isColumnHidden(2));
    // Row 1 is b.jpg, the photo without a description, so the add button has to be enabled for it.
    siatka->setCurrentCell(1, 1);
    Aktywuj(okno_.get());
    auto* pasek = Kontrolka<QTabWidget>("PageControl1")->findChild<QTabBar*>();
    auto* pole = Kontrolka<QCheckBox>("CheckBoxOpcjeOpisyPokazOpisZdj");
    for (const bool wlaczone : {true, false}) {
        SCOPED_TRACE(wlaczone ? "ticked" : "unticked");
        QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(3).center());
        // Clicks near the left edge, where the box itself is drawn; the middle of the widget may
        // lie beyond its text.
        QTest::mouseClick(pole, Qt::LeftButton, {}, QPoint(8, pole->height() / 2));
        ASSERT_EQ(pole->isChecked(), wlaczone);
        // Index 2 is the joint tab, the only visible way from the options to the list.
        QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(2).center());
        ASSERT_EQ(Kontrolka<QTabWidget>("PageControl1")->currentIndex(), 0) << "back on the list";
        EXPECT_EQ(siatka->isColumnHidden(2), !wlaczone);
        EXPECT_EQ(dodaj->isVisible(), wlaczone);
        EXPECT_EQ(Kontrolka<QPushButton>("BitBtnUsunWszystkieOpisy")->isVisible(), wlaczone);
        // Hiding the column must not lose the text, so the cell is read in both rounds.
        EXPECT_EQ(siatka->item(0, 2)->text(), QStringLiteral("Morze"));
        EXPECT_EQ(siatka->currentRow(), 1) << "b.jpg stays selected";
        // This depends on the selected photo alone and holds in both rounds, even while the button
        // is hidden.
        EXPECT_EQ(dodaj->isEnabled(), true) << "b.jpg has no description";
        EXPECT_EQ(siatka->contextMenuPolicy(), wlaczone ? Qt::CustomContextMenu : Qt::NoContextMenu);
    }
}

// "Lista plików" and "Autor / Opcje programu" show all they hold at the size the window opens with, with
// no scroll bar; the gallery settings scroll.
TEST_F(TForm1Test, ZakladkiBezPrzewijania)
{
    auto* zakladki = Kontrolka<QTabWidget>("PageControl1");
    const struct {
        int indeks;
        const char* zakladka;
        std::vector<const char*> kontrolki;
    } przypadki[] = {
        {0, "TabSheet1", {"GroupBox4", "GroupBox5", "BitBtnUsunPlik", "PanelZdjecie1"}},
        {3, "TabSheet4", {"BitBtnOpcjeZapiszUstawienia", "ComboBoxOpcjeOpisy", "SpeedButtonOpcjeOpisyU",
                          "CheckBoxOpcjeOpisyDodaj", "CheckBoxOpcjeOpisyUzupelniaj", "CheckBoxOpcjeOpisyPokazOpisZdj",
                          "CheckBoxOpcjeWygladzanie", "CheckBoxOpcjePomijajUszkodzone", "CheckBoxOpcjeSprzataj"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.zakladka);
        zakladki->setCurrentIndex(p.indeks);
        // The page is laid out only when events are handled; before that the scroll range and the
        // positions are not final.
        QApplication::processEvents();
        auto* przewijanie = Kontrolka<QWidget>(p.zakladka)->findChild<QScrollArea*>();
        ASSERT_NE(przewijanie, nullptr);
        EXPECT_EQ(przewijanie->verticalScrollBar()->maximum(), 0) << "nothing to scroll";
        EXPECT_FALSE(przewijanie->verticalScrollBar()->isVisible());
        const QRect widok = przewijanie->viewport()->rect();
        for (const char* nazwa : p.kontrolki) {
            SCOPED_TRACE(nazwa);
            auto* kontrolka = Kontrolka<QWidget>(nazwa);
            EXPECT_TRUE(kontrolka->isVisible());
            // The control's rectangle in the viewport's coordinates. The contains check then
            // demands that no edge is cut off, which visibility alone would not tell.
            const QRect miejsce(kontrolka->mapTo(przewijanie->viewport(), QPoint()), kontrolka->size());
            EXPECT_TRUE(widok.contains(miejsce)) << "seen whole, frame edges included";
        }
    }
    zakladki->setCurrentIndex(1);
    QApplication::processEvents();
    // The counterpart of the checks above: here the content has to be taller than the view.
    EXPECT_GT(Kontrolka<QWidget>("TabSheet2")->findChild<QScrollArea*>()->verticalScrollBar()->maximum(), 0);
}

TEST_F(TForm1Test, PrzyciskGeneracjiSprawdzaUstawieniaILiczbeZdjec)
{
    auto* generuj = Kontrolka<QPushButton>("BitBtnGGZ");
    // One photo is enough to enable the button, as long as the settings are valid.
    WybierzKatalogZrodlowy(Zdjecia({"a.jpg"}));
    EXPECT_TRUE(generuj->isEnabled());
    auto* czas = Kontrolka<QLineEdit>("MaskEditANIczas");
    // Zero is refused although it is a number, and the button reacts at once, without leaving the
    // field.
    czas->setText(QStringLiteral("0"));
    EXPECT_FALSE(generuj->isEnabled());
    czas->setText(QStringLiteral("5"));
    EXPECT_TRUE(generuj->isEnabled());
    // A field of spaces only counts as empty.
    Kontrolka<QComboBox>("ComboBoxANI2")->setCurrentText(QStringLiteral("  "));
    EXPECT_FALSE(generuj->isEnabled());
}

TEST_F(TForm1Test, KolumnyNigdyPonizejCzterech)
{
    auto* kolumny = Kontrolka<QLineEdit>("MaskEditPGik");
    Aktywuj(okno_.get());
    Kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(1);
    QTest::mouseDClick(kolumny, Qt::LeftButton);
    ASSERT_EQ(Fokus(), kolumny);
    // The typed digit has to replace the old value, not be added to it.
    kolumny->selectAll();
    Wpisz(QStringLiteral("1"));
    // The 1 turns into 4 while typing, before the field loses focus.
    EXPECT_EQ(kolumny->text(), QStringLiteral("4"));
    kolumny->setText(QStringLiteral("12"));
    EXPECT_EQ(kolumny->text(), QStringLiteral("12"));
    // The limit looks at the value, not the text: 04 is four, so it stays as written.
    kolumny->setText(QStringLiteral("04"));
    EXPECT_EQ(kolumny->text(), QStringLiteral("04"));
}

TEST_F(TForm1Test, KolorWybranyIAnulowany)
{
    auto* tlo = Kontrolka<PanelKoloru>("PanelPSkts");
    auto* tabelka = Kontrolka<PanelKoloru>("PanelPGkt");
    // The answers are used in order: the first swatch gets a colour, the second a cancelled
    // dialog.
    dialogi_.kolory = {QColor(0x12, 0x34, 0x56), std::nullopt};
    QTest::mouseClick(tlo, Qt::LeftButton);
    // Red is in the highest byte: 0x12, 0x34 and 0x56 give 0x123456.
    EXPECT_EQ(tlo->Kolor(), 0x123456u);
    QTest::mouseClick(tabelka, Qt::LeftButton);
    EXPECT_EQ(tabelka->Kolor(), 0xFFFFFFu) << "cancelled";
    ASSERT_EQ(dialogi_.poczatkoweKolory.size(), 2u);
    EXPECT_EQ(dialogi_.poczatkoweKolory[0], QColor(Qt::black));
    // The second dialog belongs to another swatch that is still white, yet it starts from the
    // colour chosen for the first one.
    EXPECT_EQ(dialogi_.poczatkoweKolory[1], QColor(0x12, 0x34, 0x56)) << "the dialog opens on the last choice";
    EXPECT_EQ(okno_->Ustawienia().KolorTlaStrony, 0x123456u);
}

TEST_F(TForm1Test, PrzelacznikNumeracji)
{
    auto* numeracja = Kontrolka<QCheckBox>("CheckBoxPG");
    auto* rozmiar = Kontrolka<QLineEdit>("MaskEditPGrnz");
    auto* kolor = Kontrolka<PanelKoloru>("PanelPGkn");
    numeracja->click();
    // With numbering off the size field becomes read-only, while the colour swatch is disabled
    // altogether.
    EXPECT_TRUE(rozmiar->isReadOnly());
    EXPECT_FALSE(kolor->isEnabled());
    QTest::mouseClick(kolor, Qt::LeftButton);
    EXPECT_TRUE(dialogi_.poczatkoweKolory.empty()) << "a disabled swatch asks for nothing";
    numeracja->click();
    EXPECT_FALSE(rozmiar->isReadOnly());
    EXPECT_TRUE(kolor->isEnabled());
}

TEST_F(TForm1Test, SzablonyPlusIMinus)
{
    auto* szablony = Kontrolka<QComboBox>("ComboBoxOpcjeOpisy");
    auto* plus = Kontrolka<QToolButton>("SpeedButtonOpcjeOpisyD");
    auto* zapisz = Kontrolka<QPushButton>("BitBtnOpcjeZapiszUstawienia");
    // Disabled by hand, so that the check below can tell whether the plus button enables it.
    zapisz->setEnabled(false);
    plus->click();
    EXPECT_EQ(szablony->count(), 0);
    EXPECT_TRUE(zapisz->isEnabled()) << "also when nothing was added";
    // Four texts leave three entries: the first is stored without its spaces, and MORZE is the
    // same template as morze.
    for (const char* tekst : {"  morze ", "Zachód słońca", "MORZE", "Łąka"}) {
        szablony->setCurrentText(QString::fromUtf8(tekst));
        plus->click();
    }
    szablony->setCurrentText(QStringLiteral("Góry"));
    Aktywuj(okno_.get());
    szablony->setFocus();
    ASSERT_EQ(Fokus(), szablony);
    // Return in the field adds the template just as the plus button does.
    Nacisnij(Qt::Key_Return);
    // The order is the Polish alphabet without regard to case: Ł comes after G and before m.
    EXPECT_EQ(okno_->Opcje().Opisy, (QStringList{"Góry", "Łąka", "morze", "Zachód słońca"}));

    // 2 answers No and 1 answers Yes, so only the second click on the minus button removes the
    // entry.
    dialogi_.odpowiedzi = {2, 1};
    // Index 1 is Łąka, as the sorted list above shows.
    szablony->setCurrentIndex(1);
    Kontrolka<QToolButton>("SpeedButtonOpcjeOpisyU")->click();
    EXPECT_EQ(szablony->count(), 4) << "answered No";
    Kontrolka<QToolButton>("SpeedButtonOpcjeOpisyU")->click();
    EXPECT_EQ(okno_->Opcje().Opisy, (QStringList{"Góry", "morze", "Zachód słońca"}));
    EXPECT_EQ(szablony->currentText(), QString());
    EXPECT_EQ(dialogi_.pytania.first(), QStringLiteral("Usuwanie elementu: Czy usunąć wybrany element?"));
}

TEST_F(TForm1Test, ZapiszUstawieniaIOdczytPoPonownymUruchomieniu)
{
    auto* szablony = Kontrolka<QComboBox>("ComboBoxOpcjeOpisy");
    szablony->setCurrentText(QStringLiteral("Łąka"));
    Kontrolka<QToolButton>("SpeedButtonOpcjeOpisyD")->click();
    Kontrolka<QCheckBox>("CheckBoxOpcjeOpisyUzupelniaj")->click();
    auto* zapisz = Kontrolka<QPushButton>("BitBtnOpcjeZapiszUstawienia");
    zapisz->click();
    EXPECT_FALSE(zapisz->isEnabled());
    EXPECT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();
    // The expected file byte for byte, with CRLF line ends. The description is written in
    // Windows-1250, where Ł is 0xA3 and ą is 0xB9, while the folder keeps the bytes of the file
    // system.
    const QByteArray oczekiwane = ";Kadrel 4.2\r\n;\r\nKatalogDocelowy=" + QFile::encodeName(katalog_.path())
                                  + "/usun_galerie/\r\n\r\nOpisy=\xA3\xB9ka\r\nOpisyDodaj=T\r\nOpisyUzupelniaj=T\r\nOpisZdjecia=N\r\n"
                                  + kDomyslneLinieGalerii;
    EXPECT_EQ(CzytajBajty(katalog_.filePath(QStringLiteral("kadrel.ini"))), oczekiwane);

    // Changed back but not saved. It must enable the save button again, and after the restart the
    // file's value has to win over this one.
    Kontrolka<QCheckBox>("CheckBoxOpcjeOpisyUzupelniaj")->click();
    EXPECT_TRUE(zapisz->isEnabled());
    Uruchom();
    EXPECT_EQ(okno_->Opcje().Opisy, QStringList{QStringLiteral("Łąka")});
    // True comes from the saved OpisyUzupelniaj=T; the later click was lost with the old window.
    EXPECT_TRUE(okno_->Opcje().OpisyUzupelniaj);
}

TEST_F(TForm1Test, KatalogWybranyIAnulowany)
{
    // Given out of order and in mixed case: the list has to sort them and show A.JPG as a.jpg.
    const QString zdjecia = Zdjecia({"b.jpg", "A.JPG"});
    WybierzKatalogZrodlowy(zdjecia);
    EXPECT_EQ(Kontrolka<QLineEdit>("EditListaPlikowKatalogZrodlowy")->text(), zdjecia + u'/');
    auto* siatka = Kontrolka<QTableWidget>("StringGrid1");
    // Two photos and the empty row that ends the grid.
    ASSERT_EQ(siatka->rowCount(), 3);
    EXPECT_EQ(siatka->item(0, 1)->text(), QStringLiteral("a.jpg"));
    EXPECT_EQ(siatka->item(1, 0)->text(), QStringLiteral(" 2"));
    EXPECT_TRUE(Kontrolka<QPushButton>("BitBtnUsunPlik")->isEnabled());

    // Added behind the window's back, so only a real reload can bring it into the grid.
    ZapiszTestowy(zdjecia + QStringLiteral("/c.jpg"), 40, 30);
    dialogi_.okna.push_back([](QDialog* okno) {
        okno->show();
        okno->findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
        return okno->result();
    });
    Kontrolka<QPushButton>("ButtonListaPlikowPrzegladaj")->click();
    EXPECT_EQ(Kontrolka<QLineEdit>("EditListaPlikowKatalogZrodlowy")->text(), zdjecia + u'/');
    // Three photos and the empty row.
    EXPECT_EQ(siatka->rowCount(), 4) << "a cancelled choice reloads the same folder";
}

TEST_F(TForm1Test, CalaGeneracjaOdOknaDoRaportu)
{
    WybierzKatalogZrodlowy(Zdjecia({"Łódź.jpg", "b.jpg"}));
    // The title also names the folder: trimmed and in lower case it becomes "wakacje" in the path
    // below.
    Kontrolka<QLineEdit>("EditPSng")->setText(QStringLiteral("  Wakacje  "));
    QString linia;
    // The progress dialog comes first and is simply left to run to its end.
    dialogi_.okna.push_back([](QDialog* okno) { return okno->exec(); });
    dialogi_.okna.push_back([&linia](QDialog* okno) {
        okno->show();
        linia = okno->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
        // Has to be clicked while the report is open. The dialogs object records what would be
        // opened, and otwarte is checked below.
        okno->findChild<QPushButton*>(QStringLiteral("BitBtnUruchom"))->click();
        okno->close();
        return 1;
    });
    Kontrolka<QPushButton>("BitBtnGGZ")->click();
    EXPECT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();
    // The first entry is the folder chooser, which WybierzKatalogZrodlowy went through before the
    // run.
    EXPECT_EQ(dialogi_.pokazane, (QStringList{"TfrmWybierzKatalog", "frmKadrelZdjec", "TfrmRaport"}));
    const QString galeria = katalog_.path() + QStringLiteral("/usun_galerie/wakacje");
    EXPECT_EQ(linia, galeria);
    EXPECT_EQ(dialogi_.otwarte, QStringList{galeria + QStringLiteral("/index.html")});
    // File names in the gallery are in lower case too, with Ł turned into ł.
    EXPECT_TRUE(QFile::exists(galeria + QStringLiteral("/maly_łódź.jpg")));
    EXPECT_TRUE(QFile::exists(galeria + QStringLiteral("/zdj2.htm")));
}

// After a run that removed many stale files the report still opens on the gallery's folder,
// the removed names below it.
TEST_F(TForm1Test, RaportZaczynaOdKataloguGalerii)
{
    WybierzKatalogZrodlowy(Zdjecia({"a.jpg"}));
    const QString galeria = katalog_.path() + QStringLiteral("/usun_galerie/galeria zdjęć");
    QDir().mkpath(galeria);
    // One photo makes only the first page, so zdj2.htm to zdj30.htm are 29 stale pages for the
    // clean-up to remove.
    for (int n = 2; n <= 30; ++n)
        ZapiszBajty(galeria + QStringLiteral("/zdj%1.htm").arg(n), "stara strona");
    Kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(3);
    Kontrolka<QCheckBox>("CheckBoxOpcjeSprzataj")->click();
    // The joint tab returns to the list, as in ZasadyZakladek.
    Kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(2);

    // Used again after the report has closed, so the report window has to outlive its handler.
    QPlainTextEdit* memo = nullptr;
    // The -1 values cannot come from a scroll bar, so a handler that never ran would not pass for
    // a report at the top.
    int przewiniecie = -1, najwyzej = -1, pierwszyWidoczny = -1, wierszy = 0;
    dialogi_.okna.push_back([](QDialog* okno) { return okno->exec(); });
    dialogi_.okna.push_back([&](QDialog* okno) {
        okno->show();
        // The memo must be laid out before its scroll range and first visible line can be read.
        QApplication::processEvents();
        memo = okno->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        przewiniecie = memo->verticalScrollBar()->value();
        najwyzej = memo->verticalScrollBar()->maximum();
        // The text block under a point just inside the top left corner, which is the first line a
        // user sees.
        pierwszyWidoczny = memo->cursorForPosition(QPoint(4, 4)).blockNumber();
        wierszy = memo->document()->blockCount();
        okno->close();
        return 1;
    });
    Kontrolka<QPushButton>("BitBtnGGZ")->click();
    ASSERT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();
    ASSERT_NE(memo, nullptr) << "the report was shown";
    EXPECT_EQ(wierszy, 30) << "the folder and 29 removed pages";
    EXPECT_GT(najwyzej, 0) << "more lines than the box shows";
    EXPECT_EQ(przewiniecie, 0);
    EXPECT_EQ(pierwszyWidoczny, 0);
    EXPECT_EQ(memo->document()->firstBlock().text(), galeria);
}

TEST_F(TForm1Test, NieudanaGeneracjaPokazujeBladIWracaDoOkna)
{
    const QString zdjecia = Zdjecia({"a.jpg"});
    // Comes after a.jpg in the list, so one photo is already done when the run meets this one.
    ZapiszBajty(zdjecia + QStringLiteral("/b.jpg"), "nie JPEG");
    WybierzKatalogZrodlowy(zdjecia);
    // Only the progress dialog gets a handler, because a failed run must not reach the report.
    dialogi_.okna.push_back([](QDialog* okno) { return okno->exec(); });
    Kontrolka<QPushButton>("BitBtnGGZ")->click();
    ASSERT_EQ(dialogi_.bledy.size(), 1);
    // The number is libjpeg's own code for a file that does not begin as a JPEG, and the path
    // names the photo at fault.
    EXPECT_TRUE(dialogi_.bledy[0].startsWith(QStringLiteral("JPEG error #%1: to nie jest plik JPEG (%2/b.jpg)\n\n")
                                                 .arg(JERR_NO_SOI)
                                                 .arg(zdjecia)))
        << dialogi_.bledy[0].toStdString();
    EXPECT_TRUE(dialogi_.bledy[0].contains(QStringLiteral("jest cała, ale ma 1 z 2 zdjęć: te zapisane przed błędem")))
        << "the message says what the gallery is now";
    EXPECT_FALSE(postep_.isVisible()) << "the progress window closed after the error";
    EXPECT_FALSE(dialogi_.pokazane.contains(QStringLiteral("TfrmRaport"))) << "no report after a failed run";
}

TEST_F(TForm1Test, TloWybraneZDialoguObrazow)
{
    // The second answer stands for a cancelled dialog, which must leave the field as it is.
    dialogi_.obrazy = {QStringLiteral("/Dane/Foto/Tlo.JPG"), QString()};
    Kontrolka<QPushButton>("ButtonPS")->click();
    // Only the file's name goes to lower case. The folders keep their letters, since on a
    // case-sensitive file system another spelling is another folder.
    EXPECT_EQ(Kontrolka<QLineEdit>("EditPSwts")->text(), QStringLiteral("/Dane/Foto/tlo.jpg"));
    Kontrolka<QPushButton>("ButtonPS")->click();
    EXPECT_EQ(Kontrolka<QLineEdit>("EditPSwts")->text(), QStringLiteral("/Dane/Foto/tlo.jpg")) << "cancelled";
}

TEST_F(TForm1Test, PominieteNazwyPokazaneRazNaKatalog)
{
    const QString zdjecia = katalog_.path() + QStringLiteral("/zdjecia/");
    QDir().mkpath(zdjecia);
    ZapiszTestowy(zdjecia + QStringLiteral("a.jpg"), 32, 24);
    // These bytes are not valid UTF-8. The literal is split before d because d is a hexadecimal
    // digit and would otherwise be read as part of the escape \xF3.
    const PlikPodSurowaNazwa lodz(zdjecia, "\xB3\xF3" "d\x9F.jpg");
    WybierzKatalogZrodlowy(zdjecia);
    ASSERT_EQ(dialogi_.bledy.size(), 1);
    // The message writes each stray byte as an escape, so the user can tell which file was left
    // out.
    EXPECT_TRUE(dialogi_.bledy[0].contains(QStringLiteral("„\\xB3\\xF3d\\x9F.jpg”"))) << dialogi_.bledy[0].toStdString();
    EXPECT_EQ(Kontrolka<QTableWidget>("StringGrid1")->item(0, 1)->text(), QStringLiteral("a.jpg"));

    // Reloads the same folder with the odd file still in it, so the count of messages stays at
    // one.
    Kontrolka<QPushButton>("BitBtnOdswiez")->click();
    EXPECT_EQ(dialogi_.bledy.size(), 1) << "the same finding is not told at every reload";
}

} // namespace kadrel
