// SPDX-License-Identifier: MIT
#include "dialogi_testowe.h"
#include "ui/dialogi/dialogi.h"
#include "ui/widzety/siatka.h"
#include "ui/widzety/styl_kadrela.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTranslator>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace kadrel {

namespace {

// Tests the helpers for grids, editable lists, questions, Polish button texts and tooltip timing
// on bare widgets, without the main window. Wypelnij builds the grid for the first two tests: row
// 0 holds " 1" and "f1.jpg", and the third column gets no items. The question test takes its
// answers from a scripted DialogiTestowe.
void Wypelnij(QTableWidget& siatka, int wierszy)
{
    siatka.setColumnCount(3);
    siatka.setRowCount(wierszy);
    for (int r = 0; r < wierszy; ++r) {
        siatka.setItem(r, 0, new QTableWidgetItem(QStringLiteral(" %1").arg(r + 1)));
        siatka.setItem(r, 1, new QTableWidgetItem(QStringLiteral("f%1.jpg").arg(r + 1)));
    }
}

} // namespace

TEST(Siatka, DodajWierszIDopelnijTabele)
{
    QTableWidget siatka;
    Wypelnij(siatka, 2);
    EXPECT_EQ(DodajWiersz(&siatka), 3);
    // The row just added is still empty and blocks another one, so the count stays at 3 below.
    EXPECT_EQ(DodajWiersz(&siatka), -1);
    DopelnijTabele(&siatka);
    EXPECT_EQ(siatka.rowCount(), 3);
}

TEST(Siatka, ZnajdzWierszPoPrefiksie)
{
    QTableWidget siatka;
    Wypelnij(siatka, 12);
    // " 1", " 10", " 11" and " 12" all begin with 1 once the space is ignored, and the first of
    // them wins.
    EXPECT_EQ(ZnajdzWiersz(&siatka, 0, QStringLiteral("1")), 0);
    EXPECT_EQ(ZnajdzWiersz(&siatka, 0, QStringLiteral("12")), 11);
    EXPECT_EQ(siatka.currentRow(), 11);
    EXPECT_EQ(ZnajdzWiersz(&siatka, 0, QStringLiteral("13")), -1);
    EXPECT_EQ(siatka.currentRow(), 0) << "the first row stays selected";
    // Spaces around the sought text and its letter case do not matter, so " F3 " finds f3.jpg in
    // row 2.
    EXPECT_EQ(ZnajdzWiersz(&siatka, 1, QStringLiteral(" F3 ")), 2);
    EXPECT_EQ(siatka.rowCount(), 13) << "an empty row ends the grid";
}

TEST(ListaRozwijana, DodajIUsunSzablon)
{
    QComboBox lista;
    lista.setEditable(true);
    lista.addItem(QStringLiteral("ZACHÓD SŁOŃCA"));
    lista.setCurrentText(QStringLiteral("  Zachód słońca  "));
    // The match ignores case, Polish letters included, and the outer spaces, so DodajDoListy adds
    // no second entry.
    EXPECT_TRUE(JestNaLiscie(&lista));
    DodajDoListy(&lista);
    EXPECT_EQ(lista.count(), 1);
    lista.setCurrentText(QStringLiteral(" Łąka "));
    DodajDoListy(&lista);
    ASSERT_EQ(lista.count(), 2);
    EXPECT_EQ(lista.itemText(0), QStringLiteral("Łąka"));

    QComboBox jedna;
    jedna.setEditable(true);
    jedna.addItem(QStringLiteral("morze"));
    jedna.setCurrentIndex(0);
    UsunZListy(&jedna);
    EXPECT_EQ(jedna.count(), 0);
    // Removing the last entry must also empty the edit field.
    EXPECT_EQ(jedna.currentText(), QString());
}

TEST(ZadajPytanie, RodzajePodpisIWynik)
{
    DialogiTestowe dialogi;
    dialogi.odpowiedzi = {1, 3};
    EXPECT_EQ(ZadajPytanie(dialogi, nullptr, 0, QStringLiteral("   "), QStringLiteral("  Usunąć?  ")), 1);
    EXPECT_EQ(ZadajPytanie(dialogi, nullptr, 1, QStringLiteral(" Plik "), QStringLiteral("Usunąć?")), 3);
    // An unknown kind returns 0 without asking, which is why two answers are enough and pytania
    // holds two entries.
    EXPECT_EQ(ZadajPytanie(dialogi, nullptr, 5, QStringLiteral("x"), QStringLiteral("y")), 0);
    // A blank caption becomes "Pytanie" and the text is trimmed, but the caption " Plik " keeps
    // its spaces.
    EXPECT_EQ(dialogi.pytania, (QStringList{"Pytanie: Usunąć?", " Plik : Usunąć?"}));
}

TEST(PolskieTeksty, PrzyciskiStandardoweMowiaPoPolsku)
{
    QTranslator tlumaczenie;
    // The translation must be in place before the box is built, since the buttons take their texts
    // then.
    ASSERT_TRUE(ZaladujPolskieTeksty(tlumaczenie)) << "qt6-translations-l10n installs qtbase_pl";
    QMessageBox okno(QMessageBox::Question, QStringLiteral("Pytanie"), QStringLiteral("?"),
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QStringList teksty;
    for (QAbstractButton* przycisk : okno.buttons())
        teksty << przycisk->text().remove(u'&');
    // The order of the buttons depends on the platform's style, so the texts are sorted.
    teksty.sort();
    // Removed before the check, so that other tests in the process do not run with Polish texts.
    QCoreApplication::removeTranslator(&tlumaczenie);
    EXPECT_EQ(teksty, (QStringList{"Anuluj", "Nie", "Tak"}));
}

TEST(StylKadrela, PodpowiedziPo100msNa10s)
{
    const StylKadrela styl;
    // Both hints are in milliseconds: a tenth of a second to appear, ten seconds to stay.
    EXPECT_EQ(styl.styleHint(QStyle::SH_ToolTip_WakeUpDelay), 100);
    EXPECT_EQ(styl.styleHint(QStyle::SH_ToolTip_FallAsleepDelay), 10000);
}

} // namespace kadrel
