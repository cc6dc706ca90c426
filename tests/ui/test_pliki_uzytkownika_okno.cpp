// SPDX-License-Identifier: MIT
// "opisy.txt" and "kadrel.ini" saved from the window: in the encoding they were read in, and
// through the symlinks a user made.
#include "klawiatura.h"
#include "okno_testowe.h"

#include "core/platforma/kodowanie.h"
#include "core/platforma/pliki.h"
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

// Checks the bytes the window leaves in opisy.txt and kadrel.ini: encoding, line ends, read-only
// mark, symlinks and files that must not be overwritten. SetUp creates only two photos, and the
// tests write the text files themselves before the window reads them. Descriptions are read when
// OtworzZdjecia() chooses the folder, which also sets siatka_, so it has to come before
// DodajOpis() or Opis(). Settings are read at start, so a test that prepares kadrel.ini calls
// Uruchom() afterwards.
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
        // Kept out of SetUp so that a test can put opisy.txt in place first. The click toggles the
        // option and so has to happen once per window.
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
        // The callback is queued before Insert is pressed, since the dialog runs inside that key
        // press; it owns a copy of the text.
        dialogi_.okna.push_back([tekst](QDialog* okno) {
            okno->show();
            okno->findChild<TCompletingComboBox*>(QStringLiteral("CompletingComboBox1"))->setEditText(tekst);
            okno->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
            return okno->result();
        });
        siatka_->setCurrentCell(wiersz, 1);
        Aktywuj(okno_.get());
        siatka_->setFocus();
        // A failure here leaves only this helper: Insert is not sent and the queued callback stays
        // unused.
        ASSERT_EQ(Fokus(), siatka_);
        Nacisnij(Qt::Key_Insert);
    }

    // A cell without an item reads as an empty description.
    QString Opis(int wiersz) const { return siatka_->item(wiersz, 2) ? siatka_->item(wiersz, 2)->text() : QString(); }

    // Presses the save button on the options tab, and leaves that tab open.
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

// A Linux editor's file keeps its UTF-8 and its LF line ends: the editor would otherwise show
// it as a DOS file after the first description added.
TEST_F(PlikiUzytkownikaWOknie, OpisyZEdytoraLinuksaZostajaWUtf8ZKoncamiLinii)
{
    // There is no byte-order mark here, so the encoding has to be recognized from the bytes
    // themselves.
    ZapiszBajty(zdjecia_ + QStringLiteral("opisy.txt"), QStringLiteral("f1.jpg#Zażółć gęślą jaźń\n").toUtf8());
    OtworzZdjecia();
    EXPECT_EQ(Opis(0), QStringLiteral("Zażółć gęślą jaźń"));
    DodajOpis(1, QStringLiteral("Łódź"));
    EXPECT_EQ(Opis(1), QStringLiteral("Łódź"));
    EXPECT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();
    EXPECT_EQ(CzytajBajty(zdjecia_ + QStringLiteral("opisy.txt")),
              QStringLiteral("f1.jpg#Zażółć gęślą jaźń\nf2.jpg#Łódź\n").toUtf8())
        << "UTF-8 without a byte-order mark and with LF, as it came";
    EXPECT_TRUE(JestTylkoDoOdczytu(zdjecia_ + QStringLiteral("opisy.txt"))) << "read-only after a save, as designed";
    // Saves a second time over the file that the first save left read-only.
    DodajOpis(0, QStringLiteral("Morze"));
    EXPECT_TRUE(dialogi_.bledy.isEmpty()) << "the program clears the mark itself before its next save";
}

// A save that put a new file in place of the link would leave the user's real file unchanged, so
// both the links and their targets are checked.
TEST_F(PlikiUzytkownikaWOknie, DowiazanePlikiZapisywanePrzezDowiazanie)
{
    QDir(katalog_.path()).mkdir(QStringLiteral("opisy"));
    QDir(katalog_.path()).mkdir(QStringLiteral("konfiguracja"));
    const QString opisy = katalog_.filePath(QStringLiteral("opisy/wakacje.txt"));
    const QString ustawienia = katalog_.filePath(QStringLiteral("konfiguracja/kadrel.ini"));
    ZapiszBajty(opisy, "f1.jpg#Morze\r\n");
    ZapiszBajty(ustawienia, "Opisy=Morze\r\n");
    // A relative target is resolved from the folder that holds the link, not from the working
    // directory. The other link is absolute, so both kinds are covered.
    ASSERT_TRUE(QFile::link(QStringLiteral("../opisy/wakacje.txt"), zdjecia_ + QStringLiteral("opisy.txt")));
    ASSERT_TRUE(QFile::link(ustawienia, PlikUstawien()));
    // The window from SetUp started before the settings link existed, so it has to be started
    // again to read through it.
    Uruchom();
    OtworzZdjecia();
    EXPECT_EQ(Opis(0), QStringLiteral("Morze"));

    DodajOpis(1, QStringLiteral("Las"));
    EXPECT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();
    EXPECT_EQ(CzytajBajty(opisy), QByteArray("f1.jpg#Morze\r\nf2.jpg#Las\r\n"));
    // The new template goes in front of the older one.
    EXPECT_TRUE(CzytajBajty(ustawienia).contains("Opisy=Las\r\nOpisy=Morze\r\n")) << "the new template is saved there";
    for (const QString& dowiazanie : {zdjecia_ + QStringLiteral("opisy.txt"), PlikUstawien()}) {
        SCOPED_TRACE(dowiazanie.toStdString());
        EXPECT_TRUE(QFileInfo(dowiazanie).isSymLink()) << "the link stays";
    }
    // Exactly one name in each target folder means that saving left no helper file beside the real
    // one.
    EXPECT_EQ(NazwyWKatalogu(katalog_.filePath(QStringLiteral("opisy"))), QStringList{"wakacje.txt"});
    EXPECT_EQ(NazwyWKatalogu(katalog_.filePath(QStringLiteral("konfiguracja"))), QStringList{"kadrel.ini"});
}

// "Widok → Śnieżka ☀" came back as "Widok ? Śnieżka ?" after a restart.
TEST_F(PlikiUzytkownikaWOknie, SzablonINazwaSpozaWindows1250PoPonownymUruchomieniu)
{
    // The arrow and the sun have no place in Windows-1250, while the Polish letters do.
    const QString widok = QStringLiteral("Widok → Śnieżka ☀");
    auto* szablony = Kontrolka<QComboBox>("ComboBoxOpcjeOpisy");
    szablony->setCurrentText(widok);
    Kontrolka<QToolButton>("SpeedButtonOpcjeOpisyD")->click();
    Kontrolka<QLineEdit>("EditPSng")->setText(QStringLiteral("Śnieżka ☀"));
    ZapiszUstawienia();
    EXPECT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();
    // Such characters make a new settings file UTF-8 with a byte-order mark, the three bytes in
    // front of the semicolon.
    EXPECT_TRUE(CzytajBajty(PlikUstawien()).startsWith("\xEF\xBB\xBF;Kadrel 4.2\r\n"));

    // Reads the saved file back in a restarted window, which shows that both texts survive the
    // round trip.
    Uruchom();
    EXPECT_EQ(okno_->Opcje().Opisy, QStringList{widok});
    EXPECT_EQ(Kontrolka<QLineEdit>("EditPSng")->text(), QStringLiteral("Śnieżka ☀"));
}

// Every save keeps the line ends the file came with, whatever wrote it; a new file gets CR LF.
TEST_F(PlikiUzytkownikaWOknie, UstawieniaZachowujaKonceLiniiIKodowanie)
{
    // Each case gives the line end and the encoding of the file before the program first touches
    // it.
    const struct {
        const char* nazwa;
        const char* koniec;
        bool utf8;
    } przypadki[] = {
        {"a Linux editor: UTF-8, LF", "\n", true},
        {"Windows: Windows-1250, CR LF", "\r\n", false},
        {"Windows-1250 with LF", "\n", false},
        {"an old Mac: CR", "\r", false},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const QString koniec = QString::fromLatin1(p.koniec);
        // The previous case ended with a read-only file, so the mark is cleared before the next
        // contents are written.
        UstawTylkoArchiwum(PlikUstawien());
        const QString tekst = QStringLiteral("Opisy=Zachód słońca") + koniec + QStringLiteral("Galeria.NazwaGalerii=Góry") + koniec;
        // All letters of this text exist in Windows-1250, so no character is replaced in the
        // conversion.
        ZapiszBajty(PlikUstawien(), p.utf8 ? tekst.toUtf8() : DoCp1250(tekst, ZnakSpoza::Pytajnik));
        Uruchom();
        EXPECT_EQ(okno_->Opcje().Opisy, QStringList{QStringLiteral("Zachód słońca")});
        EXPECT_EQ(Kontrolka<QLineEdit>("EditPSng")->text(), QStringLiteral("Góry"));
        Kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(3);
        // Changes one option, so the saved file must hold a new line, OpisyUzupelniaj=T, next to
        // the values it came with.
        Kontrolka<QCheckBox>("CheckBoxOpcjeOpisyUzupelniaj")->click();
        // The second save writes over the program's own read-only output, and must keep the format
        // just as the first did.
        for (int zapis = 0; zapis < 2; ++zapis)
            ZapiszUstawienia();
        EXPECT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();
        const QByteArray bajty = CzytajBajty(PlikUstawien());
        // Encodes an expected line in the format of the current case, its line end included.
        const auto linia = [&](const QString& t) { return p.utf8 ? (t + koniec).toUtf8() : DoCp1250(t + koniec, ZnakSpoza::Pytajnik); };
        EXPECT_TRUE(bajty.startsWith(linia(QStringLiteral(";Kadrel 4.2")))) << "no byte-order mark added";
        EXPECT_TRUE(bajty.contains(linia(QStringLiteral("Opisy=Zachód słońca"))));
        EXPECT_TRUE(bajty.contains(linia(QStringLiteral("OpisyUzupelniaj=T"))));
        EXPECT_TRUE(bajty.contains(linia(QStringLiteral("Galeria.NazwaGalerii=Góry"))));
        // Compares the number of line ends with the number of lines the settings produce, so a
        // line ended differently would make the count too small.
        EXPECT_EQ(bajty.count(p.koniec), LinieUstawien(okno_->Opcje(), okno_->Ustawienia()).size()) << "every line ends so";
        // With a one-character line end the other character must not occur at all. CR LF contains
        // both, so it is left out.
        if (koniec.size() == 1) {
            EXPECT_FALSE(bajty.contains(koniec == u'\n' ? '\r' : '\n'));
        }
        EXPECT_TRUE(JestTylkoDoOdczytu(PlikUstawien()));
    }
    // The last case left the file read-only, so the mark is cleared before the file is removed.
    UstawTylkoArchiwum(PlikUstawien());
    QFile::remove(PlikUstawien());
    Uruchom();
    ZapiszUstawienia();
    EXPECT_TRUE(CzytajBajty(PlikUstawien()).startsWith(";Kadrel 4.2\r\n;\r\n")) << "a new file gets CR LF";
}

// Settings that could not be read must not be lost by saving defaults over them: the start reports
// the reason, and a later save is refused with a second message.
TEST_F(PlikiUzytkownikaWOknie, NieczytelnyPlikUstawienNieJestZastepowany)
{
    ZapiszBajty(PlikUstawien(), "Opisy=Morze\r\n");
    // The object needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, before the window starts.
    const BezPrawaOdczytu bezPrawa(PlikUstawien());
    Uruchom();
    // ASSERT, because the next lines index the first message.
    ASSERT_EQ(dialogi_.bledy.size(), 1);
    EXPECT_EQ(dialogi_.bledy[0], PowodNieczytaniaUstawien(PlikUstawien()));
    EXPECT_TRUE(dialogi_.bledy[0].contains(QStringLiteral("nie zostanie zastąpiony"))) << dialogi_.bledy[0].toStdString();
    ZapiszUstawienia();
    ASSERT_EQ(dialogi_.bledy.size(), 2);
    EXPECT_TRUE(dialogi_.bledy[1].contains(QStringLiteral("nie można odczytać (brak uprawnień)"))) << dialogi_.bledy[1].toStdString();
    // "Opisy=Morze" and CR LF make 11 + 2 = 13 bytes. The size can be checked without reading the
    // file.
    EXPECT_EQ(QFileInfo(PlikUstawien()).size(), 13);
}

TEST_F(PlikiUzytkownikaWOknie, ZaDuzyPlikUstawienNieJestCzytanyAniZastepowany)
{
    ZapiszBajty(PlikUstawien(), "Opisy=Morze\r\n");
    // Grows the file to one byte above the limit; its first line remains a valid template.
    QFile(PlikUstawien()).resize(kNajwiekszyPlikUstawien + 1);
    Uruchom();
    EXPECT_EQ(dialogi_.bledy, QStringList{KomunikatOZaDuzymPlikuUstawien(PlikUstawien())});
    // The template in the first line must not appear: the file is skipped whole, not read up to
    // the limit.
    EXPECT_TRUE(okno_->Opcje().Opisy.isEmpty());
    ZapiszUstawienia();
    EXPECT_EQ(dialogi_.bledy.size(), 2);
    // The unchanged size shows that the refused save neither replaced nor shortened the file.
    EXPECT_EQ(QFileInfo(PlikUstawien()).size(), kNajwiekszyPlikUstawien + 1);
}

} // namespace kadrel
