/*
 * An editable combo box that completes typed text to the first item beginning with it. It listens
 * to key releases on its line edit and leaves the added part selected, so the next typed character
 * replaces it.
 */
#include "photos/completing_combo_box.h"

#include <QKeyEvent>
#include <QLineEdit>

TCompletingComboBox::TCompletingComboBox(QWidget* rodzic)
    : QComboBox(rodzic)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Qt's own completer would complete on its own terms; the completion here is the program's.
    setCompleter(nullptr);
    lineEdit()->installEventFilter(this);
}

bool TCompletingComboBox::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt == lineEdit() && zdarzenie->type() == QEvent::KeyRelease) {
        const int klawisz = static_cast<QKeyEvent*>(zdarzenie)->key();
        // Completing after Backspace or Delete would put back what was just removed, and releasing
        // Shift types nothing.
        if (klawisz != Qt::Key_Backspace && klawisz != Qt::Key_Delete && klawisz != Qt::Key_Shift && textCompletion_)
            Uzupelnij();
    }
    return QComboBox::eventFilter(obiekt, zdarzenie);
}

void TCompletingComboBox::Uzupelnij()
{
    const QString wpisany = lineEdit()->text();
    // An empty prefix would match the first item.
    if (wpisany.isEmpty())
        return;
    const int znaleziony = findText(wpisany, Qt::MatchStartsWith);
    if (znaleziony < 0)
        return;
    const QString element = itemText(znaleziony);
    lineEdit()->setText(element);
    // Typing "Kr" with an item "Kraków" selects 4 characters from position 2. The match ignores
    // case, so "kr" also takes on the item's spelling.
    lineEdit()->setSelection(static_cast<int>(wpisany.size()), static_cast<int>(element.size() - wpisany.size()));
}
