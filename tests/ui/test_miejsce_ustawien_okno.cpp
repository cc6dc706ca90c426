// SPDX-License-Identifier: MIT
#include "core/ustawienia/miejsce_ustawien.h"
#include "wspolne/pliki_testowe.h"
#include "okno_testowe.h"

#include <QCheckBox>
#include <QPushButton>

namespace kadrel {

namespace {

class MiejsceUstawien : public OknoTestowe {};

} // namespace

// A start folder under a regular file cannot hold kadrel.ini, whoever runs the test.
TEST_F(MiejsceUstawien, BladZapisuMowiGdzieMialyTraficIJakWybracInneMiejsce)
{
    // Places the user's settings folder inside the test's own folder, which makes the path
    // suggested in the error message predictable.
    qputenv("XDG_CONFIG_HOME", (katalog_.path() + QStringLiteral("/konfiguracja")).toUtf8());
    ZapiszBajty(katalog_.filePath(QStringLiteral("plik")), "x");
    const QString start = katalog_.filePath(QStringLiteral("plik/start"));
    // Replaces the fixture's window with one that has the unusable start folder. The new window is
    // built before the old one is destroyed, as the assignment comes last.
    okno_ = std::make_unique<TForm1>(dialogi_, OknaPomocnicze{podglad_, dodajOpis_, wybor_, postep_, raport_}, start);
    okno_->show();
    // Drops messages recorded up to this point, so that the count below is about the save alone.
    dialogi_.bledy.clear();
    Kontrolka<QCheckBox>("CheckBoxOpcjeOpisyUzupelniaj")->click();
    Kontrolka<QPushButton>("BitBtnOpcjeZapiszUstawienia")->click();
    // Stops the test when no message came, because first() needs a list that is not empty.
    ASSERT_EQ(dialogi_.bledy.size(), 1);
    const QString blad = dialogi_.bledy.first();
    EXPECT_TRUE(blad.startsWith(QStringLiteral("Nie można zapisać pliku "))) << blad.toStdString();
    EXPECT_TRUE(blad.contains(QStringLiteral("Ustawienia miały trafić do pliku %1/kadrel.ini.").arg(start))) << blad.toStdString();
    EXPECT_TRUE(blad.contains(QStringLiteral("z opcją --ustawienia-uzytkownika"))) << blad.toStdString();
    EXPECT_TRUE(blad.contains(katalog_.path() + QStringLiteral("/konfiguracja/kadrel/kadrel.ini"))) << blad.toStdString();
    EXPECT_TRUE(blad.contains(QStringLiteral("uruchom kadrel w katalogu, w którym wolno zapisywać pliki")));
}

TEST(KatalogUstawienUzytkownika, ZXdgConfigHomeAlboZKataloguDomowego)
{
    // The variable belongs to the whole process, so its value is kept and put back for the tests
    // that run later.
    const QByteArray przed = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/tmp/kadrel-konfiguracja");
    EXPECT_EQ(KatalogUstawienUzytkownika(), QStringLiteral("/tmp/kadrel-konfiguracja/kadrel/"));
    qunsetenv("XDG_CONFIG_HOME");
    // With the variable unset the folder falls back to .config in the home directory; both
    // variants end in "kadrel/" with the slash.
    EXPECT_EQ(KatalogUstawienUzytkownika(), QDir::homePath() + QStringLiteral("/.config/kadrel/"));
    qputenv("XDG_CONFIG_HOME", przed);
}

} // namespace kadrel
