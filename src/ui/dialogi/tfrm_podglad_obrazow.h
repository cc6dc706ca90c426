// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>

class QFrame;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

namespace kadrel {

class Dialogi;
class TFEJpeg;

// One photo at its own size in a maximised window, with its path above it.
class TfrmPodgladObrazow : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPodgladObrazow(Dialogi& dialogi, QWidget* rodzic = nullptr);

    QString SciezkaObrazu;

    // Loads the picture; a picture that cannot be read raises its error and the window does
    // not open. Called by the caller before showing.
    void Przygotuj();

protected:
    void resizeEvent(QResizeEvent* zdarzenie) override;
    void keyPressEvent(QKeyEvent* zdarzenie) override;

private:
    Dialogi& dialogi_;
    void FormResize();
    void Maksymalizuj();

    QFrame* Panel1;
    QFrame* Panel2;
    QPlainTextEdit* Memo1;
    QPushButton* BitBtn1;
    QScrollArea* ScrollBox1;
    TFEJpeg* FEJpeg1;
};

} // namespace kadrel
