// SPDX-License-Identifier: MIT
#include "klawiatura.h"
#include "okno_testowe.h"

#include "core/platforma/awarie.h"
#include "core/platforma/blad.h"
#include "ui/widzety/completing_combo_box.h"
#include "ui/widzety/tfejpeg.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"

#include <QCheckBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include <cerrno>

namespace kadrel {

namespace {

// What the core says of a photo it cannot decode.
QString PowodZRdzenia(const QString& sciezka)
{
    // Decoding is expected to throw, and the message of that Blad is the result. If it succeeds,
    // ADD_FAILURE records a failure without leaving the function, so the caller goes on with an
    // empty string.
    try {
        WczytajDoWyswietlenia(sciezka);
    } catch (const Blad& blad) {
        return blad.Komunikat();
    }
    ADD_FAILURE() << "decoded " << sciezka.toStdString();
    return {};
}

// A folder of photos that saves of "opisy.txt" fail in, as on a full disk, while it lives.
class PelnyDysk {
public:
    explicit PelnyDysk(const QString& plik)
    {
        // The hook keeps its own copy of plik, since it outlives the constructor's argument. It
        // answers ENOSPC when exactly this path is being created and 0 for any other operation or
        // path. The comparison is on the whole string, so the path must be spelled as the code
        // under test spells it.
        UstawAwarie([plik](OperacjaPliku operacja, const QString& sciezka) {
            return operacja == OperacjaPliku::Utworz && sciezka == plik ? ENOSPC : 0;
        });
    }
    // Installing an empty hook ends the simulated failure with the scope, even when a test returns
    // early from it.
    ~PelnyDysk() { UstawAwarie({}); }
    // A copy would clear the hook in its own destructor while the original still counted on it, so
    // copying is ruled out.
    PelnyDysk(const PelnyDysk&) = delete;
    PelnyDysk& operator=(const PelnyDysk&) = delete;
};

} // namespace

// Fixture with a window that has a folder of three photos loaded: row 0 is a.jpg with the
// description "Morze", row 1 is b.jpg, which does not decode, and row 2 is c.jpg without a
// description. The tests address rows by these numbers.
class BledyWOknie : public OknoTestowe {
protected:
    void SetUp() override
    {
        OknoTestowe::SetUp();
        // The trailing slash matters, as file names are appended to this string directly.
        zdjecia_ = katalog_.path() + QStringLiteral("/zdjecia/");
        QDir().mkpath(zdjecia_);
        ZapiszTestowy(zdjecia_ + QStringLiteral("a.jpg"), 32, 24);
        // The name ends in .jpg, so the file is listed like a photo, but its content is plain text
        // and decoding it fails.
        ZapiszBajty(zdjecia_ + QStringLiteral("b.jpg"), "to nie jest JPEG");
        ZapiszTestowy(zdjecia_ + QStringLiteral("c.jpg"), 32, 24);
        ZapiszBajty(zdjecia_ + QStringLiteral("opisy.txt"), "a.jpg#Morze\r\n");
        auto* zakladki = Kontrolka<QTabWidget>("PageControl1");
        zakladki->setCurrentIndex(3);
        // click() toggles the box rather than setting it, so this step depends on the state in
        // which the window starts.
        Kontrolka<QCheckBox>("CheckBoxOpcjeOpisyPokazOpisZdj")->click();
        zakladki->setCurrentIndex(2);
        // Choosing the folder comes after the files are written, so that the list is filled with
        // them.
        WybierzKatalogZrodlowy(zdjecia_);
        siatka_ = Kontrolka<QTableWidget>("StringGrid1");
        zdjecie_ = Kontrolka<TFEJpeg>("FEJpegzdjecie");
    }

    // Selects the row first and then sends the key to the grid, so an arrow starts from that row:
    // Klawisz(0, Qt::Key_Down) ends on row 1. The ASSERT_EQ leaves just this helper when the grid
    // lacks the focus; the key is then not sent, but the calling test runs on.
    void Klawisz(int wiersz, QKeyCombination klawisz)
    {
        siatka_->setCurrentCell(wiersz, 1);
        Aktywuj(okno_.get());
        siatka_->setFocus();
        ASSERT_EQ(Fokus(), siatka_);
        Nacisnij(klawisz);
    }

    // Column 2 holds the description. A cell without an item and a cell with empty text both give
    // an empty string, so callers cannot tell them apart.
    QString Opis(int wiersz) const { return siatka_->item(wiersz, 2) ? siatka_->item(wiersz, 2)->text() : QString(); }

    QString zdjecia_;
    QTableWidget* siatka_ = nullptr;
    TFEJpeg* zdjecie_ = nullptr;
};

TEST_F(BledyWOknie, NieczytelneZdjecieZgloszoneRazNaWczytanieListyIObrazWyczyszczony)
{
    ASSERT_TRUE(zdjecie_->MaObraz()) << "a.jpg is shown";
    ASSERT_TRUE(dialogi_.bledy.isEmpty());
    // The second line of the expected text is taken from the decoder itself, so the test checks
    // that the window passes the reason on without fixing its wording.
    const QString komunikat = QStringLiteral("Nie można pokazać zdjęcia „b.jpg”.\n") + PowodZRdzenia(zdjecia_ + QStringLiteral("b.jpg"));

    Klawisz(0, Qt::Key_Down);
    // Joining the list checks the number of messages and their text at once: a second message
    // would add a "|" and break the equality.
    EXPECT_EQ(dialogi_.bledy.join(u'|').toStdString(), komunikat.toStdString());
    EXPECT_FALSE(zdjecie_->MaObraz()) << "the picture of a.jpg does not stay";
    Nacisnij(Qt::Key_Down);
    EXPECT_TRUE(zdjecie_->MaObraz()) << "c.jpg";
    Nacisnij(Qt::Key_Up);
    // The keys so far visit rows 1, 2, 1, 0 and, with the next one, 1 again. b.jpg is thus
    // selected three times for a single message, while its picture is cleared on the last visit
    // too.
    Nacisnij(Qt::Key_Up);
    Nacisnij(Qt::Key_Down);
    EXPECT_EQ(dialogi_.bledy.size(), 1) << "told once, not at every selection";
    EXPECT_FALSE(zdjecie_->MaObraz());

    // The recorded messages are not cleared here, so after the reload the list must hold the same
    // text twice.
    Kontrolka<QPushButton>("BitBtnOdswiez")->click();
    Klawisz(0, Qt::Key_Down);
    EXPECT_EQ(dialogi_.bledy.join(u'|').toStdString(), QStringList(2, komunikat).join(u'|').toStdString())
        << "a new load of the list tells it again";
}

TEST_F(BledyWOknie, NieudanyZapisOpisuZostawiaWierszJakNaDysku)
{
    // The bytes before any command are the reference for all cases, since none of the saves may
    // change the file.
    const QByteArray naDysku = CzytajBajty(zdjecia_ + QStringLiteral("opisy.txt"));
    // Adding and pasting use row 2, which has no description, while editing, deleting and cutting
    // use row 0, which has one. Row 1 is left out because selecting the unreadable b.jpg reports
    // an error of its own and would upset the count of one.
    const struct {
        const char* polecenie;
        int wiersz;
        QKeyCombination klawisz;
        const char* wpisany; // into the description dialog, or nullptr when none opens
        int odpowiedz;       // to the question, or 0 when none is asked
    } przypadki[] = {
        {"Dodaj opis", 2, Qt::Key_Insert, "Nowy opis", 0},
        {"Edycja opisu", 0, QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert), "Inne morze", 0},
        {"Usuń opis", 0, QKeyCombination(Qt::ControlModifier, Qt::Key_Delete), nullptr, 1},
        {"Wytnij", 0, QKeyCombination(Qt::ControlModifier, Qt::Key_X), nullptr, 0},
        {"Wklej", 2, QKeyCombination(Qt::ControlModifier, Qt::Key_V), nullptr, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.polecenie);
        const QString przed = Opis(p.wiersz);
        if (p.wpisany) {
            const QString tekst = QString::fromUtf8(p.wpisany);
            // The handler is queued now and runs when the key opens the dialog, after this block
            // has ended, hence the capture of tekst by value. It stands in for the person: it
            // types the text, presses BitBtn1 and hands back the dialog's result.
            dialogi_.okna.push_back([tekst](QDialog* okno) {
                okno->show();
                okno->findChild<TCompletingComboBox*>(QStringLiteral("CompletingComboBox1"))->setEditText(tekst);
                okno->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
                return okno->result();
            });
        }
        if (p.odpowiedz)
            dialogi_.odpowiedzi = {p.odpowiedz};
        // Clearing here makes the count below belong to this case alone.
        dialogi_.bledy.clear();
        {
            // The failure covers just the key press. It is lifted at the closing brace, before the
            // file and the row are checked.
            const PelnyDysk pelny(zdjecia_ + QStringLiteral("opisy.txt"));
            Klawisz(p.wiersz, p.klawisz);
        }
        EXPECT_EQ(dialogi_.bledy.size(), 1) << "the failure is told";
        EXPECT_EQ(CzytajBajty(zdjecia_ + QStringLiteral("opisy.txt")), naDysku);
        EXPECT_EQ(Opis(p.wiersz).toStdString(), przed.toStdString()) << "the row as the file holds it";
        // The button checks below are about the current row, so they would mean nothing if the
        // selection had moved; the test stops here in that case.
        ASSERT_EQ(siatka_->currentRow(), p.wiersz);
        // Buttons must follow the old state, not the attempted one. After the failed delete on row
        // 0 the description is still "Morze", so adding stays disabled while editing and deleting
        // stay enabled.
        const bool maOpis = !przed.isEmpty();
        EXPECT_EQ(Kontrolka<QPushButton>("BitBtnDodajOpis")->isEnabled(), !maOpis);
        EXPECT_EQ(Kontrolka<QPushButton>("BitBtnEdycjaOpisu")->isEnabled(), maOpis);
        EXPECT_EQ(Kontrolka<QPushButton>("BitBtnUsunOpis")->isEnabled(), maOpis);
    }
    // Reloading replaces what the grid remembers with what the file holds, which shows that the
    // two had not drifted apart.
    Kontrolka<QPushButton>("BitBtnOdswiez")->click();
    EXPECT_EQ(Opis(0), QStringLiteral("Morze")) << "the file still holds what the window showed";
    // An empty queue proves that both scripted description dialogs, for adding and for editing,
    // were really opened.
    EXPECT_TRUE(dialogi_.okna.empty());
}

// A source folder removed (or a card pulled out) while the program runs is said at once: by
// "Generuj galerię zdjęć", which starts no run, by the list's reload and by "Dodaj plik", which
// opens no picture dialog then.
TEST_F(BledyWOknie, ZniknietyKatalogZrodlowyJestZgloszony)
{
    const QString komunikat = QStringLiteral("Katalog źródłowy „%1” nie istnieje: został usunięty, przeniesiony albo "
                                             "odłączony. Wybierz katalog zdjęć ponownie przyciskiem „...”.")
                                  .arg(zdjecia_);
    // The folder goes after SetUp has loaded it, so the window still shows the old list when the
    // first button is pressed.
    ASSERT_TRUE(QDir(zdjecia_).removeRecursively());
    // The offered picture lies outside the removed folder, so it exists and cannot itself be the
    // cause of an error.
    const QString obraz = katalog_.filePath(QStringLiteral("nowy.jpg"));
    ZapiszTestowy(obraz, 16, 16);
    // The grid has one row more than there are photos: 4 for the three files, 1 for an empty list.
    // BitBtnGGZ must come first, because it leaves the loaded rows alone, while BitBtnOdswiez cuts
    // them down to 1 for the case after it.
    const struct {
        const char* przycisk;
        int wierszy;
    } przypadki[] = {{"BitBtnGGZ", 4}, {"BitBtnOdswiez", 1}, {"BitBtnDodajPlikJPG", 1}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.przycisk);
        dialogi_.bledy.clear();
        // The queue is refilled on every pass, so the size checked after the loop speaks for the
        // last one, BitBtnDodajPlikJPG: the picture is still there because no dialog took it.
        dialogi_.obrazy = {obraz};
        Kontrolka<QPushButton>(p.przycisk)->click();
        EXPECT_EQ(dialogi_.bledy.join(u'|').toStdString(), komunikat.toStdString());
        EXPECT_EQ(siatka_->rowCount(), p.wierszy) << "the list shows what the disk holds";
        EXPECT_FALSE(QDir(zdjecia_).exists()) << "nothing is made in its place";
    }
    EXPECT_EQ(dialogi_.obrazy.size(), 1u) << "no picture dialog for a folder that is gone";
    EXPECT_FALSE(dialogi_.pokazane.contains(QStringLiteral("frmKadrelZdjec"))) << "no run";
}

// The standard boxes are wide enough for their caption beside the title bar's icon and buttons,
// however short their text.
TEST(OknoKomunikatu, PodpisMiesciSieNaPaskuTytulu)
{
    DialogiSystemowe dialogi;
    const struct {
        const char* podpis;
        std::function<void()> pokaz;
    } przypadki[] = {
        {"Kadrel 4.2", [&] { dialogi.PokazBlad(nullptr, QStringLiteral("x")); }},
        {"Usuwanie opisów", [&] { dialogi.Pytanie(nullptr, QStringLiteral("Usuwanie opisów"), QStringLiteral("Tak?"), false); }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.podpis);
        QString podpis;
        int szerokosc = 0;
        // The call to pokaz() blocks in the box's own event loop, so the probe is queued
        // beforehand and fires inside that loop. The locals captured by reference stay alive,
        // because pokaz() returns only after done(0) closes the box.
        QTimer::singleShot(0, [&] {
            auto* okno = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(okno, nullptr);
            podpis = okno->windowTitle();
            // The width is read while the box is still on screen.
            szerokosc = okno->width();
            okno->done(0);
        });
        p.pokaz();
        EXPECT_EQ(podpis.toStdString(), p.podpis);
        // The caption is measured in bold, which usually runs wider than the regular font, so the
        // check does not depend on a title bar with thin letters.
        QFont gruba = QApplication::font();
        gruba.setBold(true);
        // Together these reserve 96 + 40 = 136 pixels beside the text, so a caption 100 pixels
        // wide needs a box of at least 236.
        constexpr int kIkonaITrzyPrzyciski = 4 * 24, kMarginesy = 2 * 20;
        EXPECT_GE(szerokosc, QFontMetrics(gruba).horizontalAdvance(podpis) + kIkonaITrzyPrzyciski + kMarginesy);
    }
}

} // namespace kadrel
