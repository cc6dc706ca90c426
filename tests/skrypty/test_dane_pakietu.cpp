// SPDX-License-Identifier: MIT
#include "core/wersja.h"
#include "wspolne/pliki_testowe.h"

#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace kadrel {

namespace {

// Compares the constants the programs show with the text of the debian/ files, then runs the built
// kadrel-cli to see that it prints the same data. Linie reads a file and splits it at newlines;
// Pole looks through those lines for the first one that carries a given field. The version taken
// from the changelog heading serves twice: against the constant and inside the expected output.
QStringList Linie(const char* plik)
{
    return QString::fromUtf8(CzytajBajty(QStringLiteral(KADREL_ZRODLA "/debian/") + QLatin1String(plik))).split(u'\n');
}

QString Pole(const char* plik, const QString& nazwa)
{
    for (const QString& linia : Linie(plik)) {
        // The colon and space are part of the match, so the value starts at size + 2: for
        // "Homepage: x" that is 8 + 2 = 10.
        if (linia.startsWith(nazwa + QStringLiteral(": ")))
            return linia.mid(nazwa.size() + 2);
    }
    return {};
}

} // namespace

// The version, its release day and the copyright holder that the programs show are those of
// debian/, their one place: the newest changelog entry read here with Qt's RFC 2822 dates.
TEST(DanePakietu, WersjaDzienIPrawaZKataloguDebian)
{
    const QStringList changelog = Linie("changelog");
    const QRegularExpressionMatch naglowek = QRegularExpression(QStringLiteral(R"(^kadrel \(([^)]+)\) )")).match(changelog.first());
    ASSERT_TRUE(naglowek.hasMatch()) << changelog.first().toStdString();
    EXPECT_EQ(WersjaProgramu, naglowek.captured(1));
    const auto podpis = std::find_if(changelog.begin(), changelog.end(), [](const QString& l) { return l.startsWith(QStringLiteral(" -- ")); });
    ASSERT_NE(podpis, changelog.end());
    // Two spaces part the signer from the date, so section -1 takes what follows the last pair.
    const QDateTime wydanie = QDateTime::fromString(podpis->section(QStringLiteral("  "), -1), Qt::RFC2822Date);
    ASSERT_TRUE(wydanie.isValid()) << podpis->toStdString();
    EXPECT_EQ(DataWydania, wydanie.date().toString(Qt::ISODate));
    EXPECT_EQ(PrawaAutorskie, Pole("copyright", QStringLiteral("Copyright")));
    EXPECT_EQ(AdresBledow, Pole("control", QStringLiteral("Homepage")) + QStringLiteral("/issues"));

    QProcess cli;
    cli.start(QStringLiteral(KADREL_CLI), {QStringLiteral("--version")});
    ASSERT_TRUE(cli.waitForFinished(60000));
    EXPECT_TRUE(QString::fromUtf8(cli.readAllStandardOutput())
                    .startsWith(QStringLiteral("kadrel-cli (Kadrel) %1\nCopyright (C) %2\n").arg(naglowek.captured(1), PrawaAutorskie)));
}

} // namespace kadrel
