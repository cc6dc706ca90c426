// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QComboBox;
class QTableWidget;

namespace kadrel {

// The grid and combo box routines of the main window. The grid's header is its fixed row, so
// its data rows are numbered from 0 here.

// The cell's text, empty where the cell has no item.
QString TekstKomorki(const QTableWidget* siatka, int wiersz, int kolumna);
// Adds a row when the last row's name cell (column 1) holds text; the new row count, or -1.
int DodajWiersz(QTableWidget* siatka);
// Makes the grid end with a row whose name cell is empty.
void DopelnijTabele(QTableWidget* siatka);
// Selects the first row whose cell in the column begins with the text (trimmed, letter case
// aside); the row, or -1 with the first row selected when none matches.
int ZnajdzWiersz(QTableWidget* siatka, int kolumna, const QString& tekst);

bool JestNaLiscie(const QComboBox* lista);
void DodajDoListy(QComboBox* lista);
void UsunZListy(QComboBox* lista);

} // namespace kadrel
