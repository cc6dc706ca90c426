// SPDX-License-Identifier: MIT
#include "core/galeria/zdjecia_przebiegu.h"

#include "core/galeria/nazwy_galerii.h"
#include "core/platforma/blad.h"
#include "core/platforma/katalog.h"
#include "core/platforma/pliki.h"
#include "core/platforma/tekst.h"

#include <QHash>

#include <algorithm>

namespace kadrel {

namespace {

// The folder is read once, so finding the file of each of thousands of entries costs no scan.
class NazwyWKatalogu {
public:
    explicit NazwyWKatalogu(const QString& katalog)
    {
        // Only regular files: a dangling symlink is a missing photo, a FIFO would block the decoder.
        QList<PlikWKatalogu> pliki = PlikiWKatalogu(katalog);
        // Sorting makes the choice between names that differ only in case independent of the order
        // in which the folder lists them.
        std::sort(pliki.begin(), pliki.end(), [](const auto& a, const auto& b) { return a.nazwa < b.nazwa; });
        for (const PlikWKatalogu& plik : pliki) {
            rozmiary_.insert(plik.nazwa, plik.rozmiar);
            // An all-lower-case name takes the key whenever it comes; otherwise the first in
            // sorted order keeps it. "A.JPG" and "A.jpg" leave "A.JPG" under "a.jpg", while a real
            // "a.jpg" would replace it.
            if (!wedlugMalych_.contains(plik.nazwa.toLower()) || plik.nazwa == plik.nazwa.toLower())
                wedlugMalych_.insert(plik.nazwa.toLower(), plik.nazwa);
        }
    }

    // The real name for a list entry: its own on-disk name when still there, else the name
    // compared without regard to case.
    QString Znajdz(const PozycjaListy& pozycja, const QString& nazwa) const
    {
        // The recorded name goes first because it tells apart two files whose names differ only in
        // case.
        if (!pozycja.NazwaNaDysku.isEmpty() && rozmiary_.contains(pozycja.NazwaNaDysku))
            return pozycja.NazwaNaDysku;
        if (rozmiary_.contains(nazwa))
            return nazwa;
        // An unknown name gives an empty string, which IstniejaceZdjecia takes as a missing photo.
        return wedlugMalych_.value(nazwa.toLower());
    }

    qint64 Rozmiar(const QString& naDysku) const { return rozmiary_.value(naDysku); }

private:
    QHash<QString, qint64> rozmiary_;
    // Lower-cased name to the real name on disk, which is also a key of rozmiary_.
    QHash<QString, QString> wedlugMalych_;
};

} // namespace

QList<ZadanieZdjecia> IstniejaceZdjecia(const ListaPlikow& lista, const QString& katalogZrodlowy)
{
    QList<ZadanieZdjecia> zadania;
    const NazwyWKatalogu nazwy(katalogZrodlowy);
    // pozycja keeps the place in the list, counted from 1, so skipped entries leave gaps: with the
    // second of three missing, the tasks carry 1 and 3.
    for (int k = 1; k <= lista.LiczbaZdjec(); ++k) {
        const PozycjaListy& pozycja = lista.Pozycje[k - 1];
        const QString nazwa = Przytnij(pozycja.NazwaPliku).toLower();
        if (nazwa.isEmpty())
            continue;
        const QString naDysku = nazwy.Znajdz(pozycja, nazwa);
        // The folder and the name are joined as they are, so katalogZrodlowy must already end with
        // a separator.
        if (!naDysku.isEmpty())
            zadania.append({.pozycja = k,
                            .nazwa = NazwaZdjeciaWGalerii(nazwa),
                            .sciezkaZrodla = katalogZrodlowy + naDysku,
                            .opis = pozycja.Opis,
                            .rozmiar = nazwy.Rozmiar(naDysku),
                            .opisZMetadanych = pozycja.OpisZMetadanych});
    }
    return zadania;
}

void SprawdzJednoznaczneNazwy(const QList<ZadanieZdjecia>& zadania)
{
    QHash<QString, QString> zrodla;
    for (const ZadanieZdjecia& zadanie : zadania) {
        const QString poprzednie = zrodla.value(zadanie.nazwa);
        // The same file listed twice passes, since both entries have one source path; only
        // different sources under one gallery name are refused.
        if (!poprzednie.isEmpty() && poprzednie != zadanie.sciezkaZrodla)
            throw Blad(QStringLiteral("Zdjęcia „%1” i „%2” miałyby w galerii tę samą nazwę „%3”. Zmień nazwę jednego "
                                      "z nich.")
                           .arg(NazwaZeSciezki(poprzednie), NazwaZeSciezki(zadanie.sciezkaZrodla), zadanie.nazwa));
        zrodla.insert(zadanie.nazwa, zadanie.sciezkaZrodla);
    }
}

QList<ZaDlugaNazwa> ZaDlugieNazwy(const QList<ZadanieZdjecia>& zadania, long najdluzszaNazwa,
                                  const std::function<QStringList(const QString&)>& nazwyObrazow)
{
    QList<ZaDlugaNazwa> za;
    for (int i = 0; i < static_cast<int>(zadania.size()); ++i) {
        QStringList nazwy = nazwyObrazow(zadania[i].nazwa);
        if (NazwaFilmu(zadania[i].sciezkaZrodla))
            nazwy << NazwaFilmuWGalerii(zadania[i].nazwa);
        for (const QString& nazwa : nazwy) {
            // The limit counts the bytes of the encoded name, not its characters, so a name with
            // Polish letters can reach it sooner. With a limit of 255, 255 bytes pass and 256 are
            // reported.
            const qsizetype dlugosc = BajtySciezki(nazwa).size();
            if (dlugosc <= najdluzszaNazwa)
                continue;
            // indeks counts from 0 within zadania and is not the photo's pozycja in the list.
            za.append({.indeks = i,
                       .powod = QStringLiteral("nazwa obrazu w galerii „%1” miałaby %2, a system plików "
                                               "przyjmuje najwyżej %3. Skróć nazwę zdjęcia.")
                                    .arg(nazwa, LiczbaBajtow(dlugosc))
                                    .arg(najdluzszaNazwa)});
            // The first name that is too long settles it, so a photo is reported at most once.
            break;
        }
    }
    return za;
}

} // namespace kadrel
