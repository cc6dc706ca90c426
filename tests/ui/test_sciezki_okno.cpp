// SPDX-License-Identifier: MIT
#include "core/platforma/sciezki.h"
#include "klawiatura.h"
#include "okno_testowe.h"
#include "wspolne/jpeg_testowy.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <cstdio>
#include <ftw.h>
#include <sys/stat.h>

namespace kadrel {

namespace {

// A folder of an old Windows-1250 name ("zdjęcia" with "ę" as the byte 0xEA) with one photo; Qt
// cannot remove it, so the test does.
class KatalogSpozaUtf8 : public OknoTestowe {
protected:
    void SetUp() override
    {
        OknoTestowe::SetUp();
        ::mkdir(zdjecia_.constData(), 0777);
        const QByteArray jpeg = KodujTestowy(WzorTestowy(40, 30));
        FILE* plik = std::fopen((zdjecia_ + "/a.jpg").constData(), "wb");
        std::fwrite(jpeg.constData(), 1, static_cast<size_t>(jpeg.size()), plik);
        std::fclose(plik);
    }
    void TearDown() override
    {
        ::nftw(
            zdjecia_.constData(), [](const char* sciezka, const struct stat*, int, FTW*) { return ::remove(sciezka); }, 8,
            FTW_DEPTH | FTW_PHYS);
    }

    // The chooser opened on the temporary folder, the new folder highlighted, then accepted.
    void WybierzPrzyNastepnymPokazaniu()
    {
        dialogi_.okna.push_back([this](QDialog* okno) {
            auto* wybor = qobject_cast<TfrmWybierzKatalog*>(okno);
            wybor->show();
            wybor->OtworzKatalog(katalog_.path());
            auto* lista = wybor->findChild<QListWidget*>(QStringLiteral("DirectoryListBox1"));
            const QList<QListWidgetItem*> wpisy = lista->findItems(QStringLiteral("zdj\\xEAcia"), Qt::MatchEndsWith);
            EXPECT_EQ(wpisy.size(), 1) << "the name shown with its stray byte";
            if (!wpisy.isEmpty())
                wybor->OtworzKatalog(wpisy.front()->data(Qt::UserRole).toString());
            wybor->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
            return wybor->result();
        });
    }

    const QByteArray zdjecia_ = QFile::encodeName(katalog_.path()) + "/zdj\xEA" "cia";
};

} // namespace

TEST_F(KatalogSpozaUtf8, ZdjeciaZNiegoSaNaLiscieAlboJestOdrzuconyJakoDocelowy)
{
    WybierzPrzyNastepnymPokazaniu();
    Kontrolka<QPushButton>("ButtonListaPlikowPrzegladaj")->click();
    auto* siatka = Kontrolka<QTableWidget>("StringGrid1");
    ASSERT_GE(siatka->rowCount(), 1);
    EXPECT_EQ(siatka->item(0, 1)->text(), QStringLiteral("a.jpg")) << "the photo of the folder is listed";
    EXPECT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();

    // As the target it could not be written into the settings file and read back.
    const QString przed = Kontrolka<QLineEdit>("EditOpcjeOpcjeKatalogDocelowy")->text();
    WybierzPrzyNastepnymPokazaniu();
    Kontrolka<QPushButton>("ButtonOpcjeKatalogDocelowy")->click();
    ASSERT_EQ(dialogi_.bledy.size(), 1);
    EXPECT_TRUE(dialogi_.bledy.front().contains(QStringLiteral("zdj\\xEAcia"))) << dialogi_.bledy.front().toStdString();
    EXPECT_EQ(Kontrolka<QLineEdit>("EditOpcjeOpcjeKatalogDocelowy")->text(), przed);
}

} // namespace kadrel
