// SPDX-License-Identifier: MIT
#include "core/zdjecia/lista_plikow.h"

#include "core/zdjecia/narzedzia.h"
#include "core/zdjecia/opisy.h"
#include "core/platforma/pliki.h"
#include "core/platforma/tekst.h"

namespace kadrel {

QString PlikOpisow(const QString& katalogZrodlowy)
{
    return katalogZrodlowy.isEmpty() ? QString() : katalogZrodlowy + QStringLiteral("opisy.txt");
}

QString PrzyrostekKopii(const QDate& dzien)
{
    return u'_' + BezPolskichZnakow(DzienTygodnia(dzien)).toLower().left(3);
}

QStringList RozszerzeniaZdjec(bool heif)
{
    if (!heif)
        return {QStringLiteral("jpg")};
    return {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("jpe"), QStringLiteral("heic"),
            QStringLiteral("heif")};
}

namespace {

void WczytajOpisyListy(ListaPlikow& lista, const QString& katalog, const QDate& dzis)
{
    const QString plikOpisow = PlikOpisow(katalog);
    if (!JestZwyklymPlikiem(plikOpisow))
        return;
    if (PlikOpisowZaDuzy(plikOpisow)) {
        lista.Ostrzezenia.append(KomunikatOZaDuzymPlikuOpisow(plikOpisow));
        return;
    }
    QString bladKopii;
    KopiaZapasowa(plikOpisow, PrzyrostekKopii(dzis), &bladKopii);
    if (!bladKopii.isEmpty())
        lista.Ostrzezenia.append(QStringLiteral("Nie powstała kopia zapasowa pliku opisów. %1. Poprzednia kopia z tego "
                                                "dnia tygodnia, jeśli była, została bez zmian.")
                                     .arg(bladKopii));
    QStringList klucze;
    for (const PozycjaListy& pozycja : lista.Pozycje)
        klucze.append(pozycja.NazwaPliku + u'#');
    const OpisyZPliku opisy = WczytajOpisy(plikOpisow, klucze);
    for (PozycjaListy& pozycja : lista.Pozycje)
        pozycja.Opis = opisy.ZnajdzOpis(pozycja.NazwaPliku + u'#');
    lista.KodowanieOpisow = opisy.KodowaniePliku();
}

void UzupelnijPodpisy(ListaPlikow& lista, const QString& katalog, const std::function<QString(const QString&)>& podpis)
{
    for (PozycjaListy& pozycja : lista.Pozycje) {
        if (Przytnij(pozycja.Opis).isEmpty())
            pozycja.OpisZMetadanych = podpis(katalog + pozycja.NazwaNaDysku);
    }
}

} // namespace

ListaPlikow WczytajListe(const QString& katalogZrodlowy, const QDate& dzis, const OpcjeListy& opcje)
{
    ListaPlikow lista;
    const QString katalog = Przytnij(katalogZrodlowy);
    if (katalog.isEmpty())
        return lista;
    const QStringList nazwy = PlikiZRozszerzeniem(katalog, RozszerzeniaZdjec(opcje.heif));
    lista.Pozycje.reserve(nazwy.size());
    for (const QString& nazwa : nazwy) {
        PozycjaListy pozycja;
        pozycja.Lp = u' ' + QString::number(lista.Pozycje.size() + 1);
        pozycja.NazwaPliku = MaleLitery(nazwa);
        pozycja.NazwaNaDysku = nazwa;
        lista.Pozycje.append(pozycja);
    }
    for (const QString& nazwa : NazwyNieUtf8(katalog, RozszerzeniaZdjec(opcje.heif)))
        lista.Ostrzezenia.append(QStringLiteral("Pominięto plik „%1”: jego nazwa nie jest zapisana w UTF-8, więc nie "
                                                "można go otworzyć. Zmień nazwę tego pliku.")
                                     .arg(nazwa));

    WczytajOpisyListy(lista, katalog, dzis);
    if (opcje.podpis)
        UzupelnijPodpisy(lista, ZUkosnikiem(katalog), opcje.podpis);
    return lista;
}

} // namespace kadrel
