// SPDX-License-Identifier: MIT
#include "klawiatura.h"
#include "okno_testowe.h"

#include "ui/widzety/panel_koloru.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"

#include <QCheckBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

namespace kadrel {

namespace {

// Widgets without an object name are shown by their class name, so that they still appear in lists
// and failure messages.
QString Nazwa(const QWidget* kontrolka)
{
    return kontrolka->objectName().isEmpty() ? QString::fromLatin1(kontrolka->metaObject()->className())
                                             : kontrolka->objectName();
}

// The controls the focus visits, pressing Tab (or Shift+Tab) from the focus widget until it
// comes back there; empty when it never leaves.
QStringList Obieg(Qt::KeyboardModifiers modyfikatory)
{
    // The starting widget is never part of the result. If the first Tab leaves the focus where it
    // was, the comparison succeeds at once and the list is empty.
    QWidget* poczatek = Fokus();
    QStringList odwiedzone;
    // The limit ends the walk when the focus gets caught in a loop that does not pass through the
    // start; the failure message then lists the hundred stops made.
    for (int krok = 0; krok < 100; ++krok) {
        Nacisnij(QKeyCombination(modyfikatory, Qt::Key_Tab));
        QWidget* fokus = Fokus();
        if (fokus == poczatek)
            return odwiedzone;
        odwiedzone << Nazwa(fokus);
    }
    ADD_FAILURE() << "the focus never came back: " << odwiedzone.join(u' ').toStdString();
    return odwiedzone;
}

// Presses Tab until the named control has the focus; false when it never gets it.
bool DojdzTabem(const char* nazwa)
{
    // The focus is checked before the key is sent, so nothing is pressed when the control already
    // has it. The limit keeps an unreachable control from hanging the test.
    for (int krok = 0; krok < 100; ++krok) {
        if (Nazwa(Fokus()) == QString::fromLatin1(nazwa))
            return true;
        Nacisnij(Qt::Key_Tab);
    }
    return false;
}

} // namespace

// Fixture with a list of two photos in the window, a.jpg described and b.jpg not, and the focus on
// the grid when a test begins.
class KlawiaturaWOknie : public OknoTestowe {
protected:
    void SetUp() override
    {
        OknoTestowe::SetUp();
        const QString zdjecia = katalog_.path() + QStringLiteral("/zdjecia/");
        QDir().mkpath(zdjecia);
        for (const char* nazwa : {"a.jpg", "b.jpg"})
            ZapiszTestowy(zdjecia + QString::fromLatin1(nazwa), 32, 24);
        ZapiszBajty(zdjecia + QStringLiteral("opisy.txt"), "a.jpg#Morze\r\n");
        zakladki_ = Kontrolka<QTabWidget>("PageControl1");
        zakladki_->setCurrentIndex(3);
        Kontrolka<QCheckBox>("CheckBoxOpcjeOpisyPokazOpisZdj")->click();
        zakladki_->setCurrentIndex(2);
        WybierzKatalogZrodlowy(zdjecia);
        siatka_ = Kontrolka<QTableWidget>("StringGrid1");
        // A widget gets the keyboard focus only in an active window, so activation comes before
        // setFocus().
        Aktywuj(okno_.get());
        siatka_->setFocus();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test starts from an
        // unknown focus.
        ASSERT_EQ(Fokus(), siatka_);
    }

    QTabWidget* zakladki_ = nullptr;
    QTableWidget* siatka_ = nullptr;
};

TEST_F(KlawiaturaWOknie, TabWychodziZSiatkiIObiegaCaleOkno)
{
    // Row 0 has a description, which decides the buttons that are enabled and with them the
    // expected tab order.
    siatka_->setCurrentCell(0, 1);
    const QStringList naprzod = Obieg(Qt::NoModifier);
    EXPECT_EQ(siatka_->currentRow(), 0) << "Tab leaves the selection alone";
    EXPECT_EQ(siatka_->currentColumn(), 1);
    ASSERT_FALSE(naprzod.isEmpty()) << "Tab never left the grid";
    // The add button is disabled on a row that has a description.
    EXPECT_EQ(naprzod.join(u' ').toStdString(),
              "BitBtnEdycjaOpisu BitBtnUsunOpis BitBtnUsunWszystkieOpisy BitBtnOdswiez BitBtnDodajPlikJPG BitBtnUsunPlik "
              "BitBtnZamknij qt_tabwidget_tabbar ButtonListaPlikowPrzegladaj");

    // Walking back from the same start meets the controls last to first: A B C forwards gives C B
    // A. The list is reversed before the comparison.
    QStringList wstecz = Obieg(Qt::ShiftModifier);
    std::reverse(wstecz.begin(), wstecz.end());
    EXPECT_EQ(wstecz, naprzod) << "Shift+Tab walks the same way back";

    // Both walks ended on the grid, so the arrow needs no new focus.
    Nacisnij(Qt::Key_Down);
    EXPECT_EQ(siatka_->currentRow(), 1) << "arrows still move inside the grid";
    EXPECT_EQ(Fokus(), siatka_);
}

// The arrows on the tab row reach every tab that is shown, never one that is hidden.
TEST_F(KlawiaturaWOknie, StrzalkiNaZakladkach)
{
    ASSERT_TRUE(DojdzTabem("qt_tabwidget_tabbar"));
    // The second Right at TabSheet4 and the second Left at TabSheet1 expect no change: the row
    // does not wrap round at its ends.
    const struct {
        Qt::Key klawisz;
        const char* aktywna;
    } kroki[] = {{Qt::Key_Right, "TabSheet2"}, {Qt::Key_Right, "TabSheet4"}, {Qt::Key_Right, "TabSheet4"},
                 {Qt::Key_Left, "TabSheet1"}, {Qt::Key_Left, "TabSheet1"}, {Qt::Key_Right, "TabSheet2"}};
    for (const auto& krok : kroki) {
        SCOPED_TRACE(krok.aktywna);
        // Repeated for every step, since an arrow pressed in a page's control would not change the
        // tab.
        ASSERT_TRUE(DojdzTabem("qt_tabwidget_tabbar")) << "a tab's rule may have moved the focus";
        Nacisnij(krok.klawisz);
        EXPECT_EQ(zakladki_->currentWidget()->objectName().toStdString(), krok.aktywna);
    }
}

TEST_F(KlawiaturaWOknie, ZakladkaOpcjiZKlawiatury)
{
    ASSERT_TRUE(DojdzTabem("qt_tabwidget_tabbar"));
    // The two arrows are sent without finding the tab row again, so the focus has to stay on it
    // while TabSheet2 is passed.
    Nacisnij(Qt::Key_Right);
    Nacisnij(Qt::Key_Right);
    ASSERT_EQ(zakladki_->currentWidget()->objectName(), QStringLiteral("TabSheet4"));
    // Opening TabSheet4 moves the focus into the page. The walk below therefore starts at this
    // button, which is why it is missing from the expected list while the tab row is in it.
    EXPECT_EQ(Nazwa(Fokus()), QStringLiteral("ButtonOpcjeKatalogDocelowy"));
    EXPECT_EQ(Obieg(Qt::NoModifier).join(u' ').toStdString(),
              "ComboBoxOpcjeOpisy SpeedButtonOpcjeOpisyD SpeedButtonOpcjeOpisyU CheckBoxOpcjeOpisyDodaj "
              "CheckBoxOpcjeOpisyUzupelniaj CheckBoxOpcjeOpisyPokazOpisZdj CheckBoxOpcjeWygladzanie "
              "CheckBoxOpcjePomijajUszkodzone CheckBoxOpcjeSprzataj CheckBoxOpcjeHeic CheckBoxOpcjeOpisyZMetadanych "
              "CheckBoxOpcjeDaneZdjecia CheckBoxOpcjeWedlugDaty CheckBoxOpcjeFilmy BitBtnZamknij qt_tabwidget_tabbar "
              "BitBtnOpcjeZapiszUstawienia");
    ASSERT_TRUE(DojdzTabem("CheckBoxOpcjeSprzataj"));
    Nacisnij(Qt::Key_Space);
    // Checks the option itself and not just the look of the box: the key press must reach the
    // window's settings.
    EXPECT_TRUE(okno_->Opcje().Generacja.sprzataj);
}

// From the tab row to the gallery settings by keyboard; every swatch takes the focus and opens
// the colour dialog with Space or Enter, as a click does.
TEST_F(KlawiaturaWOknie, ZakladkaGaleriiIProbnikiZKlawiatury)
{
    ASSERT_TRUE(DojdzTabem("qt_tabwidget_tabbar"));
    Nacisnij(Qt::Key_Right);
    ASSERT_EQ(zakladki_->currentWidget()->objectName(), QStringLiteral("TabSheet2"));
    // The focus is still on the tab row here, so the list starts with the first control of the
    // page, ends with BitBtnZamknij and does not name the tab row itself.
    const QStringList obieg = Obieg(Qt::NoModifier);
    EXPECT_EQ(obieg.join(u' ').toStdString(),
              "EditPSng ComboBoxPodtytulStrony ComboBoxPSf MaskEditPSfr PanelPSkts PanelPS2fk ButtonPS PanelNawi PanelNawi2 "
              "MaskEditNawi MaskEditPGik PanelPGkt CheckBoxPG MaskEditPGrnz PanelPGkn ComboBoxPGwm ComboBoxPGwo MaskEditPGrcor "
              "PanelPGkoz MaskEditANIrn ComboBoxANI ComboBoxANI2 ComboBoxANI3 MaskEditANIczas RadioButtonStronyKlasyczne "
              "CheckBoxPodkatalogiJakoAlbumy BitBtnGGZ BitBtnZamknij");

    // The colours have a zero alpha byte. QColor::fromRgb ignores alpha, so Kolor() has to give
    // back the bare colour value, such as 0x102030, for the comparison to hold.
    const struct {
        const char* probnik;
        Qt::Key klawisz;
        QRgb kolor;
    } przypadki[] = {{"PanelPSkts", Qt::Key_Space, 0x102030}, {"PanelNawi2", Qt::Key_Return, 0x405060}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.probnik);
        ASSERT_TRUE(DojdzTabem(p.probnik));
        dialogi_.kolory = {QColor::fromRgb(p.kolor)};
        Nacisnij(p.klawisz);
        EXPECT_EQ(Kontrolka<PanelKoloru>(p.probnik)->Kolor(), p.kolor);
    }

    // The starting colours pile up over both passes, so two entries mean that neither key opened a
    // second dialog.
    EXPECT_EQ(dialogi_.poczatkoweKolory.size(), std::size(przypadki)) << "one colour dialog a key";

    Kontrolka<QCheckBox>("CheckBoxPG")->click(); // numbering off: its colour is disabled
    // The panel was in the walk above, so its absence comes from being disabled. The walk starts
    // at PanelNawi2, the last one to get the focus, and so could not hide PanelPGkn by starting on
    // it.
    EXPECT_FALSE(Obieg(Qt::NoModifier).contains(QStringLiteral("PanelPGkn")));
}

// Fixture for the folder chooser alone, opened on a temporary folder that holds Lato, with
// Wrzesień inside it, and Zima.
class WyborKataloguKlawiatura : public testing::Test {
protected:
    void SetUp() override
    {
        // Paths are compared as text, so symbolic links in the temporary path are resolved up
        // front; otherwise one folder could have two spellings.
        korzen_ = QDir(katalog_.path()).canonicalPath();
        for (const char* podkatalog : {"Lato/Wrzesień", "Zima"})
            QDir(korzen_).mkpath(QString::fromUtf8(podkatalog));
        wybor_.show();
        wybor_.OtworzKatalog(korzen_);
        Aktywuj(&wybor_);
        lista_ = wybor_.findChild<QListWidget*>(QStringLiteral("DirectoryListBox1"));
    }

    // Entries may carry spaces around the name, which are trimmed here. The list must have a
    // current item, as the pointer is not checked.
    QString Podswietlony() const { return lista_->currentItem()->text().trimmed(); }

    QTemporaryDir katalog_;
    QString korzen_;
    DialogiTestowe dialogi_;
    // Declared after dialogi_, which its constructor takes: members are built in this order and
    // destroyed in reverse, so the chooser goes first.
    TfrmWybierzKatalog wybor_{dialogi_};
    QListWidget* lista_ = nullptr;
};

TEST_F(WyborKataloguKlawiatura, StrzalkiEnterIBackspaceOtwierajaIZamykajaKatalogi)
{
    EXPECT_EQ(Fokus()->objectName(), QStringLiteral("DriveComboBox1"));
    Nacisnij(Qt::Key_Tab);
    ASSERT_EQ(Fokus(), lista_);

    // Up and down move the highlight and leave the open folder alone, while Return, Right and
    // Enter open the highlighted one. Backspace and Left go to the parent and highlight the folder
    // just left: from /Lato/Wrzesień the chooser returns to /Lato with Wrzesień highlighted. An
    // opened folder stays highlighted itself, so the next Down reaches its first subfolder.
    const struct {
        Qt::Key klawisz;
        const char* otwarty;     // below the temporary folder
        const char* podswietlony;
    } kroki[] = {
        {Qt::Key_Down, "", "Lato"},
        {Qt::Key_Return, "/Lato", "Lato"},
        {Qt::Key_Down, "/Lato", "Wrzesień"},
        {Qt::Key_Right, "/Lato/Wrzesień", "Wrzesień"},
        {Qt::Key_Backspace, "/Lato", "Wrzesień"},
        {Qt::Key_Left, "", "Lato"},
        {Qt::Key_Down, "", "Zima"},
        {Qt::Key_Enter, "/Zima", "Zima"},
    };
    for (const auto& krok : kroki) {
        SCOPED_TRACE(krok.podswietlony);
        Nacisnij(krok.klawisz);
        EXPECT_EQ(wybor_.OtwartyKatalog().toStdString(), (korzen_ + QString::fromUtf8(krok.otwarty)).toStdString());
        EXPECT_EQ(Podswietlony().toStdString(), krok.podswietlony);
        EXPECT_TRUE(wybor_.isVisible()) << "opening a folder does not close the chooser";
        EXPECT_EQ(Fokus(), lista_);
    }

    // The last step left Zima both open and highlighted. Return has nothing further to open there,
    // so it accepts, and the result gets a trailing slash.
    Nacisnij(Qt::Key_Return);
    EXPECT_FALSE(wybor_.isVisible()) << "Enter on the open folder accepts it";
    EXPECT_EQ(wybor_.WybranyKatalog.toStdString(), (korzen_ + QStringLiteral("/Zima/")).toStdString());
}

TEST_F(WyborKataloguKlawiatura, AkceptujZwracaOtwartyNiePodswietlony)
{
    // From the initial focus, Tab leads to the list, Down highlights Lato without opening it, and
    // the next Tab leads to the accept button. The result must then be the root folder that is
    // open.
    Nacisnij(Qt::Key_Tab);
    Nacisnij(Qt::Key_Down);
    ASSERT_EQ(Podswietlony(), QStringLiteral("Lato"));
    Nacisnij(Qt::Key_Tab);
    ASSERT_EQ(Fokus()->objectName(), QStringLiteral("BitBtn1"));
    Nacisnij(Qt::Key_Space);
    EXPECT_EQ(wybor_.WybranyKatalog.toStdString(), (korzen_ + u'/').toStdString());
}

} // namespace kadrel
