// SPDX-License-Identifier: MIT
#include "okno_testowe.h"

#include "core/galeria/pola_ustawien.h"
#include "ui/widzety/panel_koloru.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>

namespace kadrel {

namespace {

// QTest's key clicks know only ASCII; a Polish keyboard's letters arrive as key events carrying text.
void Wpisz(QLineEdit* pole, const QString& tekst)
{
    // The events below go straight to the field, one finished before the next is sent. Selecting
    // all first makes the first letter replace the old text; an empty tekst would send nothing and
    // leave the old text in place.
    pole->setFocus();
    pole->selectAll();
    for (const QChar znak : tekst) {
        QKeyEvent nacisniety(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(znak));
        QKeyEvent puszczony(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(znak));
        QApplication::sendEvent(pole, &nacisniety);
        QApplication::sendEvent(pole, &puszczony);
    }
}

// Field by field, so a failure names the field.
QStringList Pola(const UstawieniaGalerii& ustawienia)
{
    QStringList pola;
    // Each entry is name=value in the order of NazwyPol, so two settings compare line by line.
    for (const QString& nazwa : NazwyPol())
        pola << nazwa + u'=' + TekstPola(ustawienia, nazwa);
    return pola;
}

} // namespace

// Both tests make the same edits through UstawWyglad and save them with the window's own button;
// one then reads them back in a new window, the other hands the saved file to the command line
// program.
class WygladWOknie : public OknoTestowe {
protected:
    // The look a user gives the gallery: keys into the fields, clicks on the swatches and boxes.
    void UstawWyglad()
    {
        Wpisz(Kontrolka<QLineEdit>("EditPSng"), QStringLiteral("Łąki i lasy"));
        Wpisz(Kontrolka<QComboBox>("ComboBoxPodtytulStrony")->lineEdit(), QStringLiteral("lato 2009"));
        Wpisz(Kontrolka<QLineEdit>("MaskEditPSfr"), QStringLiteral("7"));
        // Queued before the clicks and used up in their order: the first colour goes to
        // PanelPSkts, the second to PanelNawi. The three different channels of the first would
        // reveal swapped red and blue.
        dialogi_.kolory = {QColor(0x12, 0x34, 0x56), QColor(0x00, 0x66, 0x00)};
        QTest::mouseClick(Kontrolka<PanelKoloru>("PanelPSkts"), Qt::LeftButton);
        QTest::mouseClick(Kontrolka<PanelKoloru>("PanelNawi"), Qt::LeftButton);
        Wpisz(Kontrolka<QLineEdit>("MaskEditPGik"), QStringLiteral("5"));
        // A click toggles, so this turns the numbering off, while the click on the descriptions
        // box below turns that one on. Calling UstawWyglad twice on one window would undo both.
        Kontrolka<QCheckBox>("CheckBoxPG")->click();
        Wpisz(Kontrolka<QComboBox>("ComboBoxPGwm")->lineEdit(), QStringLiteral("144x108"));
        Wpisz(Kontrolka<QComboBox>("ComboBoxPGwo")->lineEdit(), QStringLiteral("800x600"));
        Wpisz(Kontrolka<QComboBox>("ComboBoxANI")->lineEdit(), QStringLiteral("Start"));
        Wpisz(Kontrolka<QLineEdit>("MaskEditANIczas"), QStringLiteral("12"));
        Kontrolka<QCheckBox>("CheckBoxOpcjeOpisyPokazOpisZdj")->click();
    }

    void ZapiszUstawienia()
    {
        Kontrolka<QPushButton>("BitBtnOpcjeZapiszUstawienia")->click();
        // Only reports: the test goes on after a failed save, with the error texts in the log.
        EXPECT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();
    }
};

TEST_F(WygladWOknie, PrzetrwaPonowneUruchomienie)
{
    UstawWyglad();
    ZapiszUstawienia();
    // Fields not set here keep their defaults, so an edit that spills into another field is caught
    // as well.
    UstawieniaGalerii oczekiwane;
    oczekiwane.NazwaGalerii = QStringLiteral("Łąki i lasy");
    oczekiwane.PodtytulGalerii = QStringLiteral("lato 2009");
    oczekiwane.RozmiarCzcionki = QStringLiteral("7");
    oczekiwane.KolorTlaStrony = 0x123456;
    oczekiwane.KolorPrzyciskow = 0x006600;
    oczekiwane.IloscKolumn = QStringLiteral("5");
    oczekiwane.PokazNumerZdjecia = false;
    oczekiwane.WielkoscMiniatur = QStringLiteral("144x108");
    oczekiwane.WielkoscObrazu = QStringLiteral("800x600");
    oczekiwane.TekstPokazu = QStringLiteral("Start");
    oczekiwane.CzasPrzejscia = QStringLiteral("12");
    oczekiwane.PokazOpisZdjecia = true;
    // Checked before the restart, because a value that never reached the settings would make the
    // comparison after it say nothing about saving.
    ASSERT_EQ(Pola(okno_->Ustawienia()).join(u'\n').toStdString(), Pola(oczekiwane).join(u'\n').toStdString());

    Uruchom();
    EXPECT_EQ(Pola(okno_->Ustawienia()).join(u'\n').toStdString(), Pola(oczekiwane).join(u'\n').toStdString());
    EXPECT_TRUE(Kontrolka<QLineEdit>("MaskEditPGrnz")->isReadOnly()) << "numbering fields follow the loaded flag";
    EXPECT_FALSE(Kontrolka<PanelKoloru>("PanelPGkn")->isEnabled());
    // Typing 800x600 into the editable box must neither add to its list nor remove from it.
    EXPECT_EQ(Kontrolka<QComboBox>("ComboBoxPGwo")->count(), OfertyWielkosciObrazu().size()) << "offers kept";
}

TEST_F(WygladWOknie, ProgramWierszaPolecenTworzyTeSameBajtyZZapisanychUstawien)
{
    const QString zdjecia = katalog_.path() + QStringLiteral("/Zdjęcia");
    QDir().mkpath(zdjecia);
    // One name with Polish letters and three different shapes, wide and upright, so that names and
    // scaling are both exercised in the two programs.
    ZapiszTestowy(zdjecia + QStringLiteral("/Łódź.jpg"), 64, 48);
    ZapiszTestowy(zdjecia + QStringLiteral("/b.jpg"), 30, 70);
    ZapiszTestowy(zdjecia + QStringLiteral("/c10.jpg"), 90, 40);
    ZapiszBajty(zdjecia + QStringLiteral("/opisy.txt"), "b.jpg#Brzeg rzeki\r\n");
    WybierzKatalogZrodlowy(zdjecia);
    UstawWyglad();
    ZapiszUstawienia();

    // The first dialog really runs; the second, the report, is answered with 0 without being
    // shown.
    dialogi_.okna.push_back([](QDialog* okno) { return okno->exec(); });
    dialogi_.okna.push_back([](QDialog*) { return 0; });
    Kontrolka<QPushButton>("BitBtnGGZ")->click();
    ASSERT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();
    ASSERT_TRUE(dialogi_.pokazane.contains(QStringLiteral("TfrmRaport"))) << "the run finished";
    const QString galeria = katalog_.path() + QStringLiteral("/usun_galerie/łąki i lasy");
    // Moved aside so the command line program finds no gallery there and writes its own under the
    // same path.
    const QString zOkna = galeria + QStringLiteral(" z okna");
    ASSERT_TRUE(QDir().rename(galeria, zOkna));

    QProcess cli;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("HOME"), katalog_.path());
    // A cache folder of its own keeps the program from finding there anything the window's run has
    // stored.
    srodowisko.insert(QStringLiteral("XDG_CACHE_HOME"), katalog_.path() + QStringLiteral("/pamiec cli"));
    cli.setProcessEnvironment(srodowisko);
    cli.start(QStringLiteral(KADREL_CLI), {QStringLiteral("--ustawienia"), katalog_.filePath(QStringLiteral("kadrel.ini")), zdjecia});
    ASSERT_TRUE(cli.waitForFinished(60000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(cli.readAllStandardOutput()), galeria + QStringLiteral("/\n"));

    // Two names that must exist are looked for first; otherwise two equally empty folders would
    // pass. Equal name lists are then required before the bytes are compared file by file.
    const QStringList nazwy = NazwyWKatalogu(zOkna);
    EXPECT_TRUE(nazwy.contains(QStringLiteral("maly_łódź.jpg")));
    EXPECT_TRUE(nazwy.contains(QStringLiteral("ani3.htm")));
    ASSERT_EQ(NazwyWKatalogu(galeria), nazwy);
    for (const QString& nazwa : nazwy) {
        SCOPED_TRACE(nazwa.toStdString());
        EXPECT_EQ(CzytajBajty(galeria + u'/' + nazwa), CzytajBajty(zOkna + u'/' + nazwa));
    }
    EXPECT_TRUE(CzytajBajty(zOkna + QStringLiteral("/zdj1.htm")).contains(">Brzeg rzeki<")) << "descriptions were on";
}

} // namespace kadrel
