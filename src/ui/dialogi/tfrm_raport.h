// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class Dialogi;
class QPlainTextEdit;
class QPushButton;

// Names the gallery folder after a run and offers to open it in the browser or end the program.
class TfrmRaport : public QDialog {
    Q_OBJECT
public:
    TfrmRaport(Dialogi& dialogi, QWidget* rodzic = nullptr);

    // Read from the main window before every showing.
    QString KatalogDocelowy;
    QString NazwaGalerii;
    QStringList Uwagi; // left-out photos and removed files, one line each, under the folder

    QString LiniaKatalogu() const;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    void FormShow();
    void BitBtnUruchomClick();
    void BitBtnZamknijClick();

    Dialogi& dialogi_;
    QPlainTextEdit* Memo1;
    QPushButton* BitBtnOK;
    QPushButton* BitBtnUruchom;
    QPushButton* BitBtnZamknij;
};
