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
