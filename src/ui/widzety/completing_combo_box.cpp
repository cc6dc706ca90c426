// SPDX-License-Identifier: MIT
#include "ui/widzety/completing_combo_box.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace kadrel {

TCompletingComboBox::TCompletingComboBox(QWidget* rodzic)
    : QComboBox(rodzic)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Qt's own completer would complete on its own terms; the completion here is the program's.
    setCompleter(nullptr);
}

// The keyboard's events come to the combo box, which holds the focus for its line edit and hands
// them to it directly, past any filter on the line edit: the completion follows that handing.
void TCompletingComboBox::keyReleaseEvent(QKeyEvent* zdarzenie)
{
    QComboBox::keyReleaseEvent(zdarzenie);
    const int klawisz = zdarzenie->key();
    if (klawisz == Qt::Key_Backspace || klawisz == Qt::Key_Delete || klawisz == Qt::Key_Shift || !textCompletion_)
        return;
    Uzupelnij();
    zdarzenie->accept();
}

void TCompletingComboBox::Uzupelnij()
{
    const QString wpisany = lineEdit()->text();
    if (wpisany.isEmpty())
        return;
    const int znaleziony = findText(wpisany, Qt::MatchStartsWith);
    if (znaleziony < 0)
        return;
    const QString element = itemText(znaleziony);
    lineEdit()->setText(element);
    lineEdit()->setSelection(static_cast<int>(wpisany.size()), static_cast<int>(element.size() - wpisany.size()));
}

} // namespace kadrel
