// SPDX-License-Identifier: MIT
#include "core/ustawienia/ustawienia_programu.h"

#include "core/galeria/pola_ustawien.h"
#include "core/platforma/blad.h"
#include "core/platforma/kodowanie.h"
#include "core/platforma/pliki.h"
#include "core/platforma/sciezki.h"
#include "core/platforma/tekst.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <optional>

namespace kadrel {

namespace {

// Reads and writes the program's options and the gallery's look as key lines of one settings file.
// On reading, the bytes are decoded and split into lines, which WartoscKlucza, WartosciKlucza and
// FlagaKlucza search key by key, with defaults filling the gaps. On saving, LinieUstawien builds
// the lines from the same keys, and ZapiszUstawienia encodes them and replaces the file. Saving
// does not look up the old encoding or line ends: a caller that wants them kept gets them from
// KodowanieUstawien and KonceLiniiUstawien first and passes them in.
const QString kKatalogDocelowy = QStringLiteral("KatalogDocelowy=");
const QString kOpisy = QStringLiteral("Opisy=");
const QString kOpisyDodaj = QStringLiteral("OpisyDodaj=");
const QString kOpisyUzupelniaj = QStringLiteral("OpisyUzupelniaj=");
const QString kOpisZdjecia = QStringLiteral("OpisZdjecia=");
const QString kPoleOpisuZdjecia = QStringLiteral("PokazOpisZdjecia");

QString KluczGalerii(const QString& pole)
{
    return QStringLiteral("Galeria.") + pole + u'=';
}

QStringList PolaGalerii()
{
    QStringList pola = NazwyPol();
    // This field is stored under OpisZdjecia; left in the list, it would be written a second time
    // under a "Galeria." key.
    pola.removeOne(kPoleOpisuZdjecia);
    return pola;
}

// No value means that the line does not carry the key, an empty string that it carries the key
// with nothing after it; WartoscKlucza depends on the difference.
std::optional<QString> WartoscLinii(const QString& linia, const QString& klucz)
{
    const QString przycietaLinia = Przytnij(linia);
    const QString przycietyKlucz = Przytnij(klucz);
    if (przycietaLinia.size() < przycietyKlucz.size())
        return std::nullopt;
    // The "=" in the key keeps "Opisy=" from matching "OpisyDodaj=T". "  opisy= Lato " matches it
    // and gives "Lato", while "Opisy = Lato" does not, because of the space before "=".
    if (przycietaLinia.left(przycietyKlucz.size()).toLower() != przycietyKlucz.toLower())
        return std::nullopt;
    return Przytnij(przycietaLinia.mid(przycietyKlucz.size()));
}

// Opening a FIFO or a device would wait for a writer or read without end.
QByteArray CzytajBajty(const QString& plikUstawien)
{
    const QString plik = Przytnij(plikUstawien);
    if (!JestZwyklymPlikiem(plik))
        return {};
    try {
        return CzytajPlik(plik, kNajwiekszyPlikUstawien);
    } catch (const Blad&) {
        // An unreadable file counts as a missing one; the next save replaces it. One too large
        // to read is not replaced (ZapiszUstawienia).
        return {};
    }
}

QStringList LinieZBajtow(const QByteArray& bajty)
{
    return PodzielNaLinie(ZdekodujPlik(bajty).tekst);
}

QString WartoscPolaGalerii(const QStringList& linie, const QString& pole, const UstawieniaGalerii& domyslne)
{
    const QString klucz = KluczGalerii(pole);
    const QString domyslna = TekstPola(domyslne, pole);
    // Flags are brought to T or N before UstawPole sees them, so a hand-written "1" or "tak"
    // arrives as T.
    if (Rodzaj(pole) == RodzajPola::Flaga)
        return FlagaKlucza(linie, klucz, domyslna == QLatin1String("T")) ? QStringLiteral("T") : QStringLiteral("N");
    return WartoscKlucza(linie, klucz, domyslna);
}

// The kind's own key first; a file of the time before it chose the pages for phones by a switch.
RodzajStron RodzajZLinii(const QStringList& linie)
{
    const QString wartosc = WartoscKlucza(linie, KluczRodzajuStron(), QString());
    for (const OpisRodzajuStron& opis : OpisyRodzajowStron()) {
        if (wartosc.compare(opis.wartosc, Qt::CaseInsensitive) == 0)
            return opis.rodzaj;
    }
    // A value that matches no known kind ends up here too, just like a missing key.
    return FlagaKlucza(linie, DawnyKluczStronDlaTelefonow(), false) ? RodzajStron::DlaTelefonow : RodzajStron::Klasyczne;
}

} // namespace

QString PlikUstawien(const QString& katalogStartowy)
{
    // An empty start folder stays empty, which leaves the relative path "kadrel.ini".
    return ZUkosnikiem(Przytnij(katalogStartowy)) + QStringLiteral("kadrel.ini");
}

QString WartoscKlucza(const QStringList& linie, const QString& klucz, const QString& domyslna)
{
    for (const QString& linia : linie) {
        // The first line with the key decides, even when its value is empty: that gives the
        // default, and later lines with the same key are not looked at.
        if (const auto wartosc = WartoscLinii(linia, klucz))
            return wartosc->isEmpty() ? Przytnij(domyslna) : *wartosc;
    }
    return Przytnij(domyslna);
}

QStringList WartosciKlucza(const QStringList& linie, const QString& klucz)
{
    QStringList wartosci;
    for (const QString& linia : linie) {
        const auto wartosc = WartoscLinii(linia, klucz);
        // Here repeated keys add up, in file order; a line with an empty value adds nothing.
        if (wartosc && !wartosc->isEmpty())
            wartosci.append(*wartosc);
    }
    return wartosci;
}

bool FlagaKlucza(const QStringList& linie, const QString& klucz, bool domyslna)
{
    // The empty default makes a missing key and an empty value look alike, and both give domyslna.
    const QString wartosc = WartoscKlucza(linie, klucz, QString());
    if (wartosc.isEmpty())
        return domyslna;
    // The first character alone decides: "tak" and "1" are true, while "N", "0" or "yes" are false
    // even where the default is true.
    const QChar pierwszy = wartosc[0].toUpper();
    return pierwszy == u'T' || pierwszy == u'1';
}

QString LiniaFlagi(const QString& klucz, bool flaga)
{
    return klucz + (flaga ? u'T' : u'N');
}

void SortujOpisy(QStringList& opisy)
{
    QCollator porzadek{QLocale(QLocale::Polish)};
    porzadek.setCaseSensitivity(Qt::CaseInsensitive);
    // A stable sort keeps templates that compare as equal, such as two differing in letter case,
    // in the order they had.
    std::stable_sort(opisy.begin(), opisy.end(),
                     [&porzadek](const QString& a, const QString& b) { return porzadek.compare(a, b) < 0; });
}

UstawieniaProgramu WczytajUstawienia(const QString& plikUstawien, const QString& domyslnyKatalogDocelowy)
{
    return UstawieniaZBajtow(CzytajBajty(plikUstawien), domyslnyKatalogDocelowy);
}

UstawieniaProgramu UstawieniaZBajtow(const QByteArray& bajty, const QString& domyslnyKatalogDocelowy)
{
    const QStringList linie = LinieZBajtow(bajty);
    UstawieniaProgramu u;
    // An empty "KatalogDocelowy=" line gives the default folder as well, since WartoscKlucza
    // treats it as missing.
    u.KatalogDocelowy = Przytnij(WartoscKlucza(linie, kKatalogDocelowy, domyslnyKatalogDocelowy));
    u.Opisy = WartosciKlucza(linie, kOpisy);
    SortujOpisy(u.Opisy);
    u.OpisyDodaj = FlagaKlucza(linie, kOpisyDodaj, true);
    u.OpisyUzupelniaj = FlagaKlucza(linie, kOpisyUzupelniaj, false);
    u.OpisZdjecia = FlagaKlucza(linie, kOpisZdjecia, false);
    // The table holds keys without "=", so it is added here and again in LinieUstawien; pole
    // points to the member that each switch sets.
    for (const OpisPrzelacznika& opis : OpisyPrzelacznikow())
        u.Generacja.*opis.pole = FlagaKlucza(linie, opis.klucz + u'=', false);
    u.Generacja.rodzajStron = RodzajZLinii(linie);
    return u;
}

UstawieniaGalerii GaleriaZBajtow(const QByteArray& bajty)
{
    const QStringList linie = LinieZBajtow(bajty);
    UstawieniaGalerii u;
    for (const QString& pole : PolaGalerii()) {
        try {
            // u is also the source of the defaults: a field not yet set still holds its initial
            // value when its turn comes.
            UstawPole(u, pole, WartoscPolaGalerii(linie, pole, u));
        } catch (const Blad&) {
            // A hand-edited value the field cannot hold leaves its default, as a missing key does.
        }
    }
    // Read from the option's key, so the gallery and UstawieniaProgramu get the same value from
    // the same bytes.
    u.PokazOpisZdjecia = FlagaKlucza(linie, kOpisZdjecia, false);
    return u;
}

UstawieniaGalerii WczytajGalerie(const QString& plikUstawien)
{
    return GaleriaZBajtow(CzytajBajty(plikUstawien));
}

QByteArray CzytajWymaganyPlikUstawien(const QString& plikUstawien)
{
    const QString plik = Przytnij(plikUstawien);
    // Anything at that path (a folder, a FIFO) exists; it is refused below as not a regular file.
    if (plik.isEmpty() || !WpisIstnieje(plik))
        throw Blad(QStringLiteral("Nie ma pliku ustawień %1.").arg(plik));
    if (!JestZwyklymPlikiem(plik))
        throw Blad(QStringLiteral("Nie można odczytać pliku ustawień %1: to nie jest zwykły plik.").arg(plik));
    // Tested before the read, because the catch below would turn a size failure into the general
    // message.
    if (PlikUstawienZaDuzy(plik))
        throw Blad(KomunikatOZaDuzymPlikuUstawien(plik));
    try {
        return CzytajPlik(plik, kNajwiekszyPlikUstawien);
    } catch (const Blad&) {
        throw Blad(QStringLiteral("Nie można odczytać pliku ustawień %1.").arg(plik));
    }
}

QStringList LinieUstawien(const UstawieniaProgramu& u, const UstawieniaGalerii& galeria)
{
    // The opening lines begin with ";", so the searches for the keys defined above pass over them.
    QStringList linie{u';' + NazwaProgramu, QStringLiteral(";"), kKatalogDocelowy + Przytnij(u.KatalogDocelowy), QString()};
    // Each template gets a line of its own, which WartosciKlucza gathers again; one that is empty
    // after trimming would be lost on the next read.
    for (const QString& opis : u.Opisy)
        linie.append(kOpisy + Przytnij(opis));
    linie << LiniaFlagi(kOpisyDodaj, u.OpisyDodaj) << LiniaFlagi(kOpisyUzupelniaj, u.OpisyUzupelniaj)
          << LiniaFlagi(kOpisZdjecia, u.OpisZdjecia);
    for (const QString& pole : PolaGalerii())
        linie.append(KluczGalerii(pole) + Przytnij(TekstPola(galeria, pole)));
    // A switch that is off needs no line, because UstawieniaZBajtow reads a missing one as false.
    for (const OpisPrzelacznika& opis : OpisyPrzelacznikow()) {
        if (u.Generacja.*opis.pole)
            linie << LiniaFlagi(opis.klucz + u'=', true);
    }
    // Klasyczne is likewise left out: RodzajZLinii falls back to it when neither the kind's key
    // nor the older switch is there.
    for (const OpisRodzajuStron& opis : OpisyRodzajowStron()) {
        if (opis.rodzaj == u.Generacja.rodzajStron && opis.rodzaj != RodzajStron::Klasyczne)
            linie << KluczRodzajuStron() + opis.wartosc;
    }
    return linie;
}

bool PlikUstawienZaDuzy(const QString& plikUstawien)
{
    const QString plik = Przytnij(plikUstawien);
    // The limit itself is still allowed: a file of exactly 1048576 bytes is read, one byte more is
    // not.
    return RozmiarPliku(plik) > kNajwiekszyPlikUstawien;
}

QString KomunikatOZaDuzymPlikuUstawien(const QString& plikUstawien)
{
    // The "1 MiB" in the text is kNajwiekszyPlikUstawien written out, so the two have to change
    // together.
    return QStringLiteral("Plik ustawień %1 jest większy niż 1 MiB, więc nie został wczytany i nie zostanie "
                          "zastąpiony. Przenieś go albo zmniejsz.")
        .arg(Przytnij(plikUstawien));
}

// Reading quietly gives defaults for a file it cannot read, so this answer is what keeps
// ZapiszUstawienia from putting those defaults over the user's settings.
QString PowodNieczytaniaUstawien(const QString& plikUstawien)
{
    const QString plik = Przytnij(plikUstawien);
    if (PlikUstawienZaDuzy(plik))
        return KomunikatOZaDuzymPlikuUstawien(plik);
    const QString powod = PowodNieczytelnosci(plik);
    if (powod.isEmpty())
        return {};
    return QStringLiteral("Pliku ustawień %1 nie można odczytać (%2), więc nie został wczytany i nie zostanie "
                          "zastąpiony. Nadaj sobie prawo jego odczytu albo go przenieś.")
        .arg(plik, powod);
}

Kodowanie KodowanieUstawien(const QString& plikUstawien)
{
    // The file is read afresh on this call and in KonceLiniiUstawien, so both should be asked
    // before a save replaces it.
    return ZdekodujPlik(CzytajBajty(plikUstawien)).kodowanie;
}

KonceLinii KonceLiniiUstawien(const QString& plikUstawien)
{
    return ZdekodujPlik(CzytajBajty(plikUstawien)).konce;
}

void SprawdzZapisywalnoscKataloguDocelowego(const QString& katalog)
{
    if (!SciezkaJestTekstem(katalog))
        throw Blad(QStringLiteral("Katalogu docelowego %1 nie można zapisać w pliku ustawień: jego nazwa nie jest "
                                  "zapisana w UTF-8, więc po ponownym uruchomieniu programu wskazywałaby inny katalog. "
                                  "Zmień nazwę tego katalogu albo wybierz inny.")
                       .arg(SciezkaDoPokazania(katalog)));
}

void ZapiszUstawienia(const QString& plikUstawien, const UstawieniaProgramu& ustawienia, const UstawieniaGalerii& galeria,
                      Kodowanie kodowanie, KonceLinii konce)
{
    // The folder is checked before the file is touched, so a refusal here changes nothing on the
    // disk.
    SprawdzZapisywalnoscKataloguDocelowego(ustawienia.KatalogDocelowy);
    const QString plik = Przytnij(plikUstawien);
    // The check is made on the file behind the user's links, since that is the one the save
    // replaces.
    if (const QString powod = PowodNieczytaniaUstawien(PlikZaDowiazaniami(plik)); !powod.isEmpty())
        throw Blad(powod);
    // The read-only mode does not block the next save, which renames a new file over this one and
    // does not open it for writing.
    ZapiszAtomowo(PlikZaDowiazaniami(plik), ZakodujLinie(LinieUstawien(ustawienia, galeria), kodowanie, konce), PoZapisie::TylkoDoOdczytu);
}

} // namespace kadrel
