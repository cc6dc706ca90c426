// SPDX-License-Identifier: MIT
// The main window and the report at the size they open with, where the design places every
// control, and enlarged, where the room goes to the list, the names and the notes.
#include "klawiatura.h"
#include "okno_testowe.h"

#include "ui/widzety/styl_kadrela.h"
#include "wspolne/jpeg_testowy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextBlock>

namespace kadrel {

namespace {

// A control of the parent by its name, else by its text (a label, a group's title): the design
// names labels and groups only by what they say.
QWidget* Znajdz(QWidget* rodzic, const QString& nazwa)
{
    // findChild looks only below the widget it is called on, so a name that belongs to the
    // starting widget itself has to be matched here.
    if (rodzic->objectName() == nazwa)
        return rodzic;
    // The object name wins over any text. The search goes down to any depth, so a hit need not be
    // a direct child; SprawdzMiejsca checks the direct parent separately.
    if (auto* kontrolka = rodzic->findChild<QWidget*>(nazwa))
        return kontrolka;
    // The fallback compares whole texts and takes the first match. "Kolor:" therefore does not
    // catch "Kolor tła strony:", but two labels with the same text under one parent could not be
    // told apart. Passing the group as the parent keeps the search narrow.
    for (QWidget* kontrolka : rodzic->findChildren<QWidget*>()) {
        const auto* etykieta = qobject_cast<QLabel*>(kontrolka);
        const auto* grupa = qobject_cast<QGroupBox*>(kontrolka);
        // Only labels and group boxes can be found by what they say; a button or a check box needs
        // its object name.
        if ((etykieta && etykieta->text() == nazwa) || (grupa && grupa->title() == nazwa))
            return kontrolka;
    }
    // A null result is left to the caller, so a lookup of a name that may be missing has to be
    // checked before the pointer is used.
    return nullptr;
}

// One row of a placement table. Both strings are UTF-8 names or texts for Znajdz, and the
// rectangle is in the coordinates of the parent, not of the window.
struct Miejsce {
    const char* kontrolka;
    const char* rodzic; // the tab's content, a group, a panel
    QRect miejsce;      // a size of 0 x 0: the place only (a label, sized to its text)
};

// Fixture for the window and report tests. It adds three helpers: one opens a tab, one compares a
// table of places with the real geometry of that tab, and one fills a folder with small photos.
class OknoRosnie : public OknoTestowe {
protected:
    // Opens a tab by a mouse click in the middle of its heading, then runs the pending events, so
    // that the layout of the tab has had its turn before a test reads any geometry.
    void Zakladka(int indeks)
    {
        auto* pasek = Kontrolka<QTabWidget>("PageControl1")->findChild<QTabBar*>();
        QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(indeks).center());
        QApplication::processEvents();
    }

    // Opens the tab first, then goes through the rows. A parent or control that isn't found ends
    // this table at once, since an ASSERT leaves only this method and the test carries on with its
    // next tab; a wrong place is only recorded, so one run lists all the misplaced controls up to
    // there.
    void SprawdzMiejsca(int zakladka, std::initializer_list<Miejsce> miejsca)
    {
        Zakladka(zakladka);
        for (const Miejsce& m : miejsca) {
            SCOPED_TRACE(m.kontrolka);
            // The parent is searched for in the whole window and the control only below that
            // parent, which lets the same label text appear in several groups.
            QWidget* rodzic = Znajdz(okno_.get(), QString::fromUtf8(m.rodzic));
            ASSERT_NE(rodzic, nullptr) << m.rodzic;
            QWidget* kontrolka = Znajdz(rodzic, QString::fromUtf8(m.kontrolka));
            ASSERT_NE(kontrolka, nullptr);
            // geometry() is relative to the direct parent. If another widget came in between, the
            // numbers below would be measured from a different corner than the table means.
            EXPECT_EQ(kontrolka->parentWidget(), rodzic) << "inside " << m.rodzic;
            const QRect jest = kontrolka->geometry();
            // Rectangles are compared as text, so a failure prints plain numbers: {95, 36, 606,
            // 28} reads "95, 36, 606 x 28".
            const auto tekst = [](QRect r) { return QStringLiteral("%1, %2, %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString(); };
            // isNull() holds only when width and height are both 0. Then both sides get the same
            // empty QSize, so the sizes cancel out and only the top left corner decides.
            if (m.miejsce.size().isNull())
                EXPECT_EQ(tekst(QRect(jest.topLeft(), QSize())), tekst(QRect(m.miejsce.topLeft(), QSize())));
            else
                EXPECT_EQ(tekst(jest), tekst(m.miejsce));
        }
    }

    // Writes one 48 x 32 JPEG for each name into a subfolder of the test's own folder and returns
    // the path of that subfolder, ready for WybierzKatalogZrodlowy.
    QString Zdjecia(const QStringList& nazwy)
    {
        const QString katalog = katalog_.path() + QStringLiteral("/zdjecia");
        QDir().mkpath(katalog);
        for (const QString& nazwa : nazwy)
            ZapiszTestowy(katalog + u'/' + nazwa, 48, 32);
        return katalog;
    }
};

} // namespace

// At 863 x 568 every control stands where the design places it, tab by tab; the places are
// within the control's parent as the design gives them.
TEST_F(OknoRosnie, KontrolkiNaMiejscachPrzyRozmiarzeOtwarcia)
{
    // The tables below hold for this size only, so it is checked first; with another size the many
    // differences after it would just be its echo.
    EXPECT_EQ(okno_->size(), QSize(863, 568));
    // The two groups of this tab stand one under the other: GroupBox4 ends at 8 + 91 = 99 and
    // GroupBox5 starts at 103 and ends at 456. When one height changes, the rows of the group
    // below have to move with it.
    SprawdzMiejsca(0, {
        {"PageControl1", "Form1", {15, 20, 816, 491}},
        {"BitBtnZamknij", "Form1", {675, 10, 151, 36}},
        {"GroupBox4", "TabSheet1Zawartosc", {10, 8, 751, 91}},
        {"Label4", "GroupBox4", {25, 40, 0, 0}},
        {"EditListaPlikowKatalogZrodlowy", "GroupBox4", {95, 36, 606, 28}},
        {"ButtonListaPlikowPrzegladaj", "GroupBox4", {705, 36, 26, 28}},
        // 353 high rather than 386: the whole tab shows without a scroll bar.
        {"GroupBox5", "TabSheet1Zawartosc", {10, 103, 751, 353}},
        {"StringGrid1", "GroupBox5", {20, 35, 706, 131}},
        {"PanelZdjecie1", "GroupBox5", {20, 175, 276, 171}},
        {"PanelZdjecie2", "PanelZdjecie1", {0, 0, 276, 171}},
        {"FEJpegzdjecie", "PanelZdjecie2", {1, 1, 270, 165}},
        {"BitBtnDodajOpis", "GroupBox5", {415, 175, 141, 36}},
        {"BitBtnEdycjaOpisu", "GroupBox5", {415, 210, 141, 36}},
        {"BitBtnUsunOpis", "GroupBox5", {415, 260, 141, 36}},
        {"BitBtnUsunWszystkieOpisy", "GroupBox5", {415, 310, 141, 36}},
        {"BitBtnOdswiez", "GroupBox5", {585, 175, 141, 36}},
        {"BitBtnDodajPlikJPG", "GroupBox5", {585, 210, 141, 36}},
        {"BitBtnUsunPlik", "GroupBox5", {585, 260, 141, 36}},
    });
    // The groups of this tab follow each other down the content: 10 + 266 = 276 before 280, 280 +
    // 131 = 411 before 420, 420 + 276 = 696 before 708, and 708 + 253 = 961 before 970. That is
    // more than the window's height, so these places belong to the scrolled content and do not
    // depend on where it is scrolled to.
    SprawdzMiejsca(1, {
        {"Parametry strony", "TabSheet2Zawartosc", {10, 10, 751, 266}},
        {"Nazwa galerii:", "Parametry strony", {25, 39, 0, 0}},
        {"EditPSng", "Parametry strony", {195, 35, 526, 28}},
        {"Podtytuł galerii:", "Parametry strony", {25, 80, 0, 0}},
        {"ComboBoxPodtytulStrony", "Parametry strony", {195, 76, 501, 28}},
        {"Czcionka:", "Parametry strony", {25, 125, 0, 0}},
        {"ComboBoxPSf", "Parametry strony", {195, 121, 291, 28}},
        {"Label32", "Parametry strony", {490, 120, 0, 0}},
        {"Rozmiar czcionki:", "Parametry strony", {530, 125, 0, 0}},
        {"MaskEditPSfr", "Parametry strony", {670, 121, 31, 28}},
        {"Label33", "Parametry strony", {705, 120, 0, 0}},
        {"Kolor tła strony:", "Parametry strony", {25, 170, 0, 0}},
        {"PanelPSkts", "Parametry strony", {195, 165, 136, 31}},
        {"Kolor czcionki:", "Parametry strony", {405, 170, 0, 0}},
        {"PanelPS2fk", "Parametry strony", {520, 165, 136, 31}},
        {"Label34", "Parametry strony", {660, 165, 0, 0}},
        {"Wybierz tło dla strony:", "Parametry strony", {25, 217, 0, 0}},
        {"EditPSwts", "Parametry strony", {195, 213, 501, 28}},
        {"ButtonPS", "Parametry strony", {700, 213, 26, 28}},
        {"Przyciski nawigacyjne", "TabSheet2Zawartosc", {10, 280, 751, 131}},
        {"Kolor:", "Przyciski nawigacyjne", {25, 35, 0, 0}},
        {"PanelNawi", "Przyciski nawigacyjne", {105, 30, 91, 31}},
        {"Zmień kolor po najechaniu kursorem myszy na:", "Przyciski nawigacyjne", {260, 35, 0, 0}},
        {"PanelNawi2", "Przyciski nawigacyjne", {615, 30, 91, 31}},
        {"Rozmiar przycisków nawigacyjnych:", "Przyciski nawigacyjne", {25, 81, 0, 0}},
        {"MaskEditNawi", "Przyciski nawigacyjne", {300, 77, 36, 28}},
        {"Parametry galerii", "TabSheet2Zawartosc", {10, 420, 751, 276}},
        {"Ilość kolumn:", "Parametry galerii", {25, 40, 0, 0}},
        {"MaskEditPGik", "Parametry galerii", {130, 36, 31, 28}},
        {"Kolor tabelki:", "Parametry galerii", {275, 40, 0, 0}},
        {"PanelPGkt", "Parametry galerii", {380, 35, 31, 31}},
        {"CheckBoxPG", "Parametry galerii", {25, 82, 361, 24}},
        {"Rozmiar numeracji zdjęcia:", "Parametry galerii", {80, 120, 0, 0}},
        {"MaskEditPGrnz", "Parametry galerii", {290, 116, 36, 28}},
        {"Kolor numeracji:", "Parametry galerii", {350, 120, 0, 0}},
        {"PanelPGkn", "Parametry galerii", {480, 115, 91, 31}},
        {"Wielkość miniatur:", "Parametry galerii", {25, 175, 0, 0}},
        {"ComboBoxPGwm", "Parametry galerii", {170, 171, 176, 28}},
        {"Wielkość obrazu:", "Parametry galerii", {400, 175, 0, 0}},
        {"ComboBoxPGwo", "Parametry galerii", {535, 171, 145, 28}},
        {"PanelOpis", "Parametry galerii", {15, 205, 706, 51}},
        {"Rozmiar czcionki opisu zdjęcia:", "PanelOpis", {5, 16, 0, 0}},
        {"MaskEditPGrcor", "PanelOpis", {250, 12, 31, 28}},
        {"Kolor opisu zdjęcia:", "PanelOpis", {385, 16, 0, 0}},
        {"PanelPGkoz", "PanelOpis", {540, 11, 91, 31}},
        {"Pokaz slajdów", "TabSheet2Zawartosc", {10, 708, 751, 253}},
        {"Rozmiar napisów:", "Pokaz slajdów", {25, 39, 0, 0}},
        {"MaskEditANIrn", "Pokaz slajdów", {355, 35, 31, 28}},
        {"Tekst umożliwiający uruchomienie pokazu:", "Pokaz slajdów", {25, 80, 0, 0}},
        {"ComboBoxANI", "Pokaz slajdów", {355, 76, 206, 28}},
        {"Label20", "Pokaz slajdów", {565, 75, 0, 0}},
        {"Przejście do galerii:", "Pokaz slajdów", {25, 120, 0, 0}},
        {"ComboBoxANI2", "Pokaz slajdów", {355, 116, 206, 28}},
        {"Label28", "Pokaz slajdów", {565, 115, 0, 0}},
        {"Przejście do przeglądania zdjęć:", "Pokaz slajdów", {25, 160, 0, 0}},
        {"ComboBoxANI3", "Pokaz slajdów", {355, 156, 206, 28}},
        {"Label29", "Pokaz slajdów", {565, 155, 0, 0}},
        {"Czas przejścia do kolejnego zdjęcia:", "Pokaz slajdów", {25, 200, 0, 0}},
        {"MaskEditANIczas", "Pokaz slajdów", {355, 196, 31, 28}},
        {"sek.", "Pokaz slajdów", {395, 200, 0, 0}},
        // The kind of pages stands where the button stood, the switches that shape the gallery
        // under it, the button under them.
        {"GroupBoxRodzajStron", "TabSheet2Zawartosc", {10, 970, 0, 0}},
    });
    // The table gave only the corner of this group, so its real size is read here and the places
    // of everything below are worked out from it.
    const QRect rodzaj = Kontrolka<QWidget>("GroupBoxRodzajStron")->geometry();
    // Its three kinds in a row, inside it.
    int lewa = 0;
    // Each button has to start to the right of the last pixel of the one before it, which proves
    // both their order and that they do not overlap.
    for (const char* nazwa : {"RadioButtonStronyKlasyczne", "RadioButtonStronyDlaTelefonow", "RadioButtonStronyNowoczesne"}) {
        SCOPED_TRACE(nazwa);
        const QWidget* przycisk = Kontrolka<QWidget>(nazwa);
        EXPECT_EQ(przycisk->parentWidget(), Kontrolka<QWidget>("GroupBoxRodzajStron"));
        // A child's geometry counts from its parent's corner, so the group's rectangle is moved to
        // the origin before the two are compared.
        EXPECT_TRUE(QRect(QPoint(), rodzaj.size()).contains(przycisk->geometry()));
        EXPECT_EQ(przycisk->y(), Kontrolka<QWidget>("RadioButtonStronyKlasyczne")->y());
        EXPECT_GT(przycisk->x(), lewa);
        lewa = przycisk->geometry().right();
    }
    // QRect::bottom() is y + height - 1, so "+ 10" leaves nine free rows of pixels. Were the group
    // above 60 high, its bottom would be 970 + 59 = 1029 and this one would start at 1039.
    const QRect uklad = Kontrolka<QWidget>("GroupBoxUkladGalerii")->geometry();
    EXPECT_EQ(uklad.topLeft(), QPoint(10, rodzaj.bottom() + 10));
    // The button hangs on the group above it in the same way, so a taller group pushes it down
    // instead of being covered by it.
    EXPECT_EQ(Kontrolka<QWidget>("BitBtnGGZ")->geometry(), QRect(515, uklad.bottom() + 10, 240, 42));
    // The two groups in the lower row share the width: 15 + 440 = 455, a gap of 10, then 465 + 296
    // = 761, which is also the right edge of "Katalog docelowy galerii" (15 + 746).
    SprawdzMiejsca(3, {
        {"Panel1", "TabSheet4Zawartosc", {15, 10, 311, 114}},
        {"Image1", "Panel1", {1, 1, 309, 110}},
        {"BitBtnOpcjeZapiszUstawienia", "TabSheet4Zawartosc", {560, 95, 200, 36}},
        {"Katalog docelowy galerii", "TabSheet4Zawartosc", {15, 135, 746, 81}},
        {"EditOpcjeOpcjeKatalogDocelowy", "Katalog docelowy galerii", {90, 30, 606, 28}},
        {"ButtonOpcjeKatalogDocelowy", "Katalog docelowy galerii", {700, 30, 26, 28}},
        // "Opisy zdjęć" gives the right half of its width to the run's options beside it, and
        // its controls move in with its right edge.
        {"Opisy zdjęć", "TabSheet4Zawartosc", {15, 220, 440, 216}},
        {"Opis:", "Opisy zdjęć", {25, 75, 0, 0}},
        {"CheckBoxOpcjeOpisyDodaj", "Opisy zdjęć", {25, 120, 0, 0}},
        {"CheckBoxOpcjeOpisyUzupelniaj", "Opisy zdjęć", {25, 150, 0, 0}},
        {"CheckBoxOpcjeOpisyPokazOpisZdj", "Opisy zdjęć", {25, 175, 0, 0}},
        {"GroupBoxGenerowanie", "TabSheet4Zawartosc", {465, 220, 296, 216}},
    });
}

// Enlarged, the window gives the room to the tabs: the list and its names' column widen, the
// buttons keep to the right and the bottom, the photo to the bottom left; the options' fields
// widen with their save button at the right.
TEST_F(OknoRosnie, PowiekszoneOknoDajeMiejsceLiscie)
{
    // Two names are long and differ in one digit, the third is short. The long ones decide how
    // wide the names' column must be.
    const QStringList nazwy{QStringLiteral("backgrounds_mate_nature_wallpaper_desktop_hd_01.jpg"),
                            QStringLiteral("backgrounds_mate_nature_wallpaper_desktop_hd_02.jpg"), QStringLiteral("a.jpg")};
    WybierzKatalogZrodlowy(Zdjecia(nazwy));
    okno_->resize(1263, 868);
    QApplication::processEvents();
    // The growth the window is given, 1263 - 863 and 868 - 568. The table below repeats it as "+
    // 400" and "+ 300" beside the opening numbers.
    const QSize wiecej(400, 300);
    EXPECT_EQ(okno_->size(), QSize(863, 568) + wiecej) << "the window grows";
    // Where the growth is added tells how a control behaves. In the width or height it stretches,
    // as StringGrid1 does from 706 x 131 to 1106 x 431; in x or y it keeps its size and follows
    // the right or the bottom edge; a number without it stays put.
    const struct {
        const char* kontrolka;
        QRect miejsce;
    } miejsca[] = {
        {"PageControl1", {15, 20, 816 + 400, 491 + 300}},
        {"BitBtnZamknij", {675 + 400, 10, 151, 36}},
        {"StringGrid1", {20, 35, 706 + 400, 131 + 300}},
        {"PanelZdjecie1", {20, 175 + 300, 276, 171}},
        {"BitBtnOdswiez", {585 + 400, 175 + 300, 141, 36}},
        {"BitBtnUsunPlik", {585 + 400, 260 + 300, 141, 36}},
        {"EditListaPlikowKatalogZrodlowy", {95, 36, 606 + 400, 28}},
        {"ButtonListaPlikowPrzegladaj", {705 + 400, 36, 26, 28}},
    };
    // Each place is relative to its own parent, so a parent that has itself moved or grown does
    // not add its shift a second time.
    for (const auto& m : miejsca) {
        SCOPED_TRACE(m.kontrolka);
        EXPECT_EQ(Kontrolka<QWidget>(m.kontrolka)->geometry(), m.miejsce);
    }
    auto* siatka = Kontrolka<QTableWidget>("StringGrid1");
    // The viewport leaves out the frame and the scroll bars, so an exact sum means neither an
    // empty strip at the right nor a column reaching past the edge.
    EXPECT_EQ(siatka->columnWidth(0) + siatka->columnWidth(1), siatka->viewport()->width())
        << "without descriptions the names take the whole width";
    // Three photos take rows 0 to 2, so row 3 is the empty one. Its top in the viewport plus its
    // height is its lower edge, and this check and the next hold that edge between 0 and the
    // viewport's height.
    EXPECT_GE(siatka->rowViewportPosition(3) + siatka->rowHeight(3), 0) << "the empty row shows";
    EXPECT_LE(siatka->rowViewportPosition(3) + siatka->rowHeight(3), siatka->viewport()->height()) << "every row shows";

    auto* zakladki = Kontrolka<QTabWidget>("PageControl1");
    // The tab is made current and the events run before its controls are measured, so that its
    // layout has been worked out at the new window size.
    zakladki->setCurrentIndex(3);
    // This switch brings the descriptions into the list: until now columns 0 and 1 filled it,
    // afterwards column 2 has to share the width with them.
    Kontrolka<QCheckBox>("CheckBoxOpcjeOpisyPokazOpisZdj")->click();
    QApplication::processEvents();
    // The button and the group of the run's options only move by 400, while the folder's field
    // between them takes the 400 into its width.
    EXPECT_EQ(Kontrolka<QWidget>("BitBtnOpcjeZapiszUstawienia")->geometry(), QRect(560 + 400, 95, 200, 36));
    EXPECT_EQ(Kontrolka<QWidget>("EditOpcjeOpcjeKatalogDocelowy")->geometry(), QRect(90, 30, 606 + 400, 28));
    EXPECT_EQ(Kontrolka<QWidget>("GroupBoxGenerowanie")->geometry(), QRect(465 + 400, 220, 296, 216));
    // Tab 2 leads back out of the options tab, and the events that follow let the list set its
    // columns again before they are measured.
    zakladki->setCurrentIndex(2);
    QApplication::processEvents();
    // The width is measured with the table's own font, so the check holds whatever font the
    // platform supplies. The column has to be wider than the bare text.
    const int najdluzsza = siatka->fontMetrics().horizontalAdvance(nazwy[0]);
    EXPECT_GT(siatka->columnWidth(1), najdluzsza) << "the longest name shows whole beside the descriptions";
    EXPECT_EQ(siatka->columnWidth(0) + siatka->columnWidth(1) + siatka->columnWidth(2), siatka->viewport()->width())
        << "the descriptions take the rest";

    // Shrinking must undo the growth completely; a layout that only ever adds space would leave
    // the list too large here.
    okno_->resize(863, 568);
    QApplication::processEvents();
    EXPECT_EQ(siatka->geometry(), QRect(20, 35, 706, 131)) << "back at the size it opened with, back in place";
}

// "Ustawienia galerii" shows all it holds without a scroll bar in a window of 1600 x 1000, its
// groups side by side; at the opening size it scrolls, one under another.
TEST_F(OknoRosnie, UstawieniaGaleriiBezPrzewijaniaNaDuzymEkranie)
{
    auto* zakladki = Kontrolka<QTabWidget>("PageControl1");
    zakladki->setCurrentIndex(1);
    // The scroll area is looked for inside the page of this tab, so that one belonging to another
    // tab is not measured by mistake.
    auto* przewijanie = Kontrolka<QWidget>("TabSheet2")->findChild<QScrollArea*>();
    QApplication::processEvents();
    // A scroll bar's maximum is how far the content can move. Above 0 means that the content is
    // taller than the view, as expected with groups stacked down past 970 in a window 568 high.
    EXPECT_GT(przewijanie->verticalScrollBar()->maximum(), 0) << "at 863 x 568 the tab scrolls";
    // A maximised window on a screen of 1600 x 1000, less a window manager's title bar.
    okno_->resize(1600, 1000 - 30);
    // The groups are rearranged and the scroll ranges updated by events, so reading them before
    // this call could still give the values of the small window.
    QApplication::processEvents();
    EXPECT_EQ(przewijanie->verticalScrollBar()->maximum(), 0) << "nothing to scroll";
    EXPECT_EQ(przewijanie->horizontalScrollBar()->maximum(), 0);
    // Starts at 0, 0 and has the size of the visible part, so it can be compared directly with
    // places mapped into the viewport.
    const QRect widok = przewijanie->viewport()->rect();
    for (const char* nazwa : {"Parametry strony", "Przyciski nawigacyjne", "Parametry galerii", "Pokaz slajdów",
                              "GroupBoxRodzajStron", "BitBtnGGZ"}) {
        SCOPED_TRACE(nazwa);
        QWidget* kontrolka = Znajdz(okno_.get(), QString::fromUtf8(nazwa));
        ASSERT_NE(kontrolka, nullptr);
        // mapTo carries the control's corner up through its parents into the viewport's
        // coordinates, which works for any depth of nesting. An empty scroll range alone would not
        // show that a control isn't cut off, so each whole rectangle is checked.
        EXPECT_TRUE(widok.contains(QRect(kontrolka->mapTo(przewijanie->viewport(), QPoint()), kontrolka->size())))
            << "seen whole";
    }
    // Both groups are children of the same content widget, so their x can be compared without
    // mapping.
    EXPECT_GT(Znajdz(okno_.get(), QStringLiteral("Pokaz slajdów"))->x(), Znajdz(okno_.get(), QStringLiteral("Parametry strony"))->x())
        << "in a second column";
}

// At a scale of 1.5 every edge of the tabs' frame is drawn, however the logical pixels of its
// edges fall on the screen's.
TEST_F(OknoRosnie, RamkaZakladekPrzySkali15)
{
    // The application owns its style and deletes the old one when a new one is set. Only the name
    // is kept, therefore, and the style is created again from it after the drawing.
    const QString styl = QApplication::style()->name();
    QApplication::setStyle(new StylKadrela);
    auto* zakladki = Kontrolka<QTabWidget>("PageControl1");
    // Room for one and a half screen pixels per logical pixel: 863 x 568 gives 1295 x 852, with
    // the odd half rounded up.
    QImage obraz(okno_->size() * 3 / 2, QImage::Format_RGB32);
    // The ratio makes the painter scale the window up to fill the image. Without it the window
    // would be drawn at its plain size in the top left corner, and the positions below would miss
    // the frame.
    obraz.setDevicePixelRatio(1.5);
    okno_->render(&obraz);
    // The former style comes back right after the drawing and before the checks, so a failure in
    // them cannot leave the new style to other tests.
    QApplication::setStyle(QStyleFactory::create(styl));
    const QColor tlo = okno_->palette().color(QPalette::Window);
    // The frame's edges on the screen: the tab widget's own whole pixels, below its tab row.
    const QRectF ramka(QPointF(zakladki->x(), zakladki->y() + zakladki->findChild<QTabBar*>()->height()) * 1.5,
                       QSizeF(zakladki->width(), zakladki->height() - zakladki->findChild<QTabBar*>()->height()) * 1.5);
    // Takes image pixels, not logical ones. Dark means more than 40 steps below the window's
    // background on the 0 to 255 scale of lightness, so the check does not depend on one exact
    // frame colour.
    const auto ciemna = [&](int x, int y) { return QColor(obraz.pixel(x, y)).lightness() < tlo.lightness() - 40; };
    // Looks at every seventh pixel from od up to, but not including, doPiksela, and one light
    // pixel is enough to fail the edge. An empty range would pass.
    const auto krawedz = [&](auto piksel, int od, int doPiksela) {
        for (int i = od; i < doPiksela; i += 7) {
            if (!piksel(i))
                return false;
        }
        return true;
    };
    // The frame's edges fall on half pixels: the left at 15 x 1.5 = 22.5 and the right at 831 x
    // 1.5 = 1246.5. Rounding inwards gives the outermost whole columns of the frame, 23 and 1245.
    const int lewa = static_cast<int>(std::ceil(ramka.left())), prawa = static_cast<int>(std::floor(ramka.right())) - 1;
    // The lower edge is at 511 x 1.5 = 766.5, which gives row 765. The start is moved 4 pixels
    // down, clear of the frame's upper edge.
    const int gora = static_cast<int>(std::ceil(ramka.top())) + 4, dol = static_cast<int>(std::floor(ramka.bottom())) - 1;
    // Builds the test for one edge: (dx, dy) is the step along it, and swapping the two gives the
    // step across it. An edge at half a pixel may land on either side, so the next pixel across
    // counts as well, x + 1 on a vertical edge and y + 1 on a horizontal one. The inner lambda
    // copies its values because it outlives this call.
    const auto naKrawedzi = [&](int x0, int y0, int dx, int dy) {
        return [=](int i) { return ciemna(x0 + dx * i, y0 + dy * i) || ciemna(x0 + dx * i + dy, y0 + dy * i + dx); };
    };
    // The sampling stops 4 pixels short of the bottom, so the corner does not decide the result
    // for the side.
    EXPECT_TRUE(krawedz(naKrawedzi(lewa, gora, 0, 1), 0, dol - gora - 4)) << "left";
    EXPECT_TRUE(krawedz(naKrawedzi(prawa, gora, 0, 1), 0, dol - gora - 4)) << "right";
    // Starts 4 pixels in from the left and ends 4 before the right: with 23 and 1245 it covers
    // columns 27 to 1240.
    EXPECT_TRUE(krawedz(naKrawedzi(lewa + 4, dol, 1, 0), 0, prawa - lewa - 8)) << "bottom";
}

// The report opens at its designed size and grows; each of its lines, the folder and every note,
// is one line on the screen, however long.
TEST_F(OknoRosnie, RaportRosnieILinieSaCale)
{
    // The report's data is filled in before show(), and the first note is made long on purpose,
    // with a whole path and a file name without spaces.
    raport_.KatalogGalerii = katalog_.path() + QStringLiteral("/usun_galerie/galeria zdjęć/");
    raport_.Uwagi = {QStringLiteral("Pominięto uszkodzone zdjęcie %1/zdjecia/uszkodzone_zdjecie_z_karty_pamieci_aparatu_"
                                    "wakacje_2024.jpg: JPEG error #53: to nie jest plik JPEG")
                         .arg(katalog_.path()),
                     QStringLiteral("Usunięto stary plik galerii: zdj5.htm")};
    raport_.show();
    QApplication::processEvents();
    EXPECT_EQ(raport_.size(), QSize(724, 281));
    auto* memo = raport_.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    EXPECT_EQ(memo->geometry(), QRect(25, 105, 666, 96));
    // One block for the folder and one for each of the two notes. In a plain text document a block
    // ends only at a line break, so a count of 3 rules out stray breaks within a note.
    ASSERT_EQ(memo->document()->blockCount(), 3);
    // A block has one layout line for each row it takes on the screen, so more than one would mean
    // that it was wrapped. The count is valid because the report has been shown and its events
    // have run.
    for (QTextBlock blok = memo->document()->begin(); blok.isValid(); blok = blok.next()) {
        SCOPED_TRACE(blok.text().toStdString());
        EXPECT_EQ(blok.layout()->lineCount(), 1) << "not broken across lines";
    }
    EXPECT_GT(memo->horizontalScrollBar()->maximum(), 0) << "the long note scrolls sideways";
    // The icon's place is remembered rather than written as a number, because only its shift with
    // the right edge matters here.
    const int ikona = raport_.findChild<QWidget*>(QStringLiteral("Image1"))->x();
    raport_.resize(724 + 800, 281 + 200);
    QApplication::processEvents();
    // The memo keeps its corner and takes the whole growth, 800 in width and 200 in height.
    EXPECT_EQ(memo->geometry(), QRect(25, 105, 666 + 800, 96 + 200));
    EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0) << "widened, the whole note shows";
    // The main window has a button of this name too, so the search starts from the report.
    EXPECT_EQ(raport_.findChild<QWidget*>(QStringLiteral("BitBtnZamknij"))->geometry(), QRect(530 + 800, 210 + 200, 161, 36));
    EXPECT_EQ(raport_.findChild<QWidget*>(QStringLiteral("Image1"))->x(), ikona + 800) << "the icon keeps to the right";
    raport_.close();
}

} // namespace kadrel
