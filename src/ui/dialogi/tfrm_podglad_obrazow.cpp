// SPDX-License-Identifier: MIT
#include "ui/dialogi/tfrm_podglad_obrazow.h"

#include "ui/dialogi/dialogi.h"

#include "ui/dialogi/dialogi.h"

#include "core/platforma/pliki.h"
#include "core/platforma/tekst.h"
#include "ui/widzety/ramki_okien.h"
#include "ui/widzety/tfejpeg.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

namespace kadrel {

// Shows one picture unscaled in a scroll area, under a bar with its path and a close button. The
// caller sets SciezkaObrazu, calls Przygotuj to load the picture and set the window state, and
// only then shows the window. The bar's contents are placed by hand in FormResize, which runs from
// the constructor, from Przygotuj and at each resize, while a layout stacks the bar over the
// scroll area.
TfrmPodgladObrazow::TfrmPodgladObrazow(Dialogi& dialogi, QWidget* rodzic)
    : QDialog(rodzic, RamkaPodgladu), dialogi_(dialogi)
{
    setObjectName(QStringLiteral("TfrmPodgladObrazow"));
    setWindowTitle(QStringLiteral("Podgląd obrazów"));
    resize(783, 540);
    setMinimumWidth(599);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(66);
    Panel2 = new QFrame(Panel1);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setEnabled(false);
    Memo1 = new QPlainTextEdit(Panel2);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setBackgroundRole(QPalette::Button);
    Memo1->viewport()->setAutoFillBackground(false);
    // The panel is disabled only so the path cannot take the focus; it reads as a label.
    QPalette paleta = Memo1->palette();
    paleta.setColor(QPalette::Disabled, QPalette::Text, paleta.color(QPalette::Active, QPalette::WindowText));
    Memo1->setPalette(paleta);
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Zamknij"), Panel1);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->resize(121, 36);
    BitBtn1->setDefault(true);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    // Created without a parent because setWidget below hands it to the scroll area, which then
    // owns it.
    FEJpeg1 = new TFEJpeg;
    FEJpeg1->setObjectName(QStringLiteral("FEJpeg1"));
    ScrollBox1->setWidget(FEJpeg1);
    // The picture widget keeps its own size instead of being fitted to the view, so a picture
    // larger than the window can be scrolled.
    ScrollBox1->setWidgetResizable(false);

    auto* uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    uklad->addWidget(Panel1);
    uklad->addWidget(ScrollBox1);

    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    FormResize();
}

void TfrmPodgladObrazow::resizeEvent(QResizeEvent* zdarzenie)
{
    QDialog::resizeEvent(zdarzenie);
    Chron(dialogi_, this, [this] { FormResize(); });
}

void TfrmPodgladObrazow::FormResize()
{
    // The button keeps 44 pixels to its right and the path takes what is left. At a width of 783
    // the button starts at 783 - 121 - 44 = 618 and the panel, 561 wide from 10, ends at 571,
    // which leaves a gap of 47.
    const int szerokosc = std::max(width(), 599);
    BitBtn1->move(szerokosc - BitBtn1->width() - 44, 10);
    Panel2->setGeometry(10, 5, szerokosc - 222, 51);
    Memo1->setGeometry(0, 0, Panel2->width(), Panel2->height());
}

void TfrmPodgladObrazow::Przygotuj()
{
    FormResize();
    Memo1->setPlainText(SciezkaObrazu);
    FEJpeg1->move(0, 0);
    // The three flags are set before loading, so the widget takes the picture's own size rather
    // than stretching or centring it.
    FEJpeg1->Center = false;
    FEJpeg1->Stretch = false;
    FEJpeg1->AutoSize = true;
    // A missing file just gives an empty view. An error from loading an existing one leaves this
    // method here, before the title and the window state are changed.
    if (PlikIstnieje(SciezkaObrazu))
        FEJpeg1->WczytajPlik(SciezkaObrazu);
    else
        FEJpeg1->Wyczysc();
    // Without a picture the widget shrinks to nothing, so the size of an earlier one leaves
    // nothing to scroll.
    if (!FEJpeg1->MaObraz())
        FEJpeg1->resize(0, 0);
    setWindowTitle(QStringLiteral("Podgląd obrazów - [") + NazwaZeSciezki(SciezkaObrazu) + u']');
    Maksymalizuj();
    BitBtn1->setFocus();
}

// A window that is shown maximised returns, when restored, to the geometry it had before: that
// is set first, the normal size centred on the screen, and not the full screen of the last showing.
void TfrmPodgladObrazow::Maksymalizuj()
{
    if (!isVisible()) {
        setWindowState(windowState() & ~Qt::WindowMaximized);
        const QScreen* ekran = screen() ? screen() : QGuiApplication::primaryScreen();
        QRect normalny(QPoint(), QSize(783, 540));
        normalny.moveCenter(ekran->availableGeometry().center());
        setGeometry(normalny);
    }
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TfrmPodgladObrazow::keyPressEvent(QKeyEvent* zdarzenie)
{
    // Esc accepts here too, where QDialog would reject, so these keys end the dialog with the same
    // result as "Zamknij".
    if (zdarzenie->key() == Qt::Key_Escape || zdarzenie->key() == Qt::Key_Return || zdarzenie->key() == Qt::Key_Enter)
        accept();
    else
        QDialog::keyPressEvent(zdarzenie);
}

} // namespace kadrel
