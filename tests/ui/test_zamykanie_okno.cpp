// SPDX-License-Identifier: MIT
// Ending the program with changes of the settings not yet saved.
#include "klawiatura.h"
#include "okno_testowe.h"

#include "core/platforma/awarie.h"
#include "core/platforma/pliki.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <deque>

namespace kadrel {

namespace {

const QString kPytanie = QStringLiteral("Kadrel 4.2: Ustawienia galerii lub programu zostały zmienione i nie są zapisane. "
                                        "Zapisać je przed zamknięciem programu?");

class ZamykanieOkno : public OknoTestowe {
protected:
    QString PlikUstawien() const { return katalog_.filePath(QStringLiteral("kadrel.ini")); }

    void Zakladka(int indeks)
    {
        auto* pasek = Kontrolka<QTabWidget>("PageControl1")->findChild<QTabBar*>();
        QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(indeks).center());
    }

    // The gallery's name typed over as a person does: the tab, a click in the field, Ctrl+A, the name.
    void WpiszNazweGalerii(const QString& nazwa)
    {
        Aktywuj(okno_.get());
        Zakladka(1);
        QTest::mouseClick(Kontrolka<QLineEdit>("EditPSng"), Qt::LeftButton);
        Nacisnij(QKeyCombination(Qt::ControlModifier, Qt::Key_A));
        Wpisz(nazwa);
    }
};

} // namespace

// "Zamknij" asks only when something on the tabs is not in kadrel.ini; nothing is saved unless
// the user says "Zapisz", and "Anuluj" keeps the program open.
TEST_F(ZamykanieOkno, ZamknijPytaONiezapisaneUstawienia)
{
    const struct {
        const char* nazwa;
        bool zmiana;
        std::deque<int> odpowiedzi;
        bool zamkniete;
        bool zapisane;
    } przypadki[] = {
        {"nothing changed: no question", false, {}, true, false},
        {"Anuluj", true, {3}, false, false},
        {"Nie zapisuj", true, {2}, true, false},
        {"Zapisz", true, {1}, true, true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        QFile::remove(PlikUstawien());
        Uruchom();
        dialogi_.pytania.clear();
        if (p.zmiana)
            WpiszNazweGalerii(QStringLiteral("Wakacje"));
        dialogi_.odpowiedzi = p.odpowiedzi;
        Kontrolka<QPushButton>("BitBtnZamknij")->click();
        EXPECT_EQ(dialogi_.pytania.join(u'|').toStdString(), p.zmiana ? kPytanie.toStdString() : "");
        EXPECT_EQ(okno_->isVisible(), !p.zamkniete);
        EXPECT_EQ(QFile::exists(PlikUstawien()), p.zapisane);
        if (p.zapisane) {
            EXPECT_TRUE(CzytajBajty(PlikUstawien()).contains("Galeria.NazwaGalerii=Wakacje\r\n"));
        }
    }
}

// The close box and the report's "Zamknij program" ask as "Zamknij" does; after "Zapisz
// ustawienia" nothing is left to ask about, and the tab says that the save was made.
TEST_F(ZamykanieOkno, ZamkniecieZRaportuIZPaska)
{
    const QString zdjecia = katalog_.path() + QStringLiteral("/zdjecia");
    QDir().mkpath(zdjecia);
    ZapiszTestowy(zdjecia + QStringLiteral("/a.jpg"), 64, 48);
    WybierzKatalogZrodlowy(zdjecia);
    WpiszNazweGalerii(QStringLiteral("Wakacje"));
    dialogi_.okna.push_back([](QDialog* okno) { return okno->exec(); });
    dialogi_.okna.push_back([](QDialog* okno) {
        okno->show();
        okno->findChild<QPushButton*>(QStringLiteral("BitBtnZamknij"))->click();
        return okno->result();
    });
    dialogi_.odpowiedzi = {3};
    Zakladka(1);
    Kontrolka<QPushButton>("BitBtnGGZ")->click();
    EXPECT_EQ(dialogi_.pytania.join(u'|').toStdString(), kPytanie.toStdString()) << "asked after the report closed";
    EXPECT_TRUE(okno_->isVisible()) << "Anuluj";
    EXPECT_TRUE(QDir(katalog_.path() + QStringLiteral("/usun_galerie/wakacje")).exists());

    dialogi_.pytania.clear();
    dialogi_.odpowiedzi = {3};
    okno_->close(); // what the title bar's close box does
    EXPECT_EQ(dialogi_.pytania.join(u'|').toStdString(), kPytanie.toStdString());
    EXPECT_TRUE(okno_->isVisible());

    Zakladka(3);
    auto* zapisano = Kontrolka<QLabel>("LabelZapisano");
    EXPECT_FALSE(zapisano->isVisible());
    Kontrolka<QPushButton>("BitBtnOpcjeZapiszUstawienia")->click();
    EXPECT_TRUE(zapisano->isVisible());
    EXPECT_TRUE(zapisano->text().startsWith(QStringLiteral("Zapisano o "))) << zapisano->text().toStdString();
    dialogi_.pytania.clear();
    okno_->close();
    EXPECT_TRUE(dialogi_.pytania.isEmpty()) << "all is saved";
    EXPECT_FALSE(okno_->isVisible());
}

// A save that fails at "Zapisz" is told and keeps the program open: the changes are not lost.
TEST_F(ZamykanieOkno, NieudanyZapisNieZamyka)
{
    WpiszNazweGalerii(QStringLiteral("Wakacje"));
    dialogi_.odpowiedzi = {1};
    UstawAwarie([this](OperacjaPliku operacja, const QString& sciezka) {
        return operacja == OperacjaPliku::Utworz && sciezka == PlikUstawien() ? ENOSPC : 0;
    });
    Kontrolka<QPushButton>("BitBtnZamknij")->click();
    UstawAwarie({});
    EXPECT_EQ(dialogi_.bledy.size(), 1);
    EXPECT_TRUE(okno_->isVisible());
    EXPECT_FALSE(QFile::exists(PlikUstawien()));
}

// The real question box: its three buttons read as the user expects, Esc is "Anuluj".
TEST(PytanieOZapis, PrzyciskiZapiszNieZapisujAnuluj)
{
    DialogiSystemowe dialogi;
    QStringList przyciski;
    QTimer::singleShot(0, [&] {
        auto* okno = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(okno, nullptr);
        for (QAbstractButton* przycisk : okno->buttons())
            przyciski << przycisk->text();
        Aktywuj(okno);
        Nacisnij(Qt::Key_Escape);
    });
    EXPECT_EQ(dialogi.PytanieOZapis(nullptr, QStringLiteral("Kadrel 4.2"), QStringLiteral("Zapisać?")), 3);
    przyciski.sort();
    EXPECT_EQ(przyciski, (QStringList{"Anuluj", "Nie zapisuj", "Zapisz"}));
}

} // namespace kadrel
