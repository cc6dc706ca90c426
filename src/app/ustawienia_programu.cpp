/*
 * Turns the program's settings into the lines of kadrel.ini and back. Reading goes from bytes in
 * code page 1250 to lines, and each field is then looked up by its key; a missing or unreadable
 * file gives no lines, so the defaults apply. Writing builds the lines from the structure and
 * replaces the file in one step. Both directions share the key constants, and a flag that is left
 * out on writing must have false as its default on reading.
 */
#include "app/ustawienia_programu.h"

#include "platform/blad.h"
#include "platform/kodowanie.h"
#include "platform/pliki.h"
#include "platform/tekst.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The equals sign is part of the key. Without it "Opisy" would also match the lines of OpisyDodaj
// and OpisyUzupelniaj.
const QString kKatalogDocelowy = QStringLiteral("KatalogDocelowy=");
const QString kOpisy = QStringLiteral("Opisy=");
const QString kOpisyDodaj = QStringLiteral("OpisyDodaj=");
const QString kOpisyUzupelniaj = QStringLiteral("OpisyUzupelniaj=");
const QString kOpisZdjecia = QStringLiteral("OpisZdjecia=");
const QString kWygladzanie = QStringLiteral("Wygladzanie=");
const QString kPomijajUszkodzone = QStringLiteral("PomijajUszkodzone=");
const QString kSprzataj = QStringLiteral("Sprzataj=");

// Compares the start of the line with the key, ignoring case and outer spaces: " opisy= Morze"
// with "Opisy=" gives "Morze". "Opisy =Morze" does not match. No match gives nullopt, while a key
// with nothing after it gives an empty string.
std::optional<QString> WartoscLinii(const QString& linia, const QString& klucz)
{
    const QString przycietaLinia = Przytnij(linia);
    const QString przycietyKlucz = Przytnij(klucz);
    if (przycietaLinia.size() < przycietyKlucz.size())
        return std::nullopt;
    if (przycietaLinia.left(przycietyKlucz.size()).toLower() != przycietyKlucz.toLower())
        return std::nullopt;
    return Przytnij(przycietaLinia.mid(przycietyKlucz.size()));
}

QByteArray CzytajBajty(const QString& plikUstawien)
{
    const QString plik = Przytnij(plikUstawien);
    if (plik.isEmpty() || !PlikIstnieje(plik))
        return {};
    try {
        return CzytajPlik(plik);
    } catch (const Blad&) {
        // An unreadable file counts as a missing one; the next save replaces it.
        return {};
    }
}

} // namespace

QString PlikUstawien(const QString& katalogStartowy)
{
    return ZUkosnikiem(Przytnij(katalogStartowy)) + QStringLiteral("kadrel.ini");
}

// The first matching line decides, even when it is empty: "KatalogDocelowy=" followed by a filled
// line with the same key still gives the default.
QString WartoscKlucza(const QStringList& linie, const QString& klucz, const QString& domyslna)
{
    for (const QString& linia : linie) {
        if (const auto wartosc = WartoscLinii(linia, klucz))
            return wartosc->isEmpty() ? Przytnij(domyslna) : *wartosc;
    }
    return Przytnij(domyslna);
}

// Values keep the order of the file, and repeated ones stay. Empty ones are left out.
QStringList WartosciKlucza(const QStringList& linie, const QString& klucz)
{
    QStringList wartosci;
    for (const QString& linia : linie) {
        const auto wartosc = WartoscLinii(linia, klucz);
        if (wartosc && !wartosc->isEmpty())
            wartosci.append(*wartosc);
    }
    return wartosci;
}

// The first character decides: "T", "tak" and "1" mean true, and other text such as "N" or "0"
// means false. An absent or empty value gives domyslna.
bool FlagaKlucza(const QStringList& linie, const QString& klucz, bool domyslna)
{
    const QString wartosc = WartoscKlucza(linie, klucz, QString());
    if (wartosc.isEmpty())
        return domyslna;
    const QChar pierwszy = wartosc[0].toUpper();
    return pierwszy == u'T' || pierwszy == u'1';
}

QString LiniaFlagi(const QString& klucz, bool flaga)
{
    return klucz + (flaga ? u'T' : u'N');
}

// Polish collation rather than character codes. "morze" and "Morze" compare as equal, and the
// stable sort keeps them in the order they came.
void SortujOpisy(QStringList& opisy)
{
    QCollator porzadek{QLocale(QLocale::Polish)};
    porzadek.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(opisy.begin(), opisy.end(),
                     [&porzadek](const QString& a, const QString& b) { return porzadek.compare(a, b) < 0; });
}

UstawieniaProgramu WczytajUstawienia(const QString& plikUstawien, const QString& domyslnyKatalogDocelowy)
{
    return UstawieniaZBajtow(CzytajBajty(plikUstawien), domyslnyKatalogDocelowy);
}

UstawieniaProgramu UstawieniaZBajtow(const QByteArray& bajty, const QString& domyslnyKatalogDocelowy)
{
    const QStringList linie = PodzielNaLinie(ZCp1250(bajty));
    UstawieniaProgramu u;
    u.KatalogDocelowy = Przytnij(WartoscKlucza(linie, kKatalogDocelowy, domyslnyKatalogDocelowy));
    u.Opisy = WartosciKlucza(linie, kOpisy);
    SortujOpisy(u.Opisy);
    u.OpisyDodaj = FlagaKlucza(linie, kOpisyDodaj, true);
    u.OpisyUzupelniaj = FlagaKlucza(linie, kOpisyUzupelniaj, false);
    u.OpisZdjecia = FlagaKlucza(linie, kOpisZdjecia, false);
    u.Wygladzanie = FlagaKlucza(linie, kWygladzanie, false);
    u.PomijajUszkodzone = FlagaKlucza(linie, kPomijajUszkodzone, false);
    u.Sprzataj = FlagaKlucza(linie, kSprzataj, false);
    return u;
}

QStringList LinieUstawien(const UstawieniaProgramu& u)
{
    // Two lines starting with a semicolon open the file. They match no key, so reading passes over
    // them, as it does over the blank line.
    QStringList linie{u';' + NazwaProgramu, QStringLiteral(";"), kKatalogDocelowy + Przytnij(u.KatalogDocelowy), QString()};
    for (const QString& opis : u.Opisy)
        linie.append(kOpisy + Przytnij(opis));
    // These flags are written in both states. OpisyDodaj defaults to true, so its "N" has to be in
    // the file for the choice to last.
    linie << LiniaFlagi(kOpisyDodaj, u.OpisyDodaj) << LiniaFlagi(kOpisyUzupelniaj, u.OpisyUzupelniaj)
          << LiniaFlagi(kOpisZdjecia, u.OpisZdjecia);
    // Written when on. An absent line reads back as false, so nothing is lost by leaving it out.
    for (const auto& [klucz, flaga] : {std::pair{kWygladzanie, u.Wygladzanie}, std::pair{kPomijajUszkodzone, u.PomijajUszkodzone},
                                       std::pair{kSprzataj, u.Sprzataj}}) {
        if (flaga)
            linie << LiniaFlagi(klucz, flaga);
    }
    return linie;
}

void ZapiszUstawienia(const QString& plikUstawien, const UstawieniaProgramu& ustawienia)
{
    // The path is trimmed as in CzytajBajty, so saving and reading reach the same file.
    ZapiszAtomowo(Przytnij(plikUstawien), LinieCp1250(LinieUstawien(ustawienia), ZnakSpoza::Pytajnik), true);
}
