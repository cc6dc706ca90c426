// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>

namespace kadrel {

// An editable combo box that, while TextCompletion is on, completes the typed text to the first
// item that begins with it (letter case aside) on every key release but Backspace, Delete and
// Shift, leaving the completed tail selected so further typing replaces it.
class TCompletingComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TCompletingComboBox(QWidget* rodzic = nullptr);

    bool TextCompletion() const { return textCompletion_; }
    void SetTextCompletion(bool wartosc) { textCompletion_ = wartosc; }

protected:
    void keyReleaseEvent(QKeyEvent* zdarzenie) override;

private:
    void Uzupelnij();

    bool textCompletion_ = false;
};

} // namespace kadrel
