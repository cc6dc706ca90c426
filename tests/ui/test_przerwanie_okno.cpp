// SPDX-License-Identifier: MIT
#include "core/galeria/generuj_galerie.h"
#include "core/zdjecia/lista_plikow.h"
#include "klawiatura.h"
#include "okno_testowe.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"
#include "wspolne/postep_testowy.h"

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <functional>

namespace kadrel {

namespace {

// Generates a gallery through the main window, interrupts the run and checks that the next run
// completes what was left. Generuj queues one handler for the progress dialog and one for the
// report, in the order they appear, then clicks the generate button. The test compares the
// finished folder, names and bytes, with a reference gallery made by calling GenerujGalerie
// directly on the same photos.
class PrzerwanieOkno : public OknoTestowe {
protected:
    // The threshold in Generuj and the name of the last page, zdj200.htm, both follow from this
    // count. The run must still be going when the timer next looks at the gauge.
    static constexpr int kZdjec = 200;

    QString Zdjecia()
    {
        const QString zdjecia = katalog_.path() + QStringLiteral("/zdjecia");
        QDir().mkpath(zdjecia);
        // Padding to three digits, z001.jpg to z200.jpg, makes the order by name the same as the
        // order by number.
        for (int i = 1; i <= kZdjec; ++i)
            ZapiszTestowy(zdjecia + QStringLiteral("/z%1.jpg").arg(i, 3, 10, QLatin1Char('0')), 64, 48);
        return zdjecia;
    }

    QString Galeria() const { return katalog_.path() + QStringLiteral("/usun_galerie/galeria zdjęć/"); }

    // Generates from the window; once the gauge (a hundred steps a photo) has passed a tenth,
    // przerwij does what the user does. Returns the report's label and memo, or nothing when no
    // report came.
    std::optional<QStringList> Generuj(const std::function<void(TfrmKadrelZdjec&)>& przerwij)
    {
        std::optional<QStringList> raport;
        dialogi_.okna.push_back([&](QDialog* okno) {
            // Lives on the handler's stack, which is enough because exec() below does not return
            // until the dialog is done.
            QTimer zegar;
            QObject::connect(&zegar, &QTimer::timeout, okno, [&, okno] {
                // For 200 photos the limit is 200 / 10 * 100 = 2000 steps, the work of twenty
                // photos.
                if (okno->findChild<QProgressBar*>(QStringLiteral("Gauge1"))->value() >= kZdjec / 10 * 100) {
                    // Stopped before przerwij runs, so a later tick cannot interrupt a second
                    // time.
                    zegar.stop();
                    przerwij(static_cast<TfrmKadrelZdjec&>(*okno));
                }
            });
            zegar.start(5);
            return okno->exec();
        });
        dialogi_.okna.push_back([&raport](QDialog* okno) {
            okno->show();
            // The test reads these by index: 0 is Label3, 1 the memo, 2 Label1.
            raport = QStringList{okno->findChild<QLabel*>(QStringLiteral("Label3"))->text(),
                                 okno->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText(),
                                 okno->findChild<QLabel*>(QStringLiteral("Label1"))->text()};
            okno->close();
            return 1;
        });
        Kontrolka<QTabWidget>("PageControl1")->setCurrentIndex(1);
        Kontrolka<QPushButton>("BitBtnGGZ")->click();
        return raport;
    }
};

} // namespace

// Stopped by its button or by Esc half-way through, a run leaves no temporary file and says the
// gallery is incomplete; the next run makes the gallery one clean run makes.
TEST_F(PrzerwanieOkno, PrzerwanyPrzebiegUzupelniaNastepny)
{
    const QString zdjecia = Zdjecia();
    WybierzKatalogZrodlowy(zdjecia);
    const QString wzor = katalog_.path() + QStringLiteral("/wzor/");
    BezPostepu bezPostepu;
    // The reference uses default settings, so the comparison holds only while the window's
    // controls also stand at their defaults.
    GenerujGalerie(UstawieniaGalerii{}, WczytajListe(zdjecia + u'/', QDate::currentDate()), zdjecia, wzor, bezPostepu);

    const struct {
        const char* nazwa;
        std::function<void(TfrmKadrelZdjec&)> przerwij;
    } sposoby[] = {
        {"the button", [](TfrmKadrelZdjec& okno) { okno.findChild<QPushButton*>(QStringLiteral("BitBtnPrzerwij"))->click(); }},
        {"Esc", [](TfrmKadrelZdjec&) { Nacisnij(Qt::Key_Escape); }},
    };
    for (const auto& sposob : sposoby) {
        SCOPED_TRACE(sposob.nazwa);
        // Each way of stopping starts without a gallery, or files from the previous round would
        // hide a missing one.
        QDir(Galeria()).removeRecursively();
        const std::optional<QStringList> raport = Generuj(sposob.przerwij);
        ASSERT_TRUE(raport.has_value()) << dialogi_.bledy.join(u'\n').toStdString();
        EXPECT_EQ(raport->at(0), QStringLiteral("Generowanie przerwano. Niepełna galeria jest w katalogu:"));
        EXPECT_TRUE(raport->at(1).contains(QStringLiteral("galeria jest niepełna"))) << raport->at(1).toStdString();
        EXPECT_EQ(raport->at(2), QStringLiteral("Generowanie przerwane"));
        EXPECT_FALSE(QFile::exists(Galeria() + QStringLiteral("zdj%1.htm").arg(kZdjec))) << "stopped half-way";
        EXPECT_TRUE(NazwyWKatalogu(Galeria()).filter(QStringLiteral(".tmp")).isEmpty());

        // Nothing is interrupted here, and the folder is not cleared first: this run works over
        // the partial gallery.
        const std::optional<QStringList> drugi = Generuj([](TfrmKadrelZdjec&) {});
        ASSERT_TRUE(drugi.has_value());
        EXPECT_EQ(drugi->at(0), QStringLiteral("Galeria została wygenerowana i zapisana w katalogu:"));
        EXPECT_EQ(drugi->at(2), QStringLiteral("Galeria wygenerowana"));
        // The names must agree before the bytes are compared, since the loop walks only the names
        // in the window's gallery.
        ASSERT_EQ(NazwyWKatalogu(Galeria()), NazwyWKatalogu(wzor + QStringLiteral("galeria zdjęć/")));
        for (const QString& nazwa : NazwyWKatalogu(Galeria()))
            EXPECT_EQ(CzytajBajty(Galeria() + nazwa), CzytajBajty(wzor + QStringLiteral("galeria zdjęć/") + nazwa))
                << nazwa.toStdString();
    }
}

} // namespace kadrel
