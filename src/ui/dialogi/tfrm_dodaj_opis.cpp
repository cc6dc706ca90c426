// SPDX-License-Identifier: MIT
#include "ui/dialogi/tfrm_dodaj_opis.h"

#include "ui/dialogi/dialogi.h"

#include "core/platforma/tekst.h"
#include "ui/widzety/completing_combo_box.h"
#include "ui/widzety/naglowek_okna.h"
#include "ui/widzety/ramki_okien.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>

namespace kadrel {

// Asks for one photo's description, either typed or picked from a list of templates. The caller
// sets the public fields and shows the dialog; showEvent then runs FormShow, which fills the combo
// box and labels for the mode in NowyOpis. From then on each edit of the text decides whether OK
// can be clicked. OK sets Zatwierdzony, which the caller reads afterwards together with the text
// in Pole().
TfrmDodajOpis::TfrmDodajOpis(Dialogi& dialogi, QWidget* rodzic)
    : QDialog(rodzic, RamkaDialogu), dialogi_(dialogi)
{
    setObjectName(QStringLiteral("frmDodajOpis"));
    setFixedSize(543, 200);
    DodajNaglowekOkna(this, 543, 61, QString(), QString(), 45);
    // Label1 and Label2 are not created here: they are the header's labels, found by name, so
    // DodajNaglowekOkna has to run before these lines.
    Label1 = findChild<QLabel*>(QStringLiteral("Label1"));
    Label1->move(25, 5);
    Label2 = findChild<QLabel*>(QStringLiteral("Label2"));
    Label2->move(45, 25);
    auto* podaj = new QLabel(QStringLiteral("Podaj dowolny tekst:"), this);
    podaj->setObjectName(QStringLiteral("Label3"));
    podaj->move(25, 80);
    podaj->adjustSize();
    CompletingComboBox1 = new TCompletingComboBox(this);
    CompletingComboBox1->setObjectName(QStringLiteral("CompletingComboBox1"));
    CompletingComboBox1->setGeometry(25, 105, 486, 28);
    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(235, 145, 121, 36);
    BitBtn1->setDefault(true);
    BitBtn1->setAutoDefault(true);
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Anuluj"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(385, 145, 121, 36);
    BitBtn2->setAutoDefault(false);
    setTabOrder(CompletingComboBox1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    PodlaczChroniony(dialogi_, CompletingComboBox1, &QComboBox::editTextChanged, this, &TfrmDodajOpis::CompletingComboBox1Change);
    PodlaczChroniony(dialogi_, BitBtn1, &QPushButton::clicked, this, &TfrmDodajOpis::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

// The first showing is centred on the screen; every later one stays where the caller put it.
void TfrmDodajOpis::showEvent(QShowEvent* zdarzenie)
{
    if (!pokazany_) {
        pokazany_ = true;
        QRect ramka = frameGeometry();
        ramka.moveCenter(screen()->availableGeometry().center());
        move(ramka.topLeft());
    }
    QDialog::showEvent(zdarzenie);
    Chron(dialogi_, this, [this] { FormShow(); });
}

void TfrmDodajOpis::FormShow()
{
    // Cleared at each showing, so leaving by Anuluj or Esc does not repeat the answer of an
    // earlier OK.
    Zatwierdzony = false;
    // Taken before clear(), which empties the edit field too; in the "Popraw opis" mode this text
    // is put back below.
    const QString tekst = CompletingComboBox1->currentText();
    {
        const QSignalBlocker blokada(CompletingComboBox1);
        CompletingComboBox1->clear();
        CompletingComboBox1->addItems(Szablony);
        // Adding items to an empty combo box selects the first one; -1 undoes that, so no template
        // passes for the user's choice.
        CompletingComboBox1->setCurrentIndex(-1);
        CompletingComboBox1->setEditText(NowyOpis ? PoczatekOpisu : tekst);
    }
    CompletingComboBox1->SetTextCompletion(Uzupelniaj);
    setWindowTitle(NowyOpis ? QStringLiteral("Dodaj opis") : QStringLiteral("Popraw opis"));
    Label1->setText(NowyOpis ? QStringLiteral("Dodaj opis zdjęcia") : QStringLiteral("Popraw opis zdjęcia"));
    Label2->setText(NowyOpis ? QStringLiteral("Wpisz tekst i kliknij na przycisk \"OK\".")
                             : QStringLiteral("Popraw opis i kliknij na przycisk \"OK\"."));
    Label1->adjustSize();
    Label2->adjustSize();
    // The blocked signals did not reach this slot while the box was refilled, so the state of OK
    // is worked out here by hand.
    CompletingComboBox1Change();
    CompletingComboBox1->setFocus();
}

void TfrmDodajOpis::CompletingComboBox1Change()
{
    // Text that Przytnij leaves empty cannot be confirmed, and that includes an empty start text.
    BitBtn1->setEnabled(!Przytnij(CompletingComboBox1->currentText()).isEmpty());
}

void TfrmDodajOpis::BitBtn1Click()
{
    Zatwierdzony = true;
    accept();
}

} // namespace kadrel
