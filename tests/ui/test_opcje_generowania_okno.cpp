// SPDX-License-Identifier: MIT
#include "okno_testowe.h"

#include "core/galeria/opcje_generacji.h"
#include "core/obrazy/jpeg_koder.h"
#include "core/obrazy/skaluj_obraz.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <iterator>

namespace kadrel {

namespace {

// Fixture for tests that use the generation options as a user would: click a control on its tab,
// run the gallery from the window, then look at the saved settings, the report's text and the
// files in the gallery folder.
class OpcjeGenerowaniaOkno : public OknoTestowe {
protected:
    // Clicks a check box or a radio button of a tab (the options tab unless told) with the mouse,
    // as the user does.
    void Kliknij(const char* nazwa, int zakladka = 3)
    {
        auto* zakladki = Kontrolka<QTabWidget>("PageControl1");
        // The options tab hides the other two; its neighbour tab leads back to them.
        if (!zakladki->isTabVisible(zakladka))
            zakladki->setCurrentIndex(2);
        // The control's tab has to be open, since a widget on a tab that is not current is hidden
        // and the visibility check below would fail.
        zakladki->setCurrentIndex(zakladka);
        auto* pole = Kontrolka<QAbstractButton>(nazwa);
        // Scrolls the control into view, because a mouse click needs it on the screen. On a tab
        // without a scroll area the loop does nothing.
        for (QScrollArea* przewijanie : zakladki->currentWidget()->findChildren<QScrollArea*>())
            przewijanie->ensureWidgetVisible(pole);
        // A failed ASSERT leaves only this method; the calling test goes on, and its next
        // expectation shows that the click did not happen.
        ASSERT_TRUE(pole->isVisible()) << nazwa;
        // The click lands near the left end, at half the height, where the box or the circle is.
        // The middle of a wide control can lie beyond its text, where a check box does not react.
        QTest::mouseClick(pole, Qt::LeftButton, {}, QPoint(8, pole->height() / 2));
    }

    // Creates an empty folder for the photos; each test puts in its own files, since their shapes
    // and names are what it is about. A folder that is already there is kept.
    QString Zdjecia()
    {
        const QString katalog = katalog_.path() + QStringLiteral("/zdjecia");
        QDir().mkpath(katalog);
        return katalog;
    }

    // Generates from the folder and returns what the report's memo showed.
    QString Generuj(const QString& zdjecia)
    {
        WybierzKatalogZrodlowy(zdjecia);
        QString memo;
        // The answers wait in a queue in the order in which the run opens its dialogs. The first
        // dialog runs its own loop, and its result is passed on.
        dialogi_.okna.push_back([](QDialog* okno) { return okno->exec(); });
        // The second dialog is the report. It is shown without a loop of its own, its text is
        // copied while it exists, and it is closed at once, so nothing waits for a user. The
        // lambda writes into the local memo, which works because it runs inside the click below.
        dialogi_.okna.push_back([&memo](QDialog* okno) {
            okno->show();
            memo = okno->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
            okno->close();
            return 1;
        });
        // The button that starts the run stands on tab 1, so that tab is opened before the button
        // is clicked.
        Kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(1);
        // click() returns only when its handler has finished, so the memo is filled and the
        // gallery files can be read straight afterwards. If no report came up, the returned text
        // would be empty.
        Kontrolka<QPushButton>("BitBtnGGZ")->click();
        return memo;
    }

    // Ends with a slash, so a file name can be appended directly. The folder lies beside the
    // photos' folder, not in it, so the results never mix with the sources.
    QString Galeria() const { return katalog_.path() + QStringLiteral("/usun_galerie/galeria zdjęć/"); }
};

} // namespace

// Every switch of the table has its check box on its tab, off by default, clicked by the mouse,
// saved and read back when the program starts again.
TEST_F(OpcjeGenerowaniaOkno, PolaZapisaneIOdczytanePoPonownymUruchomieniu)
{
    // Saving first disables the button. Only from this state does an enabled button prove that a
    // click has marked the options as changed.
    auto* zapisz = Kontrolka<QPushButton>("BitBtnOpcjeZapiszUstawienia");
    zapisz->click();
    ASSERT_FALSE(zapisz->isEnabled());
    // Ties each switch, as a pointer to its field, to its check box, its text and its tab. A new
    // switch needs a row here, otherwise the loop below stops at its ASSERT.
    const struct {
        bool PrzelacznikiGeneracji::*przelacznik;
        const char* pole;
        const char* tekst;
        int zakladka;
    } pola[] = {{&PrzelacznikiGeneracji::wygladzanie, "CheckBoxOpcjeWygladzanie", "Wygładzaj zmniejszone zdjęcia", 3},
                {&PrzelacznikiGeneracji::pominUszkodzone, "CheckBoxOpcjePomijajUszkodzone", "Pomijaj uszkodzone zdjęcia", 3},
                {&PrzelacznikiGeneracji::sprzataj, "CheckBoxOpcjeSprzataj", "Usuń z galerii stare pliki", 3},
                {&PrzelacznikiGeneracji::heif, "CheckBoxOpcjeHeic", "Również zdjęcia HEIC i pliki .jpeg", 3},
                {&PrzelacznikiGeneracji::opisyZMetadanych, "CheckBoxOpcjeOpisyZMetadanych", "Opisy z metadanych zdjęć", 3},
                {&PrzelacznikiGeneracji::daneZdjecia, "CheckBoxOpcjeDaneZdjecia", "Dane zdjęcia pod zdjęciem", 3},
                {&PrzelacznikiGeneracji::podkatalogiJakoAlbumy, "CheckBoxPodkatalogiJakoAlbumy", "Podkatalogi jako albumy", 1},
                {&PrzelacznikiGeneracji::wedlugDaty, "CheckBoxOpcjeWedlugDaty", "Kolejność według daty zrobienia", 3},
                {&PrzelacznikiGeneracji::filmy, "CheckBoxOpcjeFilmy", "Również filmy", 3}};
    // The loop follows the program's own table rather than the rows above, so a switch that has
    // been added there but not here cannot pass unnoticed.
    for (const OpisPrzelacznika& opis : OpisyPrzelacznikow()) {
        SCOPED_TRACE(opis.klucz.toStdString());
        // Pointers to members compare equal only for the same field, so a row is matched by the
        // switch it sets and not by its position.
        const auto p = std::find_if(std::begin(pola), std::end(pola),
                                    [&](const auto& pole) { return pole.przelacznik == opis.pole; });
        ASSERT_NE(p, std::end(pola)) << "a switch of the table without its check box here";
        EXPECT_EQ(Kontrolka<QCheckBox>(p->pole)->text(), QString::fromUtf8(p->tekst));
        EXPECT_FALSE(Kontrolka<QCheckBox>(p->pole)->isChecked()) << "off by default";
        EXPECT_TRUE(Kontrolka<QTabWidget>("PageControl1")->widget(p->zakladka)->isAncestorOf(Kontrolka<QCheckBox>(p->pole)))
            << "on its tab";
        Kliknij(p->pole, p->zakladka);
        const QCheckBox* pole = Kontrolka<QCheckBox>(p->pole);
        // The geometry is relative to the parent, as is its rect(), so this holds only if no edge
        // of the check box sticks out of the group.
        EXPECT_TRUE(pole->parentWidget()->rect().contains(pole->geometry())) << "inside its group";
        // sizeHint is the height the text and the box need with the current font and style;
        // anything lower would cut them.
        EXPECT_GE(pole->height(), pole->sizeHint().height()) << "not cut off";
        EXPECT_TRUE(Kontrolka<QCheckBox>(p->pole)->isChecked());
        EXPECT_TRUE(zapisz->isEnabled()) << "a click marks the options unsaved";
        // Saving after each click disables the button again for the next round and adds this
        // switch to those already saved, so all of them are on at the end.
        zapisz->click();
    }
    // The loop has shown that each switch has a row; equal counts add that no row is left without
    // a switch.
    EXPECT_EQ(OpisyPrzelacznikow().size(), std::size(pola)) << "every check box a switch of the table";
    // The leading line break makes sure that "Wygladzanie" begins a line and is not the tail of a
    // longer key. The nine lines have to close the file in just this order, so a new key written
    // among or after them changes the expected text.
    EXPECT_TRUE(CzytajBajty(katalog_.filePath(QStringLiteral("kadrel.ini")))
                    .endsWith("\r\nWygladzanie=T\r\nPomijajUszkodzone=T\r\nSprzataj=T\r\n"
                              "ZdjeciaHeic=T\r\nOpisyZMetadanych=T\r\nDaneZdjecia=T\r\nPodkatalogiJakoAlbumy=T\r\n"
                              "KolejnoscWedlugDaty=T\r\nFilmy=T\r\n"));
    // The window is replaced here, so pointers to its controls taken earlier must not be used any
    // more; below, each control is looked up again.
    Uruchom();
    // All the switches are set through the same field pointers and compared as a whole, so a key
    // read back into the wrong field or not at all shows up.
    PrzelacznikiGeneracji wszystkie;
    for (const auto& p : pola)
        wszystkie.*p.przelacznik = true;
    EXPECT_EQ(okno_->Opcje().Generacja, wszystkie);
    for (const auto& p : pola)
        EXPECT_TRUE(Kontrolka<QCheckBox>(p.pole)->isChecked()) << p.pole;
}

// A damaged photo is left out and an old page is removed, and the report names both. The run
// itself must end without an error message.
TEST_F(OpcjeGenerowaniaOkno, RaportWymieniaPominieteIUsuniete)
{
    const QString zdjecia = Zdjecia();
    ZapiszTestowy(zdjecia + QStringLiteral("/a.jpg"), 48, 32);
    // The name says .jpg but the content is plain text, so the file is taken for a photo and fails
    // only when it is decoded.
    ZapiszBajty(zdjecia + QStringLiteral("/b.jpg"), "nie JPEG");
    QDir().mkpath(Galeria());
    // One photo gives only zdj1.htm, so a page numbered 5 has to be a leftover of a larger
    // gallery. The text file beside it does not bear a name the gallery uses and has to survive
    // the tidying.
    ZapiszBajty(Galeria() + QStringLiteral("zdj5.htm"), "stara strona");
    ZapiszBajty(Galeria() + QStringLiteral("moje.txt"), "moje");
    Kliknij("CheckBoxOpcjePomijajUszkodzone");
    Kliknij("CheckBoxOpcjeSprzataj");

    const QStringList memo = Generuj(zdjecia).split(u'\n');
    EXPECT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();
    // The line before the two notes plus one for each of them. The ASSERT protects the indexes 1
    // and 2 used below.
    ASSERT_EQ(memo.size(), 3) << memo.join(u'\n').toStdString();
    // Only the beginning is compared: the number and the wording of the decoder's message are left
    // open.
    EXPECT_TRUE(memo[1].startsWith(QStringLiteral("Pominięto uszkodzone zdjęcie %1/b.jpg: JPEG error #").arg(zdjecia)))
        << memo[1].toStdString();
    EXPECT_EQ(memo[2], QStringLiteral("Usunięto stary plik galerii: zdj5.htm"));
    // The damaged photo leaves no images and takes no page number, so a.jpg alone makes zdj1.htm.
    // The user's own file is still there.
    EXPECT_EQ(NazwyWKatalogu(Galeria()),
              (QStringList{"ani1.htm", "duzy_a.jpg", "index.html", "maly_a.jpg", "moje.txt", "zdj1.htm"}));
}

// The smoothing option has to reach the scaling itself, which is shown by comparing the gallery's
// images with those the core makes with the averaging filter.
TEST_F(OpcjeGenerowaniaOkno, WygladzanieZPolaOpcji)
{
    const QString zdjecia = Zdjecia();
    // Fine rings come out differently with different filters, so the wrong one would be noticed.
    // Orientation 6 means that the stored 640 x 480 picture is to be turned a quarter to stand 480
    // x 640.
    ZapiszTestowy(zdjecia + QStringLiteral("/a.jpg"), WzorPierscieni(640, 480), {.orientacja = 6});
    Kliknij("CheckBoxOpcjeWygladzanie");
    Generuj(zdjecia);
    EXPECT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();
    // The results come in the order of the boxes: index 0 is the small image for 100 x 75, index 1
    // the large one for 520 x 390.
    const auto oczekiwane = SkalujPlik(zdjecia + QStringLiteral("/a.jpg"), {{100, 75}, {520, 390}}, {}, Filtr::Usredniajacy);
    // The decoded pixels are compared, not the bytes of the files, so a difference in the headers
    // alone would not fail the test.
    EXPECT_TRUE(DekodujPlik(Galeria() + QStringLiteral("maly_a.jpg")) == DekodujCaly(oczekiwane[0].jpeg));
    EXPECT_TRUE(DekodujPlik(Galeria() + QStringLiteral("duzy_a.jpg")) == DekodujCaly(oczekiwane[1].jpeg));
    // The box turns with the photo: 480 x 640 fills 390 x 520. In a box left lying, the height of
    // 390 would limit the photo to a width of about 292.
    EXPECT_EQ(oczekiwane[1].obraz.szerokosc, 390) << "the turned photo stands upright";
}

// Choosing the pages for phones adds a second, doubled image beside each usual one and a viewport
// line to the index page.
TEST_F(OpcjeGenerowaniaOkno, StronyResponsywneZPolaGalerii)
{
    const QString zdjecia = Zdjecia();
    ZapiszTestowy(zdjecia + QStringLiteral("/a.jpg"), 64, 48);
    Kliknij("RadioButtonStronyDlaTelefonow", 1);
    Generuj(zdjecia);
    EXPECT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();
    EXPECT_EQ(NazwyWKatalogu(Galeria()), (QStringList{"ani1.htm", "duzy2x_a.jpg", "duzy_a.jpg", "index.html",
                                                      "maly2x_a.jpg", "maly_a.jpg", "zdj1.htm"}));
    // Twice the usual 520. The photo is only 64 x 48, so the doubled image is enlarged to its full
    // box and not held back at the photo's own size.
    EXPECT_EQ(DekodujPlik(Galeria() + QStringLiteral("duzy2x_a.jpg")).szerokosc, 1040);
    EXPECT_TRUE(CzytajBajty(Galeria() + QStringLiteral("index.html")).contains(R"(<META NAME="viewport")"));
}

// With "Również zdjęcia HEIC i pliki .jpeg", a .jpeg or .jpe photo's images keep its extension;
// when the photo goes, tidying takes them away as it does those of a .jpg.
TEST_F(OpcjeGenerowaniaOkno, SprzatanieUsuwaObrazyZdjecJpeg)
{
    const QString zdjecia = Zdjecia();
    for (const char* nazwa : {"a.jpg", "b.jpeg", "c.jpe"})
        ZapiszTestowy(zdjecia + u'/' + QString::fromLatin1(nazwa), 48, 36);
    // Both switches are needed: the first lets .jpeg and .jpe files in as photos, the second lets
    // the next run remove what no longer belongs to one.
    Kliknij("CheckBoxOpcjeHeic");
    Kliknij("CheckBoxOpcjeSprzataj");
    Generuj(zdjecia);
    // Makes sure that the first run really produced such images; otherwise their absence at the
    // end would prove nothing.
    ASSERT_TRUE(NazwyWKatalogu(Galeria()).contains(QStringLiteral("duzy_b.jpeg")));
    QFile::remove(zdjecia + QStringLiteral("/b.jpeg"));
    QFile::remove(zdjecia + QStringLiteral("/c.jpe"));
    // The same folder is generated again with two of its three photos gone, so the second run
    // meets its own earlier output as leftovers.
    const QStringList memo = Generuj(zdjecia).split(u'\n');
    EXPECT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();
    // The pages of the two removed photos have to go as well: with one photo left, only zdj1.htm
    // remains.
    EXPECT_EQ(NazwyWKatalogu(Galeria()), (QStringList{"ani1.htm", "duzy_a.jpg", "index.html", "maly_a.jpg", "zdj1.htm"}));
    // The lines are looked for one by one, so the order in which the files are removed does not
    // matter.
    for (const char* usuniety : {"duzy_b.jpeg", "maly_b.jpeg", "duzy_c.jpe", "maly_c.jpe"})
        EXPECT_TRUE(memo.contains(QStringLiteral("Usunięto stary plik galerii: ") + QString::fromLatin1(usuniety))) << usuniety;
}

// Generated from the window, every image keeps its photo's shape, at 1x and 2x, and the phones'
// pages give each image's own size; a 4:3 photo fills its box.
TEST_F(OpcjeGenerowaniaOkno, ObrazyWKsztalcieZdjecZOkna)
{
    const QString zdjecia = Zdjecia();
    // Shapes wider than 4:3, taller than it and equal to it. The names begin with a to d so that
    // their sorted order, and with it the page numbers, matches the order of this table.
    const struct {
        const char* nazwa;
        int szerokosc;
        int wysokosc;
    } przypadki[] = {{"a_16_10.jpg", 160, 100}, {"b_3_2.jpg", 150, 100}, {"c_9_16.jpg", 90, 160}, {"d_4_3.jpg", 160, 120}};
    for (const auto& p : przypadki)
        ZapiszTestowy(zdjecia + u'/' + QString::fromLatin1(p.nazwa), WzorTestowy(p.szerokosc, p.wysokosc));
    Kliknij("RadioButtonStronyDlaTelefonow", 1);
    Generuj(zdjecia);
    EXPECT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();
    // File name prefixes with the box each image has to fit in. The 2x boxes are exactly double
    // the plain ones, 100 x 75 against 200 x 150.
    const std::pair<const char*, Pudelko> obrazy[] = {
        {"maly_", {100, 75}}, {"duzy_", {520, 390}}, {"maly2x_", {200, 150}}, {"duzy2x_", {1040, 780}}};
    const QByteArray indeks = CzytajBajty(Galeria() + QStringLiteral("index.html"));
    // n is the number in the page's name and starts at 1, while the table counts from 0.
    for (int n = 1; n <= 4; ++n) {
        const auto& p = przypadki[n - 1];
        SCOPED_TRACE(p.nazwa);
        const ObrazRgb pelny = DekodujPlik(zdjecia + u'/' + QString::fromLatin1(p.nazwa));
        for (const auto& [przedrostek, pudelko] : obrazy) {
            SCOPED_TRACE(przedrostek);
            const ObrazRgb zapisany = DekodujPlik(Galeria() + QString::fromLatin1(przedrostek) + QString::fromLatin1(p.nazwa));
            // The expected image is built from the full photo and also goes through the JPEG
            // encoder and decoder, so both sides carry the same loss and can be compared exactly.
            EXPECT_TRUE(zapisany == DekodujCaly(KodujJpeg(DopasujNajblizszym(pelny, pudelko.szerokosc, pudelko.wysokosc))));
        }
        // The sizes are taken from the written files, so the pages are checked against what a
        // browser will really load.
        const ObrazRgb maly = DekodujPlik(Galeria() + QStringLiteral("maly_") + QString::fromLatin1(p.nazwa));
        const ObrazRgb duzy = DekodujPlik(Galeria() + QStringLiteral("duzy_") + QString::fromLatin1(p.nazwa));
        // Builds the attributes as they stand in the page, for example WIDTH="520" HEIGHT="390"
        // for the large 4:3 image.
        const auto wymiary = [](const ObrazRgb& o) { return QStringLiteral(R"(WIDTH="%1" HEIGHT="%2")").arg(o.szerokosc).arg(o.wysokosc).toLatin1(); };
        EXPECT_TRUE(indeks.contains(wymiary(maly)));
        EXPECT_TRUE(CzytajBajty(Galeria() + QStringLiteral("zdj%1.htm").arg(n)).contains(wymiary(duzy)));
    }
    EXPECT_EQ(DekodujPlik(Galeria() + QStringLiteral("duzy_d_4_3.jpg")).szerokosc, 520);
    EXPECT_EQ(DekodujPlik(Galeria() + QStringLiteral("duzy_d_4_3.jpg")).wysokosc, 390) << "the 4:3 photo fills its box";
    // 520 x 100 / 150 is 346.7, rounded to 347. Stretched to the box it would have been 390.
    EXPECT_EQ(DekodujPlik(Galeria() + QStringLiteral("duzy_b_3_2.jpg")).wysokosc, 347) << "the 3:2 photo is not squeezed";
}

// The kind of pages is one choice of three on the gallery's tab, the classic pages first: each
// click marks the options unsaved, is saved as one line and chosen again when the program starts;
// with the modern pages the tab names the colours they would mend, on which ground and their
// contrast there, as the colours change, and the groups under it make room; a run from the window
// makes the modern pages' images.
TEST_F(OpcjeGenerowaniaOkno, RodzajStronJedenZTrzech)
{
    // Saved once before any click, so that a button enabled later can only come from a change made
    // here.
    auto* zapisz = Kontrolka<QPushButton>("BitBtnOpcjeZapiszUstawienia");
    zapisz->click();
    const char* const przyciski[] = {"RadioButtonStronyKlasyczne", "RadioButtonStronyDlaTelefonow", "RadioButtonStronyNowoczesne"};
    const char* const teksty[] = {"Klasyczne", "Dla telefonów", "Nowoczesne"};
    // Only the first button may be on. Checking all three also shows that the default is a real
    // choice and not an empty group.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Kontrolka<QAbstractButton>(przyciski[i])->text(), QString::fromUtf8(teksty[i]));
        EXPECT_EQ(Kontrolka<QAbstractButton>(przyciski[i])->isChecked(), i == 0) << "the classic pages by default";
    }
    for (const auto& [przycisk, linia] : {std::pair{"RadioButtonStronyDlaTelefonow", "RodzajStron=DlaTelefonow"},
                                          std::pair{"RadioButtonStronyNowoczesne", "RodzajStron=Nowoczesne"}}) {
        SCOPED_TRACE(przycisk);
        // Uruchom() at the end of the previous round replaced the window, so the button has to be
        // fetched again.
        zapisz = Kontrolka<QPushButton>("BitBtnOpcjeZapiszUstawienia");
        Kliknij(przycisk, 1);
        EXPECT_TRUE(zapisz->isEnabled()) << "a click marks the options unsaved";
        zapisz->click();
        // The choice is one line that is replaced, not one switch for each kind, and it has to be
        // the last line of the file.
        EXPECT_TRUE(CzytajBajty(katalog_.filePath(QStringLiteral("kadrel.ini"))).endsWith(QByteArray(linia) + "\r\n"));
        Uruchom();
        EXPECT_TRUE(Kontrolka<QAbstractButton>(przycisk)->isChecked());
        // isHidden() tells whether the label itself was hidden, whichever tab is open; isVisible()
        // would also be false just because its tab is not current. The second round leaves the
        // modern pages chosen, and the checks after the loop build on that.
        EXPECT_EQ(Kontrolka<QLabel>("LabelKontrastStron")->isHidden(), !QByteArray(przycisk).endsWith("Nowoczesne"));
    }
    // Reads the label anew at each call, because its text changes with the colours.
    const auto kontrast = [this] { return Kontrolka<QLabel>("LabelKontrastStron")->text(); };
    // The label makes its group taller or lower, so the events run first and then the group below
    // must start at bottom() + 10 again, the same distance as in the plain layout.
    const auto podUkladem = [this] {
        QApplication::processEvents();
        return Kontrolka<QWidget>("GroupBoxRodzajStron")->geometry().bottom() + 10 == Kontrolka<QWidget>("GroupBoxUkladGalerii")->y();
    };
    // The default red is too light for the light ground (3.7:1), the default maroon too dark for
    // the dark one (1.7:1).
    EXPECT_TRUE(kontrast().contains(QStringLiteral("przyciski nawigacyjne na jasnym tle 3,7:1"))) << kontrast().toStdString();
    EXPECT_TRUE(kontrast().contains(QStringLiteral("opis zdjęcia na ciemnym tle 1,7:1"))) << kontrast().toStdString();
    // A colour is named only with the ground on which it reads badly; the maroon is poor on the
    // dark one alone.
    EXPECT_FALSE(kontrast().contains(QStringLiteral("opis zdjęcia na jasnym tle")));
    EXPECT_TRUE(podUkladem());
    // Black reads on the light ground and not on the dark one.
    for (const char* probnik : {"PanelNawi", "PanelNawi2", "PanelPGkn", "PanelPGkoz"}) {
        // The answer is queued before the click, because the click opens the colour dialog, which
        // takes its colour from this queue.
        dialogi_.kolory.push_back(QColor(Qt::black));
        QTest::mouseClick(Kontrolka<QWidget>(probnik), Qt::LeftButton);
    }
    // All four colours are black now, so each has to be named for the dark ground only. A ratio of
    // 1:1 would be no contrast at all, and the label writes it with a decimal comma.
    for (const char* kolor : {"przyciski nawigacyjne", "przyciski pod kursorem myszy", "numeracja zdjęcia", "opis zdjęcia"}) {
        EXPECT_FALSE(kontrast().contains(QString::fromUtf8(kolor) + QStringLiteral(" na jasnym tle"))) << kolor;
        EXPECT_TRUE(kontrast().contains(QString::fromUtf8(kolor) + QStringLiteral(" na ciemnym tle 1,1:1"))) << kolor;
    }
    // Without the label the group shrinks, and the one below has to move up, not leave a gap.
    Kliknij("RadioButtonStronyKlasyczne", 1);
    EXPECT_TRUE(Kontrolka<QLabel>("LabelKontrastStron")->isHidden());
    EXPECT_TRUE(podUkladem());
    // Besides bringing the label back, this leaves the modern pages chosen for the run below.
    Kliknij("RadioButtonStronyNowoczesne", 1);
    EXPECT_FALSE(Kontrolka<QLabel>("LabelKontrastStron")->isHidden());
    EXPECT_TRUE(podUkladem());

    const QString zdjecia = Zdjecia();
    // 900 x 600 is larger than the photos of the other tests here, so that several sizes can be
    // made from it. The largest image has 900 in its name, the photo's own width.
    ZapiszTestowy(zdjecia + QStringLiteral("/a.jpg"), 900, 600);
    Generuj(zdjecia);
    EXPECT_TRUE(dialogi_.bledy.isEmpty()) << dialogi_.bledy.join(u'\n').toStdString();
    // Two small and two large images for one photo, with the size in each name in place of the
    // "2x" of the phones' pages; the pages keep the names they have with the other kinds.
    EXPECT_EQ(NazwyWKatalogu(Galeria()), (QStringList{"ani1.htm", "duzy640_a.jpg", "duzy900_a.jpg", "index.html",
                                                      "maly400_a.jpg", "maly800_a.jpg", "zdj1.htm"}));
    // The declaration must be the very first thing in the file, since browsers choose their
    // standards mode by it.
    EXPECT_TRUE(CzytajBajty(Galeria() + QStringLiteral("index.html")).startsWith("<!DOCTYPE html>"));
}

} // namespace kadrel
