// SPDX-License-Identifier: MIT
#pragma once

#include "core/zdjecia/drzewo_katalogow.h"

#include <QDialog>

#include <condition_variable>
#include <mutex>
#include <stop_token>

class QLabel;
class QPushButton;

namespace kadrel {

class Dialogi;

// The walk of a tree of folders, on a thread of its own, so the window is never held up by a
// large or slow tree. A walk that takes longer than a moment, or meets many folders, shows this
// window, modal, with "Przerwij" (or Esc), which stops it; the window closes when the walk ends.
class TfrmPrzeszukiwanieDrzewa : public QDialog {
    Q_OBJECT
public:
    // The window shows itself after this long, or once the walk has met this many folders,
    // whichever comes first; the walk waits for it there, so it can always be stopped.
    static constexpr int kCzasDoOknaMs = 300;
    static constexpr int kKatalogowDoOkna = 500;

    explicit TfrmPrzeszukiwanieDrzewa(Dialogi& dialogi, QWidget* rodzic = nullptr);

    // The tree as PrzejdzDrzewo walks it; a stopped walk's tree tells so in Niedokonczone.
    DrzewoKatalogow Przejdz(const QString& katalog, const QStringList& rozszerzenia, const QStringList& pominiete);

    // Stops the walk and closes the window.
    void reject() override;

protected:
    void showEvent(QShowEvent* zdarzenie) override;

private:
    // On the walk's thread, after each folder.
    void Postep(int katalogow, const std::stop_token& przerwanie);
    void Pokaz();

    Dialogi& dialogi_;
    QLabel* Label1;
    QLabel* LabelPostep;
    QPushButton* BitBtnPrzerwij;

    std::stop_source przerwanie_;
    std::mutex mutex_;
    std::condition_variable_any zmiana_;
    bool pokazane_ = false; // under mutex_
    bool pokazywane_ = false;
    bool zakonczone_ = false;
};

} // namespace kadrel
