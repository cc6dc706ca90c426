// SPDX-License-Identifier: MIT
#include "ui/dialogi/dialogi.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace kadrel {

namespace {

// Checks that Qt's standard buttons read in Polish once the translator is loaded. The helper
// returns the button texts of a message box it builds. One test loads from a list of folders and
// compares those texts, the other pins the default folder list to Qt's own translations path.
QStringList TekstyPrzyciskow()
{
    QMessageBox okno(QMessageBox::Question, QStringLiteral("Pytanie"), QStringLiteral("?"),
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QStringList teksty;
    for (QAbstractButton* przycisk : okno.buttons())
        teksty << przycisk->text().remove(u'&');
    // The order of the buttons follows the platform's style, so only sorted texts compare
    // reliably.
    teksty.sort();
    return teksty;
}

} // namespace

TEST(PolskieTeksty, PierwszyKatalogZTekstamiWygrywa)
{
    QTemporaryDir pusty;
    QTemporaryDir zainstalowane;
    QTranslator tlumaczenie;
    EXPECT_FALSE(ZaladujPolskieTeksty(tlumaczenie, {pusty.path()}));
    ASSERT_TRUE(QFile::copy(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_pl.qm"),
                            zainstalowane.filePath(QStringLiteral("qtbase_pl.qm"))));
    ASSERT_TRUE(ZaladujPolskieTeksty(tlumaczenie, {pusty.path(), zainstalowane.path()}));
    const QStringList teksty = TekstyPrzyciskow();
    // The texts are already read, so a failed comparison below cannot leave Polish buttons to
    // later tests.
    QCoreApplication::removeTranslator(&tlumaczenie);
    EXPECT_EQ(teksty, (QStringList{"Anuluj", "Nie", "Tak"}));
}

TEST(PolskieTeksty, ZKataloguQt)
{
    EXPECT_EQ(KatalogiTlumaczen(), QStringList{QLibraryInfo::path(QLibraryInfo::TranslationsPath)});
}

} // namespace kadrel
