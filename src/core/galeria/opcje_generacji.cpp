// SPDX-License-Identifier: MIT
#include "core/galeria/opcje_generacji.h"

#include "core/galeria/chwila_pliku.h"
#include "core/filmy/film.h"
#include "core/obrazy/otworz_zdjecie.h"
#include "core/obrazy/podpis_zdjecia.h"
#include "core/platforma/blad.h"

#include <QStandardPaths>
#include <QThread>

#include <algorithm>

namespace kadrel {

// Two static tables name the run's switches and page kinds for every front end, and the functions
// after them turn a set of switches into settings for the photo list and for a run. Each table is
// built on its first call and returned by reference, so a reference or a pointer to a row stays
// good for the rest of the program. OpcjeListyPrzelacznikow hands the list a reader only for the
// switches that need one. OpcjeUzytkownika sizes the memory budget with BudzetPamieci from the
// same worker count it gives the run.
const std::vector<OpisPrzelacznika>& OpisyPrzelacznikow()
{
    // Rows are filled by position, in the order of the fields of OpisPrzelacznika. The closing
    // true is zmieniaListe; a row that leaves it out gets false. A switch that
    // OpcjeListyPrzelacznikow reads needs it, or the list shown would keep the photos, captions or
    // order of the old setting.
    static const std::vector<OpisPrzelacznika> opisy{
        {&PrzelacznikiGeneracji::wygladzanie, ZakladkaPrzelacznika::OpcjeProgramu,
         QStringLiteral("Wygladzanie"), QStringLiteral("wygladzanie"),
         QStringLiteral("CheckBoxOpcjeWygladzanie"), QStringLiteral("Wygładzaj zmniejszone zdjęcia"),
         QStringLiteral("miniatury i duże obrazy przez dokładne uśrednianie pikseli (bez schodków i mory), z jednego "
                        "dekodowania, zapisane bez podpróbkowania barw (4:4:4)")},
        {&PrzelacznikiGeneracji::pominUszkodzone, ZakladkaPrzelacznika::OpcjeProgramu,
         QStringLiteral("PomijajUszkodzone"), QStringLiteral("pomin-uszkodzone"),
         QStringLiteral("CheckBoxOpcjePomijajUszkodzone"), QStringLiteral("Pomijaj uszkodzone zdjęcia"),
         QStringLiteral("zdjęcie, którego nie da się odczytać ani zdekodować albo które jest ucięte, jest pomijane "
                        "zamiast przerywać pracę; galeria numeruje tylko zapisane zdjęcia, a pominięte są wypisywane "
                        "z powodem na standardowe wyjście błędów (bez tej opcji ucięte zdjęcie trafia do galerii "
                        "i jest tam wymienione)")},
        {&PrzelacznikiGeneracji::sprzataj, ZakladkaPrzelacznika::OpcjeProgramu,
         QStringLiteral("Sprzataj"), QStringLiteral("sprzataj"),
         QStringLiteral("CheckBoxOpcjeSprzataj"), QStringLiteral("Usuń z galerii stare pliki"),
         QStringLiteral("po udanym przebiegu usuwa z katalogu galerii stare pliki programu (maly_*, duzy_*, maly2x_*, "
                        "duzy2x_*, malyN_*, duzyN_*, film_*.mp4, zdjN.htm, aniN.htm, pliki tymczasowe), których ten przebieg "
                        "nie zapisał; każdy usunięty plik jest wypisywany na standardowe wyjście błędów")},
        {&PrzelacznikiGeneracji::heif, ZakladkaPrzelacznika::OpcjeProgramu, QStringLiteral("ZdjeciaHeic"), QStringLiteral("heic"),
         QStringLiteral("CheckBoxOpcjeHeic"), QStringLiteral("Również zdjęcia HEIC i pliki .jpeg"),
         QStringLiteral("lista i galeria obejmują też zdjęcia *.heic, *.heif (z telefonów), *.jpeg i *.jpe; obrazy "
                        "zdjęcia HEIC mają w galerii nazwy kończące się na .jpg"),
         true},
        {&PrzelacznikiGeneracji::opisyZMetadanych, ZakladkaPrzelacznika::OpcjeProgramu, QStringLiteral("OpisyZMetadanych"),
         QStringLiteral("opisy-z-metadanych"), QStringLiteral("CheckBoxOpcjeOpisyZMetadanych"),
         QStringLiteral("Opisy z metadanych zdjęć"),
         QStringLiteral("zdjęcie bez opisu w opisy.txt dostaje opis zapisany w nim samym (XMP, IPTC, EXIF); opis z "
                        "opisy.txt zawsze ma pierwszeństwo, a opisy z metadanych nie trafiają do opisy.txt"),
         true},
        {&PrzelacznikiGeneracji::daneZdjecia, ZakladkaPrzelacznika::OpcjeProgramu, QStringLiteral("DaneZdjecia"), QStringLiteral("dane-zdjecia"),
         QStringLiteral("CheckBoxOpcjeDaneZdjecia"), QStringLiteral("Dane zdjęcia pod zdjęciem"),
         QStringLiteral("pod dużym obrazem na stronie zdjęcia wiersz z datą i godziną zrobienia, aparatem i "
                        "ekspozycją (ogniskowa, przysłona, czas, ISO); nigdy położenie")},
        {&PrzelacznikiGeneracji::podkatalogiJakoAlbumy, ZakladkaPrzelacznika::UstawieniaGalerii,
         QStringLiteral("PodkatalogiJakoAlbumy"), QStringLiteral("podkatalogi-jako-albumy"),
         QStringLiteral("CheckBoxPodkatalogiJakoAlbumy"), QStringLiteral("Podkatalogi jako albumy"),
         QStringLiteral("każdy podkatalog katalogu źródłowego (na dowolnej głębokości, najwyżej 32 poziomy), w którym "
                        "lub pod którym są zdjęcia, staje się albumem: galerią w podkatalogu galerii o tej samej nazwie "
                        "(małymi literami); strona albumu zaczyna się od komórek jego podalbumów, każda strona albumu ma "
                        "wiersz odnośników do albumów nad nim, opisy pochodzą z pliku opisy.txt każdego katalogu; "
                        "obrazy zdjęć, których katalog przeniesiono lub przemianowano, są przenoszone, a nie robione "
                        "od nowa"),
         true},
        {&PrzelacznikiGeneracji::wedlugDaty, ZakladkaPrzelacznika::OpcjeProgramu, QStringLiteral("KolejnoscWedlugDaty"),
         QStringLiteral("wedlug-daty"), QStringLiteral("CheckBoxOpcjeWedlugDaty"),
         QStringLiteral("Kolejność według daty zrobienia"),
         QStringLiteral("lista i galeria w kolejności zrobienia zdjęć (EXIF DateTimeOriginal ze strefą czasu "
                        "OffsetTimeOriginal i ułamkami sekundy SubSecTimeOriginal, także w zdjęciach HEIC), a nie "
                        "według nazw; czas bez strefy jest czasem tego komputera; pliki bez daty na końcu według "
                        "nazw, pliki o tym samym czasie według nazw"),
         true},
        {&PrzelacznikiGeneracji::filmy, ZakladkaPrzelacznika::OpcjeProgramu, QStringLiteral("Filmy"),
         QStringLiteral("filmy"), QStringLiteral("CheckBoxOpcjeFilmy"), QStringLiteral("Również filmy"),
         QStringLiteral("lista i galeria obejmują też filmy *.mp4, *.m4v i *.mov, numerowane razem ze zdjęciami: "
                        "miniatura i duży obraz to klatka z filmu, strona zdjęcia odtwarza film (film_*.mp4); film "
                        "H.264 z dźwiękiem AAC trafia do galerii bez ponownego kodowania, każdy inny jest "
                        "przekodowywany do H.264 (x264, CRF 23) i AAC, z dłuższym bokiem najwyżej takim jak dłuższy "
                        "bok największego obrazu galerii; filmy nie niosą do galerii położenia ani innych metadanych"),
         true},
    };
    return opisy;
}

// Each row carries the number of its kind through the enum, so rows may change their wording
// without touching page digests. The first row must stay the default kind.
const std::vector<OpisRodzajuStron>& OpisyRodzajowStron()
{
    static const std::vector<OpisRodzajuStron> opisy{
        {RodzajStron::Klasyczne, QStringLiteral("Klasyczne"), QString(), QStringLiteral("RadioButtonStronyKlasyczne"),
         QStringLiteral("Klasyczne"), QString()},
        {RodzajStron::DlaTelefonow, QStringLiteral("DlaTelefonow"), QStringLiteral("strony-responsywne"),
         QStringLiteral("RadioButtonStronyDlaTelefonow"), QStringLiteral("Dla telefonów"),
         QStringLiteral("strony dopasowane do ekranu telefonu, obrazy o dwukrotnym wymiarze (maly2x_*, duzy2x_*) dla "
                        "ekranów o dużej gęstości, miniatury wczytywane przy przewijaniu, opisy jako teksty "
                        "alternatywne i klawisze ← → Home End Esc na stronach zdjęć")},
        {RodzajStron::Nowoczesne, QStringLiteral("Nowoczesne"), QStringLiteral("strony-nowoczesne"),
         QStringLiteral("RadioButtonStronyNowoczesne"), QStringLiteral("Nowoczesne"),
         QStringLiteral("strony nowoczesne: zdjęcie tak duże, jak pozwala okno, pod jednym paskiem przycisków, strony "
                        "jasne albo ciemne według ustawień systemu, obrazy w kilku szerokościach (duzyN_*, malyN_*, "
                        "gdzie N to dłuższy bok), z których przeglądarka bierze potrzebną ekranowi, siatka miniatur "
                        "na całą szerokość, pokaz slajdów, który można wstrzymać; pola wielkości miniatur i obrazu "
                        "nie mają tu znaczenia; nie łączy się z --strony-responsywne")},
    };
    return opisy;
}

// The "=" is part of the key, so a row's wartosc appended to it gives the whole line, such as
// "RodzajStron=DlaTelefonow".
QString KluczRodzajuStron()
{
    return QStringLiteral("RodzajStron=");
}

QString DawnyKluczStronDlaTelefonow()
{
    return QStringLiteral("StronyResponsywne=");
}

// The smallest of three amounts wins, whatever the order of the checks. Eight workers ask for 8 *
// 128 MiB = 1 GiB; 16 GiB of physical memory allows 4 GiB and changes nothing, but a group limit
// of 1 GiB brings the budget down to 512 MiB.
std::int64_t BudzetPamieci(const PamiecMaszyny& pamiec, int watki)
{
    // The product is 64-bit because kBudzetNaWatek is; 16 workers already make 2 GiB, more than an
    // int holds. The lower bound of one keeps the budget above zero whatever idealThreadCount
    // returns.
    std::int64_t budzet = kBudzetNaWatek * (watki > 0 ? watki : std::max(1, QThread::idealThreadCount()));
    if (pamiec.fizyczna)
        budzet = std::min(budzet, *pamiec.fizyczna / 4);
    // Either figure may be absent, and then it sets no cap; with both absent the share per worker
    // stands alone.
    if (pamiec.limitGrupy)
        budzet = std::min(budzet, *pamiec.limitGrupy / 2);
    return budzet;
}

// The readers for captions, lengths and dates stay unset while their switch is off, so the list
// opens no file for something the run will not use.
OpcjeListy OpcjeListyPrzelacznikow(const PrzelacznikiGeneracji& przelaczniki)
{
    OpcjeListy opcje;
    opcje.heif = przelaczniki.heif;
    opcje.filmy = przelaczniki.filmy;
    if (przelaczniki.opisyZMetadanych) {
        // heif is captured by value because the reader outlives this call, and the switches passed
        // in may be gone by the time it runs. A video is recognised by its name and gets an empty
        // caption before any metadata is read.
        opcje.podpis = [heif = przelaczniki.heif](const QString& sciezka) {
            return NazwaFilmu(sciezka) ? QString() : PodpisZMetadanych(CzytajMetadane(sciezka, heif));
        };
    }
    if (przelaczniki.filmy) {
        // The length comes from probing the file itself. The probe throws Blad for a video it
        // cannot make out, and that must not escape into the listing of all the other files.
        opcje.dlugoscFilmu = [](const QString& sciezka) -> std::optional<double> {
            try {
                return ZbadajFilm(sciezka).czasTrwania;
            } catch (const Blad&) {
                // An unknown length is told apart from a length of zero.
                return std::nullopt;
            }
        };
    }
    if (przelaczniki.wedlugDaty) {
        // As with the captions, heif is copied into the reader, so dates are read under the same
        // HEIC setting as the rest of the list.
        opcje.dataZrobienia = [heif = przelaczniki.heif](const QString& sciezka) { return ChwilaZrobieniaPliku(sciezka, heif); };
    }
    return opcje;
}

// limity keeps its default here; the other fields are set from the arguments or from this machine.
OpcjeGeneracji OpcjeUzytkownika(const PrzelacznikiGeneracji& przelaczniki, int watki)
{
    OpcjeGeneracji opcje;
    opcje.przelaczniki = przelaczniki;
    opcje.watki = watki;
    // The machine's own figure replaces the default of 16 * 128 MiB = 2 GiB. The worker count is
    // passed on unchanged, so 0 means every core both here and in the run.
    opcje.budzetPamieci = BudzetPamieci(OdczytajPamiecMaszyny(QString()), watki);
    // Qt returns an empty path when it finds no cache folder. An empty katalogPamieci means no
    // record, so the run still works and only loses the shortcut on the next one.
    opcje.katalogPamieci = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return opcje;
}

} // namespace kadrel
