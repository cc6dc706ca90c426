// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Every text file of the program is single-byte Windows-1250 with CR LF line ends.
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

// A text file of the user's words: Windows-1250 when every line fits, otherwise the whole file
// as UTF-8 after a byte-order mark, so no character is lost.
QByteArray LinieCp1250LubUtf8(const QStringList& linie);

// Reads such a file: UTF-8 when it starts with a byte-order mark (which is dropped),
// Windows-1250 otherwise.
QString ZCp1250LubUtf8(const QByteArray& bajty);
