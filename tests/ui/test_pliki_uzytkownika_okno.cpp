// SPDX-License-Identifier: MIT
// "opisy.txt" and "kadrel.ini" saved from the window: in the encoding they were read in, and
// through the symlinks a user made.
#include "klawiatura.h"
#include "okno_testowe.h"

#include "core/ustawienia/ustawienia_programu.h"
#include "ui/widzety/completing_combo_box.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

namespace kadrel {

namespace {

class PlikiUzytkownikaWOknie : public OknoTestowe {
protected:
    void SetUp() override
    {
        OknoTestowe::SetUp();
        zdjecia_ = katalog_.path() + QStringLiteral("/zdjecia/");
        QDir().mkpath(zdjecia_);
        for (const char* nazwa : {"f1.jpg", "f2.jpg"})
            ZapiszTestowy(zdjecia_ + QString::fromLatin1(nazwa), 32, 24);
    }

    // As a person would: tick the option on its tab, go back to the list and choose the folder.
    void OtworzZdjecia()
    {
        auto* zakladki = Kontrolka<QTabWidget>("PageControl1");
        zakladki->setCurrentIndex(3);
        Kontrolka<QCheckBox>("CheckBoxOpcjeOpisyPokazOpisZdj")->click();
        zakladki->setCurrentIndex(2);
        WybierzKatalogZrodlowy(zdjecia_);
        siatka_ = Kontrolka<QTableWidget>("StringGrid1");
    }

    // Ins on the row, and the description dialog gets the text typed and OK pressed.
    void DodajOpis(int wiersz, const QString& tekst)
    {
        dialogi_.okna.push_back([tekst](QDialog* okno) {
            okno->show();
            okno->findChild<TCompletingComboBox*>(QStringLiteral("CompletingComboBox1"))->setEditText(tekst);
            okno->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
            return okno->result();
        });
        QApplication::setActiveWindow(okno_.get());
        siatka_->setCurrentCell(wiersz, 1);
        Aktywuj(okno_.get());
        siatka_->setFocus();
        ASSERT_EQ(Fokus(), siatka_);
        Nacisnij(Qt::Key_Insert);
    }

    QString Opis(int wiersz) const { return siatka_->item(wiersz, 2) ? siatka_->item(wiersz, 2)->text() : QString(); }

    void ZapiszUstawienia()
    {
        Kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(3);
        Kontrolka<QPushButton>("BitBtnOpcjeZapiszUstawienia")->click();
    }

    QString PlikUstawien() const { return katalog_.filePath(QStringLiteral("kadrel.ini")); }

    QString zdjecia_;
    QTableWidget* siatka_ = nullptr;
};

} // namespace

TEST_F(PlikiUzytkownikaWOknie, OpisyZEdytoraLinuksaZostajaWUtf8)
{
    ZapiszBajty(zdjecia_ + QStringLiteral("opisy.txt"), QStringLiteral("f1.jpg#Zażółć gęślą jaźń\n").toUtf8());
    OtworzZdjecia();
    EXPECT_EQ(Opis(0), QStringLiteral("Zażółć gęślą jaźń"));
    DodajOpis(1, QStringLiteral("Łódź"));
    EXPECT_EQ(Opis(1), QStringLiteral("Łódź"));
    EXPECT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();
    EXPECT_EQ(CzytajBajty(zdjecia_ + QStringLiteral("opisy.txt")),
              QStringLiteral("f1.jpg#Zażółć gęślą jaźń\r\nf2.jpg#Łódź\r\n").toUtf8())
        << "UTF-8 without a byte-order mark, as it came";
}

TEST_F(PlikiUzytkownikaWOknie, DowiazanePlikiZapisywanePrzezDowiazanie)
{
    QDir(katalog_.path()).mkdir(QStringLiteral("opisy"));
    QDir(katalog_.path()).mkdir(QStringLiteral("konfiguracja"));
    const QString opisy = katalog_.filePath(QStringLiteral("opisy/wakacje.txt"));
    const QString ustawienia = katalog_.filePath(QStringLiteral("konfiguracja/kadrel.ini"));
    ZapiszBajty(opisy, "f1.jpg#Morze\r\n");
    ZapiszBajty(ustawienia, "Opisy=Morze\r\n");
    ASSERT_TRUE(QFile::link(QStringLiteral("../opisy/wakacje.txt"), zdjecia_ + QStringLiteral("opisy.txt")));
    ASSERT_TRUE(QFile::link(ustawienia, PlikUstawien()));
    Uruchom();
    OtworzZdjecia();
    EXPECT_EQ(Opis(0), QStringLiteral("Morze"));

    DodajOpis(1, QStringLiteral("Las"));
    EXPECT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();
    EXPECT_EQ(CzytajBajty(opisy), QByteArray("f1.jpg#Morze\r\nf2.jpg#Las\r\n"));
    EXPECT_TRUE(CzytajBajty(ustawienia).contains("Opisy=Las\r\nOpisy=Morze\r\n")) << "the new template is saved there";
    for (const QString& dowiazanie : {zdjecia_ + QStringLiteral("opisy.txt"), PlikUstawien()}) {
        SCOPED_TRACE(dowiazanie.toStdString());
        EXPECT_TRUE(QFileInfo(dowiazanie).isSymLink()) << "the link stays";
    }
    EXPECT_EQ(NazwyWKatalogu(katalog_.filePath(QStringLiteral("opisy"))), QStringList{"wakacje.txt"});
    EXPECT_EQ(NazwyWKatalogu(katalog_.filePath(QStringLiteral("konfiguracja"))), QStringList{"kadrel.ini"});
}

// "Widok → Śnieżka ☀" came back as "Widok ? Śnieżka ?" after a restart.
TEST_F(PlikiUzytkownikaWOknie, SzablonINazwaSpozaWindows1250PoPonownymUruchomieniu)
{
    const QString widok = QStringLiteral("Widok → Śnieżka ☀");
    auto* szablony = Kontrolka<QComboBox>("ComboBoxOpcjeOpisy");
    szablony->setCurrentText(widok);
    Kontrolka<QToolButton>("SpeedButtonOpcjeOpisyD")->click();
    Kontrolka<QLineEdit>("EditPSng")->setText(QStringLiteral("Śnieżka ☀"));
    ZapiszUstawienia();
    EXPECT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();
    EXPECT_TRUE(CzytajBajty(PlikUstawien()).startsWith("\xEF\xBB\xBF;Kadrel 4.2\r\n"));

    Uruchom();
    EXPECT_EQ(okno_->Opcje().Opisy, QStringList{widok});
    EXPECT_EQ(Kontrolka<QLineEdit>("EditPSng")->text(), QStringLiteral("Śnieżka ☀"));
}

TEST_F(PlikiUzytkownikaWOknie, UstawieniaZEdytoraLinuksaZostajaWUtf8)
{
    ZapiszBajty(PlikUstawien(), QStringLiteral("Opisy=Zachód słońca\nGaleria.NazwaGalerii=Góry\n").toUtf8());
    Uruchom();
    EXPECT_EQ(okno_->Opcje().Opisy, QStringList{QStringLiteral("Zachód słońca")});
    EXPECT_EQ(Kontrolka<QLineEdit>("EditPSng")->text(), QStringLiteral("Góry"));
    ZapiszUstawienia();
    const QByteArray bajty = CzytajBajty(PlikUstawien());
    EXPECT_TRUE(bajty.startsWith(";Kadrel 4.2\r\n")) << "no byte-order mark added";
    EXPECT_TRUE(bajty.contains(QStringLiteral("Opisy=Zachód słońca\r\n").toUtf8()));
    EXPECT_TRUE(bajty.contains(QStringLiteral("Galeria.NazwaGalerii=Góry\r\n").toUtf8()));
}

TEST_F(PlikiUzytkownikaWOknie, ZaDuzyPlikUstawienNieJestCzytanyAniZastepowany)
{
    ZapiszBajty(PlikUstawien(), "Opisy=Morze\r\n");
    QFile(PlikUstawien()).resize(kNajwiekszyPlikUstawien + 1);
    Uruchom();
    EXPECT_EQ(dialogi_.bledy, QStringList{KomunikatOZaDuzymPlikuUstawien(PlikUstawien())});
    EXPECT_TRUE(okno_->Opcje().Opisy.isEmpty());
    ZapiszUstawienia();
    EXPECT_EQ(dialogi_.bledy.size(), 2);
    EXPECT_EQ(QFileInfo(PlikUstawien()).size(), kNajwiekszyPlikUstawien + 1);
}

} // namespace kadrel
