// SPDX-License-Identifier: MIT
#include "core/platforma/kodowanie.h"

#include "core/platforma/blad.h"

#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <utility>

namespace kadrel {

namespace {

// Built from Qt's own decoder so the table cannot drift from the codec used for reading.
QHash<char32_t, char> ZbudujTabeleKodowania()
{
    QStringDecoder dekoder("windows-1250");
    if (!dekoder.isValid())
        throw Blad(QStringLiteral("Brak obsługi kodowania Windows-1250 w bibliotece Qt."));
    QHash<char32_t, char> tabela;
    // Bytes below 0x80 are left out because DoCp1250 copies ASCII straight through and never looks
    // it up here.
    for (int bajt = 0x80; bajt <= 0xFF; ++bajt) {
        const char znak = static_cast<char>(bajt);
        const QString zdekodowany = dekoder.decode(QByteArrayView(&znak, 1));
        // A byte that decodes to the replacement character gets no entry, so that character cannot
        // be written by mistake as such a byte. An ordinary one, 0xB9, decodes to "ą" and is
        // stored as 0x105 -> 0xB9.
        if (zdekodowany.size() == 1 && zdekodowany[0] != QChar::ReplacementCharacter)
            tabela.insert(zdekodowany[0].unicode(), znak);
    }
    return tabela;
}

const QHash<char32_t, char>& TabelaKodowania()
{
    // Built on the first call and then shared. If the build throws, the static stays unset and the
    // next call tries again.
    static const QHash<char32_t, char> tabela = ZbudujTabeleKodowania();
    return tabela;
}

void DopiszZastepstwo(QByteArray& wynik, char32_t punkt, ZnakSpoza zastepstwo)
{
    // The reference holds the code point in decimal: U+0436 is appended as "&#1078;", seven bytes
    // for one character.
    if (zastepstwo == ZnakSpoza::Pytajnik)
        wynik.append('?');
    else
        wynik.append("&#").append(QByteArray::number(static_cast<quint32>(punkt))).append(';');
}

} // namespace

QByteArray DoCp1250(const QString& tekst, ZnakSpoza zastepstwo)
{
    const auto& tabela = TabelaKodowania();
    QByteArray wynik;
    wynik.reserve(tekst.size());
    // Going by code points makes a surrogate pair one character, so an emoji yields one "?" or one
    // reference instead of two broken halves.
    for (const char32_t punkt : tekst.toUcs4()) {
        if (punkt < 0x80) {
            wynik.append(static_cast<char>(punkt));
            continue;
        }
        const auto it = tabela.constFind(punkt);
        if (it != tabela.constEnd())
            wynik.append(it.value());
        else
            DopiszZastepstwo(wynik, punkt, zastepstwo);
    }
    return wynik;
}

QString ZCp1250(const QByteArray& bajty)
{
    QStringDecoder dekoder("windows-1250");
    if (!dekoder.isValid())
        throw Blad(QStringLiteral("Brak obsługi kodowania Windows-1250 w bibliotece Qt."));
    return dekoder.decode(bajty);
}

namespace {

const char* KoniecLinii(KonceLinii konce)
{
    switch (konce) {
    case KonceLinii::Lf: return "\n";
    case KonceLinii::Cr: return "\r";
    default: return "\r\n";
    }
}

// The last line gets its line end too, and an empty list gives no bytes at all.
QByteArray LinieCp1250(const QStringList& linie, ZnakSpoza zastepstwo, KonceLinii konce)
{
    QByteArray wynik;
    for (const QString& linia : linie)
        wynik.append(DoCp1250(linia, zastepstwo)).append(KoniecLinii(konce));
    return wynik;
}

} // namespace

QByteArray LinieCp1250(const QStringList& linie, ZnakSpoza zastepstwo)
{
    return LinieCp1250(linie, zastepstwo, KonceLinii::CrLf);
}

bool MiesciSieWCp1250(const QString& tekst)
{
    const auto& tabela = TabelaKodowania();
    for (const char32_t punkt : tekst.toUcs4()) {
        // ASCII has to be let through before the lookup, since the table holds no entry for it.
        if (punkt >= 0x80 && !tabela.contains(punkt))
            return false;
    }
    return true;
}

namespace {

// Three bytes long; the mid(3) in ZdekodujPlik relies on that length.
constexpr char kZnacznikUtf8[] = "\xEF\xBB\xBF";

// The text of bytes that are valid UTF-8 and hold a multi-byte sequence; nothing otherwise.
std::optional<QString> TekstUtf8ZWielobajtowymi(const QByteArray& bajty)
{
    // Pure ASCII reads the same either way; answering nothing lets ZdekodujPlik class it as
    // Windows-1250.
    if (std::all_of(bajty.begin(), bajty.end(), [](char bajt) { return static_cast<unsigned char>(bajt) < 0x80; }))
        return std::nullopt;
    // Stateless: the array is decoded as a whole, with nothing carried over between calls.
    QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString tekst = dekoder.decode(bajty);
    if (dekoder.hasError())
        return std::nullopt;
    return tekst;
}

QByteArray LinieUtf8(const QStringList& linie, bool zeZnacznikiem, KonceLinii konce)
{
    QByteArray wynik = zeZnacznikiem ? QByteArray(kZnacznikUtf8) : QByteArray();
    for (const QString& linia : linie)
        wynik.append(linia.toUtf8()).append(KoniecLinii(konce));
    return wynik;
}

KonceLinii KonceLiniiZBajtow(const QByteArray& bajty)
{
    // The first line end found decides for the whole file, even when later ones differ.
    const auto koniec = std::find_if(bajty.begin(), bajty.end(), [](char bajt) { return bajt == '\r' || bajt == '\n'; });
    if (koniec == bajty.end())
        return KonceLinii::CrLf;
    if (*koniec == '\n')
        return KonceLinii::Lf;
    // The end is checked before the next byte is read, so a file whose last byte is its only CR
    // counts as Cr. "a\r\nb" gives CrLf, "a\rb\n" gives Cr.
    return std::next(koniec) != bajty.end() && *std::next(koniec) == '\n' ? KonceLinii::CrLf : KonceLinii::Cr;
}

} // namespace

TekstPliku ZdekodujPlik(const QByteArray& bajty)
{
    const KonceLinii konce = KonceLiniiZBajtow(bajty);
    // The mark must be tested first: its own bytes are a valid multi-byte sequence, so the next
    // test would take the file for plain UTF-8 and lose the fact that it had a mark.
    if (bajty.startsWith(kZnacznikUtf8))
        return {QString::fromUtf8(bajty.mid(3)), Kodowanie::Utf8ZeZnacznikiem, konce};
    if (std::optional<QString> tekst = TekstUtf8ZWielobajtowymi(bajty))
        return {std::move(*tekst), Kodowanie::Utf8, konce};
    return {ZCp1250(bajty), Kodowanie::Cp1250, konce};
}

QByteArray ZakodujLinie(const QStringList& linie, Kodowanie kodowanie, KonceLinii konce)
{
    if (kodowanie != Kodowanie::Cp1250)
        return LinieUtf8(linie, kodowanie == Kodowanie::Utf8ZeZnacznikiem, konce);
    if (std::all_of(linie.begin(), linie.end(), MiesciSieWCp1250)) {
        // Every character fits by now, so the question mark is never used.
        QByteArray wynik = LinieCp1250(linie, ZnakSpoza::Pytajnik, konce);
        // Tests the bytes as ZdekodujPlik would. The line "Ă„" becomes C3 84, which is also valid
        // UTF-8 for "Ä" and would come back as that. The mark has its own test because bytes after
        // it may be invalid UTF-8, and reading would still drop it.
        if (!wynik.startsWith(kZnacznikUtf8) && !TekstUtf8ZWielobajtowymi(wynik))
            return wynik;
    }
    return LinieUtf8(linie, true, konce);
}

} // namespace kadrel
