// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QStringList>

class QLabel;
class QPushButton;

namespace kadrel {

class Dialogi;
class TCompletingComboBox;

// The dialog in which one photo's description is typed or picked from the templates, in the
// mode "Dodaj opis" (NowyOpis) or "Popraw opis".
class TfrmDodajOpis : public QDialog {
    Q_OBJECT
public:
    explicit TfrmDodajOpis(Dialogi& dialogi, QWidget* rodzic = nullptr);

    // Set by the caller before every showing.
    bool NowyOpis = true;
    // The text a new description starts from: the caption the photo carries, or nothing.
    QString PoczatekOpisu;
    QStringList Szablony;
    bool Uzupelniaj = false;
    // Read by the caller afterwards.
    bool Zatwierdzony = false;

    TCompletingComboBox* Pole() const { return CompletingComboBox1; }

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    Dialogi& dialogi_;
    void FormShow();
    void CompletingComboBox1Change();
    void BitBtn1Click();

    QLabel* Label1;
    QLabel* Label2;
    TCompletingComboBox* CompletingComboBox1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    bool pokazany_ = false;
};

} // namespace kadrel
