// SPDX-License-Identifier: MIT
#include "core/obrazy/skaluj_obraz.h"
#include "core/platforma/blad.h"
#include "core/platforma/pliki.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kadrel {

// Every test gets a fresh object and so its own temporary directory, which is deleted with it. No
// file passes from one test to the next.
class SkalujObrazTest : public testing::Test {
protected:
    QString Sciezka(const char* nazwa) const { return katalog_.filePath(QString::fromLatin1(nazwa)); }
    QTemporaryDir katalog_;
};

TEST_F(SkalujObrazTest, ObrocenePudelkoIZastapienieCeluTylkoDoOdczytu)
{
    ZapiszTestowy(Sciezka("pion.jpg"), 45, 60);
    ZapiszBajty(Sciezka("cel.jpg"), "stary");
    // The target is made read-only after it is written, so the call has to replace a file it could
    // not simply open for writing.
    UstawTylkoDoOdczytu(Sciezka("cel.jpg"));
    SkalujObraz(64, 48, Sciezka("pion.jpg"), Sciezka("cel.jpg"));
    const ObrazRgb wynik = DekodujPlik(Sciezka("cel.jpg"));
    // The 45 by 60 photo is upright, so the 64 by 48 box turns to 48 by 64, which it fills
    // exactly.
    EXPECT_EQ(wynik.szerokosc, 48);
    EXPECT_EQ(wynik.wysokosc, 64);
}

TEST_F(SkalujObrazTest, BrakZrodlaUsuwaCelIZglaszaBlad)
{
    ZapiszBajty(Sciezka("cel.jpg"), "z poprzedniej galerii");
    try {
        SkalujObraz(64, 48, Sciezka("brak.jpg"), Sciezka("cel.jpg"));
        // FAIL returns from the test and throws nothing, so the handler below sees only errors
        // from the call.
        FAIL() << "no error";
    } catch (const Blad& blad) {
        EXPECT_EQ(blad.Komunikat(),
                  QStringLiteral("Nie można otworzyć pliku %1: nie ma takiego pliku ani katalogu").arg(Sciezka("brak.jpg")));
    }
    EXPECT_FALSE(QFile::exists(Sciezka("cel.jpg")));
}

TEST_F(SkalujObrazTest, BrakKataloguCelu)
{
    ZapiszTestowy(Sciezka("a.jpg"), 40, 30);
    try {
        SkalujObraz(64, 48, Sciezka("a.jpg"), Sciezka("nie/ma/cel.jpg"));
        FAIL() << "no error";
    } catch (const Blad& blad) {
        // Only the start and end of the message are fixed; the text between them is left open.
        EXPECT_TRUE(blad.Komunikat().startsWith(QStringLiteral("Nie można utworzyć pliku %1. ").arg(Sciezka("nie/ma/cel.jpg"))))
            << blad.Komunikat().toStdString();
        EXPECT_TRUE(blad.Komunikat().endsWith(QStringLiteral(": nie ma takiego pliku ani katalogu"))) << blad.Komunikat().toStdString();
    }
}

TEST_F(SkalujObrazTest, PusteSciezkiNicNieRobia)
{
    ZapiszBajty(Sciezka("cel.jpg"), "zostaje");
    SkalujObraz(64, 48, QStringLiteral("  "), Sciezka("cel.jpg"));
    // The source was never created, so this call would report an error if a blank target did not
    // stop it first.
    SkalujObraz(64, 48, Sciezka("a.jpg"), QStringLiteral(" \t"));
    EXPECT_EQ(CzytajBajty(Sciezka("cel.jpg")), QByteArray("zostaje"));
}

TEST_F(SkalujObrazTest, BokZeroToPlikZeroBajtow)
{
    ZapiszTestowy(Sciezka("a.jpg"), 40, 30);
    SkalujObraz(0, 48, Sciezka("a.jpg"), Sciezka("cel.jpg"));
    // QFile gives size 0 for a missing file too, so existence has to be checked first.
    ASSERT_TRUE(QFile::exists(Sciezka("cel.jpg")));
    EXPECT_EQ(QFile(Sciezka("cel.jpg")).size(), 0);
}

} // namespace kadrel
