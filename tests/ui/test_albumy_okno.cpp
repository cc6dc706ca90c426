// SPDX-License-Identifier: MIT
#include "okno_testowe.h"

#include "ui/dialogi/tfrm_przeszukiwanie_drzewa.h"
#include "ui/widzety/tfejpeg.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

namespace kadrel {

namespace {

// A main window beside a small photo tree: four photos in three folders, two levels deep at most,
// none in the top folder itself, and one folder with nothing in it.
class AlbumyOkno : public OknoTestowe {
protected:
    void SetUp() override
    {
        OknoTestowe::SetUp();
        zdjecia_ = katalog_.path() + QStringLiteral("/zdjęcia/");
        for (const char* zdjecie : {"2024/Tatry/t1.jpg", "2024/Tatry/t2.jpg", "2024/Morze/m.jpg", "inne/i.jpg"}) {
            const QString sciezka = zdjecia_ + QString::fromUtf8(zdjecie);
            QDir().mkpath(sciezka.left(sciezka.lastIndexOf(u'/')));
            ZapiszTestowy(sciezka, 64, 48);
        }
        QDir().mkpath(zdjecia_ + QStringLiteral("pusty"));
    }

    // The check box on the gallery tab, clicked with the mouse as the user does.
    void KliknijAlbumy()
    {
        // The check box is visible only while its tab is the current one, and a mouse click needs
        // it scrolled into view, so both come before the click.
        auto* zakladki = Kontrolka<QTabWidget>("PageControl1");
        zakladki->setCurrentIndex(1);
        auto* pole = Kontrolka<QCheckBox>("CheckBoxPodkatalogiJakoAlbumy");
        for (QScrollArea* przewijanie : zakladki->currentWidget()->findChildren<QScrollArea*>())
            przewijanie->ensureWidgetVisible(pole);
        ASSERT_TRUE(pole->isVisible());
        // Near the left edge, where the box is drawn; the middle of a wide widget may lie outside
        // the part that takes clicks.
        QTest::mouseClick(pole, Qt::LeftButton, {}, QPoint(8, pole->height() / 2));
    }

    QString Galeria() const { return katalog_.path() + QStringLiteral("/usun_galerie/galeria zdjęć/"); }

    QString zdjecia_;
};

} // namespace

// The list still holds the chosen folder's photos; the label tells what the tree holds, and the
// gallery may be generated from a folder whose photos are all in its subfolders.
TEST_F(AlbumyOkno, ListaKataloguIDrzewoWEtykiecie)
{
    WybierzKatalogZrodlowy(zdjecia_);
    auto* etykieta = Kontrolka<QLabel>("LabelDrzewo");
    auto* generuj = Kontrolka<QPushButton>("BitBtnGGZ");
    EXPECT_FALSE(etykieta->isVisible());
    EXPECT_FALSE(generuj->isEnabled()) << "no photo in the folder itself";

    KliknijAlbumy();
    EXPECT_TRUE(Kontrolka<QCheckBox>("CheckBoxPodkatalogiJakoAlbumy")->isChecked());
    // Back to the first tab, since a widget on a hidden tab does not count as visible.
    Kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(0);
    EXPECT_TRUE(etykieta->isVisible());
    // The four albums are 2024, 2024/Tatry, 2024/Morze and inne. 2024 counts though it holds only
    // albums; "pusty" and the chosen folder itself do not.
    EXPECT_EQ(etykieta->text(), QStringLiteral("W drzewie katalogów: 4 albumy i 4 zdjęcia."));
    EXPECT_TRUE(etykieta->parentWidget()->rect().contains(etykieta->geometry())) << "inside its group";
    EXPECT_EQ(Kontrolka<QTableWidget>("StringGrid1")->rowCount(), 1) << "the folder's own list: the empty row alone";
    EXPECT_TRUE(generuj->isEnabled());

    ZapiszTestowy(zdjecia_ + QStringLiteral("a.jpg"), 64, 48);
    Kontrolka<QPushButton>("BitBtnOdswiez")->click();
    // The new photo lies in the chosen folder, so the albums stay at four. Five also needs another
    // Polish plural, "zdjęć" instead of "zdjęcia".
    EXPECT_EQ(etykieta->text(), QStringLiteral("W drzewie katalogów: 4 albumy i 5 zdjęć."));
    EXPECT_EQ(Kontrolka<QTableWidget>("StringGrid1")->item(0, 1)->text(), QStringLiteral("a.jpg"));

    KliknijAlbumy();
    EXPECT_FALSE(etykieta->isVisible());
}

// The gauge counts the tree, the picture shows the photo in work in whatever album, the report
// names the albums written.
TEST_F(AlbumyOkno, GeneracjaDrzewaZOkna)
{
    WybierzKatalogZrodlowy(zdjecia_);
    KliknijAlbumy();
    int zakres = 0;
    QString pierwsze;
    bool obraz = false;
    QString memo;
    dialogi_.okna.push_back([&](QDialog* okno) {
        pierwsze = qobject_cast<TfrmKadrelZdjec*>(okno)->PierwszeZdjecie;
        const int wynik = okno->exec();
        zakres = okno->findChild<QProgressBar*>(QStringLiteral("Gauge1"))->maximum();
        obraz = okno->findChild<TFEJpeg*>(QStringLiteral("FEJpeg1"))->MaObraz();
        return wynik;
    });
    dialogi_.okna.push_back([&memo](QDialog* okno) {
        okno->show();
        memo = okno->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
        okno->close();
        return 1;
    });
    Kontrolka<QPushButton>("BitBtnGGZ")->click();
    EXPECT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();
    EXPECT_EQ(zakres, 4 * 100) << "a hundred steps a photo";
    EXPECT_EQ(pierwsze, zdjecia_ + QStringLiteral("2024/Morze/m.jpg")) << "the album written first";
    EXPECT_TRUE(obraz) << "the last photo, of an album, is in the picture";
    EXPECT_TRUE(memo.contains(QStringLiteral("Zapisano album 2024 › Tatry (2 zdjęcia) w katalogu 2024/tatry/")))
        << memo.toStdString();
    EXPECT_TRUE(QFile::exists(Galeria() + QStringLiteral("inne/zdj1.htm")));
    EXPECT_TRUE(CzytajBajty(Galeria() + QStringLiteral("index.html")).contains(R"(<A HREF="2024/index.html">)"));
    EXPECT_FALSE(QFile::exists(Galeria() + QStringLiteral("pusty")));
}

// A tree of many folders is walked on a thread of its own: its window comes up while the walk
// stands, and "Przerwij" stops it; the label then says the tree was not walked whole, and a run
// is refused. Left to end, the walk closes its window itself.
TEST_F(AlbumyOkno, PrzeszukiwanieDrzewaWOsobnymWatku)
{
    for (int i = 0; i < 2 * TfrmPrzeszukiwanieDrzewa::kKatalogowDoOkna; ++i)
        QDir().mkpath(zdjecia_ + QStringLiteral("wiele/k%1").arg(i));
    WybierzKatalogZrodlowy(zdjecia_);
    QString przyOknie;
    dialogi_.okna.push_back([&](QDialog* okno) {
        okno->show();
        przyOknie = okno->findChild<QLabel*>(QStringLiteral("Label1"))->text();
        QTest::mouseClick(okno->findChild<QPushButton*>(QStringLiteral("BitBtnPrzerwij")), Qt::LeftButton);
        return QDialog::Rejected;
    });
    KliknijAlbumy();
    const QString nazwaOkna = QStringLiteral("frmPrzeszukiwanieDrzewa");
    EXPECT_EQ(dialogi_.pokazane.count(nazwaOkna), 1);
    EXPECT_EQ(przyOknie, QStringLiteral("Przeszukiwanie drzewa katalogów %1").arg(zdjecia_));
    auto* etykieta = Kontrolka<QLabel>("LabelDrzewo");
    EXPECT_EQ(etykieta->text(), QStringLiteral("Przeszukiwanie drzewa katalogów %1 przerwano, więc galerii z niego nie można "
                                               "wygenerować.")
                                    .arg(zdjecia_));
    EXPECT_FALSE(Kontrolka<QPushButton>("BitBtnGGZ")->isEnabled());

    dialogi_.okna.push_back([](QDialog* okno) { return okno->exec(); });
    Kontrolka<QPushButton>("BitBtnOdswiez")->click();
    EXPECT_EQ(dialogi_.pokazane.count(nazwaOkna), 2);
    EXPECT_EQ(etykieta->text(), QStringLiteral("W drzewie katalogów: 4 albumy i 4 zdjęcia."));
    EXPECT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();
}


// With the folders as albums, a tree removed while the program runs is said at "Generuj galerię
// zdjęć", instead of nothing happening at all; no run starts.
TEST_F(AlbumyOkno, ZnikniecieDrzewaZgloszonePrzyGenerowaniu)
{
    KliknijAlbumy();
    WybierzKatalogZrodlowy(zdjecia_);
    auto* generuj = Kontrolka<QPushButton>("BitBtnGGZ");
    ASSERT_TRUE(generuj->isEnabled());
    ASSERT_TRUE(QDir(zdjecia_).removeRecursively());
    dialogi_.bledy.clear();
    dialogi_.pokazane.clear();
    generuj->click();
    EXPECT_EQ(dialogi_.bledy.join(u'|').toStdString(),
              QStringLiteral("Katalog źródłowy „%1” nie istnieje: został usunięty, przeniesiony albo odłączony. Wybierz "
                             "katalog zdjęć ponownie przyciskiem „...”.")
                  .arg(zdjecia_)
                  .toStdString());
    EXPECT_TRUE(dialogi_.pokazane.isEmpty()) << "no progress window, no report";
    EXPECT_FALSE(QDir(Galeria()).exists());
    dialogi_.bledy.clear();
    Kontrolka<QPushButton>("BitBtnOdswiez")->click();
    EXPECT_EQ(dialogi_.bledy.size(), 1) << dialogi_.bledy.join(u'|').toStdString();
    EXPECT_EQ(Kontrolka<QLabel>("LabelDrzewo")->text().toStdString(), "W drzewie katalogów: 0 albumów i 0 zdjęć.");
}

} // namespace kadrel
