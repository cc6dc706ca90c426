// SPDX-License-Identifier: MIT
#include "core/platforma/wiersz_polecen.h"

#include "core/platforma/opis_bledu.h"
#include "core/wersja.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace kadrel {

namespace {

// Turns a list of option descriptions into a set-up Qt parser and into wrapped help text, and
// guards writes to standard output. CzytajWiersz and OpisOpcjiWPomocy take the same kind of list,
// so one list given to both keeps parsing and help in step. ZabezpieczStandardoweDeskryptory has
// to run before the program opens files of its own; it sets the flag that WypiszNaWyjscie checks
// before writing.
constexpr qsizetype kKolumnaOpisu = 28;
constexpr qsizetype kSzerokosc = 79;

// Once descriptor 1 leads to /dev/null, writes to it succeed, so this flag is what still tells
// that the output was closed.
bool wyjscieZamkniete = false;

// Qt's parser words its errors through the translator; these two name the option as typed.
class KomunikatyParsera : public QTranslator {
public:
    // A translator with no loaded catalogue counts as empty; installTranslator would then return
    // false and CzytajWiersz would skip the removal.
    bool isEmpty() const override { return false; }

    QString translate(const char* kontekst, const char* tekst, const char*, int) const override
    {
        // A null string means "no translation here", so Qt goes on to its other translators or the
        // source text.
        if (std::strcmp(kontekst, "QCommandLineParser") != 0)
            return {};
        // The comparison needs Qt's source text to the letter; the parser fills %1 in afterwards.
        if (std::strcmp(tekst, "Missing value after '%1'.") == 0)
            return QStringLiteral("Opcja %1 wymaga wartości.");
        if (std::strcmp(tekst, "Unexpected value after '%1'.") == 0)
            return QStringLiteral("Opcja %1 nie przyjmuje wartości.");
        return {};
    }
};

QString NazwaOpcji(const QString& nazwa)
{
    return (nazwa.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nazwa;
}

// An unknown option as the user typed it: Qt names both -x and --x "x".
QString Pisownia(const QString& nazwa, const QStringList& argumenty)
{
    const QString dluga = QStringLiteral("--") + nazwa;
    for (const QString& argument : argumenty) {
        // What follows "--" is no option, so a match there would give the wrong spelling.
        if (argument == QLatin1String("--"))
            break;
        // For the name "x", "--x=3" among the arguments gives "--x"; with no such argument the
        // answer is "-x".
        if (argument == dluga || argument.startsWith(dluga + u'='))
            return dluga;
    }
    return NazwaOpcji(nazwa);
}

// "-h, --help, --pomoc" or "    --cel KATALOG".
QString NaglowekOpcji(const OpisOpcji& opcja)
{
    QString krotka;
    QStringList dlugie;
    for (const QString& nazwa : opcja.nazwy) {
        if (nazwa.size() == 1 && krotka.isEmpty())
            krotka = NazwaOpcji(nazwa);
        else if (nazwa.size() > 1)
            dlugie.append(NazwaOpcji(nazwa));
    }
    // Four spaces are as wide as "-h, ", so the long names line up whether or not there is a short
    // one.
    QString naglowek = krotka.isEmpty() ? QStringLiteral("    ") : krotka + QStringLiteral(", ");
    naglowek += dlugie.join(QStringLiteral(", "));
    if (!opcja.wartosc.isEmpty())
        naglowek += u' ' + opcja.wartosc;
    return QStringLiteral("  ") + naglowek;
}

QString PowodBleduWyjscia(int kod)
{
    if (kod == EBADF)
        return QStringLiteral("wyjście jest zamknięte");
    if (kod == EPIPE)
        return QStringLiteral("odbiorca zamknął potok");
    return OpisBleduPolski(kod);
}

} // namespace

QStringList Zawin(const QString& tekst, qsizetype szerokosc)
{
    // Starting with one empty line keeps first() valid for the caller even when the text has no
    // words.
    QStringList linie{QString()};
    for (const QString& slowo : tekst.split(u' ', Qt::SkipEmptyParts)) {
        // The 1 is the joining space: at width 10, "abc defg" takes 8, and adding "hij" would make
        // 12, so it opens a new line. A word longer than the width is not broken and stands on a
        // line of its own.
        if (!linie.back().isEmpty() && linie.back().size() + 1 + slowo.size() > szerokosc)
            linie.append(QString());
        linie.back() += (linie.back().isEmpty() ? QString() : QStringLiteral(" ")) + slowo;
    }
    return linie;
}

void CzytajWiersz(QCommandLineParser& parser, const std::vector<OpisOpcji>& opcje, const QStringList& argumenty)
{
    for (const OpisOpcji& opcja : opcje) {
        QCommandLineOption opcjaQt(opcja.nazwy, opcja.pomoc);
        if (!opcja.wartosc.isEmpty())
            opcjaQt.setValueName(opcja.wartosc);
        parser.addOption(opcjaQt);
    }
    const QString program = QFileInfo(argumenty.value(0)).fileName();
    KomunikatyParsera komunikaty;
    // The translator is a local object, installed just for the parse and removed before any throw
    // below, so Qt keeps no pointer to it.
    const bool zainstalowane = QCoreApplication::installTranslator(&komunikaty);
    const bool dobrze = parser.parse(argumenty);
    if (zainstalowane)
        QCoreApplication::removeTranslator(&komunikaty);
    if (dobrze)
        return;
    // KomunikatyParsera has no wording for unknown options, so the message is made here, for the
    // first of them.
    if (!parser.unknownOptionNames().isEmpty())
        throw BladUzycia(QStringLiteral("Nieznana opcja %1.").arg(Pisownia(parser.unknownOptionNames().first(), argumenty)));
    throw BladUzycia(parser.errorText());
}

QString OpisOpcjiWPomocy(const std::vector<OpisOpcji>& opcje)
{
    QString tekst;
    for (const OpisOpcji& opcja : opcje) {
        const QString naglowek = NaglowekOpcji(opcja);
        const QStringList linie = Zawin(opcja.pomoc, kSzerokosc - kKolumnaOpisu);
        const QString wciecie(kKolumnaOpisu, u' ');
        // At least two spaces must part the names from the description: a heading of up to 26
        // characters shares its line, a longer one gets the description below it.
        if (naglowek.size() + 2 <= kKolumnaOpisu)
            tekst += naglowek.leftJustified(kKolumnaOpisu) + linie.first() + u'\n';
        else
            tekst += naglowek + u'\n' + wciecie + linie.first() + u'\n';
        for (qsizetype i = 1; i < linie.size(); ++i)
            tekst += wciecie + linie[i] + u'\n';
    }
    return tekst;
}

QString TekstWersji(const QString& program)
{
    return QStringLiteral("%1 (Kadrel) %2\n"
                          "Copyright (C) %3\n"
                          "Licencja MIT <https://spdx.org/licenses/MIT.html>.\n"
                          "To jest wolne oprogramowanie: wolno je zmieniać i rozpowszechniać.\n"
                          "Nie ma ŻADNEJ GWARANCJI w granicach dopuszczonych przez prawo.\n")
        .arg(program, WersjaProgramu, PrawaAutorskie);
}

void WypiszNaWyjscie(const QByteArray& bajty)
{
    if (wyjscieZamkniete)
        throw Blad(QStringLiteral("Nie można pisać na standardowe wyjście: %1.").arg(PowodBleduWyjscia(EBADF)));
    // Cleared first, so that a nonzero value after a failure comes from this write and not from an
    // earlier call.
    errno = 0;
    // The flush belongs to the test, because fwrite may just fill the buffer and a full disk shows
    // when the buffer is written out.
    const bool dobrze = std::fwrite(bajty.constData(), 1, static_cast<size_t>(bajty.size()), stdout)
                            == static_cast<size_t>(bajty.size())
                        && std::fflush(stdout) == 0;
    if (!dobrze) {
        // Kept before clearerr and the message are run, as they could change errno; EIO stands in
        // when the failure set no code.
        const int kod = errno != 0 ? errno : EIO;
        std::clearerr(stdout);
        throw Blad(QStringLiteral("Nie można pisać na standardowe wyjście: %1.").arg(PowodBleduWyjscia(kod)));
    }
}

void ZabezpieczStandardoweDeskryptory()
{
    // Going upwards matters: open gives the lowest free number, so with the lower ones filled it
    // normally returns deskryptor itself and dup2 is not needed.
    for (int deskryptor = 0; deskryptor <= 2; ++deskryptor) {
        if (::fcntl(deskryptor, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int pusty = ::open("/dev/null", O_RDWR);
        if (pusty != deskryptor && pusty >= 0) {
            ::dup2(pusty, deskryptor);
            ::close(pusty);
        }
        if (deskryptor == STDOUT_FILENO)
            wyjscieZamkniete = true;
    }
}

} // namespace kadrel
