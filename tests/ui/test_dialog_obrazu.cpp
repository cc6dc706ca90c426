// SPDX-License-Identifier: MIT
#include "klawiatura.h"
#include "ui/dialogi/dialogi.h"
#include "wspolne/jpeg_testowy.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

namespace kadrel {

namespace {

const QStringList kFiltry{QStringLiteral("All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf)"), QStringLiteral("JPEG Image File (*.jpg)")};

// Searches the direct children of the view's root for an exact match of the text in column 0. An
// invalid index means that the name is not listed yet, which lets the caller poll while the file
// model fills in the background.
QModelIndex Wiersz(const QTreeView& lista, const QString& nazwa)
{
    const QAbstractItemModel* model = lista.model();
    for (int r = 0; r < model->rowCount(lista.rootIndex()); ++r) {
        const QModelIndex indeks = model->index(r, 0, lista.rootIndex());
        if (indeks.data().toString() == nazwa)
            return indeks;
    }
    return {};
}

// What the picture dialog showed while a person looked at it.
struct Widok {
    // The values are collected while the dialog is open and compared after it has closed, so a
    // failed expectation does not interrupt the modal loop.
    QString data;
    QString rozmiar;
    // Texts of the cells in columns that are narrower than their content needs; empty when nothing
    // is cut off.
    QStringList przyciete;
    QSize podglad;
    // The area inside the preview label that the scaled picture has to fit.
    QSize miejsce;
    QString wymiary;
};

} // namespace

TEST(DialogObrazu, PolskieKolumnyIPodgladWybranegoObrazu)
{
    QTemporaryDir katalog;
    // Qt's file dialog keeps its state in the user's settings; here they stay in the test's folder.
    qputenv("XDG_CONFIG_HOME", katalog.filePath(QStringLiteral("ustawienia")).toUtf8());
    const QString zdjecie = katalog.filePath(QStringLiteral("Duży kadr.jpg"));
    ZapiszTestowy(zdjecie, 640, 480);
    {
        // The time is set after the photo is written, since writing would overwrite it, and the
        // block closes the file before the dialog reads it. A fixed time gives a fixed text to
        // expect, "22.12.2025 14:05".
        QFile plik(zdjecie);
        ASSERT_TRUE(plik.open(QIODevice::ReadWrite));
        ASSERT_TRUE(plik.setFileTime(QDateTime(QDate(2025, 12, 22), QTime(14, 5)), QFileDevice::FileModificationTime));
    }
    QWidget rodzic;
    rodzic.show();

    Widok widok;
    // Queued before WybierzObraz is called, because that call blocks until the dialog closes; the
    // lambda then runs inside the dialog's event loop.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* lista = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(lista, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Wiersz(*lista, QStringLiteral("Duży kadr.jpg")).isValid(); }));
        const QModelIndex wiersz = Wiersz(*lista, QStringLiteral("Duży kadr.jpg"));
        // In Qt's file model column 1 is the size and column 3 the modification date.
        widok.rozmiar = wiersz.siblingAtColumn(1).data().toString();
        widok.data = wiersz.siblingAtColumn(3).data().toString();
        // Lets pending layout work finish, so that the widths measured next are the final ones.
        QApplication::processEvents();
        for (int kolumna = 0; kolumna < 4; ++kolumna) {
            // QTreeView declares sizeHintForColumn as protected, while it is public in
            // QAbstractItemView, hence the cast to the base class.
            if (lista->header()->sectionSize(kolumna) < static_cast<QAbstractItemView*>(lista)->sizeHintForColumn(kolumna))
                widok.przyciete << wiersz.siblingAtColumn(kolumna).data().toString();
        }
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(wiersz).center());
        // A plain condition instead of an assertion: a missing label leaves the fields empty for
        // the checks below to catch, while the lambda still reaches the Return key that closes the
        // dialog.
        if (const auto* podglad = dialog->findChild<QLabel*>(QStringLiteral("ImagePodglad")))
        {
            widok.podglad = podglad->pixmap().size();
            widok.miejsce = podglad->contentsRect().size();
        }
        if (const auto* wymiary = dialog->findChild<QLabel*>(QStringLiteral("LabelWymiary")))
            widok.wymiary = wymiary->text();
        Aktywuj(dialog);
        Nacisnij(Qt::Key_Return);
    });
    DialogiSystemowe dialogi;
    const QString wybrany = dialogi.WybierzObraz(&rodzic, katalog.path(), kFiltry);

    EXPECT_EQ(wybrany, zdjecie);
    EXPECT_EQ(widok.data.toStdString(), "22.12.2025 14:05");
    EXPECT_EQ(widok.rozmiar.toStdString(), QLocale(QLocale::Polish).formattedDataSize(QFileInfo(zdjecie).size()).toStdString());
    // The comma shows that the size has a decimal part. A size without one could read the same in
    // other languages and would not prove the Polish format.
    EXPECT_TRUE(widok.rozmiar.contains(u',')) << widok.rozmiar.toStdString();
    EXPECT_TRUE(widok.przyciete.isEmpty()) << widok.przyciete.join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(widok.miejsce.isEmpty());
    // The expected size follows from the room the label has: in a space of 200 x 200 a 640 x 480
    // picture becomes 200 x 150.
    EXPECT_EQ(widok.podglad, QSize(640, 480).scaled(widok.miejsce, Qt::KeepAspectRatio))
        << "the whole picture, its sides kept in proportion";
    EXPECT_EQ(widok.wymiary, QStringLiteral("640 × 480"));
}

} // namespace kadrel
