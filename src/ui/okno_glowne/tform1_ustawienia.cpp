// SPDX-License-Identifier: MIT
#include "ui/okno_glowne/tform1.h"
#include "ui/widzety/panel_koloru.h"

#include "core/galeria/parametry_przebiegu.h"
#include "core/zdjecia/opisy.h"
#include "core/platforma/blad.h"
#include "core/platforma/pliki.h"
#include "core/platforma/sciezki.h"
#include "core/platforma/tekst.h"
#include "core/ustawienia/miejsce_ustawien.h"
#include "core/ustawienia/ustawienia_programu.h"
#include "ui/dialogi/tfrm_wybierz_katalog.h"
#include "ui/widzety/siatka.h"

#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTime>
#include <QToolButton>

namespace kadrel {

namespace {

// Moves the gallery's look and the program's options between the window's controls and the
// settings file, and handles the controls that change them. Ustawienia and Opcje read the controls
// into plain structures, while PokazGalerie and PokazOpcje put such structures back. The controls
// are the only working copy: saving, validation and the check for unsaved changes each read them
// afresh. ZapiszUstawienia also keeps the saved lines in zapisaneUstawienia_, against which
// NiezapisaneUstawienia compares the current state. UstawDomyslneGalerii fills the lists and
// default values, so it has to run before saved values are shown.
const QString kUwagaOKolorze = QStringLiteral("UWAGA: Kolor tekstu jest taki sam jak dla sekcji \"Przyciski nawigacyjne\".");

// Replaces the items and the text with the box's signals blocked, so handlers do not react to the
// states in between. The blocker restores the signals on return.
void Wypelnij(QComboBox* lista, const QStringList& elementy, const QString& tekst)
{
    const QSignalBlocker blokada(lista);
    lista->clear();
    lista->addItems(elementy);
    // Adding items to an empty combo box selects the first one; the selection is dropped so that
    // an empty tekst really leaves the field empty.
    lista->setCurrentIndex(-1);
    lista->setCurrentText(tekst);
}

// The collator orders the families by the rules of the user's language, letter case aside, where a
// plain comparison would go by character codes.
QStringList Czcionki()
{
    QStringList rodziny = QFontDatabase::families();
    QCollator porzadek;
    porzadek.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(rodziny.begin(), rodziny.end(), [&](const QString& a, const QString& b) { return porzadek.compare(a, b) < 0; });
    return rodziny;
}

// Returns the items in their order. Text typed into the edit field but not added to the list is
// not among them.
QStringList Elementy(const QComboBox* lista)
{
    QStringList elementy;
    for (int i = 0; i < lista->count(); ++i)
        elementy.append(lista->itemText(i));
    return elementy;
}

} // namespace

// The counterpart of PokazGalerie. Values are taken as the controls hold them, numbers as text,
// without any checking. A new field has to be added in both methods: left out here, it would keep
// its default and the user's choice would not be saved.
UstawieniaGalerii TForm1::Ustawienia() const
{
    UstawieniaGalerii u;
    u.NazwaGalerii = EditPSng->text();
    u.PodtytulGalerii = ComboBoxPodtytulStrony->currentText();
    u.Czcionka = ComboBoxPSf->currentText();
    u.RozmiarCzcionki = MaskEditPSfr->text();
    u.KolorTlaStrony = PanelPSkts->Kolor();
    u.TloStrony = EditPSwts->text();
    u.KolorCzcionki = PanelPS2fk->Kolor();
    u.KolorPrzyciskow = PanelNawi->Kolor();
    u.KolorPrzyciskowAktywny = PanelNawi2->Kolor();
    u.RozmiarPrzyciskow = MaskEditNawi->text();
    u.IloscKolumn = MaskEditPGik->text();
    u.KolorTabelki = PanelPGkt->Kolor();
    u.PokazNumerZdjecia = CheckBoxPG->isChecked();
    u.RozmiarNumeracji = MaskEditPGrnz->text();
    u.KolorNumeracji = PanelPGkn->Kolor();
    u.WielkoscMiniatur = ComboBoxPGwm->currentText();
    u.WielkoscObrazu = ComboBoxPGwo->currentText();
    u.RozmiarOpisu = MaskEditPGrcor->text();
    u.KolorOpisu = PanelPGkoz->Kolor();
    u.RozmiarNapisow = MaskEditANIrn->text();
    u.TekstPokazu = ComboBoxANI->currentText();
    u.TekstGalerii = ComboBoxANI2->currentText();
    u.TekstPrzegladania = ComboBoxANI3->currentText();
    u.CzasPrzejscia = MaskEditANIczas->text();
    // The same check box supplies OpisZdjecia in Opcje, so the look and the options cannot
    // disagree about showing descriptions.
    u.PokazOpisZdjecia = CheckBoxOpcjeOpisyPokazOpisZdj->isChecked();
    return u;
}

UstawieniaProgramu TForm1::Opcje() const
{
    UstawieniaProgramu opcje;
    opcje.KatalogDocelowy = EditOpcjeOpcjeKatalogDocelowy->text();
    opcje.Opisy = Elementy(ComboBoxOpcjeOpisy);
    opcje.OpisyDodaj = CheckBoxOpcjeOpisyDodaj->isChecked();
    opcje.OpisyUzupelniaj = CheckBoxOpcjeOpisyUzupelniaj->isChecked();
    opcje.OpisZdjecia = CheckBoxOpcjeOpisyPokazOpisZdj->isChecked();
    // Check box i belongs to entry i of OpisyPrzelacznikow, whose pole is a pointer to the member
    // of Generacja to fill. PokazOpcje uses the same pairing the other way, so the order must
    // match in both.
    for (std::size_t i = 0; i < PolaPrzelacznikow.size(); ++i)
        opcje.Generacja.*OpisyPrzelacznikow()[i].pole = PolaPrzelacznikow[i]->isChecked();
    opcje.Generacja.rodzajStron = WybranyRodzajStron();
    return opcje;
}

QString TForm1::KatalogDocelowy() const
{
    return EditOpcjeOpcjeKatalogDocelowy->text();
}

void TForm1::PokazOpcje(const UstawieniaProgramu& opcje)
{
    // Putting a loaded folder in the field is not an edit by the user, so the field's signals are
    // held back until the method ends.
    const QSignalBlocker blokada(EditOpcjeOpcjeKatalogDocelowy);
    EditOpcjeOpcjeKatalogDocelowy->setText(opcje.KatalogDocelowy);
    // A copy is sorted because opcje is constant; the list in the window is therefore in order
    // whatever order the file had.
    QStringList szablony = opcje.Opisy;
    SortujOpisy(szablony);
    Wypelnij(ComboBoxOpcjeOpisy, szablony, QString());
    CheckBoxOpcjeOpisyDodaj->setChecked(opcje.OpisyDodaj);
    CheckBoxOpcjeOpisyUzupelniaj->setChecked(opcje.OpisyUzupelniaj);
    CheckBoxOpcjeOpisyPokazOpisZdj->setChecked(opcje.OpisZdjecia);
    for (std::size_t i = 0; i < PolaPrzelacznikow.size(); ++i)
        PolaPrzelacznikow[i]->setChecked(opcje.Generacja.*OpisyPrzelacznikow()[i].pole);
    // Only the matching button is checked and the others go off by themselves. If no entry
    // matches, the current choice stays.
    for (std::size_t i = 0; i < PolaRodzajowStron.size(); ++i) {
        if (OpisyRodzajowStron()[i].rodzaj == opcje.Generacja.rodzajStron)
            PolaRodzajowStron[i]->setChecked(true);
    }
    PokazKontrastStron();
}

// The look saved with the options; PokazOpisZdjecia comes with them.
void TForm1::PokazGalerie(const UstawieniaGalerii& g)
{
    EditPSng->setText(g.NazwaGalerii);
    ComboBoxPodtytulStrony->setCurrentText(g.PodtytulGalerii);
    ComboBoxPSf->setCurrentText(g.Czcionka);
    MaskEditPSfr->setText(g.RozmiarCzcionki);
    PanelPSkts->UstawKolor(g.KolorTlaStrony);
    EditPSwts->setText(g.TloStrony);
    PanelPS2fk->UstawKolor(g.KolorCzcionki);
    PanelNawi->UstawKolor(g.KolorPrzyciskow);
    PanelNawi2->UstawKolor(g.KolorPrzyciskowAktywny);
    MaskEditNawi->setText(g.RozmiarPrzyciskow);
    MaskEditPGik->setText(g.IloscKolumn);
    PanelPGkt->UstawKolor(g.KolorTabelki);
    CheckBoxPG->setChecked(g.PokazNumerZdjecia);
    MaskEditPGrnz->setText(g.RozmiarNumeracji);
    PanelPGkn->UstawKolor(g.KolorNumeracji);
    ComboBoxPGwm->setCurrentText(g.WielkoscMiniatur);
    ComboBoxPGwo->setCurrentText(g.WielkoscObrazu);
    MaskEditPGrcor->setText(g.RozmiarOpisu);
    PanelPGkoz->UstawKolor(g.KolorOpisu);
    MaskEditANIrn->setText(g.RozmiarNapisow);
    ComboBoxANI->setCurrentText(g.TekstPokazu);
    ComboBoxANI2->setCurrentText(g.TekstGalerii);
    ComboBoxANI3->setCurrentText(g.TekstPrzegladania);
    MaskEditANIczas->setText(g.CzasPrzejscia);
    // This must come after the colours are set, because the contrast is worked out from what the
    // panels hold at that moment.
    PokazKontrastStron();
}

// Gives the controls their starting values, captions, hints and lists of choices. Run after
// PokazGalerie, it would overwrite the loaded look with the defaults.
void TForm1::UstawDomyslneGalerii()
{
    // A default-constructed structure is the source of the default values, so they are not
    // repeated here.
    const UstawieniaGalerii d;
    EditPSng->setText(d.NazwaGalerii);
    // The suggested subtitles depend on today's date and are only offered; the field itself starts
    // empty.
    Wypelnij(ComboBoxPodtytulStrony, OfertyPodtytulu(QDate::currentDate()), QString());
    Wypelnij(ComboBoxPSf, Czcionki(), d.Czcionka);
    MaskEditPSfr->setText(d.RozmiarCzcionki);
    const struct {
        PanelKoloru* probnik;
        const char* podpis;
        KolorRgb kolor;
    } probniki[] = {
        {PanelPSkts, "Kolor tła", d.KolorTlaStrony}, {PanelPS2fk, "Kolor tekstu", d.KolorCzcionki},
        {PanelNawi, "Kolor 1", d.KolorPrzyciskow},   {PanelNawi2, "Kolor 2", d.KolorPrzyciskowAktywny},
        {PanelPGkt, "", d.KolorTabelki},             {PanelPGkn, "Kolor", d.KolorNumeracji},
        {PanelPGkoz, "Kolor", d.KolorOpisu},
    };
    for (const auto& p : probniki) {
        p.probnik->UstawPodpis(QString::fromUtf8(p.podpis));
        p.probnik->UstawKolor(p.kolor);
    }
    EditPSwts->clear();
    // The field takes focus from a click but is passed over by the Tab key.
    EditPSwts->setFocusPolicy(Qt::ClickFocus);
    // These two buttons copy the text, size and hint of ButtonListaPlikowPrzegladaj, so that one
    // must be set up beforehand.
    for (QPushButton* przycisk : {ButtonPS, ButtonOpcjeKatalogDocelowy}) {
        przycisk->setText(ButtonListaPlikowPrzegladaj->text());
        przycisk->resize(ButtonListaPlikowPrzegladaj->size());
        przycisk->setToolTip(ButtonListaPlikowPrzegladaj->toolTip());
    }
    MaskEditNawi->setText(d.RozmiarPrzyciskow);
    MaskEditPGik->setText(d.IloscKolumn);
    CheckBoxPG->setChecked(d.PokazNumerZdjecia);
    MaskEditPGrnz->setText(d.RozmiarNumeracji);
    // The first choice serves as the default here and for the lists below, so these lists must not
    // be empty: first() on an empty list is invalid.
    Wypelnij(ComboBoxPGwm, OfertyWielkosciMiniatur(), OfertyWielkosciMiniatur().first());
    Wypelnij(ComboBoxPGwo, OfertyWielkosciObrazu(), OfertyWielkosciObrazu().first());
    // The description's size starts equal to the numbering's and is read from that field, so this
    // line must stay below the one that fills it.
    MaskEditPGrcor->setText(MaskEditPGrnz->text());
    MaskEditANIrn->setText(d.RozmiarNapisow);
    UstawPodpowiedz(Label32, QStringLiteral("Wybrana czcionka obowiązuje\rdla całej strony."));
    UstawPodpowiedz(Label33, QStringLiteral("Rozmiar czcionki dotyczy\rtylko tytułu strony."));
    UstawPodpowiedz(Label34, QStringLiteral("Kolor czcionki ustawiony jest\rtylko dla tytułu strony."));
    for (QLabel* etykieta : {Label20, Label28, Label29})
        UstawPodpowiedz(etykieta, kUwagaOKolorze);
    Wypelnij(ComboBoxANI, OfertyTekstuPokazu(), OfertyTekstuPokazu().first());
    Wypelnij(ComboBoxANI2, OfertyTekstuGalerii(), OfertyTekstuGalerii().first());
    Wypelnij(ComboBoxANI3, OfertyTekstuPrzegladania(), OfertyTekstuPrzegladania().first());
    MaskEditANIczas->setText(d.CzasPrzejscia);
    EditOpcjeOpcjeKatalogDocelowy->setText(DomyslnyKatalogDocelowy());
    // The user cannot type a folder here; it changes through ButtonOpcjeKatalogDocelowyClick,
    // which checks the folder before accepting it.
    EditOpcjeOpcjeKatalogDocelowy->setReadOnly(true);
    EditOpcjeOpcjeKatalogDocelowy->setFocusPolicy(Qt::NoFocus);
}

// Turns a label into a small "(?)" whose tooltip carries the hint. The label's own text is
// replaced, so the hint is its whole purpose.
void TForm1::UstawPodpowiedz(QLabel* etykieta, const QString& tekst)
{
    etykieta->setVisible(true);
    etykieta->setAutoFillBackground(true);
    QFont czcionka(QStringLiteral("Small Fonts"));
    czcionka.setPointSize(7);
    czcionka.setBold(true);
    etykieta->setFont(czcionka);
    QPalette paleta = etykieta->palette();
    paleta.setColor(QPalette::WindowText, QColor(0x00, 0x80, 0x80));
    etykieta->setPalette(paleta);
    etykieta->setText(QStringLiteral("(?)"));
    // The size is fitted last, once both the font and the text that determine it are set.
    etykieta->adjustSize();
    // Qt's tooltips break lines at LF, the hint texts at CR.
    etykieta->setToolTip(Przytnij(tekst).replace(u'\r', u'\n'));
}

void TForm1::WybierzKolor(PanelKoloru* probnik)
{
    if (!probnik->isEnabled())
        return;
    // No value means the dialog gave no colour, and then both the panel and the remembered colour
    // stay. ostatniKolor_ is shared by the panels: the dialog opens with the last colour picked
    // for any of them.
    const std::optional<QColor> kolor = dialogi_.WybierzKolor(this, ostatniKolor_);
    if (!kolor)
        return;
    ostatniKolor_ = *kolor;
    // rgb() carries the opacity in its top byte, and the mask removes it: opaque red 0xFFFF0000
    // becomes 0xFF0000.
    probnik->UstawKolor(kolor->rgb() & 0xFFFFFFu);
    PokazKontrastStron();
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Choosing a background and adding a photo share it.
const QStringList& TForm1::FiltryObrazow()
{
    static const QStringList filtry{
        QStringLiteral("All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf)"), QStringLiteral("JPEG Image File (*.jpg)"),
        QStringLiteral("JPEG Image File (*.jpeg)"), QStringLiteral("Bitmaps (*.bmp)"), QStringLiteral("Icons (*.ico)"),
        QStringLiteral("Enhanced Metafiles (*.emf)"), QStringLiteral("Metafiles (*.wmf)")};
    return filtry;
}

void TForm1::ButtonPSClick()
{
    const QString plik = Przytnij(dialogi_.WybierzObraz(this, KatalogZrodlowy(), FiltryObrazow()));
    // The folder is the user's own and keeps its case; the file name is lower-cased.
    if (!plik.isEmpty())
        EditPSwts->setText(KatalogZeSciezki(plik) + NazwaZeSciezki(plik).toLower());
}

// Corrects the number of columns, then allows generating only when the settings pass the check.
void TForm1::EditPSngChange()
{
    const QString kolumny = OgraniczKolumny(MaskEditPGik->text());
    // The text is replaced only when it differs, because setText moves the cursor to the end,
    // which would disturb typing. The blocker keeps the correction from setting off the field's
    // own change handlers.
    if (kolumny != MaskEditPGik->text()) {
        const QSignalBlocker blokada(MaskEditPGik);
        MaskEditPGik->setText(kolumny);
    }
    // Ustawienia() is read again here, after the correction, so the check sees the corrected
    // number of columns.
    BitBtnGGZ->setEnabled(SprawdzUstawienia(Ustawienia(), LiczbaZdjecGalerii()));
}

// Without numbering, the size field becomes read-only, grey and unreachable by focus but keeps its
// value, while the colour panel is disabled, which also makes WybierzKolor ignore it.
void TForm1::CheckBoxPGClick()
{
    const bool wlaczone = CheckBoxPG->isChecked();
    MaskEditPGrnz->setReadOnly(!wlaczone);
    MaskEditPGrnz->setFocusPolicy(wlaczone ? Qt::StrongFocus : Qt::NoFocus);
    MaskEditPGrnz->setStyleSheet(wlaczone ? QString() : QStringLiteral("QLineEdit { background: #C0C0C0; }"));
    // Focus moves on only when the check box itself has it, so a change made from code does not
    // pull the user away from another control.
    if (wlaczone && CheckBoxPG->hasFocus())
        MaskEditPGrnz->setFocus();
    PanelPGkn->setEnabled(wlaczone);
}

void TForm1::ButtonOpcjeKatalogDocelowyClick()
{
    TfrmWybierzKatalog& wybor = okna_.wybierzKatalog;
    wybor.move(frameGeometry().topLeft() + QPoint(12, 45));
    dialogi_.PokazModalnie(&wybor);
    // An empty folder means nothing was chosen, and the present one stays.
    if (wybor.WybranyKatalog.isEmpty())
        return;
    // The check stands before the change: if it throws, the field keeps the earlier folder.
    SprawdzZapisywalnoscKataloguDocelowego(wybor.WybranyKatalog);
    EditOpcjeOpcjeKatalogDocelowy->setText(wybor.WybranyKatalog);
}

void TForm1::SpeedButtonOpcjeOpisyDClick()
{
    DodajDoListy(ComboBoxOpcjeOpisy);
    BitBtnOpcjeZapiszUstawienia->setEnabled(true);
}

void TForm1::SpeedButtonOpcjeOpisyUClick()
{
    if (ZadajPytanie(dialogi_, this, 0, QStringLiteral("Usuwanie elementu"), QStringLiteral("Czy usunąć wybrany element?")) != 1)
        return;
    UsunZListy(ComboBoxOpcjeOpisy);
    ComboBoxOpcjeOpisy->setCurrentText(QString());
    ComboBoxOpcjeOpisy->setFocus();
    // Only the list in the window has changed; the file gets it with the next save, so the button
    // for that is enabled.
    BitBtnOpcjeZapiszUstawienia->setEnabled(true);
}

// Watches the grid, its viewport and the template list. A resize is only noted and goes on to its
// receiver, while a handled Enter returns true and goes no further.
bool TForm1::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == StringGrid1->viewport() && zdarzenie->type() == QEvent::Resize)
        DopasujKolumny();
    if (obiekt == StringGrid1 && zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
        // Key_Return is the main Enter key and Key_Enter the one on the numeric keypad; both
        // count.
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            // The handler may throw, and Qt does not support exceptions leaving an event handler,
            // so it is run through Chron rather than called directly.
            Chron(dialogi_, this, [this] { FEJpegzdjecieDblClick(); });
            return true;
        }
    }
    if (obiekt == ComboBoxOpcjeOpisy && zdarzenie->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            Chron(dialogi_, this, [this] { SpeedButtonOpcjeOpisyDClick(); });
            return true;
        }
    }
    return QWidget::eventFilter(obiekt, zdarzenie);
}

void TForm1::EditOpcjeOpcjeKatalogDocelowyChange()
{
    BitBtnOpcjeZapiszUstawienia->setEnabled(true);
}

// Saves the settings first and the descriptions second. An error in the first step ends the
// method, so the descriptions are then not written.
void TForm1::ZapiszUstawienia()
{
    try {
        // The namespace is needed because this method has the same name as the free function and
        // would hide it.
        kadrel::ZapiszUstawienia(PlikUstawien, Opcje(), Ustawienia(), kodowanieUstawien_, konceUstawien_);
    } catch (const Blad& blad) {
        BitBtnOpcjeZapiszUstawienia->setEnabled(true); // the options on the tab are not the file's
        throw Blad(KomunikatBleduZapisuUstawien(PlikUstawien, blad.Komunikat()));
    }
    // The state for comparison is renewed only after the settings file is written, and before the
    // descriptions are saved: an error there does not make the settings count as unsaved.
    zapisaneUstawienia_ = LinieUstawien(Opcje(), Ustawienia());
    ZapiszOpisy(lista_, PlikOpisow);
}

// Compares the lines that would be written with those last remembered, so a value changed and then
// changed back does not count as a change.
bool TForm1::NiezapisaneUstawienia() const
{
    return LinieUstawien(Opcje(), Ustawienia()) != zapisaneUstawienia_;
}

// Nothing is saved at the end unless the user says so; a save that fails keeps the program open.
bool TForm1::MoznaZamknac()
{
    if (!NiezapisaneUstawienia())
        return true;
    switch (dialogi_.PytanieOZapis(this, NazwaProgramu,
                                   QStringLiteral("Ustawienia galerii lub programu zostały zmienione i nie są zapisane. "
                                                  "Zapisać je przed zamknięciem programu?"))) {
    case 1:
        // If this throws, the return below is not reached and the method never gives its consent
        // to closing.
        ZapiszUstawienia();
        return true;
    case 2:
        return true;
    // Any other answer, such as closing the question, keeps the program open.
    default:
        return false;
    }
}

void TForm1::WczytajUstawienia()
{
    PokazOpcje(kadrel::WczytajUstawienia(PlikUstawien, DomyslnyKatalogDocelowy()));
    // The file's encoding and line endings are remembered because ZapiszUstawienia writes the file
    // back with them.
    kodowanieUstawien_ = KodowanieUstawien(PlikUstawien);
    konceUstawien_ = KonceLiniiUstawien(PlikUstawien);
    // The reason is shown only after the options are in the window, so the user sees the message
    // over a tab that is already filled.
    if (const QString powod = PowodNieczytaniaUstawien(PlikUstawien); !powod.isEmpty())
        dialogi_.PokazBlad(this, powod);
}

void TForm1::BitBtnOpcjeZapiszUstawieniaClick()
{
    // An exception here skips everything below, so "Zapisano" appears only after both files have
    // been written.
    ZapiszUstawienia();
    LabelZapisano->setText(QStringLiteral("Zapisano o %1.").arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))));
    LabelZapisano->setToolTip(QStringLiteral("Ustawienia zapisano w pliku %1.").arg(SciezkaDoPokazania(PlikUstawien)));
    LabelZapisano->show();
    BitBtnOpcjeZapiszUstawienia->setEnabled(false);
    // The save above has also written the descriptions, so reloading the list does not lose them.
    // The settings are then read back, and the window shows what the file really holds.
    WczytajListe();
    WczytajUstawienia();
}

} // namespace kadrel
