// SPDX-License-Identifier: MIT
#include "ui/dialogi/tfrm_wybierz_katalog.h"

#include "ui/dialogi/dialogi.h"

#include "core/platforma/pliki.h"
#include "core/platforma/sciezki.h"
#include "core/platforma/tekst.h"
#include "ui/widzety/naglowek_okna.h"
#include "ui/widzety/ramki_okien.h"
#include "ui/widzety/wciecie_wpisow.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>

#include <unistd.h>

namespace kadrel {

namespace {

// Lets the user pick a folder by walking through the file system in one list. The drive box, a
// double click and the keys all lead to OtworzKatalog, which alone changes otwarty_ and rebuilds
// the list to match it. Each entry shows a readable name but carries its full path under
// kRolaSciezki, and navigation uses that path. "Akceptuj" copies the open folder, not the
// highlighted entry, into WybranyKatalog, which stays empty if the dialog is cancelled.
constexpr int kRolaSciezki = Qt::UserRole;
// Each level of the path one step further right.
constexpr int kWciecie = 12;

} // namespace

// The root and the home folder come first, whatever is mounted; other volumes are added only from
// the places where removable media are usually mounted, so system mounts stay out of the list.
QStringList KorzenieDyskow()
{
    QStringList korzenie{QStringLiteral("/"), ZUkosnikiem(KatalogDomowy())};
    for (const QStorageInfo& wolumin : QStorageInfo::mountedVolumes()) {
        // With the closing slash, paths compare as plain strings: "/media/usb" becomes
        // "/media/usb/", matches the "/media/" prefix and is recognised if it is already listed.
        const QString korzen = ZUkosnikiem(wolumin.rootPath());
        const bool wymienny = korzen.startsWith(QLatin1String("/media/")) || korzen.startsWith(QLatin1String("/mnt/"))
                              || korzen.startsWith(QLatin1String("/run/media/"));
        if (wymienny && wolumin.isReady() && !korzenie.contains(korzen))
            korzenie.append(korzen);
    }
    return korzenie;
}

TfrmWybierzKatalog::TfrmWybierzKatalog(Dialogi& dialogi, QWidget* rodzic)
    : QDialog(rodzic, RamkaDialogu), dialogi_(dialogi)
{
    setObjectName(QStringLiteral("TfrmWybierzKatalog"));
    setWindowTitle(QStringLiteral("Wybór katalogu"));
    setFixedSize(930, 492);
    DodajNaglowekOkna(this, 930, 71, QStringLiteral("Wybór katalogu"),
                      QStringLiteral("Wybierz katalog i kliknij na przycisk \"Akceptuj\"."), 35);

    auto* ramka = new QGroupBox(this);
    ramka->setObjectName(QStringLiteral("GroupBox1"));
    ramka->setGeometry(20, 85, 746, 376);
    auto* etykietaDysku = new QLabel(QStringLiteral("Dysk:"), ramka);
    etykietaDysku->setObjectName(QStringLiteral("Label3"));
    etykietaDysku->move(15, 38);
    DriveComboBox1 = new QComboBox(ramka);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setGeometry(65, 35, 291, 26);
    DriveComboBox1->addItems(KorzenieDyskow());
    auto* etykietaKatalogow = new QLabel(QStringLiteral("Katalogi:"), ramka);
    etykietaKatalogow->setObjectName(QStringLiteral("Label4"));
    etykietaKatalogow->move(15, 80);
    DirectoryListBox1 = new QListWidget(ramka);
    DirectoryListBox1->setObjectName(QStringLiteral("DirectoryListBox1"));
    DirectoryListBox1->setGeometry(15, 104, 711, 252);
    // The dialog sees the list's keys first, so Enter, Backspace, Left and Right can move between
    // folders before the list or the default button acts on them.
    DirectoryListBox1->installEventFilter(this);
    DirectoryListBox1->setItemDelegate(new WciecieWpisow(DirectoryListBox1));

    BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), QStringLiteral("Akceptuj"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setGeometry(780, 95, 106, 36);
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Anuluj"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2->setGeometry(780, 145, 106, 36);

    // activated comes only from the user's choice and also when the same entry is chosen again, so
    // picking the current drive once more returns to its root.
    PodlaczChroniony(dialogi_, DriveComboBox1, &QComboBox::activated, this, &TfrmWybierzKatalog::DriveComboBox1Change);
    PodlaczChroniony(dialogi_, DirectoryListBox1, &QListWidget::itemDoubleClicked, this, &TfrmWybierzKatalog::DirectoryListBox1DblClick);
    PodlaczChroniony(dialogi_, BitBtn1, &QPushButton::clicked, this, &TfrmWybierzKatalog::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    // If the working folder cannot be opened, the list stays empty, and "Akceptuj" does nothing
    // until a folder is opened.
    OtworzKatalog(KatalogBiezacy());
}

void TfrmWybierzKatalog::showEvent(QShowEvent* zdarzenie)
{
    QDialog::showEvent(zdarzenie);
    Chron(dialogi_, this, [this] { FormShow(); });
}

void TfrmWybierzKatalog::FormShow()
{
    // Only the answer is cleared; the open folder and its list stay, so the dialog comes back
    // where the user left it.
    WybranyKatalog.clear();
    DriveComboBox1->setFocus();
}

// The list shows the path from the root down, one entry a level, then the subfolders. The
// process's working folder stays where it was: a folder once opened here can be unmounted.
void TfrmWybierzKatalog::OtworzKatalog(const QString& katalog)
{
    // A relative name is taken from the open folder, or from the working folder while none is
    // open: "foto" under "/srv" gives "/srv/foto". cleanPath also resolves ".." and drops a
    // closing slash, so otwarty_ can be compared with the entries' paths.
    const QString otwierany =
        QDir::cleanPath(QDir::isAbsolutePath(katalog) ? katalog : (otwarty_.isEmpty() ? KatalogBiezacy() : otwarty_) + u'/' + katalog);
    // One that cannot be entered and listed cannot be opened either.
    if (!KatalogIstnieje(otwierany) || ::access(BajtySciezki(otwierany).constData(), R_OK | X_OK) != 0)
        return;
    // Nothing is changed before this point, so a folder that fails the check leaves the previous
    // one open and listed.
    otwarty_ = otwierany;
    // This deletes the entries, including the one the user acted on, which is why callers pass its
    // path as a string and must not use the entry afterwards.
    DirectoryListBox1->clear();
    // Empty parts are skipped, so "/" yields no levels and only the root entry, while "/srv/foto"
    // yields two.
    QStringList poziomy = otwarty_.split(u'/', Qt::SkipEmptyParts);
    QString sciezka = QStringLiteral("/");
    auto* korzen = new QListWidgetItem(style()->standardIcon(QStyle::SP_DriveHDIcon), sciezka, DirectoryListBox1);
    korzen->setData(kRolaSciezki, sciezka);
    for (int i = 0; i < poziomy.size(); ++i) {
        // The path grows by a level each time: "/", "/srv", "/srv/foto". ZUkosnikiem keeps the
        // root from getting a second slash.
        sciezka = ZUkosnikiem(sciezka) + poziomy[i];
        auto* wpis = new QListWidgetItem(style()->standardIcon(QStyle::SP_DirOpenIcon), SciezkaDoPokazania(poziomy[i]),
                                         DirectoryListBox1);
        wpis->setData(kRolaSciezki, sciezka);
        // For "/srv/foto" the entries are set in by 12 and 24, and its subfolders, added below, by
        // 36.
        wpis->setData(WciecieWpisow::RolaWciecia, kWciecie * (i + 1));
    }
    // The open folder, the one "Akceptuj" answers with, stands out from a highlighted one.
    QListWidgetItem* otwarty = DirectoryListBox1->item(DirectoryListBox1->count() - 1);
    QFont gruba = otwarty->font();
    gruba.setBold(true);
    otwarty->setFont(gruba);
    // The subfolders are not in the list yet, so the last entry is the open folder. With it
    // highlighted, pressing Enter at once accepts it.
    DirectoryListBox1->setCurrentItem(otwarty);
    // Hidden folders (a leading dot) are the programs' own, as a file manager hides them.
    QStringList podkatalogi = Podkatalogi(otwarty_);
    podkatalogi.removeIf([](const QString& nazwa) { return nazwa.startsWith(u'.'); });
    SortujNaturalnie(podkatalogi);
    for (const QString& podkatalog : podkatalogi) {
        auto* wpis = new QListWidgetItem(style()->standardIcon(QStyle::SP_DirClosedIcon), SciezkaDoPokazania(podkatalog),
                                         DirectoryListBox1);
        wpis->setData(kRolaSciezki, ZUkosnikiem(otwarty_) + podkatalog);
        wpis->setData(WciecieWpisow::RolaWciecia, kWciecie * static_cast<int>(poziomy.size() + 1));
    }
}

void TfrmWybierzKatalog::DriveComboBox1Change(int indeks)
{
    OtworzKatalog(DriveComboBox1->itemText(indeks));
}

void TfrmWybierzKatalog::DirectoryListBox1DblClick(QListWidgetItem* wpis)
{
    OtworzKatalog(wpis->data(kRolaSciezki).toString());
}

bool TfrmWybierzKatalog::eventFilter(QObject* obiekt, QEvent* zdarzenie)
{
    if (obiekt != DirectoryListBox1 || zdarzenie->type() != QEvent::KeyPress)
        return QDialog::eventFilter(obiekt, zdarzenie);
    const auto* klawisz = static_cast<QKeyEvent*>(zdarzenie);
    // The keypad's Enter carries the keypad modifier, which is therefore ignored; combinations
    // with Shift, Ctrl or Alt go on to the list.
    if ((klawisz->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    // The handler's answer comes out through this variable; it starts as false, so a key whose
    // handling did not finish is passed on to the list.
    bool wlasny = false;
    Chron(dialogi_, this, [&] { wlasny = DirectoryListBox1KeyDown(klawisz->key()); });
    return wlasny;
}

// Whether the key was the list's own; Up, Down and the rest keep their usual meaning.
bool TfrmWybierzKatalog::DirectoryListBox1KeyDown(int klawisz)
{
    QListWidgetItem* wpis = DirectoryListBox1->currentItem();
    switch (klawisz) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter has two meanings: on another entry it opens that folder, on the open one it
        // accepts. So a subfolder takes two presses, one to open it and one to choose it.
        if (wpis && wpis->data(kRolaSciezki).toString() != otwarty_)
            OtworzKatalog(wpis->data(kRolaSciezki).toString());
        else
            BitBtn1->click();
        return true;
    case Qt::Key_Right:
        if (wpis)
            OtworzKatalog(wpis->data(kRolaSciezki).toString());
        // The key counts as handled even if nothing was opened, so the list does not scroll
        // sideways on it.
        return true;
    case Qt::Key_Backspace:
    case Qt::Key_Left:
        OtworzNadrzedny();
        return true;
    default:
        return false;
    }
}

// Up one level, with the folder just left highlighted, so Enter goes back into it.
void TfrmWybierzKatalog::OtworzNadrzedny()
{
    // A copy, because OtworzKatalog replaces otwarty_ before the search below needs the old path.
    const QString opuszczony = otwarty_;
    if (otwarty_ == QLatin1String("/"))
        return;
    OtworzKatalog(ZUkosnikiem(KatalogZeSciezki(otwarty_)));
    // If the parent could not be opened, the old list is still there and the same folder is
    // highlighted again. A hidden folder is not listed under its parent, so then the parent's own
    // entry stays highlighted.
    for (int i = 0; i < DirectoryListBox1->count(); ++i) {
        if (DirectoryListBox1->item(i)->data(kRolaSciezki).toString() == opuszczony)
            DirectoryListBox1->setCurrentRow(i);
    }
}

void TfrmWybierzKatalog::BitBtn1Click()
{
    // The list has no current entry when no folder could be opened, so there is nothing to accept
    // and the dialog stays.
    if (DriveComboBox1->currentIndex() < 0 || !DirectoryListBox1->currentItem())
        return;
    // The user's own folder keeps its letter case: on this file system another case names
    // another folder.
    WybranyKatalog = ZUkosnikiem(Przytnij(otwarty_));
    accept();
}

} // namespace kadrel
