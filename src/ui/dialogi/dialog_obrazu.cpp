// SPDX-License-Identifier: MIT
#include "ui/dialogi/dialog_obrazu.h"

#include "core/obrazy/jpeg_dekoder.h"
#include "ui/widzety/tfejpeg.h"

#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLocale>
#include <QSplitter>
#include <QTreeView>
#include <QVBoxLayout>

namespace kadrel {

namespace {

// Builds a picture-open dialog on Qt's own file dialog. A proxy model between the file model and
// the views rewrites the size and date cells in Polish, and a panel added to the dialog's splitter
// shows the highlighted picture with its dimensions. Each change of the highlighted entry redraws
// the panel, and each loaded folder sets the column widths again. The additions find Qt's inner
// widgets by object name, so they need the non-native dialog.
constexpr int kBokPodgladu = 220;
constexpr int kKolumnaRozmiaru = 1;
constexpr int kKolumnaDaty = 3;

// Qt's file model writes sizes and dates in the system's locale, English on most machines
// here; the program's windows are Polish whatever the machine.
class PolskieKolumny : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& indeks, int rola) const override
    {
        // The cast gives null while no file model is set as the source; the base class then
        // answers, as it does for the other columns and roles.
        const auto* pliki = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (rola != Qt::DisplayRole || pliki == nullptr
            || (indeks.column() != kKolumnaRozmiaru && indeks.column() != kKolumnaDaty))
            return QIdentityProxyModel::data(indeks, rola);
        // The index belongs to the proxy, while the file model's own calls accept only its own
        // indexes.
        const QModelIndex zrodlo = mapToSource(indeks);
        const QLocale polski(QLocale::Polish, QLocale::Poland);
        if (indeks.column() == kKolumnaDaty)
            return polski.toString(pliki->lastModified(zrodlo), QLocale::ShortFormat);
        // Folders get an empty size cell.
        if (pliki->isDir(zrodlo))
            return QString();
        return polski.formattedDataSize(pliki->size(zrodlo));
    }
};

// Only as many rows of a JPEG are decoded as the preview shows.
int SkalaDlaPodgladu(int szerokosc, int wysokosc)
{
    // Starts from the strongest reduction and halves it until the longer side, divided by it,
    // reaches 220 pixels, or 1 is left. A side of 4000 keeps 8 (500 pixels); a side of 1000 gives
    // 125 at 8, so it takes 4 (250); a side of 300 ends at 1.
    int skala = 8;
    while (skala > 1 && std::max(szerokosc, wysokosc) / skala < kBokPodgladu)
        skala /= 2;
    return skala;
}

} // namespace

TOpenPictureDialog::TOpenPictureDialog(QWidget* rodzic)
    : QFileDialog(rodzic)
{
    setObjectName(QStringLiteral("OpenPictureDialog1"));
    // The native dialog has none of the widgets searched for below and would not use the proxy
    // model, so this comes before the other settings.
    setOption(QFileDialog::DontUseNativeDialog);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setViewMode(QFileDialog::Detail);
    setProxyModel(new PolskieKolumny(this));

    auto* ramka = new QWidget(this);
    ramka->setObjectName(QStringLiteral("PanelPodgladu"));
    auto* uklad = new QVBoxLayout(ramka);
    uklad->setContentsMargins(6, 0, 0, 0);
    Podglad_ = new QLabel(ramka);
    Podglad_->setObjectName(QStringLiteral("ImagePodglad"));
    Podglad_->setFixedSize(kBokPodgladu, kBokPodgladu);
    Podglad_->setAlignment(Qt::AlignCenter);
    Podglad_->setFrameShape(QFrame::StyledPanel);
    Wymiary_ = new QLabel(ramka);
    Wymiary_->setObjectName(QStringLiteral("LabelWymiary"));
    Wymiary_->setAlignment(Qt::AlignCenter);
    uklad->addWidget(Wymiary_);
    uklad->addWidget(Podglad_);
    uklad->addStretch();
    // The splitter already holds the sidebar (0) and the file list (1), so the panel becomes 2.
    // Stretch goes to the list: widening the dialog widens the list, not the preview.
    if (auto* podzial = findChild<QSplitter*>(QStringLiteral("splitter"))) {
        podzial->addWidget(ramka);
        podzial->setStretchFactor(1, 1);
        podzial->setStretchFactor(2, 0);
    }
    resize(1000, 480);

    connect(this, &QFileDialog::currentChanged, this, &TOpenPictureDialog::PokazPodglad);
    // Widths are set again after each folder is loaded; the direct call below covers the state
    // before the first load.
    if (auto* pliki = findChild<QFileSystemModel*>())
        connect(pliki, &QFileSystemModel::directoryLoaded, this, &TOpenPictureDialog::DopasujKolumny);
    DopasujKolumny();
}

QString TOpenPictureDialog::WybierzObraz(QWidget* rodzic, const QString& katalog, const QStringList& filtry)
{
    TOpenPictureDialog dialog(rodzic);
    dialog.setDirectory(katalog);
    dialog.setNameFilters(filtry);
    // The choice is read while the dialog still exists, as it is a local object destroyed on
    // return.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void TOpenPictureDialog::DopasujKolumny()
{
    auto* lista = findChild<QTreeView*>(QStringLiteral("treeView"));
    if (lista == nullptr)
        return;
    QHeaderView* naglowek = lista->header();
    // Otherwise the last column would also take spare width; here only the name column, 0,
    // stretches and the others fit their contents.
    naglowek->setStretchLastSection(false);
    naglowek->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int kolumna = 1; kolumna < naglowek->count(); ++kolumna)
        naglowek->setSectionResizeMode(kolumna, QHeaderView::ResizeToContents);
}

void TOpenPictureDialog::PokazPodglad(const QString& sciezka)
{
    // Cleared first, so each early return below leaves an empty panel instead of the previous
    // picture.
    Podglad_->clear();
    Wymiary_->clear();
    const QFileInfo plik(sciezka);
    if (!plik.isFile())
        return;
    // A file that is no picture, or a broken one, simply shows nothing.
    try {
        QImage obraz;
        QSize wymiary;
        if (JestJpegWedlugRozszerzenia(sciezka)) {
            {
                // The dimensions are needed before decoding, to choose the scale, and the label
                // shows these rather than those of the possibly reduced image. The inner block
                // destroys this decoder before the picture is loaded.
                const DekoderJpeg naglowek(sciezka, LimityDekodowania{});
                wymiary = QSize(naglowek.Szerokosc(), naglowek.Wysokosc());
            }
            OpcjeDekodowania opcje;
            opcje.skala = SkalaDlaPodgladu(wymiary.width(), wymiary.height());
            obraz = WczytajDoWyswietlenia(sciezka, opcje);
        } else {
            obraz = WczytajDoWyswietlenia(sciezka);
            wymiary = obraz.size();
        }
        if (obraz.isNull())
            return;
        // The room inside the label's frame, a little less than the full square. Larger pictures
        // are shrunk to it with their proportions kept; smaller ones are shown at their own size,
        // never enlarged.
        const QSize miejsce = Podglad_->contentsRect().size();
        Podglad_->setPixmap(QPixmap::fromImage(
            obraz.width() > miejsce.width() || obraz.height() > miejsce.height()
                ? obraz.scaled(miejsce, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                : obraz));
        Wymiary_->setText(QStringLiteral("%1 × %2").arg(wymiary.width()).arg(wymiary.height()));
    } catch (const std::exception&) {
        // The dimensions are written as the last step of the try block, so after an error only the
        // picture may need clearing.
        Podglad_->clear();
    }
}

} // namespace kadrel
