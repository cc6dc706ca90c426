// SPDX-License-Identifier: MIT
#include "ui/widzety/siatka.h"

#include "core/platforma/tekst.h"
#include "core/ustawienia/ustawienia_programu.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>

namespace kadrel {

namespace {

// Helps the user type into a grid and into combo boxes that remember entries. Texts are trimmed
// and compared without regard to letter case. ZnajdzWiersz finishes through DopelnijTabele, so a
// search may also add a row. DodajDoListy relies on JestNaLiscie to keep duplicates out, and both
// it and UsunZListy leave the text selected, so that typing replaces it.
void ZaznaczTekst(QComboBox* lista)
{
    if (lista->lineEdit())
        lista->lineEdit()->selectAll();
}

} // namespace

QString TekstKomorki(const QTableWidget* siatka, int wiersz, int kolumna)
{
    const QTableWidgetItem* komorka = siatka->item(wiersz, kolumna);
    return komorka ? komorka->text() : QString();
}

int DodajWiersz(QTableWidget* siatka)
{
    const int ostatni = siatka->rowCount() - 1;
    // An empty grid gives ostatni = -1 and gets its first row; a cell of spaces counts as blank.
    if (ostatni >= 0 && Przytnij(TekstKomorki(siatka, ostatni, 1)).isEmpty())
        return -1;
    siatka->insertRow(siatka->rowCount());
    return siatka->rowCount();
}

void DopelnijTabele(QTableWidget* siatka)
{
    DodajWiersz(siatka);
}

int ZnajdzWiersz(QTableWidget* siatka, int kolumna, const QString& tekst)
{
    const QString szukany = Przytnij(tekst).toLower();
    siatka->setCurrentCell(0, kolumna);
    // An empty text would match row 0 at once, since left(0) equals it, and be reported as found.
    if (!szukany.isEmpty()) {
        for (int wiersz = 0; wiersz < siatka->rowCount(); ++wiersz) {
            if (Przytnij(TekstKomorki(siatka, wiersz, kolumna)).toLower().left(szukany.size()) == szukany) {
                siatka->setCurrentCell(wiersz, kolumna);
                DopelnijTabele(siatka);
                return wiersz;
            }
        }
    }
    DopelnijTabele(siatka);
    return -1;
}

bool JestNaLiscie(const QComboBox* lista)
{
    const QString tekst = Przytnij(lista->currentText()).toUpper();
    for (int i = 0; i < lista->count(); ++i) {
        if (Przytnij(lista->itemText(i)).toUpper() == tekst)
            return true;
    }
    return false;
}

void DodajDoListy(QComboBox* lista)
{
    const QString tekst = Przytnij(lista->currentText());
    if (JestNaLiscie(lista) || tekst.isEmpty())
        return;
    QStringList elementy{tekst};
    for (int i = 0; i < lista->count(); ++i)
        elementy.append(lista->itemText(i));
    SortujOpisy(elementy);
    // Emptying and refilling the list would otherwise send out the box's change signals for
    // passing states; the blocker lasts to the end of the method, so the final text is not
    // announced either.
    const QSignalBlocker blokada(lista);
    lista->clear();
    lista->addItems(elementy);
    lista->setCurrentIndex(-1);
    lista->setCurrentText(tekst);
    ZaznaczTekst(lista);
}

void UsunZListy(QComboBox* lista)
{
    const int wybrany = lista->currentIndex();
    if (wybrany >= 0)
        lista->removeItem(wybrany);
    // After a removal Qt may make a neighbouring entry current; this clears that before the first
    // entry's text is put in.
    lista->setCurrentIndex(-1);
    lista->setCurrentText(lista->count() > 0 ? Przytnij(lista->itemText(0)) : QString());
    ZaznaczTekst(lista);
}

} // namespace kadrel
