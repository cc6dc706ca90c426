// SPDX-License-Identifier: MIT
#include "core/galeria/generuj_galerie.h"
#include "core/zdjecia/lista_plikow.h"
#include "core/zdjecia/opisy.h"
#include "core/platforma/awarie.h"
#include "core/platforma/blad.h"
#include "core/platforma/pliki.h"
#include "core/ustawienia/ustawienia_programu.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"
#include "wspolne/postep_testowy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace kadrel {

namespace {

// Clears the injected fault however the test ends.
struct WstrzyknietaAwariaTestu {
    explicit WstrzyknietaAwariaTestu(Awaria awaria) { UstawAwarie(std::move(awaria)); }
    // Installs an empty Awaria rather than restoring an earlier one, so two of these must not be
    // nested: the end of the inner would clear the fault of the outer.
    ~WstrzyknietaAwariaTestu() { UstawAwarie({}); }
};

// Builds a fault that answers kod for one kind of operation on paths holding the fragment, and 0
// for everything else, which lets the operation go on. Przy(OperacjaPliku::Zapisz, "zdj2.htm",
// ENOSPC) fails the writes of that page and leaves those of duzy_b.jpg alone.
Awaria Przy(OperacjaPliku ktora, const char* fragment, int kod)
{
    const QString czesc = QString::fromUtf8(fragment);
    return [=](OperacjaPliku operacja, const QString& sciezka) {
        return operacja == ktora && sciezka.contains(czesc) ? kod : 0;
    };
}

// Gives each test a folder of three photos with descriptions and settings already saved, and the
// bytes of both files, so a test can show that a failed run left the user's own files as they
// were.
class Awarie : public testing::Test {
protected:
    void SetUp() override
    {
        zrodla_ = katalog_.path() + QStringLiteral("/zdjecia/");
        QDir().mkpath(zrodla_);
        for (const char* nazwa : {"a.jpg", "b.jpg", "c.jpg"})
            ZapiszTestowy(zrodla_ + QString::fromLatin1(nazwa), 40, 30);
        lista_ = WczytajListe(zrodla_, QDate::currentDate());
        lista_.Pozycje[1].Opis = QStringLiteral("Opis wpisany przed chwilą");
        ZapiszOpisy(lista_, PlikOpisow(zrodla_));
        UstawieniaProgramu opcje;
        opcje.KatalogDocelowy = katalog_.path() + QStringLiteral("/cel/");
        ZapiszUstawienia(PlikUstawien(katalog_.path()), opcje, UstawieniaGalerii{});
        opisyPrzed_ = CzytajBajty(PlikOpisow(zrodla_));
        ustawieniaPrzed_ = CzytajBajty(PlikUstawien(katalog_.path()));
    }

    // Turns the outcome into a string: the message of a Blad, or an empty string when the run
    // succeeds. Another kind of exception passes through and fails the test.
    QString Generuj()
    {
        BezPostepu postep;
        try {
            GenerujGalerie(UstawieniaGalerii{}, lista_, zrodla_, katalog_.path() + QStringLiteral("/cel/"), postep);
        } catch (const Blad& blad) {
            return blad.Komunikat();
        }
        return {};
    }

    QString Galeria() const { return katalog_.path() + QStringLiteral("/cel/galeria zdjęć/"); }

    QTemporaryDir katalog_;
    QString zrodla_;
    ListaPlikow lista_;
    QByteArray opisyPrzed_;
    QByteArray ustawieniaPrzed_;
};

} // namespace

TEST_F(Awarie, PrzebiegKonczySieJasnymBledem)
{
    const struct {
        const char* nazwa;
        Awaria awaria;
        // A part of the expected message, the name of the file at fault where there is one. The
        // read-only case faults each creation inside the gallery folder, yet index.html is the
        // name that must be reported.
        const char* wKomunikacie;
    } przypadki[] = {
        {"disk full while an image is written", Przy(OperacjaPliku::Zapisz, "maly_b.jpg", ENOSPC), "maly_b.jpg"},
        {"disk full while a page is written", Przy(OperacjaPliku::Zapisz, "zdj2.htm", ENOSPC), "zdj2.htm"},
        {"disk full while the index is started", Przy(OperacjaPliku::Zapisz, "index.html", ENOSPC), "index.html"},
        {"read-only gallery folder", Przy(OperacjaPliku::Utworz, "galeria zdjęć/", EACCES), "index.html"},
        {"an image cannot be put in place", Przy(OperacjaPliku::ZmienNazwe, "duzy_a.jpg", EIO), "duzy_a.jpg"},
        {"gallery folder cannot be made", Przy(OperacjaPliku::UtworzKatalog, "galeria zdjęć", EROFS), "Nie można utworzyć katalogu"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Done before the fault is set. Without it a file made in the case before could already be
        // in place, and this run might not reach the operation that should fail.
        QDir(Galeria()).removeRecursively();
        const WstrzyknietaAwariaTestu awaria(p.awaria);
        const QString komunikat = Generuj();
        EXPECT_TRUE(komunikat.contains(QString::fromUtf8(p.wKomunikacie))) << komunikat.toStdString();
        EXPECT_TRUE(NazwyWKatalogu(Galeria()).filter(QStringLiteral(".tmp")).isEmpty());
        EXPECT_EQ(CzytajBajty(PlikOpisow(zrodla_)), opisyPrzed_);
        EXPECT_EQ(CzytajBajty(PlikUstawien(katalog_.path())), ustawieniaPrzed_);
    }
}

// What fails beside the gallery's pages and images leaves the gallery whole, and is said.
TEST_F(Awarie, NiepowodzeniaObokGaleriiSaWRaporcie)
{
    const QString tlo = katalog_.path() + QStringLiteral("/niebo.gif");
    ZapiszBajty(tlo, "GIF89a");
    const QString pamiec = katalog_.path() + QStringLiteral("/pamiec/");
    const struct {
        const char* nazwa;
        QString tloStrony;
        Awaria awaria;
        // Looked for anywhere in a line. The second case stops at the opening bracket and the
        // third at the folder, which leaves the text in the brackets and the record's file name
        // open.
        QString poczatekLinii;
    } przypadki[] = {
        {"a background that is not there", katalog_.path() + QStringLiteral("/brak.gif"), {},
         QStringLiteral("Nie skopiowano tła strony do galerii. Nie można odczytać pliku %1/brak.gif: nie ma takiego "
                        "pliku ani katalogu").arg(katalog_.path())},
        {"a background whose mode cannot be set", tlo, Przy(OperacjaPliku::UstawPrawa, "niebo.gif", EPERM),
         QStringLiteral("Nie skopiowano tła strony do galerii. Nie można ustawić praw dostępu do pliku %1niebo.gif (")
             .arg(Galeria())},
        {"a record that cannot be written", {}, Przy(OperacjaPliku::Utworz, "/pamiec/galerie/", ENOSPC),
         QStringLiteral("Nie zapisano pamięci galerii, więc następne generowanie zrobi jej obrazy od nowa. Nie można "
                        "zapisać pliku %1galerie/").arg(pamiec)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        QDir(Galeria()).removeRecursively();
        UstawieniaGalerii ustawienia;
        ustawienia.TloStrony = p.tloStrony;
        OpcjeGeneracji opcje;
        opcje.katalogPamieci = pamiec;
        BezPostepu postep;
        const WstrzyknietaAwariaTestu awaria(p.awaria);
        const WynikGeneracji wynik =
            GenerujGalerieZWynikiem(ustawienia, lista_, zrodla_, katalog_.path() + QStringLiteral("/cel/"), postep, opcje);
        const QStringList linie = LinieWyniku(wynik);
        EXPECT_EQ(linie.filter(p.poczatekLinii).size(), 1) << linie.join(u'\n').toStdString();
        // zdj3.htm is the page of the last of three photos, so the run went on to the end in spite
        // of the failure.
        EXPECT_TRUE(QFile::exists(Galeria() + QStringLiteral("zdj3.htm")));
    }
}

// A run that fails says also what failed beside the gallery: the record it could not keep.
TEST_F(Awarie, BladPrzebieguMowiIOPamieci)
{
    // Overwritten after SetUp read the list, so the list still names three photos and the run
    // meets the broken one as its second.
    ZapiszBajty(zrodla_ + QStringLiteral("b.jpg"), "to nie jest JPEG");
    OpcjeGeneracji opcje;
    opcje.katalogPamieci = katalog_.path() + QStringLiteral("/pamiec/");
    BezPostepu postep;
    const WstrzyknietaAwariaTestu awaria(Przy(OperacjaPliku::Utworz, "/pamiec/galerie/", ENOSPC));
    try {
        GenerujGalerieZWynikiem(UstawieniaGalerii{}, lista_, zrodla_, katalog_.path() + QStringLiteral("/cel/"), postep, opcje);
        ADD_FAILURE() << "no error";
    } catch (const Blad& blad) {
        const QStringList czesci = blad.Komunikat().split(QStringLiteral("\n\n"));
        // Stops the test on a wrong count, since the checks below index the parts: the cause, the
        // state of the gallery, the lost record.
        ASSERT_EQ(czesci.size(), 3) << blad.Komunikat().toStdString();
        EXPECT_TRUE(czesci[0].startsWith(QStringLiteral("JPEG error #")));
        // Photo a.jpg is done, b.jpg breaks the run and c.jpg is not added, hence 1 of 3.
        EXPECT_TRUE(czesci[1].startsWith(QStringLiteral("Galeria %1 jest cała, ale ma 1 z 3 zdjęć").arg(Galeria())));
        EXPECT_TRUE(czesci[2].startsWith(QStringLiteral("Nie zapisano pamięci galerii, więc następne generowanie zrobi jej "
                                                        "obrazy od nowa.")));
    }
}

TEST_F(Awarie, PelnyDyskPrzyZapisiePlikowUzytkownikaNicNieNiszczy)
{
    // Makes the list differ from the saved file. With the same text, a save that wrongly went
    // through would leave the same bytes and the comparison would prove nothing.
    lista_.Pozycje[0].Opis = QStringLiteral("Nowy opis");
    for (const OperacjaPliku operacja :
         {OperacjaPliku::Utworz, OperacjaPliku::Zapisz, OperacjaPliku::UstawPrawa, OperacjaPliku::ZmienNazwe}) {
        const WstrzyknietaAwariaTestu awaria(Przy(operacja, "", ENOSPC));
        EXPECT_THROW(ZapiszOpisy(lista_, PlikOpisow(zrodla_)), Blad);
        EXPECT_THROW(ZapiszUstawienia(PlikUstawien(katalog_.path()), UstawieniaProgramu{}, UstawieniaGalerii{}), Blad);
    }
    EXPECT_EQ(CzytajBajty(PlikOpisow(zrodla_)), opisyPrzed_);
    EXPECT_EQ(CzytajBajty(PlikUstawien(katalog_.path())), ustawieniaPrzed_);
    EXPECT_EQ(NazwyWKatalogu(zrodla_).filter(QStringLiteral("opisy")), QStringList{"opisy.txt"}) << "no temporary file";
}

TEST_F(Awarie, OpisyZmienionePrzezInnyProgramMiedzyOdczytemAZapisem)
{
    const QString plik = PlikOpisow(zrodla_);
    // Made read-only, then replaced whole by another program: the save still writes every
    // description the list holds, and leaves the file read-only.
    UstawTylkoDoOdczytu(plik);
    ZapiszOpisy(lista_, plik);
    QFile::remove(plik);
    // The list has no description for a.jpg, so this text is gone after the save: the list
    // decides, not the file found on disk.
    ZapiszBajty(plik, "a.jpg#z innego programu\r\n");
    ZapiszOpisy(lista_, plik);
    // One line for each photo in list order, ended with CR LF, in windows-1250, where ą is the
    // byte B9.
    EXPECT_EQ(CzytajBajty(plik), QByteArray("a.jpg#\r\nb.jpg#Opis wpisany przed chwil\xB9\r\nc.jpg#\r\n"));
    EXPECT_TRUE(JestTylkoDoOdczytu(plik));
}

TEST_F(Awarie, ZdjecieUsunietePoWczytaniuListyJestPomijane)
{
    QFile::remove(zrodla_ + QStringLiteral("b.jpg"));
    EXPECT_EQ(Generuj(), QString());
    // The pages are numbered by the photos that are left: with b.jpg gone, c.jpg takes page 2.
    EXPECT_TRUE(CzytajBajty(Galeria() + QStringLiteral("zdj2.htm")).contains("duzy_c.jpg"));
}

} // namespace kadrel
