// SPDX-License-Identifier: MIT
#pragma once

#include "core/platforma/blad.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <vector>

namespace kadrel {

// A command line the user got wrong: the programs say where their help is and end with status 2,
// unlike a failed run (1).
class BladUzycia : public Blad {
public:
    using Blad::Blad;
};

// One option as the parser takes it and the help shows it. A one-letter name is the short
// option (-h), the longer ones long options (--help, --pomoc), shown in their order.
struct OpisOpcji {
    QStringList nazwy;
    QString wartosc; // the value's name in the help ("PLIK"); empty: the option takes none
    QString pomoc;
};

// Reads the arguments (the program's own name first) the GNU way: --opcja=wartość and --opcja
// wartość, -- ends the options, short options may be joined. Throws BladUzycia naming the option
// that is unknown, lacks its value or has one it does not take.
void CzytajWiersz(QCommandLineParser& parser, const std::vector<OpisOpcji>& opcje, const QStringList& argumenty);

// The words of a text in lines of at most szerokosc characters.
QStringList Zawin(const QString& tekst, qsizetype szerokosc);

// The options' lines of a help text, the descriptions wrapped within 80 columns.
QString OpisOpcjiWPomocy(const std::vector<OpisOpcji>& opcje);

// What --version prints: the program, its version, the copyright and the licence.
QString TekstWersji(const QString& program);

// Bytes on standard output, flushed. Throws Blad when they could not be written whole (a full
// disk, a closed output): a caller that reports success must not do so then.
void WypiszNaWyjscie(const QByteArray& bajty);

// A descriptor 0, 1 or 2 that was closed when the program started is opened on /dev/null, so no
// file the program opens takes its number; standard output remembers that it was closed and
// refuses to be written.
void ZabezpieczStandardoweDeskryptory();

} // namespace kadrel
