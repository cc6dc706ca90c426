// SPDX-License-Identifier: MIT
#include "ui/okno_glowne/tform1.h"

#include "core/zdjecia/dodaj_plik.h"
#include "core/zdjecia/narzedzia.h"
#include "core/zdjecia/opisy.h"
#include "core/platforma/pliki.h"
#include "core/platforma/sciezki.h"
#include "core/platforma/tekst.h"
#include "ui/dialogi/tfrm_dodaj_opis.h"
#include "ui/dialogi/tfrm_podglad_obrazow.h"
#include "ui/widzety/completing_combo_box.h"
#include "ui/widzety/siatka.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTableWidget>

namespace kadrel {

// Edits the photo descriptions shown in the grid, and adds, deletes and previews the photo files
// themselves. Handlers start from WybranyWiersz, a snapshot of the current row with trimmed texts,
// which falls back to row 0 when no row is current. Text from the dialog goes through ZastosujOpis
// to ZmienOpis, while cut, paste and delete call ZmienOpis directly; it updates list and grid
// through UstawOpis and then saves. A grid row number doubles as an index into lista_.Pozycje, so
// it must be checked against LiczbaZdjec() before it is used there.
TForm1::Wiersz TForm1::WybranyWiersz() const
{
    const int r = std::max(StringGrid1->currentRow(), 0);
    return {r, Przytnij(TekstKomorki(StringGrid1, r, 0)), Przytnij(TekstKomorki(StringGrid1, r, 1)), OpisWiersza(r)};
}

// The empty last row is no photo: a text put there stays in the grid and no save keeps it.
void TForm1::UstawOpis(int indeks, const QString& opis)
{
    if (indeks < lista_.LiczbaZdjec()) {
        // The list entry must be set first: KomorkaOpisu gets only the index, so it can build the
        // cell from nothing but what the list already holds. setItem takes ownership of the new
        // cell and deletes the old one.
        lista_.Pozycje[indeks].Opis = opis;
        StringGrid1->setItem(indeks, 2, KomorkaOpisu(indeks));
    } else if (QTableWidgetItem* komorka = StringGrid1->item(indeks, 2)) {
        komorka->setText(opis);
    } else {
        StringGrid1->setItem(indeks, 2, new QTableWidgetItem(opis));
    }
}

// The common ending of the handlers. Focus has to return to the grid because the menu's shortcuts
// work only while the grid has it.
void TForm1::Zakoncz()
{
    StringGrid1Click();
    StringGrid1->setFocus();
}

// Fills the shared dialog, shows it modally and applies the text only if it was confirmed. The
// dialog object is reused, so each of its inputs is set again on every call; otherwise a value
// from the previous photo would show up.
void TForm1::PokazDialogOpisu(bool nowy, const QString& opis)
{
    TfrmDodajOpis& dialog = okna_.dodajOpis;
    dialog.move(frameGeometry().topLeft() + QPoint(90, 150));
    dialog.NowyOpis = nowy;
    // Only a new description passes its starting text on here; an edit clears the field, so
    // nothing stays from an earlier addition.
    dialog.PoczatekOpisu = nowy ? opis : QString();
    dialog.Szablony = Opcje().Opisy;
    dialog.Uzupelniaj = Opcje().OpisyUzupelniaj;
    dialog.Pole()->setEditText(opis);
    dialogi_.PokazModalnie(&dialog);
    if (dialog.Zatwierdzony)
        ZastosujOpis();
}

void TForm1::BitBtnDodajOpisClick()
{
    if (Opcje().OpisZdjecia) {
        const Wiersz w = WybranyWiersz();
        // Adding works only on a named row without a description; a row that has one is left to
        // BitBtnEdycjaOpisuClick. The dialog starts with the description from the photo's metadata
        // when the row is in the list.
        if (!w.nazwa.isEmpty() && w.opis.isEmpty())
            PokazDialogOpisu(true, w.indeks < lista_.LiczbaZdjec() ? lista_.Pozycje[w.indeks].OpisZMetadanych : QString());
        ZnajdzWiersz(StringGrid1, 0, w.Lp);
    }
    Zakoncz();
}

void TForm1::BitBtnEdycjaOpisuClick()
{
    if (Opcje().OpisZdjecia) {
        const Wiersz w = WybranyWiersz();
        if (!w.nazwa.isEmpty() && !w.opis.isEmpty())
            PokazDialogOpisu(false, w.opis);
        ZnajdzWiersz(StringGrid1, 0, w.Lp);
    }
    Zakoncz();
}

// What the user typed reaches "opisy.txt" at once, whether or not it also becomes a template:
// a later reload must never throw it away.
void TForm1::ZastosujOpis()
{
    // The dialog's field is read after the dialog has closed, which works because okna_ keeps the
    // dialog alive between uses.
    const QString opis = Przytnij(okna_.dodajOpis.Pole()->currentText());
    const bool szablon = Opcje().OpisyDodaj;
    if (szablon) {
        // DodajDoListy is handed only the combo box, so the text has to be in its edit field
        // beforehand. The template must also be in the list before ZmienOpis runs, as the save
        // collects the templates from the combo box.
        ComboBoxOpcjeOpisy->setCurrentText(opis);
        DodajDoListy(ComboBoxOpcjeOpisy);
    }
    ZmienOpis(WybranyWiersz().indeks, opis, szablon);
}

// The row shows what "opisy.txt" holds. The file is replaced whole or not at all, so when the
// save fails the row takes its earlier text back and the buttons follow it; then the error is told.
void TForm1::ZmienOpis(int indeks, const QString& opis, bool zUstawieniami)
{
    // The old text is taken before UstawOpis overwrites it; it is the only copy to go back to. The
    // change then comes before the save because both ways of saving write the descriptions from
    // lista_.
    const QString poprzedni = TekstKomorki(StringGrid1, indeks, 2);
    UstawOpis(indeks, opis);
    try {
        if (zUstawieniami)
            ZapiszUstawienia();
        else
            ZapiszOpisy(lista_, PlikOpisow);
    } catch (...) {
        UstawOpis(indeks, poprzedni);
        // The exception makes the callers skip their closing Zakoncz, so the buttons are refreshed
        // here before it goes on.
        StringGrid1Click();
        throw;
    }
}

void TForm1::BitBtnUsunOpisClick()
{
    if (Opcje().OpisZdjecia) {
        const Wiersz w = WybranyWiersz();
        // The question is asked only when there is something to delete, since the conditions
        // before it are tested first. Any answer other than 1 keeps the description.
        if (!w.nazwa.isEmpty() && !w.opis.isEmpty()
            && ZadajPytanie(dialogi_, this, 0, QStringLiteral("Usuń opis"), QStringLiteral("Czy usunąć wybrany opis?")) == 1) {
            ZmienOpis(w.indeks, QString(), true);
        }
        ZnajdzWiersz(StringGrid1, 0, w.Lp);
    }
    Zakoncz();
}

void TForm1::BitBtnUsunWszystkieOpisyClick()
{
    if (ZadajPytanie(dialogi_, this, 0, QStringLiteral("Usuwanie opisów"), QStringLiteral("Czy usunąć wszystkie opisy?")) == 1) {
        // The file goes first and the list is loaded again afterwards; the entries in lista_ are
        // not cleared one by one here.
        SkasujPlik(PlikOpisow);
        WczytajListe();
    }
    Zakoncz();
}

void TForm1::pm1_KopiujClick()
{
    SchowekOpisu.clear();
    if (Opcje().OpisZdjecia)
        SchowekOpisu = WybranyWiersz().opis;
    Zakoncz();
}

void TForm1::pm1_WytnijClick()
{
    SchowekOpisu.clear();
    if (Opcje().OpisZdjecia) {
        const Wiersz w = WybranyWiersz();
        // The text is kept before ZmienOpis empties the row, so it can still be pasted even if the
        // save fails and the row gets it back.
        SchowekOpisu = w.opis;
        ZmienOpis(w.indeks, QString(), true);
    }
    Zakoncz();
}

void TForm1::pm1_WklejClick()
{
    if (Opcje().OpisZdjecia) {
        ZmienOpis(WybranyWiersz().indeks, Przytnij(SchowekOpisu), true);
    }
    Zakoncz();
}

// Without a source folder there is nowhere to copy to: the user is told, nothing is copied. A
// photo of the same name is replaced only when the user says so.
void TForm1::BitBtnDodajPlikJPGClick()
{
    if (KatalogZrodlowy().isEmpty()) {
        dialogi_.PokazBlad(this, QStringLiteral("Najpierw wybierz katalog źródłowy przyciskiem „...”: do niego zostanie "
                                                "skopiowany dodawany plik."));
        return Zakoncz();
    }
    // The folder is checked before the file dialog opens, so the user is not asked to choose a
    // photo that could not be copied.
    if (!KatalogZrodlowyIstnieje())
        return Zakoncz();
    const QString plik = Przytnij(dialogi_.WybierzObraz(this, KatalogZrodlowy(), FiltryObrazow()));
    if (plik.isEmpty())
        return Zakoncz();
    const MiejscePliku miejsce = MiejsceWKatalogu(plik, KatalogZrodlowy());
    // The chosen file already lies in the source folder under that name, so there is nothing to
    // copy and a refresh is enough.
    if (miejsce.tenSam)
        return BitBtnOdswiezClick();
    // This comes before the question about replacing, so the user is never asked to agree to
    // something that is then refused.
    if (miejsce.tylkoDoOdczytu) {
        dialogi_.PokazBlad(this, QStringLiteral("Plik „%1” już istnieje w katalogu źródłowym i jest tylko do odczytu, więc "
                                                "nie zostanie zastąpiony.")
                                     .arg(SciezkaDoPokazania(miejsce.nazwa)));
        return Zakoncz();
    }
    if (miejsce.zajete
        && ZadajPytanie(dialogi_, this, 0, QStringLiteral("Dodaj plik"),
                        QStringLiteral("Plik „%1” już istnieje. Zastąpić?").arg(SciezkaDoPokazania(miejsce.nazwa)))
               != 1)
        return Zakoncz();
    // The last argument is true only when the name was taken and the user agreed to replace that
    // file.
    DodajPlikDoKatalogu(plik, KatalogZrodlowy(), miejsce.nazwa, miejsce.zajete);
    BitBtnOdswiezClick();
}

// The row's own file goes, by its real name: never another whose name differs only in case.
void TForm1::BitBtnUsunPlikClick()
{
    const Wiersz w = WybranyWiersz();
    if (w.nazwa.isEmpty())
        return;
    if (ZadajPytanie(dialogi_, this, 0, QStringLiteral("Usuwanie pliku"), QStringLiteral("Usunąć wybrany plik?")) != 1)
        return Zakoncz();
    // A row past the end of the list gives an empty name, and then no file is touched. Without the
    // isEmpty check the path would be the source folder itself.
    const QString naDysku = w.indeks < lista_.LiczbaZdjec() ? lista_.Pozycje[w.indeks].NazwaNaDysku : QString();
    if (!naDysku.isEmpty()) {
        const QString sciezka = ZUkosnikiem(KatalogZrodlowy()) + naDysku;
        SkasujPlik(sciezka);
        // The result is judged by looking at the disk: if the file is still there after the
        // deletion, the user hears a signal.
        if (PlikIstnieje(sciezka))
            dialogi_.Sygnal();
    }
    BitBtnOdswiezClick();
    // The refresh may move the selection, so the same number is looked for again. After deleting
    // photo 3, the search is for the row now numbered 3.
    ZnajdzWiersz(StringGrid1, 0, w.Lp);
    Zakoncz();
}

// Opens the preview of the current row; eventFilter calls it for Enter too. The path must be set
// before Przygotuj, and that must run before the dialog is shown.
void TForm1::FEJpegzdjecieDblClick()
{
    const Wiersz w = WybranyWiersz();
    if (w.nazwa.isEmpty())
        return;
    TfrmPodgladObrazow& podglad = okna_.podglad;
    const QString naDysku = w.indeks < lista_.LiczbaZdjec() ? lista_.Pozycje[w.indeks].NazwaNaDysku : w.nazwa;
    podglad.SciezkaObrazu = ZUkosnikiem(KatalogZrodlowy()) + naDysku;
    podglad.Przygotuj();
    dialogi_.PokazModalnie(&podglad);
    StringGrid1->setFocus();
}

// Builds the menu from one table of text, shortcut and handler; an entry with a null text becomes
// a separator. The actions belong to PopupMenu1, and PodlaczMenu decides when the grid uses them.
void TForm1::ZbudujMenu()
{
    const struct {
        const char* tekst;
        QKeySequence skrot;
        void (TForm1::*obsluga)();
    } polecenia[] = {
        {"&Kopiuj", QKeySequence(Qt::CTRL | Qt::Key_C), &TForm1::pm1_KopiujClick},
        {"&Wytnij", QKeySequence(Qt::CTRL | Qt::Key_X), &TForm1::pm1_WytnijClick},
        {"Wk&lej", QKeySequence(Qt::CTRL | Qt::Key_V), &TForm1::pm1_WklejClick},
        {nullptr, {}, nullptr},
        {"&Dodaj opis...", QKeySequence(Qt::Key_Insert), &TForm1::BitBtnDodajOpisClick},
        {"&Edycja...", QKeySequence(Qt::SHIFT | Qt::Key_Insert), &TForm1::BitBtnEdycjaOpisuClick},
        {"&Usuń...", QKeySequence(Qt::CTRL | Qt::Key_Delete), &TForm1::BitBtnUsunOpisClick},
    };
    for (const auto& p : polecenia) {
        if (!p.tekst) {
            PopupMenu1->addSeparator();
            continue;
        }
        QAction* akcja = PopupMenu1->addAction(QString::fromUtf8(p.tekst));
        akcja->setShortcut(p.skrot);
        // With this context a shortcut works only while a widget holding the action has focus, so
        // Ctrl+C in a text field still copies that field's text.
        akcja->setShortcutContext(Qt::WidgetShortcut);
        Podlacz(akcja, &QAction::triggered, p.obsluga);
    }
    // Qt sends this signal only under the CustomContextMenu policy, so one connection is enough
    // and PodlaczMenu merely switches the policy. For a scrolling widget the point is relative to
    // the viewport, hence the mapping from there.
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& punkt) { PopupMenu1->popup(StringGrid1->viewport()->mapToGlobal(punkt)); });
}

// The menu and its keys belong to the grid only while descriptions are used.
void TForm1::PodlaczMenu(bool podlaczone)
{
    StringGrid1->setContextMenuPolicy(podlaczone ? Qt::CustomContextMenu : Qt::NoContextMenu);
    for (QAction* akcja : PopupMenu1->actions()) {
        if (podlaczone)
            StringGrid1->addAction(akcja);
        else
            StringGrid1->removeAction(akcja);
    }
}

} // namespace kadrel
