// SPDX-License-Identifier: MIT
#include "core/galeria/skrot_strony.h"

#include <QCryptographicHash>

namespace kadrel {

namespace {

// Each part after its length, so no two lists of parts run together into one.
void Dodaj(QCryptographicHash& skrot, const QString& czesc)
{
    // The length counts UTF-8 bytes, the same bytes that are hashed after it, not characters. The
    // text "ab" goes in as "2:ab" and an empty one as "0:", so an empty part still leaves its
    // mark.
    const QByteArray bajty = czesc.toUtf8();
    skrot.addData(QByteArray::number(bajty.size()) + ':');
    skrot.addData(bajty);
}

void Dodaj(QCryptographicHash& skrot, int liczba)
{
    Dodaj(skrot, QString::number(liczba));
}

} // namespace

QByteArray SkrotStrony(const QByteArray& skrotUstawien, const QString& rodzaj, const DaneStrony& d, const QDate& dzien)
{
    const ZestawObrazow& o = d.zestaw;
    QCryptographicHash skrot(QCryptographicHash::Sha1);
    skrot.addData(skrotUstawien);
    for (const QString& czesc : {rodzaj, d.sciezka, d.stronaPowiazana, d.tytul, d.naglowek, d.obraz, d.opis,
                                 d.daneZdjecia, d.sciezkaAlbumu.join(u'/'), o.zdjecie, o.nastepne, dzien.toString(Qt::ISODate)})
        Dodaj(skrot, czesc);
    for (const int liczba : {d.N, d.M, o.wymiary.szerokosc, o.wymiary.wysokosc})
        Dodaj(skrot, liczba);
    // A photo's page keeps the digest it had before videos were known.
    if (const std::optional<FilmStrony>& film = d.film) {
        for (const QString& czesc : {QStringLiteral("film"), film->plik, QString::number(film->dlugosc, 'g', 17)})
            Dodaj(skrot, czesc);
        for (const int liczba : {film->wymiary.szerokosc, film->wymiary.wysokosc})
            Dodaj(skrot, liczba);
    }
    // Only the modern pages give these, so the digests of the other kinds' pages stay as they were.
    if (o.szczeble.isEmpty() && o.szczebleNastepnego.isEmpty())
        return skrot.result();
    for (const QList<Wymiary>* szczeble : {&o.szczeble, &o.szczebleNastepnego}) {
        Dodaj(skrot, static_cast<int>(szczeble->size()));
        for (const Wymiary& w : *szczeble) {
            Dodaj(skrot, w.szerokosc);
            Dodaj(skrot, w.wysokosc);
        }
    }
    return skrot.result();
}

} // namespace kadrel
