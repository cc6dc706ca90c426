// SPDX-License-Identifier: MIT
#include "wspolne/pliki_testowe.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace kadrel {

namespace {

// Checks README.md's option table against the running programs, in both directions. CzytajTabele
// finds this exact heading line and gathers the options of two columns, OpcjePomocy gathers those
// of a program's --help, and both rely on DlugieOpcje to pick the names out of text. Roznice then
// turns what only one side holds into messages that say which row to add, rename or remove.
const QString kNaglowekTabeli = QStringLiteral("| In the window | kadrel-cli | kadrel.ini | What it does |");

QSet<QString> DlugieOpcje(const QString& tekst)
{
    QSet<QString> opcje;
    // The lookbehind refuses a "--" that follows a word character or another dash, so "a--b" and
    // "---x" give nothing. An argument after the name is left out: "--cel KATALOG" gives --cel.
    static const QRegularExpression opcja(QStringLiteral(R"((?<![\w-])--[a-z0-9][a-z0-9-]*)"));
    for (const QRegularExpressionMatch& m : opcja.globalMatch(tekst))
        opcje.insert(m.captured());
    return opcje;
}

// The long options a program's --help names: in the heads of its option lines ("  -h, --help,
// --pomoc" or "      --cel KATALOG"), not in the descriptions beside and under them.
QSet<QString> OpcjePomocy(const QString& program)
{
    QProcess proces;
    proces.start(program, {QStringLiteral("--help")});
    // A program that did not finish gives an empty set, which the test catches by asking for
    // --help in it.
    if (!proces.waitForFinished(60000))
        return {};
    QSet<QString> opcje;
    for (const QString& linia : QString::fromUtf8(proces.readAllStandardOutput()).split(u'\n')) {
        // Only the part before the first double space is searched: "  -h, --help, --pomoc  Text"
        // is cut to "-h, --help, --pomoc" and gives two options. An option mentioned in the
        // description therefore does not count.
        if (linia.startsWith(QLatin1String("  -")) || linia.startsWith(QLatin1String("      --")))
            opcje.unite(DlugieOpcje(linia.trimmed().section(QStringLiteral("  "), 0, 0)));
    }
    return opcje;
}

struct TabelaOpcji {
    // Tells a missing table from one that names no options.
    bool znaleziona = false;
    QSet<QString> okna; // the first column: the window program's options, written `kadrel --x`
    QSet<QString> cli;  // the second column
};

TabelaOpcji CzytajTabele()
{
    TabelaOpcji tabela;
    const QStringList linie = QString::fromUtf8(CzytajBajty(QStringLiteral(KADREL_ZRODLA "/README.md"))).split(u'\n');
    const qsizetype naglowek = linie.indexOf(kNaglowekTabeli);
    if (naglowek < 0)
        return tabela;
    tabela.znaleziona = true;
    // + 2 steps over the heading and the separator line under it; the table ends at the first line
    // that does not start with a bar.
    for (qsizetype i = naglowek + 2; i < linie.size() && linie[i].startsWith(u'|'); ++i) {
        // The leading bar makes komorki[0] empty, so the first column is 1 and the second 2.
        const QStringList komorki = linie[i].split(u'|');
        if (komorki.size() < 4)
            continue;
        tabela.okna.unite(DlugieOpcje(komorki[1]));
        tabela.cli.unite(DlugieOpcje(komorki[2]));
    }
    return tabela;
}

QStringList Roznice(const QString& program, const QString& kolumna, const QSet<QString>& wPomocy,
                    const QSet<QString>& wTabeli)
{
    QStringList roznice;
    for (const QString& opcja : wPomocy - wTabeli)
        roznice.append(QStringLiteral("%1 %2 is in its --help but not in README.md's option table: add a row "
                                      "with `%2` in the column \"%3\", its control in the window or —, its "
                                      "kadrel.ini line or —, and one line of what it does.")
                           .arg(program, opcja, kolumna));
    for (const QString& opcja : wTabeli - wPomocy)
        roznice.append(QStringLiteral("README.md's option table names %1 %2 in the column \"%3\", but %1 --help "
                                      "does not: rename the row's option or remove the row.")
                           .arg(program, opcja, kolumna));
    // A QSet has no fixed order, so sorting keeps the message the same from run to run.
    roznice.sort();
    return roznice;
}

} // namespace

// The README's table of every option against the options both programs tell in --help.
TEST(TabelaOpcjiReadme, TeSameOpcjeCoWPomocyProgramow)
{
    const TabelaOpcji tabela = CzytajTabele();
    ASSERT_TRUE(tabela.znaleziona) << "README.md has no line " << kNaglowekTabeli.toStdString()
                                   << " heading the table of options";
    const QSet<QString> cli = OpcjePomocy(QStringLiteral(KADREL_CLI));
    const QSet<QString> okna = OpcjePomocy(QStringLiteral(KADREL_PROGRAM));
    // Without this check an unread --help would report every option in the table as one to remove.
    ASSERT_TRUE(cli.contains(QStringLiteral("--help")) && okna.contains(QStringLiteral("--help")))
        << "the programs' --help was not read";
    const QStringList roznice = Roznice(QStringLiteral("kadrel-cli"), QStringLiteral("kadrel-cli"), cli, tabela.cli)
                                + Roznice(QStringLiteral("kadrel"), QStringLiteral("In the window"), okna, tabela.okna);
    EXPECT_TRUE(roznice.isEmpty()) << roznice.join(u'\n').toStdString();
}

} // namespace kadrel
