// SPDX-License-Identifier: MIT
#include "ui/dialogi/dialogi.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

QStringList TekstyPrzyciskow()
{
    QMessageBox okno(QMessageBox::Question, QStringLiteral("Pytanie"), QStringLiteral("?"),
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QStringList teksty;
    for (QAbstractButton* przycisk : okno.buttons())
        teksty << przycisk->text().remove(u'&');
    teksty.sort();
    return teksty;
}

} // namespace

TEST(PolskieTeksty, KopiaZainstalowanaZProgramemWystarczy)
{
    QTemporaryDir pusty;
    QTemporaryDir zainstalowane;
    QTranslator tlumaczenie;
    EXPECT_FALSE(ZaladujPolskieTeksty(tlumaczenie, {pusty.path()}));
    ASSERT_TRUE(QFile::copy(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_pl.qm"),
                            zainstalowane.filePath(QStringLiteral("qtbase_pl.qm"))));
    ASSERT_TRUE(ZaladujPolskieTeksty(tlumaczenie, {pusty.path(), zainstalowane.path()}));
    const QStringList teksty = TekstyPrzyciskow();
    QCoreApplication::removeTranslator(&tlumaczenie);
    EXPECT_EQ(teksty, (QStringList{"Anuluj", "Nie", "Tak"}));
}

TEST(PolskieTeksty, NajpierwObokProgramuPotemQt)
{
    const QStringList katalogi = KatalogiTlumaczen();
    ASSERT_EQ(katalogi.size(), 2);
    EXPECT_TRUE(katalogi[0].startsWith(QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/..")) + u'/'))
        << katalogi[0].toStdString();
    EXPECT_TRUE(katalogi[0].endsWith(QStringLiteral("/kadrel/translations"))) << katalogi[0].toStdString();
    EXPECT_EQ(katalogi[1], QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
