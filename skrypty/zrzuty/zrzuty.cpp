// SPDX-License-Identifier: MIT
// Pictures of the program's windows, as a person would see them, for the README and for
// checking the layout: kadrel-zrzuty KATALOG_ZDJEC KATALOG_WYJSCIA

#include "ui/dialogi/dialog_obrazu.h"
#include "ui/dialogi/dialogi.h"
#include "ui/dialogi/tfrm_dodaj_opis.h"
#include "ui/dialogi/tfrm_kadrel_zdjec.h"
#include "ui/dialogi/tfrm_podglad_obrazow.h"
#include "ui/dialogi/tfrm_raport.h"
#include "ui/dialogi/tfrm_wybierz_katalog.h"
#include "ui/okno_glowne/tform1.h"
#include "ui/widzety/completing_combo_box.h"
#include "ui/widzety/styl_kadrela.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>

namespace kadrel {

namespace {

// Answers every dialog at once, after taking its picture.
class DialogiZrzutow : public DialogiSystemowe {
public:
    DialogiZrzutow(QString zdjecia, QString wyjscie) : zdjecia_(std::move(zdjecia)), wyjscie_(std::move(wyjscie)) {}

    // The class of okno picks the branch. The matched dialogs are shown without a modal loop,
    // pictured and closed within this call, and the returned code stands in for the user's answer.
    // A dialog that matches no branch runs for real in exec.
    int PokazModalnie(QDialog* okno) override
    {
        if (auto* wybor = qobject_cast<TfrmWybierzKatalog*>(okno)) {
            wybor->show();
            // The folder is opened before the picture, so the picture shows it selected. The click
            // then runs the dialog's own handler while the dialog is still open, and Accepted is
            // given here because no exec ran to produce a result.
            wybor->OtworzKatalog(zdjecia_);
            Zapisz(wybor, QStringLiteral("wybor_katalogu.png"));
            wybor->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
            return QDialog::Accepted;
        }
        if (auto* opis = qobject_cast<TfrmDodajOpis*>(okno)) {
            // Typed as a person types, into the focus widget, so the completion shows.
            opis->show();
            opis->activateWindow();
            // Activation is granted by the window system and arrives through the event loop, so it
            // has to be waited for: focusWidget names a field only while a window of the program
            // has the focus.
            if (!QTest::qWaitForWindowActive(opis))
                qWarning("the description dialog did not become the active window: its picture may lack the completion");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_M);
            Zapisz(opis, QStringLiteral("opis.png"));
            opis->close();
            return QDialog::Rejected;
        }
        if (qobject_cast<TfrmRaport*>(okno)) {
            okno->show();
            Zapisz(okno, QStringLiteral("raport.png"));
            // The report object belongs to main and outlives this call, so its opening size is
            // kept and put back after the enlarged picture. A report of 600 x 400 is pictured a
            // second time at 1000 x 500.
            const QSize otwarty = okno->size();
            okno->resize(otwarty + QSize(400, 100));
            Zapisz(okno, QStringLiteral("raport_powiekszony.png"));
            okno->resize(otwarty);
            okno->close();
            return QDialog::Rejected;
        }
        if (qobject_cast<TfrmPodgladObrazow*>(okno)) {
            okno->show();
            Zapisz(okno, QStringLiteral("podglad.png"));
            okno->close();
            return QDialog::Rejected;
        }
        // Set before exec, which blocks: the dialog's own event loop fires the timer 600 ms later,
        // while the work shown in it is under way. With okno as the context, the shot is dropped
        // if the dialog is destroyed first.
        QTimer::singleShot(600, okno, [this, okno] { Zapisz(okno, QStringLiteral("postep.png")); });
        return okno->exec();
    }
    // Swallows the request, so the run goes on without opening the file.
    void OtworzPlik(const QString&) override {}

    // The picture dialog with the first photo highlighted and previewed; then cancelled.
    QString WybierzObraz(QWidget* rodzic, const QString& katalog, const QStringList& filtry) override
    {
        TOpenPictureDialog dialog(rodzic);
        dialog.setDirectory(katalog);
        dialog.setNameFilters(filtry);
        dialog.show();
        // The rows come in through the event loop after show, so the model is polled. qWaitFor
        // handles events between its checks and gives up after 5 seconds by default.
        auto* lista = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        // A folder that has not listed itself in time gives a picture without a highlighted file.
        if (!QTest::qWaitFor([lista] { return lista->model()->rowCount(lista->rootIndex()) > 0; }))
            qWarning("the picture dialog listed no file in time");
        // Lets the view lay out the rows that have just arrived; visualRect below needs their
        // final places.
        QApplication::processEvents();
        const QModelIndex pierwszy = lista->model()->index(0, 0, lista->rootIndex());
        // The click goes to the viewport, not the view: an item view takes its mouse events there,
        // and visualRect is in the viewport's coordinates.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(pierwszy).center());
        Zapisz(&dialog, QStringLiteral("dialog_obrazu.png"));
        return {};
    }

    // Pending events are handled first, so a resize, a page change or a typed key has reached the
    // layout before the picture is taken. grab paints the widget itself, without the window frame
    // and whatever lies over it on the screen. The format follows from the suffix of nazwa, and
    // the output folder must already exist, as save creates none.
    void Zapisz(QWidget* okno, const QString& nazwa) const
    {
        QApplication::processEvents();
        okno->grab().save(wyjscie_ + u'/' + nazwa);
    }

private:
    QString zdjecia_;
    // Joined to each name with a slash in Zapisz, so it needs none at its end.
    QString wyjscie_;
};

} // namespace

} // namespace kadrel

// Plays a fixed session on the real main window. There is no event loop here: each click or signal
// runs its handler before the next line, and a dialog asked for through dialogi is pictured and
// answered inside that handler. The steps build on one another, so a changed order changes the
// later pictures.
int main(int argc, char* argv[])
{
    using namespace kadrel;
    QApplication aplikacja(argc, argv);
    if (argc != 3)
        return 2;
    // Started as the program starts, so Qt's own dialogs speak Polish too.
    QApplication::setApplicationName(QStringLiteral("kadrel"));
    QApplication::setStyle(new StylKadrela);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    QTranslator tlumaczenie;
    ZaladujPolskieTeksty(tlumaczenie);
    // Declared before the windows that are given it, so it is destroyed after them.
    DialogiZrzutow dialogi(QDir(QString::fromLocal8Bit(argv[1])).absolutePath(), QString::fromLocal8Bit(argv[2]));
    TfrmPodgladObrazow podglad(dialogi);
    TfrmDodajOpis dodajOpis(dialogi);
    TfrmWybierzKatalog wybierzKatalog(dialogi);
    TfrmKadrelZdjec postep(dialogi);
    TfrmRaport raport(dialogi);
    TForm1 okno(dialogi, {podglad, dodajOpis, wybierzKatalog, postep, raport}, QDir::currentPath());
    okno.show();
    auto* zakladki = okno.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    // Pages go by index: 1 the gallery settings, 2 the file list, 3 the options. A page inserted
    // in the window shifts these numbers.
    zakladki->setCurrentIndex(3);
    // click toggles the box and emits clicked, as a mouse would; setChecked would emit only
    // toggled.
    okno.findChild<QCheckBox*>(QStringLiteral("CheckBoxOpcjeOpisyPokazOpisZdj"))->click();
    okno.findChild<QCheckBox*>(QStringLiteral("CheckBoxOpcjePomijajUszkodzone"))->click();
    auto* szablony = okno.findChild<QComboBox*>(QStringLiteral("ComboBoxOpcjeOpisy"));
    for (const char* szablon : {"Morze", "Morskie Oko"}) {
        szablony->setCurrentText(QString::fromUtf8(szablon));
        okno.findChild<QToolButton*>(QStringLiteral("SpeedButtonOpcjeOpisyD"))->click();
    }
    // Empties the field again, so the last text, "Morskie Oko", does not stay in it.
    szablony->setCurrentText(QString());
    okno.findChild<QCheckBox*>(QStringLiteral("CheckBoxOpcjeOpisyUzupelniaj"))->click();
    zakladki->setCurrentIndex(2);
    okno.findChild<QPushButton*>(QStringLiteral("ButtonListaPlikowPrzegladaj"))->click();
    dialogi.Zapisz(&okno, QStringLiteral("lista_plikow.png"));
    auto* siatka = okno.findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
    // Chosen before the two buttons below are pressed, so their handlers find a current cell.
    // Indices count from 0: this is the second row and second column.
    siatka->setCurrentCell(1, 1);
    okno.findChild<QPushButton*>(QStringLiteral("BitBtnDodajOpis"))->click();
    okno.findChild<QPushButton*>(QStringLiteral("BitBtnDodajPlikJPG"))->click();
    // The signal is emitted directly, without a made-up mouse event, so the cell need not be in
    // view.
    emit siatka->cellDoubleClicked(1, 1);
    zakladki->setCurrentIndex(1);
    dialogi.Zapisz(&okno, QStringLiteral("ustawienia_galerii.png"));
    // Searched from page 1 only: findChild without a name takes the first match, which from the
    // whole window could be another page's scroll area.
    auto* przewijanie = zakladki->widget(1)->findChild<QScrollArea*>();
    // The scroll range is known only once the page has been laid out, which the picture just above
    // saw to. With a maximum of 900 this scrolls to 450.
    przewijanie->verticalScrollBar()->setValue(przewijanie->verticalScrollBar()->maximum() / 2);
    dialogi.Zapisz(&okno, QStringLiteral("ustawienia_galerii_srodek.png"));
    przewijanie->verticalScrollBar()->setValue(przewijanie->verticalScrollBar()->maximum());
    dialogi.Zapisz(&okno, QStringLiteral("ustawienia_galerii_dol.png"));
    zakladki->setCurrentIndex(3);
    dialogi.Zapisz(&okno, QStringLiteral("opcje.png"));
    // Enlarged: the list and its names take the room, the gallery settings stand in two columns
    // as on a screen of 1600 x 1000, the options' fields widen.
    const QSize otwarte = okno.size();
    okno.resize(1280, 800);
    dialogi.Zapisz(&okno, QStringLiteral("opcje_powiekszone.png"));
    zakladki->setCurrentIndex(2);
    dialogi.Zapisz(&okno, QStringLiteral("lista_plikow_powiekszona.png"));
    okno.resize(1600, 970);
    zakladki->setCurrentIndex(1);
    dialogi.Zapisz(&okno, QStringLiteral("ustawienia_galerii_powiekszone.png"));
    okno.resize(otwarte);
    zakladki->setCurrentIndex(3);
    zakladki->setCurrentIndex(2);
    zakladki->setCurrentIndex(1);
    // Comes last because main ends as soon as the click returns: what it starts has to finish in
    // its handler or in an exec run from there.
    okno.findChild<QPushButton*>(QStringLiteral("BitBtnGGZ"))->click();
    return 0;
}
