// SPDX-License-Identifier: MIT
#pragma once

#include <QFileDialog>

class QLabel;

namespace kadrel {

// The picture-open dialog: Qt's own file dialog with Polish dates and sizes, columns as wide as
// their texts, and a preview of the highlighted picture beside the list.
class TOpenPictureDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit TOpenPictureDialog(QWidget* rodzic = nullptr);

    // The chosen file, or an empty text when the dialog was cancelled.
    static QString WybierzObraz(QWidget* rodzic, const QString& katalog, const QStringList& filtry);

    const QLabel& Podglad() const { return *Podglad_; }

private:
    void PokazPodglad(const QString& sciezka);
    void DopasujKolumny();

    QLabel* Podglad_;
    QLabel* Wymiary_;
};

} // namespace kadrel
