// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kadrel {

// Every text file of the program is single-byte Windows-1250 with CR LF line ends, except the
// files of the user's words, which keep the encoding they were read in (below).
enum class ZnakSpoza {
    Pytajnik,     // descriptions and settings files: the reader expects one byte per character
    OdwolanieHtml // pages: "&#1092;" keeps the character for the browser
};

QByteArray DoCp1250(const QString& tekst, ZnakSpoza zastepstwo);
QString ZCp1250(const QByteArray& bajty);

// The lines, each followed by CR LF, as Windows-1250 bytes.
QByteArray LinieCp1250(const QStringList& linie, ZnakSpoza zastepstwo);

// Whether every character of the text has a Windows-1250 byte.
bool MiesciSieWCp1250(const QString& tekst);

// How a text file of the user's words was read, so that a save writes it back the same way.
enum class Kodowanie {
    Cp1250,            // also a file that did not exist yet
    Utf8,              // valid UTF-8 holding multi-byte sequences, without a byte-order mark
    Utf8ZeZnacznikiem, // after a byte-order mark
};

// The line ends such a file came with: a Linux editor's file keeps its LF, an old Mac's its CR.
enum class KonceLinii {
    CrLf, // also a file that did not exist yet, or held no line end
    Lf,
    Cr,
};

struct TekstPliku {
    QString tekst;
    Kodowanie kodowanie = Kodowanie::Cp1250;
    KonceLinii konce = KonceLinii::CrLf;
};

// Reads such a file: UTF-8 after a byte-order mark (which is dropped); UTF-8 when the bytes are
// valid UTF-8 and hold a multi-byte sequence (Windows-1250 text of Polish words practically never
// is); Windows-1250 otherwise. Its line ends are those of its first line.
TekstPliku ZdekodujPlik(const QByteArray& bajty);

// The lines, each followed by the line end given, in the encoding the file was read in. A
// Windows-1250 file stays so while every line fits and its bytes still read as Windows-1250;
// otherwise it becomes UTF-8 after a byte-order mark, so no character is lost or read back as
// another.
QByteArray ZakodujLinie(const QStringList& linie, Kodowanie kodowanie, KonceLinii konce = KonceLinii::CrLf);

} // namespace kadrel
