// SPDX-License-Identifier: MIT
#include "core/platforma/blad.h"
#include "dialogi_testowe.h"
#include "klawiatura.h"
#include "ui/dialogi/tfrm_raport.h"
#include "ui/dialogi/tfrm_wybierz_katalog.h"
#include "ui/widzety/tfejpeg.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"

#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace kadrel {

TEST(TfrmWybierzKatalog, AkceptujZwracaOtwartyKatalogZUkosnikiem)
{
    QTemporaryDir katalog;
    const QString lato = katalog.path() + QStringLiteral("/Moje Zdjęcia/Lato");
    // mkpath creates all the levels, so this one call makes the folder lato as well.
    QDir().mkpath(lato + QStringLiteral("/Wrzesień"));
    DialogiTestowe dialogi;
    TfrmWybierzKatalog wybor(dialogi);
    wybor.show();
    wybor.OtworzKatalog(lato);
    auto* lista = wybor.findChild<QListWidget*>(QStringLiteral("DirectoryListBox1"));
    // The entries may have leading spaces before the name, so they are matched by their ending.
    const auto podkatalog = lista->findItems(QStringLiteral("Wrzesień"), Qt::MatchEndsWith);
    ASSERT_EQ(podkatalog.size(), 1);
    lista->setCurrentItem(podkatalog.first()); // highlighted only, not opened
    wybor.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    EXPECT_EQ(wybor.WybranyKatalog, lato + u'/') << "the open folder, letter case kept";

    // The same chooser is shown again on purpose: from here on the test checks what it keeps and
    // what it drops between uses.
    wybor.show();
    emit lista->itemDoubleClicked(lista->findItems(QStringLiteral("Wrzesień"), Qt::MatchEndsWith).first());
    EXPECT_EQ(wybor.OtwartyKatalog(), lato + QStringLiteral("/Wrzesień"));
    wybor.findChild<QPushButton*>(QStringLiteral("BitBtn2"))->click();
    // Cancelling empties the result, so the path accepted earlier cannot be taken for a new
    // choice.
    EXPECT_EQ(wybor.WybranyKatalog, QString()) << "cancelled after an earlier acceptance";

    wybor.show();
    EXPECT_EQ(wybor.OtwartyKatalog(), lato + QStringLiteral("/Wrzesień")) << "starts where it last was";
    wybor.OtworzKatalog(QStringLiteral("/"));
    wybor.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
    // The root already ends in a slash, so a second one must not be added.
    EXPECT_EQ(wybor.WybranyKatalog, QStringLiteral("/"));
}

TEST(TfrmWybierzKatalog, PodkatalogiWPolskimPorzadku)
{
    QTemporaryDir katalog;
    // The names are chosen so that a plain comparison of character codes would fail: it would put
    // Zima before góry and "lato 10" before "lato 2". The expected order ignores letter case, puts
    // ó before s and Ł between l and z, and compares numbers by value.
    const QStringList porzadek{"Ala", "góry świętokrzyskie", "gsrc", "lato 2", "lato 10", "Łódź", "Zima"};
    for (const QString& nazwa : porzadek)
        QDir(katalog.path()).mkdir(nazwa);
    DialogiTestowe dialogi;
    TfrmWybierzKatalog wybor(dialogi);
    wybor.OtworzKatalog(katalog.path());
    auto* lista = wybor.findChild<QListWidget*>(QStringLiteral("DirectoryListBox1"));
    QStringList pokazane;
    // Other entries come before the subfolders in the list, so just the last seven, as many as
    // were created, are read.
    for (int i = lista->count() - static_cast<int>(porzadek.size()); i < lista->count(); ++i)
        pokazane << lista->item(i)->text().trimmed();
    EXPECT_EQ(pokazane, porzadek);
}

TEST(TfrmRaport, LiniaKataloguIOtwarcieIndeksu)
{
    DialogiTestowe dialogi;
    TfrmRaport raport(dialogi);
    // Set before show() and with a trailing slash: the text in the dialog appears without the
    // slash, and the index path has just one before "index.html".
    raport.KatalogGalerii = QStringLiteral("/Galerie Ali/wakacje żagle/");
    raport.show();
    EXPECT_EQ(raport.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText(),
              QStringLiteral("/Galerie Ali/wakacje żagle"));
    auto* uruchom = raport.findChild<QPushButton*>(QStringLiteral("BitBtnUruchom"));
    uruchom->click();
    // The second click shows that the button still works after the first; both must open the same
    // index.
    uruchom->click();
    EXPECT_EQ(dialogi.otwarte, QStringList(2, QStringLiteral("/Galerie Ali/wakacje żagle/index.html")));
    EXPECT_TRUE(raport.isVisible()) << "opening the gallery keeps the dialog";
    Aktywuj(&raport);
    Nacisnij(Qt::Key_Escape);
    EXPECT_TRUE(raport.isVisible()) << "Esc does nothing";
}

TEST(TFEJpeg, OpcjeDocierajaPrzedOdswiezeniemIRazNaZmiane)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("Zdjęcie.JPG"));
    ZapiszTestowy(plik, 64, 32);
    TFEJpeg widok;
    widok.resize(20, 10);
    QSignalSpy zmiany(&widok, &TFEJpeg::ObrazZmieniony);
    int kodow = 0;
    widok.JPEGProperties().OnChange = [&](quint8) { ++kodow; };
    // The expected count of 0 relies on smoothing being on from the start, so this call sets the
    // value already there.
    widok.JPEGProperties().SetSmoothing(true);
    EXPECT_EQ(kodow, 0) << "the same value raises no change";

    widok.WczytajPlik(plik);
    EXPECT_EQ(zmiany.count(), 1);
    // The picture keeps the file's 64 x 32 although the control is 20 x 10: the control's size
    // affects drawing, not the stored image.
    EXPECT_EQ(widok.Obraz().size(), QSize(64, 32));

    TFEJpeg skalowany;
    QSignalSpy zmianySkalowanego(&skalowany, &TFEJpeg::ObrazZmieniony);
    skalowany.JPEGProperties().SetScale(TJPEGProperties::TJPEGScale::jsHalf);
    EXPECT_EQ(zmianySkalowanego.count(), 0) << "no picture yet: the option is only stored";
    skalowany.WczytajPlik(plik);
    EXPECT_EQ(skalowany.Obraz().size(), QSize(32, 16)) << "the next JPEG gets it";
    // With a picture loaded, a new scale takes effect at once and is counted from the full size:
    // 64 x 32 becomes 16 x 8, not a quarter of the halved picture.
    skalowany.JPEGProperties().SetScale(TJPEGProperties::TJPEGScale::jsQuarter);
    EXPECT_EQ(skalowany.Obraz().size(), QSize(16, 8));
    skalowany.JPEGProperties().SetProgressiveDisplay(true);
    // The two signals are the load and the change to a quarter. The half set before loading and
    // the progressive option add none.
    EXPECT_EQ(zmianySkalowanego.count(), 2) << "progressive display causes no repaint";
    skalowany.JPEGProperties().SetGrayScale(true);
    // A pixel from the middle of the 16 x 8 picture; equal red, green and blue mean that it is
    // grey.
    const QRgb piksel = skalowany.Obraz().pixel(8, 4);
    EXPECT_EQ(qRed(piksel), qGreen(piksel));
    EXPECT_EQ(qGreen(piksel), qBlue(piksel));
}

TEST(TFEJpeg, RozciaganieWypelniaKontrolke)
{
    QTemporaryDir katalog;
    const QString plik = katalog.filePath(QStringLiteral("a.jpg"));
    ZapiszTestowy(plik, 300, 200);
    TFEJpeg widok;
    widok.resize(20, 10);
    widok.Stretch = true;
    widok.WczytajPlik(plik);
    const QImage obraz = widok.grab().toImage();
    EXPECT_EQ(obraz.size(), QSize(20, 10));
    // Nearest-pixel: the top-left pixel is the photo's pixel at (7, 10), the centre of a 15 x 20 block.
    const QImage zrodlo = widok.Obraz();
    EXPECT_EQ(obraz.pixelColor(0, 0).rgb(), zrodlo.pixelColor(7, 10).rgb());
    // AutoSize is applied with the next load: the control grows from 20 x 10 to the photo's own
    // size, even with Stretch still on.
    widok.AutoSize = true;
    widok.WczytajPlik(plik);
    EXPECT_EQ(widok.size(), QSize(300, 200));
}

TEST(TFEJpeg, RozszerzeniaPlikowDoWyswietlenia)
{
    QTemporaryDir katalog;
    const QString bmp = katalog.filePath(QStringLiteral("obraz.BMP"));
    // The format is named explicitly while the extension is in capitals, so the loader must
    // recognise it regardless of letter case.
    QImage(8, 6, QImage::Format_RGB32).save(bmp, "BMP");
    EXPECT_EQ(WczytajDoWyswietlenia(bmp).size(), QSize(8, 6));
    // PNG is refused as well, even though Qt can read it: the loader accepts by its own list of
    // extensions. The name without a suffix checks the empty case, where the message ends in
    // "(.)." with nothing after the inner dot.
    for (const char* nazwa : {"a.emf", "a.wmf", "a.png", "a"}) {
        SCOPED_TRACE(nazwa);
        const QString plik = katalog.filePath(QString::fromLatin1(nazwa));
        ZapiszBajty(plik, "x");
        try {
            WczytajDoWyswietlenia(plik);
            // Reached only when nothing was thrown. It records the failure and lets the loop go on
            // to the remaining names.
            ADD_FAILURE() << "loaded";
        } catch (const Blad& blad) {
            EXPECT_EQ(blad.Komunikat(), QStringLiteral("Nieznane rozszerzenie pliku obrazu (.%1).").arg(QFileInfo(plik).suffix()));
        }
    }
}

} // namespace kadrel
