// SPDX-License-Identifier: MIT
#include "klawiatura.h"
#include "okno_testowe.h"

#include "ui/widzety/completing_combo_box.h"
#include "ui/widzety/dlugosc_filmu_w_komorce.h"
#include "ui/widzety/tfejpeg.h"
#include "wspolne/film_testowy.h"
#include "wspolne/heic_testowy.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/metadane_testowe.h"
#include "wspolne/pliki_testowe.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QRegularExpression>
#include <QTest>

#include <libexif/exif-data.h>

namespace kadrel {

namespace {

// Puts photos, videos and description files into a temporary folder and checks what the main
// window makes of them in its grid, its picture and its dialogs. Most tests write the files,
// choose the folder and tick options with the mouse, then read the grid, where column 0 holds the
// number, 1 the file name and 2 the description. A dialog is answered by a function queued in
// dialogi_.okna, which has to be there before the key that opens the dialog is pressed. The
// last-but-one test needs no photos and only measures the check boxes.
class ZdjeciaWOknie : public OknoTestowe {
protected:
    void SetUp() override
    {
        OknoTestowe::SetUp();
        // The base SetUp has to run first, since the folder and the window come from it. The path
        // ends in a slash, so the tests append bare file names.
        zdjecia_ = katalog_.path() + QStringLiteral("/zdjecia/");
        QDir().mkpath(zdjecia_);
        siatka_ = Kontrolka<QTableWidget>("StringGrid1");
    }

    // Ticks a check box of the options tab with the mouse, then goes back to the list.
    void Zaznacz(const char* nazwa)
    {
        auto* zakladki = Kontrolka<QTabWidget>("PageControl1");
        zakladki->setCurrentIndex(3);
        auto* pole = Kontrolka<QCheckBox>(nazwa);
        // A box on a page that is not current is not visible, so the tab is changed before this. A
        // failed ASSERT leaves only this helper; the test itself runs on.
        ASSERT_TRUE(pole->isVisible()) << nazwa;
        // Aimed 8 pixels from the left, at the box itself, because the middle of a wide widget may
        // lie beyond its text, where a click does nothing.
        QTest::mouseClick(pole, Qt::LeftButton, {}, QPoint(8, pole->height() / 2));
        // The click toggles, so the box must have been clear before; one already ticked would end
        // up cleared and fail here.
        ASSERT_TRUE(pole->isChecked()) << nazwa;
        zakladki->setCurrentIndex(2);
    }

    // The row is chosen first, then the window is activated and the grid focused, because the key
    // goes to whatever has the focus.
    void Klawisz(int wiersz, QKeyCombination klawisz)
    {
        siatka_->setCurrentCell(wiersz, 1);
        Aktywuj(okno_.get());
        siatka_->setFocus();
        ASSERT_EQ(Fokus(), siatka_);
        Nacisnij(klawisz);
    }

    QStringList Nazwy() const
    {
        QStringList nazwy;
        // A row without an item in column 1 gives an empty string instead of a crash. The expected
        // lists end in one because the grid has an empty row after the last file.
        for (int r = 0; r < siatka_->rowCount(); ++r)
            nazwy << (siatka_->item(r, 1) ? siatka_->item(r, 1)->text() : QString());
        return nazwy;
    }

    QString zdjecia_;
    QTableWidget* siatka_ = nullptr;
};

} // namespace

TEST_F(ZdjeciaWOknie, HeicWLiscieIPodgladzie)
{
    ZapiszHeic(zdjecia_ + QStringLiteral("a.HEIC"), WzorTestowy(40, 30));
    ZapiszTestowy(zdjecia_ + QStringLiteral("b.jpg"), 32, 24);
    ZapiszTestowy(zdjecia_ + QStringLiteral("c.jpeg"), 32, 24);
    WybierzKatalogZrodlowy(zdjecia_);
    // Until the option is ticked c.jpeg is missing as well as the HEIC photo. Afterwards both are
    // listed, and a.HEIC appears in lower case.
    EXPECT_EQ(Nazwy(), (QStringList{"b.jpg", QString()}));

    Zaznacz("CheckBoxOpcjeHeic");
    EXPECT_EQ(Nazwy(), (QStringList{"a.heic", "b.jpg", "c.jpeg", QString()}));
    siatka_->setCurrentCell(0, 1);
    auto* zdjecie = Kontrolka<TFEJpeg>("FEJpegzdjecie");
    ASSERT_TRUE(zdjecie->MaObraz());
    // Only the HEIC photo is 40 by 30, the others are 32 by 24, so the size tells which one is
    // shown.
    EXPECT_EQ(zdjecie->Obraz().size(), QSize(40, 30));

    QSize wPodgladzie;
    // Shows the dialog without exec, so no nested event loop waits for a user, and copies the size
    // out before closing it.
    dialogi_.okna.push_back([&wPodgladzie](QDialog* okno) {
        okno->show();
        wPodgladzie = okno->findChild<TFEJpeg*>(QStringLiteral("FEJpeg1"))->Obraz().size();
        okno->close();
        return 0;
    });
    Klawisz(0, Qt::Key_Return);
    EXPECT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();
    EXPECT_EQ(wPodgladzie, QSize(40, 30));
}

// A phone's video turned a quarter: in the list with its length beside its name, shown by its
// still frame upright, in the picture and in the preview, which plays nothing.
TEST_F(ZdjeciaWOknie, FilmWLiscieZDlugosciaIKlatkaWObrazie)
{
    ZapiszTestowy(zdjecia_ + QStringLiteral("a.jpg"), 32, 24);
    ZapiszFilm(zdjecia_ + QStringLiteral("b.MOV"), {.kodek = QStringLiteral("hevc"), .kontener = QStringLiteral("mov"), .obrot = 90});
    WybierzKatalogZrodlowy(zdjecia_);
    EXPECT_EQ(Nazwy(), (QStringList{"a.jpg", QString()}));

    Zaznacz("CheckBoxOpcjeFilmy");
    ASSERT_EQ(Nazwy(), (QStringList{"a.jpg", "b.mov", QString()}));
    const QTableWidgetItem* film = siatka_->item(1, 1);
    EXPECT_EQ(film->data(DlugoscFilmuWKomorce::RolaDlugosci).toString(), QStringLiteral("▶ 0:02"));
    EXPECT_EQ(film->toolTip(), QStringLiteral("Film, długość 0:02"));
    EXPECT_FALSE(siatka_->item(0, 1)->data(DlugoscFilmuWKomorce::RolaDlugosci).isValid());
    // What the grid shows: at the right end of the name's cell, the length in the video's row only.
    Aktywuj(okno_.get());
    // Taken once; both counts below read this same image.
    const QImage siatka = siatka_->viewport()->grab().toImage();
    const auto znakiNaKoncu = [&](int wiersz) {
        const QRect komorka = siatka_->visualItemRect(siatka_->item(wiersz, 1));
        // The background is sampled inside the cell itself, so a row's own colour is not counted
        // as text. The strip of 38 pixels keeps clear of the cell's edges, where grid lines could
        // be.
        const QRgb tlo = siatka.pixel(komorka.right() - 1, komorka.top() + 1);
        int inne = 0;
        for (int y = komorka.top() + 2; y < komorka.bottom() - 1; ++y)
            for (int x = komorka.right() - 40; x < komorka.right() - 2; ++x)
                inne += siatka.pixel(x, y) != tlo;
        return inne;
    };
    siatka_->setCurrentCell(2, 1);
    EXPECT_EQ(znakiNaKoncu(0), 0);
    // A loose lower bound, as the exact number of pixels depends on the font.
    EXPECT_GT(znakiNaKoncu(1), 20);

    siatka_->setCurrentCell(1, 1);
    auto* zdjecie = Kontrolka<TFEJpeg>("FEJpegzdjecie");
    ASSERT_TRUE(zdjecie->MaObraz());
    const QImage klatka = zdjecie->Obraz();
    // The quarter turn exchanges the sides: 64 by 48 as stored becomes 48 by 64.
    ASSERT_EQ(klatka.size(), QSize(48, 64));
    // The stored picture's bright top-left quarter, turned clockwise, stands at the top right.
    EXPECT_GT(qGray(klatka.pixel(40, 8)), 200);
    // Turned clockwise, a stored point (x, y) goes to (47 - y, x), so (40, 8) comes from (8, 7) in
    // the bright quarter and (8, 8) from (8, 39) below it. A wrong turn would fail one of the two
    // checks.
    EXPECT_LT(qGray(klatka.pixel(8, 8)), 150);

    QSize wPodgladzie;
    dialogi_.okna.push_back([&wPodgladzie](QDialog* okno) {
        okno->show();
        wPodgladzie = okno->findChild<TFEJpeg*>(QStringLiteral("FEJpeg1"))->Obraz().size();
        okno->close();
        return 0;
    });
    Klawisz(1, Qt::Key_Return);
    EXPECT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();
    EXPECT_EQ(wPodgladzie, QSize(48, 64));
}

// The list shows the caption a photo carries where it has no description, told apart; it reaches
// opisy.txt only when the user adds it as the photo's description.
TEST_F(ZdjeciaWOknie, OpisZMetadanychWidocznyIDodawany)
{
    ZapiszBajty(zdjecia_ + QStringLiteral("a.jpg"),
                ZSegmentami(KodujTestowy(WzorTestowy(32, 24)), {.xmp = PakietXmpZOpisem({{"pl", "Sopot"}})}));
    // This photo has both a caption inside and a line in opisy.txt, to show that the line wins.
    ZapiszBajty(zdjecia_ + QStringLiteral("b.jpg"),
                ZSegmentami(KodujTestowy(WzorTestowy(32, 24)), {.xmp = PakietXmpZOpisem({{"pl", "z pliku zdjęcia"}})}));
    ZapiszBajty(zdjecia_ + QStringLiteral("opisy.txt"), "b.jpg#Mewy\r\n");
    Zaznacz("CheckBoxOpcjeOpisyPokazOpisZdj");
    WybierzKatalogZrodlowy(zdjecia_);
    EXPECT_EQ(siatka_->item(0, 2)->text(), QString());

    Zaznacz("CheckBoxOpcjeOpisyZMetadanych");
    ASSERT_EQ(siatka_->item(0, 2)->text(), QStringLiteral("Sopot"));
    // Italic is what tells a caption read from the photo apart from a description in opisy.txt.
    EXPECT_TRUE(siatka_->item(0, 2)->font().italic());
    EXPECT_EQ(siatka_->item(1, 2)->text(), QStringLiteral("Mewy"));
    EXPECT_FALSE(siatka_->item(1, 2)->font().italic());
    siatka_->setCurrentCell(0, 1);
    EXPECT_TRUE(Kontrolka<QPushButton>("BitBtnDodajOpis")->isEnabled()) << "the photo has no description of its own";
    EXPECT_FALSE(Kontrolka<QPushButton>("BitBtnEdycjaOpisu")->isEnabled());
    Kontrolka<QPushButton>("BitBtnOpcjeZapiszUstawienia")->click();
    // a.jpg has a line now, but an empty one: the caption seen in the grid has not slipped into
    // the file.
    EXPECT_EQ(CzytajBajty(zdjecia_ + QStringLiteral("opisy.txt")), QByteArray("a.jpg#\r\nb.jpg#Mewy\r\n"));

    QString wDialogu;
    dialogi_.okna.push_back([&wDialogu](QDialog* okno) {
        okno->show();
        wDialogu = okno->findChild<TCompletingComboBox*>(QStringLiteral("CompletingComboBox1"))->currentText();
        // Accepted as offered, with nothing typed, so the text written to the file can only be the
        // caption the dialog was filled with.
        okno->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        return okno->result();
    });
    Klawisz(0, Qt::Key_Insert);
    EXPECT_EQ(wDialogu, QStringLiteral("Sopot"));
    EXPECT_EQ(CzytajBajty(zdjecia_ + QStringLiteral("opisy.txt")), QByteArray("a.jpg#Sopot\r\nb.jpg#Mewy\r\n"));
    // Now a description of its own, the same text is no longer shown in italic.
    EXPECT_FALSE(siatka_->item(0, 2)->font().italic());
}

// A cataloguing program that left only the language of its empty caption ("x-default") in XMP
// does not hide the caption the camera's EXIF holds.
TEST_F(ZdjeciaWOknie, OpisXmpZSamymJezykiemUstepujeExif)
{
    // The XMP entry has the language code as its text too, so it is not empty and must be
    // recognised as no caption for the EXIF text to be used.
    const SegmentyTestowe segmenty{.exif = BlokExifZWpisami({WpisTekstu(EXIF_IFD_0, EXIF_TAG_IMAGE_DESCRIPTION, "Giewont o świcie")}),
                                   .xmp = PakietXmpZOpisem({{"x-default", "x-default"}})};
    ZapiszBajty(zdjecia_ + QStringLiteral("a.jpg"), ZSegmentami(KodujTestowy(WzorTestowy(32, 24)), segmenty));
    Zaznacz("CheckBoxOpcjeOpisyPokazOpisZdj");
    Zaznacz("CheckBoxOpcjeOpisyZMetadanych");
    WybierzKatalogZrodlowy(zdjecia_);
    // The grid returns null for a cell without an item, which the next lines would dereference.
    ASSERT_NE(siatka_->item(0, 2), nullptr);
    EXPECT_EQ(siatka_->item(0, 2)->text().toStdString(), "Giewont o świcie");
    EXPECT_TRUE(siatka_->item(0, 2)->font().italic()) << "shown as the photo's own caption";
}

// Each switch has its own row in the options group, inside it and clear of the others.
TEST_F(ZdjeciaWOknie, PolaPrzelacznikowWGrupie)
{
    Kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(3);
    const QList<QCheckBox*> pola = okno_->findChildren<QCheckBox*>(QRegularExpression(QStringLiteral("^CheckBoxOpcje(Heic|OpisyZMetadanych|DaneZdjecia|Wygladzanie|PomijajUszkodzone|Sprzataj|WedlugDaty)$")));
    // Pins the number of matches, so a renamed box fails here instead of quietly dropping out of
    // the loop.
    ASSERT_EQ(pola.size(), 7);
    for (QCheckBox* pole : pola) {
        SCOPED_TRACE(pole->objectName().toStdString());
        const QWidget* grupa = pole->parentWidget();
        // A child's geometry is given in its parent's coordinates, the same ones as the parent's
        // rect, so the two compare directly.
        EXPECT_TRUE(grupa->rect().contains(pole->geometry())) << "inside its group";
        EXPECT_TRUE(grupa->parentWidget()->rect().contains(grupa->geometry())) << "the group inside the tab's content";
        EXPECT_GE(pole->width(), pole->sizeHint().width()) << "its whole text shows";
        for (QCheckBox* inne : pola) {
            // Boxes in different groups have different origins, so comparing their rectangles
            // would mean nothing.
            if (inne != pole && inne->parentWidget() == grupa) {
                EXPECT_FALSE(pole->geometry().intersects(inne->geometry())) << inne->objectName().toStdString();
            }
        }
    }
}

namespace {

// The list follows the time the photos were taken once the box is ticked, and numbers them as
// the gallery will.
TEST_F(ZdjeciaWOknie, KolejnoscWedlugDatyWLiscie)
{
    const auto Exif = [](const char* czas) {
        return BlokExifZWpisami({WpisTekstu(1, 0x9003, czas), WpisTekstu(1, 0x9011, "+02:00")});
    };
    // a.jpg is taken one second after b.jpg, against the order of the names, and both carry the
    // same offset. c.jpg has no time and is expected last.
    ZapiszBajty(zdjecia_ + QStringLiteral("a.jpg"), ZSegmentami(KodujTestowy(WzorTestowy(32, 24)), {.exif = Exif("2026:07:24 12:00:02")}));
    ZapiszBajty(zdjecia_ + QStringLiteral("b.jpg"), ZSegmentami(KodujTestowy(WzorTestowy(32, 24)), {.exif = Exif("2026:07:24 12:00:01")}));
    ZapiszTestowy(zdjecia_ + QStringLiteral("c.jpg"), 32, 24);
    WybierzKatalogZrodlowy(zdjecia_);
    EXPECT_EQ(Nazwy(), (QStringList{"a.jpg", "b.jpg", "c.jpg", QString()}));

    Zaznacz("CheckBoxOpcjeWedlugDaty");
    EXPECT_EQ(Nazwy(), (QStringList{"b.jpg", "a.jpg", "c.jpg", QString()}));
    QStringList numery;
    for (int r = 0; r < 3; ++r)
        numery << siatka_->item(r, 0)->text();
    // The numbers belong to the rows, not to the photos: after sorting, b.jpg is the one numbered
    // 1. They are padded with a space.
    EXPECT_EQ(numery, (QStringList{" 1", " 2", " 3"}));
}

} // namespace

} // namespace kadrel
