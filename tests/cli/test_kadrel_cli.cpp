#include "core/settings/ustawienia_programu.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct Wynik {
    int kod = -1;
    QString wyjscie;
    QString bledy;
};

Wynik Uruchom(const QStringList& argumenty, const QString& dom, const QString& program = QStringLiteral(KADREL_CLI))
{
    QProcess proces;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("HOME"), dom);
    srodowisko.insert(QStringLiteral("XDG_CACHE_HOME"), dom + QStringLiteral("/pamiec"));
    proces.setProcessEnvironment(srodowisko);
    proces.start(program, argumenty);
    if (!proces.waitForFinished(60000))
        return {};
    return {proces.exitStatus() == QProcess::NormalExit ? proces.exitCode() : -1,
            QString::fromUtf8(proces.readAllStandardOutput()), QString::fromUtf8(proces.readAllStandardError())};
}

class KadrelCli : public testing::Test {
protected:
    void SetUp() override
    {
        QDir(katalog_.path()).mkdir(QStringLiteral("zdjecia"));
        zrodla_ = katalog_.filePath(QStringLiteral("zdjecia"));
        ZapiszTestowy(zrodla_ + QStringLiteral("/Łódź.jpg"), 60, 40);
        ZapiszTestowy(zrodla_ + QStringLiteral("/b.jpg"), 40, 60);
        ZapiszBajty(zrodla_ + QStringLiteral("/opisy.txt"), "b.jpg#Brzeg rzeki\r\n");
    }

    QTemporaryDir katalog_;
    QString zrodla_;
};

} // namespace

TEST_F(KadrelCli, GenerujeGalerieIWypisujeJejKatalog)
{
    const QString cel = katalog_.filePath(QStringLiteral("cel"));
    const Wynik wynik = Uruchom({"--cel", cel, "--ustaw", "NazwaGalerii=Wakacje", "--ustaw", "PokazOpisZdjecia=T",
                                 "--ustaw", "KolorTlaStrony=#102030", "--watki", "2", zrodla_},
                                katalog_.path());
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    EXPECT_EQ(wynik.wyjscie, cel + QStringLiteral("/wakacje/\n"));
    EXPECT_TRUE(wynik.bledy.isEmpty()) << "no progress bar when not on a terminal";
    const QByteArray strona = CzytajBajty(cel + QStringLiteral("/wakacje/zdj1.htm"));
    EXPECT_TRUE(strona.contains(">Brzeg rzeki<"));
    EXPECT_TRUE(strona.contains(R"(BGCOLOR="#102030")"));
    EXPECT_TRUE(QFile::exists(cel + QStringLiteral("/wakacje/maly_łódź.jpg")));
}

TEST_F(KadrelCli, DomyslnyKatalogDocelowyWKataloguDomowym)
{
    const Wynik wynik = Uruchom({zrodla_}, katalog_.path());
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    EXPECT_EQ(wynik.wyjscie, katalog_.path() + QStringLiteral("/usun_galerie/galeria zdjęć/\n"));
    EXPECT_TRUE(QFile::exists(katalog_.path() + QStringLiteral("/usun_galerie/galeria zdjęć/index.html")));
}

TEST_F(KadrelCli, ZapisUruchomieniaWPamieciUzytkownikaNieWGalerii)
{
    const QString cel = katalog_.filePath(QStringLiteral("cel"));
    const Wynik wynik = Uruchom({"--cel", cel, zrodla_}, katalog_.path());
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    EXPECT_FALSE(QDir(katalog_.path() + QStringLiteral("/pamiec/kadrel")).isEmpty());
    EXPECT_FALSE(QFile::exists(katalog_.path() + QStringLiteral("/.cache")));
    EXPECT_EQ(QDir(cel + QStringLiteral("/galeria zdjęć")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"ani1.htm", "ani2.htm", "duzy_b.jpg", QStringLiteral("duzy_łódź.jpg"), "index.html",
                           "maly_b.jpg", QStringLiteral("maly_łódź.jpg"), "zdj1.htm", "zdj2.htm"}));
}

TEST_F(KadrelCli, BledyArgumentowIUstawien)
{
    const struct {
        QStringList argumenty;
        const char* wKomunikacie;
    } przypadki[] = {
        {{"--ustaw", "Nieznane=1"}, "Nieznane"},
        {{"--ustaw", "KolorOpisu=czerwony"}, "KolorOpisu"},
        {{"--ustaw", "NazwaGalerii="}, "NazwaGalerii"},
        {{"--ustaw", "CzasPrzejscia=0"}, "CzasPrzejscia"},
        {{"--watki", "zero"}, "--watki"},
        {{"--cos"}, "--cos"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wKomunikacie);
        const Wynik wynik = Uruchom(p.argumenty + QStringList{zrodla_}, katalog_.path());
        EXPECT_NE(wynik.kod, 0);
        EXPECT_TRUE(wynik.bledy.contains(QString::fromUtf8(p.wKomunikacie))) << wynik.bledy.toStdString();
        EXPECT_TRUE(wynik.wyjscie.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(katalog_.path() + QStringLiteral("/usun_galerie")));
}

TEST_F(KadrelCli, ZleZdjecieToBladIKodRoznyOdZera)
{
    ZapiszBajty(zrodla_ + QStringLiteral("/zepsute.jpg"), "nie JPEG");
    const Wynik wynik = Uruchom({"--cel", katalog_.filePath(QStringLiteral("cel")), zrodla_}, katalog_.path());
    EXPECT_NE(wynik.kod, 0);
    EXPECT_TRUE(wynik.bledy.contains(QStringLiteral("JPEG error #"))) << wynik.bledy.toStdString();
}

TEST_F(KadrelCli, PomocPoPolsku)
{
    const Wynik wynik = Uruchom({"--help"}, katalog_.path());
    EXPECT_EQ(wynik.kod, 0);
    EXPECT_TRUE(wynik.wyjscie.startsWith(QStringLiteral("Użycie: kadrel-cli")));
    EXPECT_TRUE(wynik.wyjscie.contains(QStringLiteral("PokazOpisZdjecia")));
}

TEST_F(KadrelCli, IloscKolumnNigdyPonizejCzterech)
{
    for (int i = 0; i < 3; ++i)
        ZapiszTestowy(zrodla_ + QStringLiteral("/c%1.jpg").arg(i), 30, 20);
    const struct {
        const char* wartosc;
        const char* szerokosc;
        qsizetype wierszy;
    } przypadki[] = {{"1", R"(<TABLE BORDER="0" WIDTH="460">)", 2}, {"3", R"(<TABLE BORDER="0" WIDTH="460">)", 2},
                     {"04", R"(<TABLE BORDER="0" WIDTH="460">)", 2}, {"5", R"(<TABLE BORDER="0" WIDTH="575">)", 1}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wartosc);
        const QString cel = katalog_.filePath(QStringLiteral("cel"));
        const Wynik wynik =
            Uruchom({"--cel", cel, "--ustaw", QStringLiteral("IloscKolumn=") + QString::fromLatin1(p.wartosc), zrodla_},
                    katalog_.path());
        ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
        const QByteArray indeks = CzytajBajty(cel + QStringLiteral("/galeria zdjęć/index.html"));
        EXPECT_TRUE(indeks.contains(p.szerokosc));
        EXPECT_EQ(indeks.count("<TR HEIGHT="), p.wierszy) << "five photos in rows of at least four";
    }
}

TEST_F(KadrelCli, NazwyNieUtf8SaWymienioneNaWyjsciuBledow)
{
    const PlikPodSurowaNazwa lodz(zrodla_, "\xB3\xF3" "d\x9F.jpg", KodujTestowy(WzorTestowy(20, 20)));
    const Wynik wynik = Uruchom({"--cel", katalog_.filePath(QStringLiteral("cel")), zrodla_}, katalog_.path());
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    EXPECT_TRUE(wynik.bledy.contains(QStringLiteral("„\\xB3\\xF3d\\x9F.jpg”"))) << wynik.bledy.toStdString();
}

TEST_F(KadrelCli, KatalogZrodlowyJakoGaleriaJestOdrzucony)
{
    const QMap<QString, QByteArray> przed = [this] {
        QMap<QString, QByteArray> pliki;
        for (const QString& nazwa : NazwyWKatalogu(zrodla_))
            pliki.insert(nazwa, CzytajBajty(zrodla_ + u'/' + nazwa));
        return pliki;
    }();
    const Wynik wynik = Uruchom({"--cel", katalog_.path(), "--ustaw", "NazwaGalerii=Zdjecia", zrodla_}, katalog_.path());
    EXPECT_EQ(wynik.kod, 1);
    EXPECT_TRUE(wynik.bledy.contains(QStringLiteral("katalogiem źródłowym"))) << wynik.bledy.toStdString();
    EXPECT_EQ(NazwyWKatalogu(zrodla_).filter(QRegularExpression(QStringLiteral("^(?!opisy_)"))), przed.keys())
        << "only the weekday backup of the list load is new";
    for (const QString& nazwa : przed.keys())
        EXPECT_EQ(CzytajBajty(zrodla_ + u'/' + nazwa), przed.value(nazwa)) << nazwa.toStdString();
}

TEST_F(KadrelCli, NaTerminaluBladZaczynaSieWNowejLiniiPoPaskuPostepu)
{
    if (QStandardPaths::findExecutable(QStringLiteral("script")).isEmpty())
        GTEST_SKIP() << "no script(1) to give the program a terminal";
    ZapiszBajty(zrodla_ + QStringLiteral("/c.jpg"), "nie JPEG");
    const QString polecenie = QStringLiteral("'%1' --watki 1 --cel '%2' '%3'")
                                  .arg(QStringLiteral(KADREL_CLI), katalog_.filePath(QStringLiteral("cel")), zrodla_);
    const Wynik wynik = Uruchom({"-qec", polecenie, "/dev/null"}, katalog_.path(), QStringLiteral("script"));
    EXPECT_NE(wynik.kod, 0);
    const qsizetype blad = wynik.wyjscie.indexOf(QStringLiteral("kadrel-cli: JPEG error"));
    ASSERT_GT(blad, 0) << wynik.wyjscie.toStdString();
    EXPECT_EQ(wynik.wyjscie.at(blad - 1), u'\n') << wynik.wyjscie.toStdString();
    // The line just before the error is the bar, with nothing else printed in between.
    const QStringList linie = wynik.wyjscie.left(blad - 1).split(u'\n');
    EXPECT_TRUE(linie.back().contains(QStringLiteral("/3  pozostało"))) << wynik.wyjscie.toStdString();
}

TEST_F(KadrelCli, WersjaZProjektu)
{
    const Wynik wynik = Uruchom({"--version"}, katalog_.path());
    EXPECT_EQ(wynik.kod, 0);
    EXPECT_EQ(wynik.wyjscie, QStringLiteral("kadrel-cli (Kadrel) " KADREL_WERSJA "\n"));
}

TEST_F(KadrelCli, UstawieniaZPlikuProgramuAOpcjeWazniejsze)
{
    const QString plik = katalog_.filePath(QStringLiteral("kadrel.ini"));
    UstawieniaProgramu opcje;
    opcje.KatalogDocelowy = katalog_.filePath(QStringLiteral("z pliku")) + u'/';
    opcje.OpisZdjecia = true;
    UstawieniaGalerii galeria;
    galeria.NazwaGalerii = QStringLiteral("Nad rzeką");
    galeria.KolorTlaStrony = 0x102030;
    galeria.KolorOpisu = 0x405060;
    ZapiszUstawienia(plik, opcje, galeria);

    Wynik wynik = Uruchom({"--ustawienia", plik, zrodla_}, katalog_.path());
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    EXPECT_EQ(wynik.wyjscie, opcje.KatalogDocelowy + QStringLiteral("nad rzeką/\n"));
    QByteArray strona = CzytajBajty(opcje.KatalogDocelowy + QStringLiteral("nad rzeką/zdj1.htm"));
    EXPECT_TRUE(strona.contains(R"(BGCOLOR="#102030")"));
    EXPECT_TRUE(strona.contains("#405060")) << "descriptions on, as the file's OpisZdjecia says";
    EXPECT_TRUE(strona.contains(">Brzeg rzeki<"));

    const QString cel = katalog_.filePath(QStringLiteral("cel"));
    wynik = Uruchom({"--ustaw", "NazwaGalerii=Inna", "--ustawienia", plik, "--cel", cel, "--ustaw", "PokazOpisZdjecia=N",
                     zrodla_},
                    katalog_.path());
    ASSERT_EQ(wynik.kod, 0) << wynik.bledy.toStdString();
    EXPECT_EQ(wynik.wyjscie, cel + QStringLiteral("/inna/\n")) << "--ustaw and --cel win, wherever they stand";
    strona = CzytajBajty(cel + QStringLiteral("/inna/zdj1.htm"));
    EXPECT_TRUE(strona.contains(R"(BGCOLOR="#102030")"));
    EXPECT_FALSE(strona.contains(">Brzeg rzeki<"));
}

TEST_F(KadrelCli, PlikUstawienKtoregoNieMoznaCzytac)
{
    const QString fifo = katalog_.filePath(QStringLiteral("kolejka.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString przypadki[] = {katalog_.filePath(QStringLiteral("brak.ini")), katalog_.path(), fifo};
    for (const QString& plik : przypadki) {
        SCOPED_TRACE(plik.toStdString());
        const Wynik wynik = Uruchom({"--ustawienia", plik, "--cel", katalog_.filePath(QStringLiteral("cel")), zrodla_},
                                    katalog_.path());
        EXPECT_EQ(wynik.kod, 1);
        EXPECT_TRUE(wynik.bledy.contains(QStringLiteral("pliku ustawień ") + plik)) << wynik.bledy.toStdString();
        EXPECT_TRUE(wynik.wyjscie.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(katalog_.filePath(QStringLiteral("cel"))));
}
