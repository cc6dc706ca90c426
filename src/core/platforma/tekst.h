// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

namespace kadrel {

// Trimming as the program's rules mean it: characters with codes 0 to 32, no other white space.
QString Przytnij(const QString& tekst);

// The text after the last "/" of a path (the whole text when it has none).
QString NazwaZeSciezki(const QString& sciezka);

// The path up to and including its last "/" (empty when it has none).
QString KatalogZeSciezki(const QString& sciezka);

// A folder path that ends in "/", one added when it is missing; an empty path stays empty.
QString ZUkosnikiem(const QString& katalog);

// A text's lines: CR LF, a lone CR and a lone LF all end a line; a last line without an end counts.
QStringList PodzielNaLinie(const QString& tekst);

// The decimal value of the trimmed text, or the default when it is not a whole number.
int LiczbaLubDomyslna(const QString& tekst, int domyslna);

// A number with its noun in the Polish form it takes: jeden for 1, kilka for 2 to 4 (but not 12
// to 14, in any hundred), wiele for the rest: "1 album", "3 albumy", "5 albumów", "22 albumy".
QString LiczbaSlownie(qint64 liczba, const QString& jeden, const QString& kilka, const QString& wiele);
// "1 bajt", "3 bajty", "300 bajtów".
QString LiczbaBajtow(qint64 liczba);

// A user's value as a message quotes it: at most its first 200 characters, "…" marking a cut,
// so a value of megabytes cannot bury the message.
QString WartoscDoKomunikatu(const QString& wartosc);

} // namespace kadrel
