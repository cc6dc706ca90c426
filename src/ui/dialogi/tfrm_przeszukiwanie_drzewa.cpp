// SPDX-License-Identifier: MIT
#include "ui/dialogi/tfrm_przeszukiwanie_drzewa.h"

#include "core/platforma/sciezki.h"
#include "ui/dialogi/dialogi.h"
#include "ui/widzety/ramki_okien.h"

#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <thread>

namespace kadrel {

// Walks a folder tree on a worker thread while a local event loop keeps the window system served,
// and returns the finished tree to the caller as an ordinary result. The dialog opens only if the
// walk lasts or grows, through Pokaz, called by a timer or by the worker's progress. The worker
// touches the widgets only through queued calls, and a stop request travels the other way through
// przerwanie_. Only pokazane_ is shared directly, under mutex_.
TfrmPrzeszukiwanieDrzewa::TfrmPrzeszukiwanieDrzewa(Dialogi& dialogi, QWidget* rodzic)
    : QDialog(rodzic, RamkaDialogu), dialogi_(dialogi)
{
    setObjectName(QStringLiteral("frmPrzeszukiwanieDrzewa"));
    setWindowTitle(QStringLiteral("Przeszukiwanie drzewa katalogów"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    LabelPostep = new QLabel(QStringLiteral("Proszę czekać..."), this);
    LabelPostep->setObjectName(QStringLiteral("LabelPostep"));
    BitBtnPrzerwij = new QPushButton(style()->standardIcon(QStyle::SP_BrowserStop), QStringLiteral("Przerwij"), this);
    BitBtnPrzerwij->setObjectName(QStringLiteral("BitBtnPrzerwij"));
    PodlaczChroniony(dialogi_, BitBtnPrzerwij, &QPushButton::clicked, this, &TfrmPrzeszukiwanieDrzewa::reject);

    auto* przyciski = new QHBoxLayout;
    przyciski->addStretch();
    przyciski->addWidget(BitBtnPrzerwij);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(Label1);
    uklad->addWidget(LabelPostep);
    uklad->addLayout(przyciski);
    setMinimumWidth(480);
}

DrzewoKatalogow TfrmPrzeszukiwanieDrzewa::Przejdz(const QString& katalog, const QStringList& rozszerzenia,
                                                  const QStringList& pominiete)
{
    Label1->setText(QStringLiteral("Przeszukiwanie drzewa katalogów %1").arg(SciezkaDoPokazania(katalog)));
    // A stop request cannot be withdrawn, so each walk gets a fresh source; with the old one, a
    // walk after a stopped one would end at once.
    przerwanie_ = std::stop_source();
    pokazane_ = pokazywane_ = zakonczone_ = false;
    DrzewoKatalogow drzewo;
    QEventLoop petla;
    {
        // The block sets the thread's lifetime: the jthread is joined at its closing brace, so
        // drzewo is complete before it is returned.
        const std::stop_token przerwanie = przerwanie_.get_token();
        // The tree is read only once the thread has ended.
        const std::jthread watek([&, przerwanie] {
            drzewo = PrzejdzDrzewo(katalog, rozszerzenia, pominiete,
                                   {przerwanie, [&](int katalogow) { Postep(katalogow, przerwanie); }});
            // Queued, so it runs on the window's thread. If the walk ends before petla.exec
            // starts, the call waits in the queue and quit() still takes effect inside the loop.
            QMetaObject::invokeMethod(
                this,
                [this, &petla] {
                    zakonczone_ = true;
                    petla.quit();
                    if (isVisible())
                        accept();
                },
                Qt::QueuedConnection);
        });
        // Tied to the loop object: when a quick walk ends first, the timer's call goes with the
        // loop and no window opens late.
        QTimer::singleShot(kCzasDoOknaMs, &petla, [this] { Pokaz(); });
        // Until the window shows, the main window takes no clicks or keys: they wait.
        petla.exec(QEventLoop::ExcludeUserInputEvents);
        // The loop may also end as the program does: the walk is not waited for to its end then.
        przerwanie_.request_stop();
    }
    return drzewo;
}

void TfrmPrzeszukiwanieDrzewa::Postep(int katalogow, const std::stop_token& przerwanie)
{
    // One report in a hundred folders keeps the event queue short: 100, 200 and so on.
    if (katalogow % 100 == 0)
        QMetaObject::invokeMethod(
            this, [this, katalogow] { LabelPostep->setText(QStringLiteral("Przeszukane katalogi: %1").arg(katalogow)); },
            Qt::QueuedConnection);
    // Equality, not "at least", so the worker asks for the window and waits just once, at folder
    // 500.
    if (katalogow != kKatalogowDoOkna)
        return;
    QMetaObject::invokeMethod(this, [this] { Pokaz(); }, Qt::QueuedConnection);
    std::unique_lock blokada(mutex_);
    // Returns at once if the window is already up; a stop request also ends the wait, so the
    // thread can be joined even if the window never shows.
    zmiana_.wait(blokada, przerwanie, [this] { return pokazane_; });
}

// Whoever closes the window before the walk ends (Przerwij, Esc, the close box) stops it.
void TfrmPrzeszukiwanieDrzewa::Pokaz()
{
    // The timer and the folder count may both ask for the window; the second request, or one that
    // comes after the walk's end, does nothing.
    if (pokazywane_ || zakonczone_)
        return;
    pokazywane_ = true;
    dialogi_.PokazModalnie(this);
    if (!zakonczone_)
        przerwanie_.request_stop();
}

void TfrmPrzeszukiwanieDrzewa::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    {
        // Set under the lock, so the change cannot fall between the worker's check of the flag and
        // its going to sleep.
        const std::lock_guard blokada(mutex_);
        pokazane_ = true;
    }
    zmiana_.notify_all();
}

void TfrmPrzeszukiwanieDrzewa::reject()
{
    przerwanie_.request_stop();
    LabelPostep->setText(QStringLiteral("Przerywanie..."));
    QDialog::reject();
}

} // namespace kadrel
