#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Wynik {
    int kod = -1;
    QString wyjscie;
    QString bledy;
};

Wynik Uruchom(const QStringList& argumenty, const QString& dom)
{
    QProcess proces;
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    srodowisko.insert(QStringLiteral("HOME"), dom);
    srodowisko.insert(QStringLiteral("XDG_CACHE_HOME"), dom + QStringLiteral("/pamiec"));
    proces.setProcessEnvironment(srodowisko);
    proces.start(QStringLiteral(KADREL_CLI), argumenty);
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
