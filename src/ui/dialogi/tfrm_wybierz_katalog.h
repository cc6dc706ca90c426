// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kadrel {

class Dialogi;

// Picks a folder from the mounted volumes and a folder list. WybranyKatalog is the open
// folder with a closing "/" after "Akceptuj", empty after any other way out. In the list,
// Enter or Right opens the highlighted folder (Enter on the open one accepts it), Backspace or
// Left goes up; a double click opens.
class TfrmWybierzKatalog : public QDialog {
    Q_OBJECT
public:
    explicit TfrmWybierzKatalog(Dialogi& dialogi, QWidget* rodzic = nullptr);

    QString WybranyKatalog;

    // The folder the list shows open.
    QString OtwartyKatalog() const { return otwarty_; }
    void OtworzKatalog(const QString& katalog);

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    Dialogi& dialogi_;
    void FormShow();
    void DriveComboBox1Change(int indeks);
    void DirectoryListBox1DblClick(QListWidgetItem* wpis);
    bool DirectoryListBox1KeyDown(int klawisz);
    void OtworzNadrzedny();
    void BitBtn1Click();

    QComboBox* DriveComboBox1;
    QListWidget* DirectoryListBox1;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;
    QString otwarty_;
};

// The roots the drive list offers: "/" first, then the home folder, then removable media.
QStringList KorzenieDyskow();

} // namespace kadrel
