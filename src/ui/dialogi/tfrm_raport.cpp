// SPDX-License-Identifier: MIT
#include "ui/dialogi/tfrm_raport.h"

#include "core/galeria/nazwy_galerii.h"
#include "ui/dialogi/dialogi.h"
#include "ui/widzety/naglowek_okna.h"
#include "ui/widzety/ramki_okien.h"
#include "ui/widzety/uklad_kotwic.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextBlock>

namespace kadrel {

// Tells where the gallery was written, lists the run's notes and takes the user's next step. The
// main window fills KatalogGalerii, Przerwany and Uwagi before showing; FormShow turns them into
// the labels and the text box. The first line of that box is then the source of the folder for
// LiniaKatalogu and for opening the gallery. OK and "Zamknij program" close the dialog, while
// "Uruchom galerię" leaves it open.
TfrmRaport::TfrmRaport(Dialogi& dialogi, QWidget* rodzic)
    : QDialog(rodzic, RamkaDialogu), dialogi_(dialogi)
{
    setObjectName(QStringLiteral("TfrmRaport"));
    setWindowTitle(QStringLiteral("Generator galerii"));
    // It opens at the size it was designed at; larger, the notes get the room.
    const QSize projekt(724, 281);
    resize(projekt);
    setMinimumSize(projekt);
    DodajNaglowekOkna(this, 724, 61, QStringLiteral("Galeria wygenerowana"), QStringLiteral("Jaką czynność chcesz wykonać?"), 40);

    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(25, 80, 666, 20);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(25, 105, 666, 96);

    BitBtnOK = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    BitBtnOK->setObjectName(QStringLiteral("BitBtnOK"));
    BitBtnOK->setGeometry(165, 210, 161, 36);
    BitBtnOK->setDefault(true);
    BitBtnUruchom = new QPushButton(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Uruchom galerię"), this);
    BitBtnUruchom->setObjectName(QStringLiteral("BitBtnUruchom"));
    BitBtnUruchom->setGeometry(335, 210, 161, 36);
    BitBtnZamknij = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Zamknij program"), this);
    BitBtnZamknij->setObjectName(QStringLiteral("BitBtnZamknij"));
    BitBtnZamknij->setGeometry(530, 210, 161, 36);

    auto* uklad = new UkladKotwic(this, projekt);
    const UkladKotwic::Kotwice wszerz = UkladKotwic::Lewa | UkladKotwic::Prawa | UkladKotwic::Gora;
    // The header's parts have no members in this class, so they are fetched by name, after
    // DodajNaglowekOkna has made them.
    uklad->Dodaj(findChild<QWidget*>(QStringLiteral("Panel1")), wszerz);
    uklad->Dodaj(findChild<QWidget*>(QStringLiteral("Bevel1")), wszerz);
    uklad->Dodaj(Label3, wszerz);
    // The notes are the one part tied to all four sides, so they take the extra height as well as
    // the width; the buttons below are tied to the lower right corner.
    uklad->Dodaj(Memo1, wszerz | UkladKotwic::Dol);
    for (QPushButton* przycisk : {BitBtnOK, BitBtnUruchom, BitBtnZamknij})
        uklad->Dodaj(przycisk, UkladKotwic::Prawa | UkladKotwic::Dol);

    connect(BitBtnOK, &QPushButton::clicked, this, &QDialog::accept);
    PodlaczChroniony(dialogi_, BitBtnUruchom, &QPushButton::clicked, this, &TfrmRaport::BitBtnUruchomClick);
    PodlaczChroniony(dialogi_, BitBtnZamknij, &QPushButton::clicked, this, &TfrmRaport::BitBtnZamknijClick);
}

void TfrmRaport::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    Chron(dialogi_, this, [this] { FormShow(); });
}

void TfrmRaport::FormShow()
{
    // Reset at each showing, so an earlier "Zamknij program" is not taken for the answer to this
    // one.
    ZamknijProgram = false;
    Memo1->clear();
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    // Each line whole, the folder and every note on one line of its own: a longer one scrolls
    // sideways, or the user widens the window.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #C0C0C0; }"));
    Label3->setText(Przerwany ? QStringLiteral("Generowanie przerwano. Niepełna galeria jest w katalogu:")
                              : QStringLiteral("Galeria została wygenerowana i zapisana w katalogu:"));
    // The title was set for a finished run in the constructor; the dialog is reused, so both
    // wordings are set here each time, and the label is resized to fit the new one.
    if (auto* tytul = findChild<QLabel*>(QStringLiteral("Label1"))) {
        tytul->setText(Przerwany ? QStringLiteral("Generowanie przerwane") : QStringLiteral("Galeria wygenerowana"));
        tytul->adjustSize();
    }
    QString katalog = KatalogGalerii;
    // One closing slash is dropped, as "/srv/galeria/" becomes "/srv/galeria", since
    // BitBtnUruchomClick adds its own. The length check keeps a lone "/" from becoming empty.
    if (katalog.size() > 1 && katalog.endsWith(u'/'))
        katalog.chop(1);
    // Set at once, so the box opens on its first line, the gallery's folder, with the notes below.
    Memo1->setPlainText((QStringList{katalog} + Uwagi).join(u'\n'));
    BitBtnOK->setFocus();
}

QString TfrmRaport::LiniaKatalogu() const
{
    // A block is one line of the plain text whether or not it fits the box, so the whole folder
    // path comes back even when it is scrolled out of sight. It is valid once FormShow has filled
    // the box.
    return Memo1->document()->firstBlock().text();
}

void TfrmRaport::BitBtnUruchomClick()
{
    // The index file's name comes from NazwaIndeksu, so this follows the same naming as the rest
    // of the program.
    dialogi_.OtworzPlik(LiniaKatalogu() + u'/' + NazwaIndeksu());
}

void TfrmRaport::BitBtnZamknijClick()
{
    // The flag is what tells this button apart: the Rejected result is also what closing the
    // window by its frame gives. It is set before done(), so it already holds when the dialog
    // reports that it has finished.
    ZamknijProgram = true;
    done(QDialog::Rejected);
}

// The dialog has no cancel button: Esc does nothing.
void TfrmRaport::keyPressEvent(QKeyEvent* zdarzenie)
{
    // QDialog would reject on Esc; the other keys still reach it, so Enter works the default
    // button.
    if (zdarzenie->key() != Qt::Key_Escape)
        QDialog::keyPressEvent(zdarzenie);
}

} // namespace kadrel
