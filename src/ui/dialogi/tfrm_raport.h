// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kadrel {

class Dialogi;

// Names the gallery folder after a run and offers to open it in the browser or end the program.
class TfrmRaport : public QDialog {
    Q_OBJECT
public:
    TfrmRaport(Dialogi& dialogi, QWidget* rodzic = nullptr);

    // Set by the main window from the run's result before every showing.
    QString KatalogGalerii;
    bool Przerwany = false; // the run was stopped and the gallery is incomplete
    QStringList Uwagi;      // what the run has to tell, one line each, under the folder
    // Set by "Zamknij program": the main window ends the program, asking first what it must.
    bool ZamknijProgram = false;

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
    QLabel* Label3;
};

} // namespace kadrel
