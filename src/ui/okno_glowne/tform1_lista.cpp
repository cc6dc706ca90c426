// SPDX-License-Identifier: MIT
#include "ui/okno_glowne/tform1.h"

#include "core/filmy/dlugosc_filmu.h"
#include "core/galeria/generuj_galerie.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/platforma/blad.h"
#include "core/platforma/pliki.h"
#include "core/platforma/sciezki.h"
#include "core/platforma/tekst.h"
#include "ui/dialogi/tfrm_przeszukiwanie_drzewa.h"
#include "ui/dialogi/tfrm_wybierz_katalog.h"
#include "ui/widzety/dlugosc_filmu_w_komorce.h"
#include "ui/widzety/siatka.h"
#include "ui/widzety/tfejpeg.h"

#include <QDate>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

namespace kadrel {

namespace {

// The item leaves here without an owner; the grid takes it over when PokazListe passes it to
// setItem. Leaving the editable flag out keeps a cell from being typed into even if the grid's
// edit triggers change.
QTableWidgetItem* Komorka(const QString& tekst)
{
    auto* komorka = new QTableWidgetItem(tekst);
    komorka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return komorka;
}

// A video is told by its play sign and length beside its name, the cell's text staying the name.
QTableWidgetItem* KomorkaNazwy(const PozycjaListy& pozycja)
{
    QTableWidgetItem* komorka = Komorka(pozycja.NazwaPliku);
    // The name on disk decides whether this is a video, and the listed name stands in only when no
    // disk name is recorded.
    if (!NazwaFilmu(pozycja.NazwaNaDysku.isEmpty() ? pozycja.NazwaPliku : pozycja.NazwaNaDysku))
        return komorka;
    // The label goes under its own role, so code reading the cell's text still gets a bare file
    // name. A video of unknown length gets the sign alone, and DopasujKolumny reads the same role
    // to leave room for it.
    komorka->setData(DlugoscFilmuWKomorce::RolaDlugosci,
                     pozycja.DlugoscFilmu ? QStringLiteral("▶ ") + DlugoscFilmuTekstem(*pozycja.DlugoscFilmu) : QStringLiteral("▶"));
    komorka->setToolTip(pozycja.DlugoscFilmu
                            ? QStringLiteral("Film, długość %1").arg(DlugoscFilmuTekstem(*pozycja.DlugoscFilmu))
                            : QStringLiteral("Film, którego nagłówka nie da się odczytać"));
    return komorka;
}

} // namespace

// Picks what the third column shows for a row. The user's own description wins if anything is left
// of it after trimming; otherwise the caption from the photo's metadata is shown, and with neither
// the text stays as it is. An index past the end of the list gives an empty cell.
QTableWidgetItem* TForm1::KomorkaOpisu(int indeks) const
{
    const PozycjaListy* pozycja = indeks < lista_.LiczbaZdjec() ? &lista_.Pozycje[indeks] : nullptr;
    if (!pozycja || !Przytnij(pozycja->Opis).isEmpty() || pozycja->OpisZMetadanych.isEmpty())
        return Komorka(pozycja ? pozycja->Opis : QString());
    // The caption the photo carries, told apart from the user's own: it is published, but is no
    // description of opisy.txt until the user adds it as one.
    QTableWidgetItem* komorka = Komorka(pozycja->OpisZMetadanych);
    // Starting from the grid's font keeps the size, so PokazListe has to set that font before it
    // builds the cells.
    QFont czcionka = StringGrid1->font();
    czcionka.setItalic(true);
    komorka->setFont(czcionka);
    komorka->setForeground(palette().color(QPalette::Disabled, QPalette::Text));
    komorka->setToolTip(QStringLiteral("Opis zapisany w zdjęciu. Trafi do galerii, dopóki zdjęcie nie ma opisu w "
                                       "opisy.txt; „Dodaj opis” zaczyna od niego."));
    // This flag is what OpisWiersza tests; without it a caption from the photo would pass for the
    // user's description, and the edit and delete buttons would be enabled for it.
    komorka->setData(Qt::UserRole, true);
    return komorka;
}

// Gives the user's description of a row, trimmed. A missing cell and a cell flagged as a metadata
// caption both count as no description.
QString TForm1::OpisWiersza(int wiersz) const
{
    const QTableWidgetItem* komorka = StringGrid1->item(wiersz, 2);
    return komorka && !komorka->data(Qt::UserRole).toBool() ? Przytnij(komorka->text()) : QString();
}

QString TForm1::KatalogZrodlowy() const
{
    return Przytnij(EditListaPlikowKatalogZrodlowy->text());
}

// Reloads everything that depends on the source folder: first the list and grid, then the album
// tree, then the warnings of both. The tree must be read before the warnings are joined, or they
// would include those of the previous tree.
void TForm1::WczytajListe()
{
    // The namespace is spelled out because the method of the same name hides the free function
    // here.
    lista_ = kadrel::WczytajListe(KatalogZrodlowy(), QDate::currentDate(), OpcjeListyPrzelacznikow(Opcje().Generacja));
    // Forgetting the reported photos lets one that still cannot be shown be told again after this
    // load.
    zgloszoneZdjecia_.clear();
    PokazListe();
    WczytajDrzewo();
    const QStringList ostrzezenia = lista_.Ostrzezenia + drzewo_.Ostrzezenia;
    // The same warnings are not repeated on each reload. The record below is updated even when
    // there are none, so loads giving A, A, nothing, A show the message at the first and the
    // fourth.
    if (ostrzezenia != pokazaneOstrzezenia_ && !ostrzezenia.isEmpty())
        dialogi_.PokazBlad(this, ostrzezenia.join(u'\n'));
    pokazaneOstrzezenia_ = ostrzezenia;
    EditPSngChange();
    // Called for its message alone, after the grid already shows the new state.
    KatalogZrodlowyIstnieje();
}

// An empty folder field counts as fine, since nothing has been chosen yet; only a named folder
// that is missing is reported.
bool TForm1::KatalogZrodlowyIstnieje()
{
    if (KatalogZrodlowy().isEmpty() || KatalogIstnieje(KatalogZrodlowy()))
        return true;
    dialogi_.PokazBlad(this, QStringLiteral("Katalog źródłowy „%1” nie istnieje: został usunięty, przeniesiony albo "
                                            "odłączony. Wybierz katalog zdjęć ponownie przyciskiem „...”.")
                                 .arg(SciezkaDoPokazania(KatalogZrodlowy())));
    return false;
}

// The gallery, and the folder it is made in, may stand inside the tree: neither is an album.
void TForm1::WczytajDrzewo()
{
    const PrzelacznikiGeneracji przelaczniki = Opcje().Generacja;
    const bool albumy = przelaczniki.podkatalogiJakoAlbumy && !KatalogZrodlowy().isEmpty();
    // With albums off or no folder chosen, a fresh tree replaces the old one, so counts and
    // warnings from an earlier walk do not linger.
    drzewo_ = albumy ? TfrmPrzeszukiwanieDrzewa(dialogi_, this)
                           .Przejdz(KatalogZrodlowy(), RozszerzeniaZdjec(przelaczniki.heif, przelaczniki.filmy),
                                    {KatalogGalerii(ParametryZUstawien(Ustawienia(), {}).wyglad, KatalogDocelowy()),
                                     KatalogDocelowy()})
                     : DrzewoKatalogow{};
    LabelDrzewo->setVisible(albumy);
    // A note about an unfinished walk takes the place of the counts.
    LabelDrzewo->setText(!drzewo_.Niedokonczone.isEmpty()
                             ? drzewo_.Niedokonczone
                             : QStringLiteral("W drzewie katalogów: %1 i %2.")
                                   .arg(LiczbaSlownie(drzewo_.LiczbaAlbumow(), QStringLiteral("album"),
                                                      QStringLiteral("albumy"), QStringLiteral("albumów")),
                                        LiczbaSlownie(drzewo_.LiczbaZdjec(), QStringLiteral("zdjęcie"),
                                                      QStringLiteral("zdjęcia"), QStringLiteral("zdjęć"))));
}

int TForm1::LiczbaZdjecGalerii() const
{
    return Opcje().Generacja.podkatalogiJakoAlbumy ? drzewo_.LiczbaZdjec() : lista_.LiczbaZdjec();
}

// The grid shows the list, one row a photo and an empty row after the last.
void TForm1::PokazListe()
{
    // Signals stay blocked until the method returns, so selecting the first row below does not
    // announce itself through the grid. A caller that needs the preview and buttons brought up to
    // date calls StringGrid1Click.
    const QSignalBlocker blokada(StringGrid1);
    // Clearing also drops the header items, which is why the labels are set again on each call.
    StringGrid1->clear();
    StringGrid1->setColumnCount(3);
    StringGrid1->setHorizontalHeaderLabels({QStringLiteral(" LP"), QStringLiteral(" Nazwa pliku"),
                                            QStringLiteral(" Opis pliku (zdjęcia)")});
    StringGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(25);
    QFont czcionka = StringGrid1->font();
    czcionka.setPointSize(12);
    StringGrid1->setFont(czcionka);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setColumnWidth(0, 44);
    const bool opisy = Opcje().OpisZdjecia;
    // The column is hidden, not left out: its cells are still filled below, so OpisWiersza works
    // with the option off.
    StringGrid1->setColumnHidden(2, !opisy);
    for (QPushButton* przycisk : {BitBtnDodajOpis, BitBtnEdycjaOpisu, BitBtnUsunOpis, BitBtnUsunWszystkieOpisy})
        przycisk->setVisible(opisy);

    StringGrid1->setRowCount(lista_.LiczbaZdjec());
    for (int r = 0; r < lista_.LiczbaZdjec(); ++r) {
        const PozycjaListy& pozycja = lista_.Pozycje[r];
        StringGrid1->setItem(r, 0, Komorka(pozycja.Lp));
        StringGrid1->setItem(r, 1, KomorkaNazwy(pozycja));
        StringGrid1->setItem(r, 2, KomorkaOpisu(r));
    }
    DopelnijTabele(StringGrid1);
    StringGrid1->setCurrentCell(0, 0);
    DopasujKolumny();
}

// The names take the room: alone, the whole width; beside the descriptions, as much as the
// longest name needs, leaving the descriptions a column of their own that takes the rest.
void TForm1::DopasujKolumny()
{
    if (StringGrid1->columnCount() < 3)
        return; // the list has not been shown yet
    QHeaderView* naglowek = StringGrid1->horizontalHeader();
    naglowek->setSectionResizeMode(0, QHeaderView::Fixed);
    // With the descriptions hidden there is nothing to share the width with, so no name is
    // measured.
    if (StringGrid1->isColumnHidden(2)) {
        naglowek->setSectionResizeMode(1, QHeaderView::Stretch);
        return;
    }
    int nazwy = 0;
    for (int r = 0; r < lista_.LiczbaZdjec(); ++r) {
        const QTableWidgetItem* komorka = StringGrid1->item(r, 1);
        const QString dlugosc = komorka ? komorka->data(DlugoscFilmuWKomorce::RolaDlugosci).toString() : QString();
        // Each name is measured together with its video label, which is drawn beside the text and
        // is not part of it.
        nazwy = std::max(nazwy, StringGrid1->fontMetrics().horizontalAdvance(lista_.Pozycje[r].NazwaPliku)
                                    + DlugoscFilmuWKomorce::Szerokosc(StringGrid1->fontMetrics(), dlugosc));
    }
    constexpr int kNajwezszaNazw = 244, kNajwezszyOpis = 200, kMargines = 16;
    const int miejsce = StringGrid1->viewport()->width() - StringGrid1->columnWidth(0) - kNajwezszyOpis;
    // The mode has to leave Stretch before the width is set, because a stretched section ignores a
    // width given in code.
    naglowek->setSectionResizeMode(1, QHeaderView::Interactive);
    naglowek->setSectionResizeMode(2, QHeaderView::Stretch);
    // With a 44 pixel first column and an 800 pixel viewport, 556 is left for names: a longest
    // name of 300 gives 316, one of 700 is cut to 556, and one of 100 is raised to 244. In a 400
    // pixel viewport only 156 is left, yet the minimum of 244 wins and the descriptions shrink
    // below their 200.
    StringGrid1->setColumnWidth(1, std::max(kNajwezszaNazw, std::min(nazwy + kMargines, miejsce)));
}

// Brings the preview and the description buttons in line with the current row. With no current row
// it works on the first.
void TForm1::StringGrid1Click()
{
    const int wiersz = std::max(StringGrid1->currentRow(), 0);
    const QString nazwa = Przytnij(TekstKomorki(StringGrid1, wiersz, 1));
    const QString opis = OpisWiersza(wiersz);
    const auto tlo = [this](const QColor& kolor) {
        QPalette paleta = PanelZdjecie2->palette();
        paleta.setColor(QPalette::Window, kolor);
        PanelZdjecie2->setPalette(paleta);
    };
    bool pokazane = false;
    QString doZgloszenia;
    if (!nazwa.isEmpty()) {
        tlo(Qt::black);
        // A row beyond the list has no entry to ask, so its cell text serves as the file name.
        const QString naDysku = wiersz < lista_.LiczbaZdjec() ? lista_.Pozycje[wiersz].NazwaNaDysku : nazwa;
        // The two parts are joined as they stand, with no separator added, so the folder text has
        // to end in one.
        const QString sciezka = KatalogZrodlowy() + (naDysku.isEmpty() ? nazwa : naDysku);
        try {
            // A file that is gone leads to the cleared preview without a message; only a failed
            // load is reported.
            if (PlikIstnieje(sciezka)) {
                FEJpegzdjecie->WczytajPlik(sciezka);
                // Set only after the load returns, so an exception leaves it false and the preview
                // is cleared below.
                pokazane = true;
            }
        } catch (const Blad& blad) {
            doZgloszenia = ZglosZdjecie(nazwa, blad.Komunikat());
        }
    }
    if (!pokazane) {
        tlo(palette().color(QPalette::Button));
        FEJpegzdjecie->Wyczysc();
    }
    // A row without a name but with a description leaves the buttons as they were. An empty row
    // disables all four. A named row showing only a metadata caption counts as undescribed, so
    // adding is enabled while editing and deleting are not.
    if (!nazwa.isEmpty() || opis.isEmpty()) {
        BitBtnDodajOpis->setEnabled(!nazwa.isEmpty() && opis.isEmpty());
        BitBtnEdycjaOpisu->setEnabled(!nazwa.isEmpty() && !opis.isEmpty());
        BitBtnUsunOpis->setEnabled(!nazwa.isEmpty() && !opis.isEmpty());
        BitBtnUsunPlik->setEnabled(!nazwa.isEmpty());
    }
    // Told after the window shows the row as it stands.
    if (!doZgloszenia.isEmpty())
        dialogi_.PokazBlad(this, doZgloszenia);
}

// A photo that cannot be shown is told once a list load, however often its row is selected.
QString TForm1::ZglosZdjecie(const QString& nazwa, const QString& powod)
{
    // The empty result tells StringGrid1Click to show no message.
    if (zgloszoneZdjecia_.contains(nazwa))
        return {};
    zgloszoneZdjecia_.insert(nazwa);
    return QStringLiteral("Nie można pokazać zdjęcia „%1”.\n%2").arg(nazwa, powod);
}

void TForm1::ButtonListaPlikowPrzegladajClick()
{
    TfrmWybierzKatalog& wybor = okna_.wybierzKatalog;
    wybor.move(frameGeometry().topLeft() + QPoint(12, 45));
    dialogi_.PokazModalnie(&wybor);
    // Closing the dialog without a choice keeps the old folder, but the list is still read again
    // below.
    if (!wybor.WybranyKatalog.isEmpty()) {
        EditListaPlikowKatalogZrodlowy->setText(wybor.WybranyKatalog);
        PlikOpisow = kadrel::PlikOpisow(EditListaPlikowKatalogZrodlowy->text());
    }
    WczytajListe();
    EditPSngChange();
    // The rebuild ran with the grid's signals blocked, so the preview is refreshed by hand.
    StringGrid1Click();
    StringGrid1->setFocus();
}

// Which photos the list holds and which captions it shows follow these switches at once, so the
// user sees what a run would publish.
void TForm1::PrzelacznikListyClick()
{
    WczytajListe();
    Zakoncz();
}

// The descriptions' column, their buttons and the grid's menu follow the option at once, as every
// reader of an option does; the descriptions were loaded whether it was on or off.
void TForm1::CheckBoxOpcjeOpisyPokazOpisZdjClick()
{
    // Remembered first because PokazListe moves the selection to the top row; the list is not
    // reloaded, so the number still means the same photo.
    const int wiersz = std::max(StringGrid1->currentRow(), 0);
    PokazListe();
    StringGrid1->setCurrentCell(wiersz, 0);
    PodlaczMenu(Opcje().OpisZdjecia);
    StringGrid1Click();
}

void TForm1::BitBtnOdswiezClick()
{
    WczytajListe();
    Zakoncz();
}

} // namespace kadrel
