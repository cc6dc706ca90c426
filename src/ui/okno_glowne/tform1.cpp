// SPDX-License-Identifier: MIT
#include "ui/okno_glowne/tform1.h"

#include "core/galeria/generuj_galerie.h"
#include "core/platforma/pliki.h"
#include "core/platforma/tekst.h"
#include "core/wersja.h"
#include "ui/dialogi/tfrm_kadrel_zdjec.h"
#include "ui/dialogi/tfrm_raport.h"
#include "ui/dialogi/tfrm_wybierz_katalog.h"
#include "ui/widzety/panel_koloru.h"
#include "ui/widzety/ramki_okien.h"
#include "ui/widzety/tfejpeg.h"
#include "ui/widzety/uklad_kotwic.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace kadrel {

// Runs the main window: connects its controls to handlers, applies the tab rules, guards closing
// and carries out the generate command. The constructor builds the controls first, since
// FormCreate and Podlacz use them; reading settings waits for the first showEvent, which fits the
// tab layouts and then calls FormShow. Generating starts in BitBtnGGZClick, which rereads the
// folder tree and checks the settings, passes through the modal progress window, whose signal
// starts Generuj, and ends in the report, which may close the program. The controls themselves
// hold the settings, so a step reads them afresh through Ustawienia() and Opcje().
TForm1::TForm1(Dialogi& dialogi, OknaPomocnicze okna, const QString& katalogRoboczy, QWidget* rodzic)
    : QWidget(rodzic, RamkaOknaGlownego), dialogi_(dialogi), okna_(okna), KatalogStartowy(ZUkosnikiem(Przytnij(katalogRoboczy)))
{
    setObjectName(QStringLiteral("Form1"));
    ZbudujOkno();
    FormCreate();
    Podlacz();
    ZbudujMenu();
}

void TForm1::Podlacz()
{
    Podlacz(PageControl1, &QTabWidget::currentChanged, &TForm1::PageControl1Change);
    Podlacz(BitBtnZamknij, &QPushButton::clicked, &TForm1::BitBtnZamknijClick);
    Podlacz(BitBtnGGZ, &QPushButton::clicked, &TForm1::BitBtnGGZClick);
    Podlacz(ButtonListaPlikowPrzegladaj, &QPushButton::clicked, &TForm1::ButtonListaPlikowPrzegladajClick);
    Podlacz(BitBtnOdswiez, &QPushButton::clicked, &TForm1::BitBtnOdswiezClick);
    Podlacz(StringGrid1, &QTableWidget::itemSelectionChanged, &TForm1::StringGrid1Click);
    // A double click on a grid cell and one on the photo below end in the same handler.
    Podlacz(StringGrid1, &QTableWidget::cellDoubleClicked, &TForm1::FEJpegzdjecieDblClick);
    Podlacz(FEJpegzdjecie, &TFEJpeg::PodwojneKlikniecie, &TForm1::FEJpegzdjecieDblClick);
    Podlacz(BitBtnDodajOpis, &QPushButton::clicked, &TForm1::BitBtnDodajOpisClick);
    Podlacz(BitBtnEdycjaOpisu, &QPushButton::clicked, &TForm1::BitBtnEdycjaOpisuClick);
    Podlacz(BitBtnUsunOpis, &QPushButton::clicked, &TForm1::BitBtnUsunOpisClick);
    Podlacz(BitBtnUsunWszystkieOpisy, &QPushButton::clicked, &TForm1::BitBtnUsunWszystkieOpisyClick);
    Podlacz(BitBtnDodajPlikJPG, &QPushButton::clicked, &TForm1::BitBtnDodajPlikJPGClick);
    Podlacz(BitBtnUsunPlik, &QPushButton::clicked, &TForm1::BitBtnUsunPlikClick);
    // Podlacz takes handlers without arguments, which could not tell the swatches apart. Each
    // lambda keeps its own swatch pointer instead, and calls Chron itself because this connection
    // bypasses Podlacz.
    for (PanelKoloru* probnik : {PanelPSkts, PanelPS2fk, PanelNawi, PanelNawi2, PanelPGkt, PanelPGkn, PanelPGkoz}) {
        connect(probnik, &PanelKoloru::Klikniety, this,
                [this, probnik] { Chron(dialogi_, this, [this, probnik] { WybierzKolor(probnik); }); });
    }
    Podlacz(ButtonPS, &QPushButton::clicked, &TForm1::ButtonPSClick);
    // textChanged also fires when code changes a field, so filling the tabs from the settings file
    // reaches EditPSngChange just as typing does.
    for (QLineEdit* pole : {EditPSng, MaskEditPSfr, MaskEditNawi, MaskEditPGik, MaskEditPGrnz, MaskEditPGrcor,
                            MaskEditANIrn, MaskEditANIczas})
        Podlacz(pole, &QLineEdit::textChanged, &TForm1::EditPSngChange);
    // These lists are editable: currentTextChanged comes at each typed character as well as when
    // an entry is picked.
    for (QComboBox* lista : {ComboBoxPSf, ComboBoxPGwm, ComboBoxPGwo, ComboBoxANI, ComboBoxANI2, ComboBoxANI3})
        Podlacz(lista, &QComboBox::currentTextChanged, &TForm1::EditPSngChange);
    Podlacz(CheckBoxPG, &QCheckBox::clicked, &TForm1::CheckBoxPGClick);
    Podlacz(ButtonOpcjeKatalogDocelowy, &QPushButton::clicked, &TForm1::ButtonOpcjeKatalogDocelowyClick);
    Podlacz(SpeedButtonOpcjeOpisyD, &QToolButton::clicked, &TForm1::SpeedButtonOpcjeOpisyDClick);
    Podlacz(SpeedButtonOpcjeOpisyU, &QToolButton::clicked, &TForm1::SpeedButtonOpcjeOpisyUClick);
    Podlacz(EditOpcjeOpcjeKatalogDocelowy, &QLineEdit::textChanged, &TForm1::EditOpcjeOpcjeKatalogDocelowyChange);
    std::vector<QCheckBox*> pola{CheckBoxOpcjeOpisyDodaj, CheckBoxOpcjeOpisyUzupelniaj, CheckBoxOpcjeOpisyPokazOpisZdj};
    pola.insert(pola.end(), PolaPrzelacznikow.begin(), PolaPrzelacznikow.end());
    // clicked, unlike toggled, is not emitted by setChecked, so ticks set while settings are
    // loaded do not pass for the user's edits.
    for (QCheckBox* pole : pola)
        Podlacz(pole, &QCheckBox::clicked, &TForm1::EditOpcjeOpcjeKatalogDocelowyChange);
    // This box already has the common change handler from the loop above; Qt calls slots in the
    // order they were connected, so that one runs first.
    Podlacz(CheckBoxOpcjeOpisyPokazOpisZdj, &QCheckBox::clicked, &TForm1::CheckBoxOpcjeOpisyPokazOpisZdjClick);
    // The two containers run in parallel: index i means the same switch in both, whichever tab
    // shows its box.
    for (std::size_t i = 0; i < PolaPrzelacznikow.size(); ++i) {
        if (OpisyPrzelacznikow()[i].zmieniaListe)
            Podlacz(PolaPrzelacznikow[i], &QCheckBox::clicked, &TForm1::PrzelacznikListyClick);
    }
    for (QRadioButton* rodzaj : PolaRodzajowStron)
        Podlacz(rodzaj, &QRadioButton::clicked, &TForm1::RodzajStronClick);
    Podlacz(BitBtnOpcjeZapiszUstawienia, &QPushButton::clicked, &TForm1::BitBtnOpcjeZapiszUstawieniaClick);
}

void TForm1::FormCreate()
{
    // The size it opens with, which the user may enlarge.
    resize(kOkno);
    setWindowTitle(NazwaProgramu + QStringLiteral(" (") + DataWydania + u')');
    // The task bar's text. An application display name would do it too, but every window's
    // caption would then carry it as a suffix.
    setWindowIconText(NazwaProgramu);
    // The kadrel:: prefix is needed: inside the class the bare name is the QString member, which
    // hides the function.
    PlikUstawien = kadrel::PlikUstawien(KatalogStartowy);
}

void TForm1::showEvent(QShowEvent* zdarzenie)
{
    QWidget::showEvent(zdarzenie);
    // Show events come again whenever the window is hidden and shown. Without this flag FormShow
    // would reread the settings over what the user has changed since.
    if (pokazane_)
        return;
    pokazane_ = true;
    // The tab widget's frame and tab row are the style's: a tab's content is designed for what
    // they leave of the tabs' designed size.
    const QSize strona = kZakladki - (PageControl1->size() - PageControl1->currentWidget()->size());
    // If the style's frame and tab row take 4 by 35, the design size is 816 - 4 by 491 - 35, that
    // is 812 by 456. Only the difference of two current sizes counts, so the window may already
    // have another size.
    ukladListy_->UstawProjekt(strona);
    ukladOpcji_->UstawProjekt(strona);
    Chron(dialogi_, this, [this] { FormShow(); });
}

void TForm1::FormShow()
{
    SchowekOpisu.clear();
    PlikUstawien = kadrel::PlikUstawien(KatalogStartowy);
    PageControl1->setCurrentWidget(TabSheet1);
    PageControl1->setTabText(0, QStringLiteral("Lista plików"));
    PageControl1->setTabText(1, QStringLiteral("Ustawienia galerii"));
    PageControl1->setTabText(2, PageControl1->tabText(0) + QStringLiteral(" / ") + PageControl1->tabText(1));
    PageControl1->setTabText(3, QStringLiteral("Autor / Opcje programu"));

    EditListaPlikowKatalogZrodlowy->clear();
    EditListaPlikowKatalogZrodlowy->setReadOnly(true);
    EditListaPlikowKatalogZrodlowy->setFocusPolicy(Qt::NoFocus);
    ButtonListaPlikowPrzegladaj->setToolTip(QStringLiteral("Przeglądaj..."));
    // PanelZdjecie1 is 276 by 171, so the photo gets 270 by 165 at (1, 1).
    PanelZdjecie2->setGeometry(0, 0, PanelZdjecie1->width(), PanelZdjecie1->height());
    FEJpegzdjecie->setGeometry(1, 1, PanelZdjecie2->width() - 6, PanelZdjecie2->height() - 6);
    FEJpegzdjecie->Stretch = true;
    FEJpegzdjecie->AutoSize = false;
    FEJpegzdjecie->Center = true;

    UstawDomyslneGalerii();
    // Called by hand, as setCurrentWidget emits no signal when the list tab is current already;
    // this hides the combined tab at index 2.
    PageControl1Change();
    WczytajUstawienia();
    PokazGalerie(kadrel::WczytajGalerie(PlikUstawien));
    // The baseline for unsaved changes is made from the controls just filled, not from the file's
    // text, so a value that the controls write differently does not count as an edit. It must
    // follow both loads above.
    zapisaneUstawienia_ = LinieUstawien(Opcje(), Ustawienia());
    EditPSngChange();
    BitBtnOdswiezClick();
    StringGrid1Click();
    CheckBoxPGClick();
    // Run again because the menu and the focus depend on the options and the source folder, which
    // may have changed since the first call.
    PageControl1Change();
}

void TForm1::PageControl1Change()
{
    // Showing and hiding tabs moves the current one; the rules run once for the user's choice.
    const QSignalBlocker blokada(PageControl1);
    PominUkrytaZakladke();
    PodlaczMenu(Opcje().OpisZdjecia);
    QWidget* aktywna = PageControl1->currentWidget();
    if (aktywna == TabSheet1) {
        PageControl1->setTabVisible(2, false);
        if (Przytnij(EditListaPlikowKatalogZrodlowy->text()).isEmpty())
            StringGrid1->setFocus();
        else
            ButtonListaPlikowPrzegladaj->setFocus();
    } else if (aktywna == TabSheet2) {
        PageControl1->setTabVisible(2, false);
        PanelOpis->setVisible(Opcje().OpisZdjecia);
    } else if (aktywna == TabSheet3) {
        // The third page is empty and its tab serves as a command: it brings the two hidden tabs
        // back and returns to the list. They are made visible before tab 2 is hidden, so there is
        // somewhere to go.
        PageControl1->setTabVisible(0, true);
        PageControl1->setTabVisible(1, true);
        PageControl1->setTabVisible(3, true);
        PageControl1->setTabVisible(2, false);
        // With the tab widget's signals blocked this does not call the handler again; the page
        // still changes, since the inner tab bar is not blocked.
        PageControl1->setCurrentWidget(TabSheet1);
    } else if (aktywna == TabSheet4) {
        PageControl1->setTabVisible(0, false);
        PageControl1->setTabVisible(1, false);
        PageControl1->setTabVisible(2, true);
        PageControl1->setTabVisible(3, true);
        ButtonOpcjeKatalogDocelowy->setFocus();
    }
    // Stored after the rules have run, so it holds the tab the user ends on: choosing the combined
    // tab leaves 0 here, not 2.
    poprzedniaZakladka_ = PageControl1->currentIndex();
}

// The arrows of Qt's tab row step onto hidden tabs too: such a step goes on, the same way, to
// the next tab that is shown.
void TForm1::PominUkrytaZakladke()
{
    const int biezaca = PageControl1->currentIndex();
    if (PageControl1->isTabVisible(biezaca))
        return;
    // The direction comes from the last settled tab. Going right from 1 onto the hidden 2 gives a
    // step of 1 and ends on 3.
    const int krok = biezaca < poprzedniaZakladka_ ? -1 : 1;
    int nastepna = biezaca + krok;
    while (nastepna >= 0 && nastepna < PageControl1->count() && !PageControl1->isTabVisible(nastepna))
        nastepna += krok;
    // When the search runs off either end, at -1 or count(), the tab left before becomes current
    // again.
    PageControl1->setCurrentIndex(nastepna >= 0 && nastepna < PageControl1->count() ? nastepna : poprzedniaZakladka_);
}

void TForm1::BitBtnZamknijClick()
{
    close();
}

// "Zamknij", the close box and the report's "Zamknij program" all end here.
void TForm1::closeEvent(QCloseEvent* zdarzenie)
{
    // Starts as false so that an error in MoznaZamknac, shown by Chron, keeps the window open
    // instead of losing changes.
    bool mozna = false;
    Chron(dialogi_, this, [&] { mozna = MoznaZamknac(); });
    if (!mozna)
        return zdarzenie->ignore();
    zdarzenie->accept();
    // Ends the event loop explicitly, whatever other windows the program has.
    QApplication::quit();
}

void TForm1::BitBtnGGZClick()
{
    // The order matters: the tree can be read only from an existing folder, and the check needs
    // the photo count taken from the fresh tree.
    if (!KatalogZrodlowyIstnieje())
        return;
    // The tree as it stands now, under the gallery's name as it stands now.
    WczytajDrzewo();
    if (!SprawdzUstawienia(Ustawienia(), LiczbaZdjecGalerii()))
        return;
    if (const std::optional<WynikGeneracji> wynik = GenerujZPostepem())
        PokazRaport(*wynik);
}

// The progress window is shown modally; when its timer asks, the run goes, reporting to it.
std::optional<WynikGeneracji> TForm1::GenerujZPostepem()
{
    TfrmKadrelZdjec& postep = okna_.postep;
    const QRect ramka = frameGeometry();
    // A third of the way down the frame: with a frame 600 high at y = 100 the window goes to y =
    // 300.
    postep.move(ramka.x() + 14, ramka.y() + ramka.height() / 3);
    postep.PierwszeZdjecie = PierwszeZdjecieGalerii();
    postep.LiczbaZdjec = LiczbaZdjecGalerii();
    std::optional<WynikGeneracji> wynik;
    // The progress window outlives this call, while the lambda refers to the local wynik. Left
    // connected, it would run again at the next generation and write to a variable that is gone.
    const QMetaObject::Connection polaczenie =
        connect(&postep, &TfrmKadrelZdjec::CzasNaPrzebieg, this, [&] { wynik = Generuj(postep); });
    // Blocks until the progress window closes; the run takes place inside this call, started by
    // the signal.
    dialogi_.PokazModalnie(&postep);
    disconnect(polaczenie);
    return wynik;
}

// The photo the run takes first: the list's first, or in a gallery of albums the first of the
// album written first, as the albums below another come before it.
QString TForm1::PierwszeZdjecieGalerii() const
{
    if (Opcje().Generacja.podkatalogiJakoAlbumy) {
        for (const int k : drzewo_.OdDolu()) {
            const KatalogDrzewa& katalog = drzewo_.katalogi[k];
            // Index 0 is the source folder itself, and its photo's path is built from
            // KatalogZrodlowy(). Folders without photos are passed over, and an empty string is
            // returned if none has any.
            if (katalog.zdjec > 0)
                return k == 0 ? KatalogZrodlowy() + katalog.pierwszeZdjecie : katalog.sciezka + katalog.pierwszeZdjecie;
        }
        return {};
    }
    // first() requires a list that is not empty, so there must be a photo before this is called.
    const PozycjaListy& pierwsza = lista_.Pozycje.first();
    return KatalogZrodlowy() + (pierwsza.NazwaNaDysku.isEmpty() ? pierwsza.NazwaPliku : pierwsza.NazwaNaDysku);
}

// The run's result, or nothing when it failed: its error has then been shown.
std::optional<WynikGeneracji> TForm1::Generuj(PostepGeneracji& postep)
{
    const ParametryPrzebiegu parametry = ParametryZUstawien(Ustawienia(), OpcjeUzytkownika(Opcje().Generacja));
    std::optional<WynikGeneracji> wynik;
    // The progress window is the parent for an error message, being the modal window on top. If
    // the run throws, wynik stays empty and BitBtnGGZClick shows no report.
    Chron(dialogi_, &okna_.postep, [&] {
        // The tree is passed only when the folders become albums; otherwise the null pointer
        // leaves the run with the plain list.
        wynik = GenerujGalerieZWynikiem(parametry, lista_, KatalogZrodlowy(), KatalogDocelowy(), postep,
                                        parametry.opcje.przelaczniki.podkatalogiJakoAlbumy ? &drzewo_ : nullptr);
    });
    return wynik;
}

void TForm1::PokazRaport(const WynikGeneracji& wynik)
{
    TfrmRaport& raport = okna_.raport;
    raport.move(frameGeometry().topLeft() + QPoint(70, 150));
    raport.KatalogGalerii = wynik.katalogGalerii;
    raport.Przerwany = wynik.przerwany;
    raport.Uwagi = LinieWyniku(wynik);
    dialogi_.PokazModalnie(&raport);
    // close() goes through closeEvent, so unsaved settings are still asked about.
    if (raport.ZamknijProgram)
        close();
}

} // namespace kadrel
