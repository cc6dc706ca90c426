// SPDX-License-Identifier: MIT
#include "ui/okno_glowne/tform1.h"
#include "ui/widzety/dlugosc_filmu_w_komorce.h"
#include "ui/widzety/kolko_z_fokusem.h"
#include "ui/widzety/panel_koloru.h"
#include "ui/widzety/tfejpeg.h"
#include "ui/widzety/uklad_kolumn.h"
#include "ui/widzety/uklad_kotwic.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kadrel {

namespace {

// The height of a tab's scroll area: content no taller than this shows no scroll bar.
constexpr int kWysokoscBezPrzewijania = 456;

// Places a titled frame at fixed coordinates within its parent, which owns it. A height of 0 is
// allowed where the caller sizes the group after filling it, as the gallery tab does.
QGroupBox* Grupa(QWidget* rodzic, const QString& tytul, int x, int y, int szerokosc, int wysokosc)
{
    auto* grupa = new QGroupBox(tytul, rodzic);
    grupa->setGeometry(x, y, szerokosc, wysokosc);
    return grupa;
}

// Makes a named push button at fixed coordinates. SP_CustomBase lies beyond the standard icons, so
// as the default it can mean "no icon" without a separate flag; any other value is looked up in
// the parent's style.
QPushButton* Przycisk(QWidget* rodzic, const QString& nazwa, const QString& tekst, int x, int y, int szerokosc,
                      int wysokosc, QStyle::StandardPixmap ikona = QStyle::SP_CustomBase)
{
    auto* przycisk = ikona == QStyle::SP_CustomBase ? new QPushButton(tekst, rodzic)
                                                    : new QPushButton(rodzic->style()->standardIcon(ikona), tekst, rodzic);
    przycisk->setObjectName(nazwa);
    przycisk->setGeometry(x, y, szerokosc, wysokosc);
    return przycisk;
}

// A scroll box that fills a tab, holding content of the given height; the content grows with the
// box and scrolls only when the box is smaller than the content's layout allows.
QWidget* PrzewijanaZawartosc(QWidget* zakladka, int wysokosc)
{
    auto* przewijanie = new QScrollArea(zakladka);
    przewijanie->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control; the box scrolls to the one that takes the focus.
    przewijanie->setFocusPolicy(Qt::NoFocus);
    przewijanie->setWidgetResizable(true);
    auto* uklad = new QVBoxLayout(zakladka);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(przewijanie);
    // Made without a parent, because setWidget below takes ownership of it.
    auto* zawartosc = new QWidget;
    // Builds names such as "TabSheet1Zawartosc", so the tab must have its object name before this
    // function is called.
    zawartosc->setObjectName(zakladka->objectName() + QStringLiteral("Zawartosc"));
    // This is also the design size of an anchor layout put on the content without a size of its
    // own: 790 by 456 on the list and options tabs, until showEvent replaces it with the real page
    // size.
    zawartosc->resize(790, wysokosc);
    przewijanie->setWidget(zawartosc);
    return zawartosc;
}

// An anchor ties a control's edge to that side of its container. One side of a pair moves the
// control along with that side; both sides of a pair stretch it, so kWszerz widens and kCaly grows
// both ways.
constexpr UkladKotwic::Kotwice kLewoGora = UkladKotwic::Lewa | UkladKotwic::Gora;
constexpr UkladKotwic::Kotwice kPrawoGora = UkladKotwic::Prawa | UkladKotwic::Gora;
constexpr UkladKotwic::Kotwice kWszerz = UkladKotwic::Lewa | UkladKotwic::Prawa | UkladKotwic::Gora;
constexpr UkladKotwic::Kotwice kCaly = UkladKotwic::Lewa | UkladKotwic::Prawa | UkladKotwic::Gora | UkladKotwic::Dol;
constexpr UkladKotwic::Kotwice kLewoDol = UkladKotwic::Lewa | UkladKotwic::Dol;
constexpr UkladKotwic::Kotwice kPrawoDol = UkladKotwic::Prawa | UkladKotwic::Dol;

// The container's layout, designed at its size now unless told.
UkladKotwic* Kotwice(QWidget* kontener, std::initializer_list<std::pair<QWidget*, UkladKotwic::Kotwice>> kontrolki,
                     QSize projekt = {})
{
    // A default QSize is -1 by -1 and so not valid, which selects the container's present size.
    // The container must therefore have its designed size by now, or the caller must pass one, as
    // ZbudujOkno does.
    auto* uklad = new UkladKotwic(kontener, projekt.isValid() ? projekt : kontener->size());
    for (const auto& [kontrolka, kotwice] : kontrolki)
        uklad->Dodaj(kontrolka, kotwice);
    // Returned so that the caller can set a minimum size, or keep the layout and change its design
    // size later, as showEvent does.
    return uklad;
}

// Draws the banner of the options tab in code, so no image file is needed. It is as large as the
// label that shows it, 309 by 110, and appears there unscaled; a change of size has to be made in
// both places.
QPixmap Baner()
{
    QPixmap baner(309, 110);
    QPainter malarz(&baner);
    // The gradient runs from the top left corner to the bottom right one, so the colour changes
    // along both axes.
    QLinearGradient gradient(0, 0, 309, 110);
    gradient.setColorAt(0, QColor(0x10, 0x40, 0x70));
    gradient.setColorAt(1, QColor(0x40, 0x90, 0xB0));
    malarz.fillRect(baner.rect(), gradient);
    malarz.setPen(Qt::white);
    QFont czcionka = malarz.font();
    // The font is sized in pixels, not points, so the text keeps its proportion to the fixed
    // picture at any screen resolution.
    czcionka.setPixelSize(34);
    czcionka.setBold(true);
    malarz.setFont(czcionka);
    // The two text boxes overlap by 4 pixels, from y = 66 to 70, but the text is centred in each:
    // the title around y = 40 and the line below it around y = 81.
    malarz.drawText(QRect(0, 10, 309, 60), Qt::AlignCenter, QStringLiteral("Kadrel"));
    czcionka.setPixelSize(14);
    czcionka.setBold(false);
    malarz.setFont(czcionka);
    malarz.drawText(QRect(0, 66, 309, 30), Qt::AlignCenter, NazwaProgramu + QStringLiteral(" — galerie zdjęć"));
    return baner;
}

} // namespace

// Makes a caption at a fixed place. A name is given only to labels that other code or a style may
// need to find; the rest stay unnamed.
QLabel* TForm1::Etykieta(QWidget* rodzic, const QString& tekst, int x, int y, const QString& nazwa)
{
    auto* etykieta = new QLabel(tekst, rodzic);
    if (!nazwa.isEmpty())
        etykieta->setObjectName(nazwa);
    etykieta->move(x, y);
    // No layout sizes these labels, so each is fitted to its text here. One made with empty text,
    // such as Label32, has to be sized again once it gets some.
    etykieta->adjustSize();
    return etykieta;
}

QLineEdit* TForm1::PoleDwucyfrowe(QWidget* rodzic, const QString& nazwa, int x, int y, int szerokosc)
{
    auto* pole = new QLineEdit(rodzic);
    pole->setObjectName(nazwa);
    pole->setGeometry(x, y, szerokosc, 28);
    // The mask admits two digits and shows "_" in a blank place. text() leaves blanks out, so a
    // reader may get "", "7" or "12", and must be ready for the empty string; a sign or a third
    // digit cannot be typed.
    pole->setInputMask(QStringLiteral("99;_"));
    return pole;
}

PanelKoloru* TForm1::Probnik(QWidget* rodzic, const QString& nazwa, int x, int y, int szerokosc, int wysokosc)
{
    auto* probnik = new PanelKoloru(rodzic);
    probnik->setObjectName(nazwa);
    probnik->setGeometry(x, y, szerokosc, wysokosc);
    return probnik;
}

QComboBox* TForm1::ListaRozwijana(QWidget* rodzic, const QString& nazwa, int x, int y, int szerokosc)
{
    auto* lista = new QComboBox(rodzic);
    lista->setObjectName(nazwa);
    // Editable, so the user can type a value the list does not offer; readers should take the
    // current text rather than the index.
    lista->setEditable(true);
    // By default an editable list adds the typed text to its entries on Enter. NoInsert keeps the
    // entries as the program set them.
    lista->setInsertPolicy(QComboBox::NoInsert);
    lista->setGeometry(x, y, szerokosc, 28);
    KolkoZFokusem::Zastosuj(lista);
    return lista;
}

// Builds all the controls with fixed designed positions, then lays anchors over them so that they
// follow the window's size. No settings are read and no signals connected here; most other methods
// use the pointers set here, so this has to run first.
void TForm1::ZbudujOkno()
{
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // The tabs end at x = 831 and y = 511, which leaves 32 pixels on the right and 57 below in the
    // 863 by 568 window.
    PageControl1->setGeometry(QRect(QPoint(15, 20), kZakladki));
    TabSheet1 = ZbudujZakladkeListy();
    TabSheet2 = ZbudujZakladkeGalerii();
    // This page stays empty: only its tab is used, and PageControl1Change leaves it at once for
    // the list.
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    TabSheet4 = ZbudujZakladkeOpcji();
    // The order fixes the indices 0 to 3 that FormShow and PageControl1Change use as plain
    // numbers. The titles are empty because FormShow sets them.
    for (QWidget* zakladka : {TabSheet1, TabSheet2, TabSheet3, TabSheet4})
        PageControl1->addTab(zakladka, QString());
    // The button overlaps the tab widget, covering y = 10 to 46 while the tabs begin at 20. It is
    // created after PageControl1 because later siblings lie on top; made earlier, it would be
    // covered.
    BitBtnZamknij = Przycisk(this, QStringLiteral("BitBtnZamknij"), QStringLiteral("Zamknij"), 675, 10, 151, 36,
                             QStyle::SP_DialogCloseButton);
    // The design size is passed explicitly because the window does not have it yet: FormCreate
    // resizes it only after this method.
    Kotwice(this, {{PageControl1, kCaly}, {BitBtnZamknij, kPrawoGora}}, kOkno)->UstawNajmniejszy(kNajmniejsze);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
}

// Builds the list tab: the source folder on top, and below it the grid with the photo and the
// buttons underneath. Positions are relative to the group that holds the control, not to the tab.
QWidget* TForm1::ZbudujZakladkeListy()
{
    auto* zakladka = new QWidget;
    zakladka->setObjectName(QStringLiteral("TabSheet1"));
    QWidget* z = PrzewijanaZawartosc(zakladka, kWysokoscBezPrzewijania);

    QGroupBox* grupa4 = Grupa(z, QStringLiteral("Katalog źródłowy"), 10, 8, 751, 91);
    grupa4->setObjectName(QStringLiteral("GroupBox4"));
    Etykieta(grupa4, QStringLiteral("Katalog:"), 25, 40, QStringLiteral("Label4"));
    EditListaPlikowKatalogZrodlowy = new QLineEdit(grupa4);
    EditListaPlikowKatalogZrodlowy->setObjectName(QStringLiteral("EditListaPlikowKatalogZrodlowy"));
    EditListaPlikowKatalogZrodlowy->setGeometry(95, 36, 606, 28);
    ButtonListaPlikowPrzegladaj = Przycisk(grupa4, QStringLiteral("ButtonListaPlikowPrzegladaj"), QStringLiteral("..."), 705, 36, 26, 28);
    LabelDrzewo = Etykieta(grupa4, QString(), 95, 66, QStringLiteral("LabelDrzewo"));
    // Etykieta fitted the label to an empty text, so it gets the folder field's width here, ready
    // for what is said of the tree later.
    LabelDrzewo->resize(606, 20);
    LabelDrzewo->hide();

    // The group takes the rest of the height, 456 - 103 = 353, so it ends level with the content
    // and needs no scroll bar at the designed size. The group above ends at 8 + 91 = 99, which
    // leaves a gap of 4.
    QGroupBox* grupa5 = Grupa(z, QStringLiteral("Lista plików"), 10, 103, 751, kWysokoscBezPrzewijania - 103);
    grupa5->setObjectName(QStringLiteral("GroupBox5"));
    StringGrid1 = new QTableWidget(grupa5);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(20, 35, 706, 131);
    // Arrows move inside the grid; Tab and Shift+Tab go on to the next control, as in every other.
    StringGrid1->setTabKeyNavigation(false);
    // eventFilter sees the grid's events before the grid itself does. The viewport is a separate
    // widget and needs its own filter on the next line.
    StringGrid1->installEventFilter(this);
    StringGrid1->viewport()->installEventFilter(this); // the names' column follows its width
    // A view does not take ownership of a delegate set for a column, so the grid is also given as
    // its parent and deletes it.
    StringGrid1->setItemDelegateForColumn(1, new DlugoscFilmuWKomorce(StringGrid1));

    PanelZdjecie1 = new QFrame(grupa5);
    PanelZdjecie1->setObjectName(QStringLiteral("PanelZdjecie1"));
    // The member is declared as a plain QWidget, which has no frame style. The cast holds because
    // the object was created as a QFrame just above; it must be changed along with that line.
    static_cast<QFrame*>(PanelZdjecie1)->setFrameStyle(QFrame::Box | QFrame::Plain);
    PanelZdjecie1->setGeometry(20, 175, 276, 171);
    // No geometry is set for this panel or the photo inside it; FormShow derives both from
    // PanelZdjecie1.
    PanelZdjecie2 = new QFrame(PanelZdjecie1);
    PanelZdjecie2->setObjectName(QStringLiteral("PanelZdjecie2"));
    PanelZdjecie2->setAutoFillBackground(true);
    FEJpegzdjecie = new TFEJpeg(PanelZdjecie2);
    FEJpegzdjecie->setObjectName(QStringLiteral("FEJpegzdjecie"));

    // The buttons stand in two columns, at x = 415 and 585. The lowest one ends at 310 + 36 = 346,
    // level with the photo frame, which ends at 175 + 171.
    BitBtnDodajOpis = Przycisk(grupa5, QStringLiteral("BitBtnDodajOpis"), QStringLiteral("Dodaj opis"), 415, 175, 141, 36, QStyle::SP_FileDialogNewFolder);
    BitBtnEdycjaOpisu = Przycisk(grupa5, QStringLiteral("BitBtnEdycjaOpisu"), QStringLiteral("Edycja opisu"), 415, 210, 141, 36, QStyle::SP_FileDialogDetailedView);
    BitBtnUsunOpis = Przycisk(grupa5, QStringLiteral("BitBtnUsunOpis"), QStringLiteral("Usuń opis"), 415, 260, 141, 36, QStyle::SP_DialogDiscardButton);
    BitBtnUsunWszystkieOpisy = Przycisk(grupa5, QStringLiteral("BitBtnUsunWszystkieOpisy"), QStringLiteral("Usuń opisy"), 415, 310, 141, 36);
    BitBtnOdswiez = Przycisk(grupa5, QStringLiteral("BitBtnOdswiez"), QStringLiteral("Odśwież"), 585, 175, 141, 36, QStyle::SP_BrowserReload);
    BitBtnOdswiez->setToolTip(QStringLiteral("Odśwież listę plików."));
    BitBtnDodajPlikJPG = Przycisk(grupa5, QStringLiteral("BitBtnDodajPlikJPG"), QStringLiteral("Dodaj plik"), 585, 210, 141, 36, QStyle::SP_FileIcon);
    BitBtnDodajPlikJPG->setToolTip(QStringLiteral("Dodaj nowy plik do listy plików."));
    BitBtnUsunPlik = Przycisk(grupa5, QStringLiteral("BitBtnUsunPlik"), QStringLiteral("Usuń Plik "), 585, 260, 141, 36, QStyle::SP_TrashIcon);

    // The list takes the room the window gains; the photo stays at the bottom left, the buttons
    // at the bottom right.
    ukladListy_ = Kotwice(z, {{grupa4, kWszerz}, {grupa5, kCaly}});
    // Each group has a layout of its own for its children: the outer layout resizes the group, and
    // the group's layout then moves what is inside.
    Kotwice(grupa4, {{EditListaPlikowKatalogZrodlowy, kWszerz}, {ButtonListaPlikowPrzegladaj, kPrawoGora}, {LabelDrzewo, kWszerz}});
    Kotwice(grupa5, {{StringGrid1, kCaly}, {PanelZdjecie1, kLewoDol}, {BitBtnDodajOpis, kPrawoDol}, {BitBtnEdycjaOpisu, kPrawoDol},
                     {BitBtnUsunOpis, kPrawoDol}, {BitBtnUsunWszystkieOpisy, kPrawoDol}, {BitBtnOdswiez, kPrawoDol},
                     {BitBtnDodajPlikJPG, kPrawoDol}, {BitBtnUsunPlik, kPrawoDol}});
    return zakladka;
}

// Builds the gallery tab as a stack of groups in one column. The fixed y positions are the
// starting arrangement; UkladKolumn, added at the end, places the blocks for the width there is.
QWidget* TForm1::ZbudujZakladkeGalerii()
{
    auto* zakladka = new QWidget;
    zakladka->setObjectName(QStringLiteral("TabSheet2"));
    QWidget* z = PrzewijanaZawartosc(zakladka, 1012 + 10);

    QGroupBox* strona = Grupa(z, QStringLiteral("Parametry strony"), 10, 10, 751, 266);
    Etykieta(strona, QStringLiteral("Nazwa galerii:"), 25, 39);
    EditPSng = new QLineEdit(strona);
    EditPSng->setObjectName(QStringLiteral("EditPSng"));
    EditPSng->setGeometry(195, 35, 526, 28);
    Etykieta(strona, QStringLiteral("Podtytuł galerii:"), 25, 80);
    ComboBoxPodtytulStrony = ListaRozwijana(strona, QStringLiteral("ComboBoxPodtytulStrony"), 195, 76, 501);
    Etykieta(strona, QStringLiteral("Czcionka:"), 25, 125);
    ComboBoxPSf = ListaRozwijana(strona, QStringLiteral("ComboBoxPSf"), 195, 121, 291);
    Label32 = Etykieta(strona, QString(), 490, 120, QStringLiteral("Label32"));
    Etykieta(strona, QStringLiteral("Rozmiar czcionki:"), 530, 125);
    MaskEditPSfr = PoleDwucyfrowe(strona, QStringLiteral("MaskEditPSfr"), 670, 121, 31);
    Label33 = Etykieta(strona, QString(), 705, 120, QStringLiteral("Label33"));
    Etykieta(strona, QStringLiteral("Kolor tła strony:"), 25, 170);
    PanelPSkts = Probnik(strona, QStringLiteral("PanelPSkts"), 195, 165, 136, 31);
    Etykieta(strona, QStringLiteral("Kolor czcionki:"), 405, 170);
    PanelPS2fk = Probnik(strona, QStringLiteral("PanelPS2fk"), 520, 165, 136, 31);
    Label34 = Etykieta(strona, QString(), 660, 165, QStringLiteral("Label34"));
    Etykieta(strona, QStringLiteral("Wybierz tło dla strony:"), 25, 217);
    EditPSwts = new QLineEdit(strona);
    EditPSwts->setObjectName(QStringLiteral("EditPSwts"));
    EditPSwts->setGeometry(195, 213, 501, 28);
    ButtonPS = Przycisk(strona, QStringLiteral("ButtonPS"), QString(), 700, 213, 26, 28);

    QGroupBox* nawigacja = Grupa(z, QStringLiteral("Przyciski nawigacyjne"), 10, 280, 751, 131);
    Etykieta(nawigacja, QStringLiteral("Kolor:"), 25, 35);
    PanelNawi = Probnik(nawigacja, QStringLiteral("PanelNawi"), 105, 30, 91, 31);
    Etykieta(nawigacja, QStringLiteral("Zmień kolor po najechaniu kursorem myszy na:"), 260, 35);
    PanelNawi2 = Probnik(nawigacja, QStringLiteral("PanelNawi2"), 615, 30, 91, 31);
    Etykieta(nawigacja, QStringLiteral("Rozmiar przycisków nawigacyjnych:"), 25, 81);
    MaskEditNawi = PoleDwucyfrowe(nawigacja, QStringLiteral("MaskEditNawi"), 300, 77, 36);

    QGroupBox* galeria = Grupa(z, QStringLiteral("Parametry galerii"), 10, 420, 751, 276);
    Etykieta(galeria, QStringLiteral("Ilość kolumn:"), 25, 40);
    MaskEditPGik = PoleDwucyfrowe(galeria, QStringLiteral("MaskEditPGik"), 130, 36, 31);
    Etykieta(galeria, QStringLiteral("Kolor tabelki:"), 275, 40);
    PanelPGkt = Probnik(galeria, QStringLiteral("PanelPGkt"), 380, 35, 31, 31);
    CheckBoxPG = new QCheckBox(QStringLiteral("Pokaż numer oglądanego zdjęcia (np. 4 z 34)"), galeria);
    CheckBoxPG->setObjectName(QStringLiteral("CheckBoxPG"));
    CheckBoxPG->setGeometry(25, 82, 361, 24);
    Etykieta(galeria, QStringLiteral("Rozmiar numeracji zdjęcia:"), 80, 120);
    MaskEditPGrnz = PoleDwucyfrowe(galeria, QStringLiteral("MaskEditPGrnz"), 290, 116, 36);
    Etykieta(galeria, QStringLiteral("Kolor numeracji:"), 350, 120);
    PanelPGkn = Probnik(galeria, QStringLiteral("PanelPGkn"), 480, 115, 91, 31);
    Etykieta(galeria, QStringLiteral("Wielkość miniatur:"), 25, 175);
    ComboBoxPGwm = ListaRozwijana(galeria, QStringLiteral("ComboBoxPGwm"), 170, 171, 176);
    Etykieta(galeria, QStringLiteral("Wielkość obrazu:"), 400, 175);
    ComboBoxPGwo = ListaRozwijana(galeria, QStringLiteral("ComboBoxPGwo"), 535, 171, 145);
    // A container for the two description settings, so that PageControl1Change can show or hide
    // them with one call, following the OpisZdjecia option. The coordinates of its children count
    // from the panel's corner.
    PanelOpis = new QWidget(galeria);
    PanelOpis->setObjectName(QStringLiteral("PanelOpis"));
    PanelOpis->setGeometry(15, 205, 706, 51);
    Etykieta(PanelOpis, QStringLiteral("Rozmiar czcionki opisu zdjęcia:"), 5, 16);
    MaskEditPGrcor = PoleDwucyfrowe(PanelOpis, QStringLiteral("MaskEditPGrcor"), 250, 12, 31);
    Etykieta(PanelOpis, QStringLiteral("Kolor opisu zdjęcia:"), 385, 16);
    PanelPGkoz = Probnik(PanelOpis, QStringLiteral("PanelPGkoz"), 540, 11, 91, 31);

    QGroupBox* pokaz = Grupa(z, QStringLiteral("Pokaz slajdów"), 10, 708, 751, 253);
    Etykieta(pokaz, QStringLiteral("Rozmiar napisów:"), 25, 39);
    MaskEditANIrn = PoleDwucyfrowe(pokaz, QStringLiteral("MaskEditANIrn"), 355, 35, 31);
    Etykieta(pokaz, QStringLiteral("Tekst umożliwiający uruchomienie pokazu:"), 25, 80);
    ComboBoxANI = ListaRozwijana(pokaz, QStringLiteral("ComboBoxANI"), 355, 76, 206);
    Label20 = Etykieta(pokaz, QString(), 565, 75, QStringLiteral("Label20"));
    Etykieta(pokaz, QStringLiteral("Przejście do galerii:"), 25, 120);
    ComboBoxANI2 = ListaRozwijana(pokaz, QStringLiteral("ComboBoxANI2"), 355, 116, 206);
    Label28 = Etykieta(pokaz, QString(), 565, 115, QStringLiteral("Label28"));
    Etykieta(pokaz, QStringLiteral("Przejście do przeglądania zdjęć:"), 25, 160);
    ComboBoxANI3 = ListaRozwijana(pokaz, QStringLiteral("ComboBoxANI3"), 355, 156, 206);
    Label29 = Etykieta(pokaz, QString(), 565, 155, QStringLiteral("Label29"));
    Etykieta(pokaz, QStringLiteral("Czas przejścia do kolejnego zdjęcia:"), 25, 200);
    MaskEditANIczas = PoleDwucyfrowe(pokaz, QStringLiteral("MaskEditANIczas"), 355, 196, 31);
    Etykieta(pokaz, QStringLiteral("sek."), 395, 200);

    // The kind of pages and the switches that shape the gallery come under its settings, and the
    // button under them.
    GroupBoxRodzajStron = Grupa(z, QStringLiteral("Rodzaj stron"), 10, 970, 751, 0);
    GroupBoxRodzajStron->setObjectName(QStringLiteral("GroupBoxRodzajStron"));
    DodajRodzajeStron(GroupBoxRodzajStron);
    // bottom() is y + height - 1: a group at 970 with a height of 80 gives 1049, so the next block
    // starts at 1059.
    int dol = GroupBoxRodzajStron->geometry().bottom() + 10;
    const auto naTejZakladce = [](const OpisPrzelacznika& opis) { return opis.zakladka == ZakladkaPrzelacznika::UstawieniaGalerii; };
    // The group is made only when at least one switch belongs on this tab; otherwise an empty
    // titled frame would be left, and the button moves up into its place.
    if (std::any_of(OpisyPrzelacznikow().begin(), OpisyPrzelacznikow().end(), naTejZakladce)) {
        QGroupBox* uklad = Grupa(z, QStringLiteral("Układ galerii"), 10, dol, 751, 0);
        uklad->setObjectName(QStringLiteral("GroupBoxUkladGalerii"));
        DodajPolaPrzelacznikow(uklad, ZakladkaPrzelacznika::UstawieniaGalerii);
        // The group can be measured only after its check boxes are in the layout, so its height
        // follows their number; dol is then moved below it for the button.
        uklad->resize(751, uklad->sizeHint().height());
        dol = uklad->geometry().bottom() + 10;
    }
    BitBtnGGZ = Przycisk(z, QStringLiteral("BitBtnGGZ"), QStringLiteral("Generuj galerię zdjęć"), 515, dol, 240, 42,
                         QStyle::SP_MediaPlay);
    // One column at the size the window opens with, as many as a wider window takes.
    auto* kolumny = new UkladKolumn(z, 10, 10, 751, 10);
    // Direct children only: the groups and the generate button are the blocks, while the controls
    // inside a group move with it. They come in the order of creation, so the column order is set
    // by the code above, and a block created after this loop would be left out.
    for (QWidget* blok : z->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        kolumny->Dodaj(blok);
    return zakladka;
}

// Called once for each tab that shows switches, with both calls filling the one vector. If entries
// 0 and 2 belong to the gallery tab and 1 to the options tab, the first call fills 0 and 2 and the
// second fills 1.
void TForm1::DodajPolaPrzelacznikow(QGroupBox* grupa, ZakladkaPrzelacznika zakladka)
{
    auto* kolumna = new QVBoxLayout(grupa);
    kolumna->setContentsMargins(20, 30, 10, 10);
    const auto& opisy = OpisyPrzelacznikow();
    // On the second call the size is already right, so resize keeps the pointers stored by the
    // first. New entries are null, and one stays null if its tab is not asked for; Podlacz later
    // goes through the whole vector, so each switch has to belong to a tab built here.
    PolaPrzelacznikow.resize(opisy.size());
    for (std::size_t i = 0; i < opisy.size(); ++i) {
        if (opisy[i].zakladka != zakladka)
            continue;
        auto* pole = new QCheckBox(opisy[i].etykieta, grupa);
        pole->setObjectName(opisy[i].poleWyboru);
        kolumna->addWidget(pole);
        PolaPrzelacznikow[i] = pole;
    }
    // The stretch takes up spare height, so the boxes stay together at the top of a taller group.
    kolumna->addStretch();
}

// Builds the options tab, designed to fit the 456 pixels that show without scrolling. The lowest
// groups end at 220 + 216 = 436.
QWidget* TForm1::ZbudujZakladkeOpcji()
{
    auto* zakladka = new QWidget;
    zakladka->setObjectName(QStringLiteral("TabSheet4"));
    QWidget* z = PrzewijanaZawartosc(zakladka, kWysokoscBezPrzewijania);

    auto* panel = new QFrame(z);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Box | QFrame::Plain);
    panel->setGeometry(15, 10, 311, 114);
    auto* baner = new QLabel(panel);
    baner->setObjectName(QStringLiteral("Image1"));
    // At (1, 1) the banner leaves a one pixel border on the left, top and right of the 311 wide
    // panel, so its frame stays visible.
    baner->setGeometry(1, 1, 309, 110);
    baner->setPixmap(Baner());
    BitBtnOpcjeZapiszUstawienia = Przycisk(z, QStringLiteral("BitBtnOpcjeZapiszUstawienia"), QStringLiteral("Zapisz ustawienia"),
                                           560, 95, 200, 36, QStyle::SP_DialogSaveButton);
    // Tells that the save was made: the button, disabled by it, says nothing more.
    LabelZapisano = new QLabel(z);
    LabelZapisano->setObjectName(QStringLiteral("LabelZapisano"));
    // The text is aligned to the right and ends 10 pixels before the save button. Both are centred
    // on y = 113: 103 + 20 / 2 and 95 + 36 / 2.
    LabelZapisano->setGeometry(340, 103, 210, 20);
    LabelZapisano->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelZapisano->hide();

    QGroupBox* cel = Grupa(z, QStringLiteral("Katalog docelowy galerii"), 15, 135, 746, 81);
    Etykieta(cel, QStringLiteral("Katalog:"), 20, 34);
    EditOpcjeOpcjeKatalogDocelowy = new QLineEdit(cel);
    EditOpcjeOpcjeKatalogDocelowy->setObjectName(QStringLiteral("EditOpcjeOpcjeKatalogDocelowy"));
    EditOpcjeOpcjeKatalogDocelowy->setGeometry(90, 30, 606, 28);
    ButtonOpcjeKatalogDocelowy = Przycisk(cel, QStringLiteral("ButtonOpcjeKatalogDocelowy"), QString(), 700, 30, 26, 28);

    // The descriptions and the run's options side by side, so all is seen without scrolling;
    // the run's column takes up to eight check boxes.
    QGroupBox* opisy = Grupa(z, QStringLiteral("Opisy zdjęć"), 15, 220, 440, 216);
    QLabel* szablony = Etykieta(opisy, QStringLiteral("Szablony mają za zadanie ułatwienie opisywania zdjęć."), 20, 35,
                                QStringLiteral("Label2"));
    QFont gruba = szablony->font();
    gruba.setBold(true);
    szablony->setFont(gruba);
    // Etykieta measured the text in the normal font; bold is wider, and without a second fitting
    // the end would be cut off.
    szablony->adjustSize();
    Etykieta(opisy, QStringLiteral("Opis:"), 25, 75);
    ComboBoxOpcjeOpisy = ListaRozwijana(opisy, QStringLiteral("ComboBoxOpcjeOpisy"), 75, 71, 300);
    // Key presses and other events of the templates' list pass through eventFilter of this window
    // first.
    ComboBoxOpcjeOpisy->installEventFilter(this);
    // The two small buttons stand edge to edge after the field: it ends at 375, this one takes 379
    // to 404 and the next begins at 404.
    SpeedButtonOpcjeOpisyD = new QToolButton(opisy);
    SpeedButtonOpcjeOpisyD->setObjectName(QStringLiteral("SpeedButtonOpcjeOpisyD"));
    SpeedButtonOpcjeOpisyD->setText(QStringLiteral("+"));
    SpeedButtonOpcjeOpisyD->setToolTip(QStringLiteral("Dodaj do listy."));
    SpeedButtonOpcjeOpisyD->setAutoRaise(true);
    SpeedButtonOpcjeOpisyD->setGeometry(379, 71, 25, 28);
    SpeedButtonOpcjeOpisyU = new QToolButton(opisy);
    SpeedButtonOpcjeOpisyU->setObjectName(QStringLiteral("SpeedButtonOpcjeOpisyU"));
    SpeedButtonOpcjeOpisyU->setText(QStringLiteral("-"));
    SpeedButtonOpcjeOpisyU->setToolTip(QStringLiteral("Usuń z listy."));
    SpeedButtonOpcjeOpisyU->setAutoRaise(true);
    SpeedButtonOpcjeOpisyU->setGeometry(404, 71, 25, 28);
    CheckBoxOpcjeOpisyDodaj = new QCheckBox(QStringLiteral("Dodaj do listy nowy opis zdjęcia"), opisy);
    CheckBoxOpcjeOpisyDodaj->setObjectName(QStringLiteral("CheckBoxOpcjeOpisyDodaj"));
    CheckBoxOpcjeOpisyDodaj->setGeometry(25, 120, 330, 26);
    CheckBoxOpcjeOpisyUzupelniaj = new QCheckBox(QStringLiteral("Uzupełnij opis"), opisy);
    CheckBoxOpcjeOpisyUzupelniaj->setObjectName(QStringLiteral("CheckBoxOpcjeOpisyUzupelniaj"));
    CheckBoxOpcjeOpisyUzupelniaj->setGeometry(25, 150, 240, 21);
    CheckBoxOpcjeOpisyPokazOpisZdj = new QCheckBox(QStringLiteral("Pokaż opis zdjęcia"), opisy);
    CheckBoxOpcjeOpisyPokazOpisZdj->setObjectName(QStringLiteral("CheckBoxOpcjeOpisyPokazOpisZdj"));
    CheckBoxOpcjeOpisyPokazOpisZdj->setGeometry(25, 175, 240, 21);

    QGroupBox* generowanie = Grupa(z, QStringLiteral("Generowanie galerii"), 465, 220, 296, 216);
    generowanie->setObjectName(QStringLiteral("GroupBoxGenerowanie"));
    // This call creates the group's layout, so it has to come before the two lines below that
    // adjust it; until then layout() is null.
    DodajPolaPrzelacznikow(generowanie, ZakladkaPrzelacznika::OpcjeProgramu);
    // Eight switches fit the group's height, each as high as it asks, so the tab still needs no
    // scrolling.
    generowanie->layout()->setSpacing(0);
    // These margins replace the wider ones set by DodajPolaPrzelacznikow. They leave 216 - 26 - 4
    // = 186 pixels, about 23 for each of eight boxes.
    generowanie->layout()->setContentsMargins(20, 26, 10, 4);

    // The folder and the templates' field widen with the window; the save button and the run's
    // options keep to the right edge.
    ukladOpcji_ = Kotwice(z, {{panel, kLewoGora}, {BitBtnOpcjeZapiszUstawienia, kPrawoGora}, {LabelZapisano, kPrawoGora},
                              {cel, kWszerz}, {opisy, kWszerz}, {generowanie, kPrawoGora}});
    Kotwice(cel, {{EditOpcjeOpcjeKatalogDocelowy, kWszerz}, {ButtonOpcjeKatalogDocelowy, kPrawoGora}});
    // The field stretches while both small buttons keep their distance to the group's right edge,
    // so they stay next to it at any width.
    Kotwice(opisy, {{ComboBoxOpcjeOpisy, kWszerz}, {SpeedButtonOpcjeOpisyD, kPrawoGora}, {SpeedButtonOpcjeOpisyU, kPrawoGora}});
    return zakladka;
}

} // namespace kadrel
