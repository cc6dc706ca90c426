// SPDX-License-Identifier: MIT
#include "core/gallery/pamiec_galerii.h"

#include "core/platform/blad.h"
#include "core/platform/pliki.h"
#include "core/platform/sciezki.h"
#include "core/platform/tekst.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <sys/stat.h>

namespace {

// Bumped whenever the images a photo gives could change for the same inputs.
const QByteArray kNaglowek = "kadrel-pamiec 2";

QByteArray Pole(const QString& tekst) { return QUrl::toPercentEncoding(tekst); }
QString Tekst(const QByteArray& pole) { return QUrl::fromPercentEncoding(pole); }

QByteArray Linia(const WpisPamieci& w)
{
    QList<QByteArray> pola{Pole(w.nazwa), Pole(w.zrodlo)};
    for (const qint64 liczba : {w.stanZrodla.rozmiar, w.stanZrodla.czasNs, w.stanZrodla.czasZmianyNs,
                                qint64{w.maly.szerokosc}, qint64{w.maly.wysokosc}, qint64{w.duzy.szerokosc},
                                qint64{w.duzy.wysokosc}, w.stanMalego.rozmiar, w.stanMalego.czasNs,
                                w.stanMalego.czasZmianyNs, w.stanDuzego.rozmiar, w.stanDuzego.czasNs,
                                w.stanDuzego.czasZmianyNs})
        pola.append(QByteArray::number(liczba));
    // Written only for averaged images, so the record of a default run keeps its form.
    if (w.filtr == Filtr::Usredniajacy)
        pola.append("usrednianie");
    if (w.wezelZrodla.numer != 0)
        pola << "wezel" << QByteArray::number(w.wezelZrodla.urzadzenie) << QByteArray::number(w.wezelZrodla.numer);
    return pola.join('\t');
}

// A name is percent-encoded, so no entry of a photo begins with "@".
const QByteArray kAlbum = "@album";

// The fields after the numbers: "usrednianie", then "wezel" with the device and inode, each
// only when it says something.
bool CzytajDopiski(const QList<QByteArray>& pola, qsizetype od, WpisPamieci& wpis)
{
    qsizetype i = od;
    if (i < pola.size() && pola[i] == "usrednianie") {
        wpis.filtr = Filtr::Usredniajacy;
        ++i;
    }
    if (i + 3 <= pola.size() && pola[i] == "wezel") {
        bool okUrzadzenie = false;
        bool okNumer = false;
        wpis.wezelZrodla = {pola[i + 1].toULongLong(&okUrzadzenie), pola[i + 2].toULongLong(&okNumer)};
        if (!okUrzadzenie || !okNumer)
            return false;
        i += 3;
    }
    return i == pola.size();
}

std::optional<WpisPamieci> Wpis(const QByteArray& linia)
{
    const QList<QByteArray> pola = linia.split('\t');
    constexpr int kLiczb = 13;
    if (pola.size() < kLiczb + 2)
        return std::nullopt;
    qint64 liczby[kLiczb];
    for (int i = 0; i < kLiczb; ++i) {
        bool ok = false;
        liczby[i] = pola[i + 2].toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    WpisPamieci wpis{Tekst(pola[0]),
                     Tekst(pola[1]),
                     {liczby[0], liczby[1], liczby[2]},
                     {static_cast<int>(liczby[3]), static_cast<int>(liczby[4])},
                     {static_cast<int>(liczby[5]), static_cast<int>(liczby[6])},
                     {liczby[7], liczby[8], liczby[9]},
                     {liczby[10], liczby[11], liczby[12]}};
    if (!CzytajDopiski(pola, kLiczb + 2, wpis))
        return std::nullopt;
    return wpis;
}

} // namespace

QString PlikGaleriiWPamieci(const QString& katalogPamieci, const QString& katalogGalerii)
{
    // Without its last "/", as the keys of earlier versions were made, so their records still serve.
    QString klucz = katalogGalerii;
    while (klucz.size() > 1 && klucz.endsWith(u'/'))
        klucz.chop(1);
    const QByteArray skrot = QCryptographicHash::hash(BajtySciezki(klucz), QCryptographicHash::Sha1).toHex();
    return ZUkosnikiem(katalogPamieci) + QStringLiteral("galerie/") + QString::fromLatin1(skrot) + QStringLiteral(".txt");
}

StanPliku OdczytajStan(const QString& sciezka)
{
    struct stat info {};
    if (::stat(BajtySciezki(sciezka).constData(), &info) != 0)
        return {};
    return StanPlikuZ(info);
}

WezelPliku OdczytajWezel(const QString& sciezka)
{
    struct stat info {};
    if (::stat(BajtySciezki(sciezka).constData(), &info) != 0)
        return {};
    return {static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino)};
}

StanPliku StanPlikuZ(const std::optional<struct stat>& info)
{
    if (!info || !S_ISREG(info->st_mode))
        return {};
    return {static_cast<qint64>(info->st_size), qint64{info->st_mtim.tv_sec} * 1'000'000'000 + info->st_mtim.tv_nsec,
            qint64{info->st_ctim.tv_sec} * 1'000'000'000 + info->st_ctim.tv_nsec};
}

bool WpisPamieci::operator==(const WpisPamieci& inny) const
{
    return nazwa == inny.nazwa && zrodlo == inny.zrodlo && stanZrodla == inny.stanZrodla
           && maly.szerokosc == inny.maly.szerokosc && maly.wysokosc == inny.maly.wysokosc
           && duzy.szerokosc == inny.duzy.szerokosc && duzy.wysokosc == inny.duzy.wysokosc
           && stanMalego == inny.stanMalego && stanDuzego == inny.stanDuzego && filtr == inny.filtr;
}

PamiecGalerii::PamiecGalerii(const QString& katalogPamieci, const QString& katalogGalerii)
{
    if (katalogPamieci.isEmpty())
        return;
    plik_ = PlikGaleriiWPamieci(katalogPamieci, katalogGalerii);
    QFile plik(plik_);
    if (!plik.open(QIODevice::ReadOnly) || plik.readLine().trimmed() != kNaglowek)
        return;
    while (!plik.atEnd()) {
        const QByteArray linia = plik.readLine().chopped(1);
        if (linia.startsWith(kAlbum + '\t'))
            poprzednieAlbumy_.append(Tekst(linia.mid(kAlbum.size() + 1)));
        else if (const auto wpis = Wpis(linia))
            poprzednie_.insert(wpis->nazwa, *wpis);
    }
}

bool PamiecGalerii::Aktualne(const WpisPamieci& biezacy) const
{
    const auto it = poprzednie_.constFind(biezacy.nazwa);
    return it != poprzednie_.constEnd() && biezacy.stanZrodla.rozmiar >= 0 && biezacy.stanMalego.rozmiar >= 0
           && biezacy.stanDuzego.rozmiar >= 0 && *it == biezacy;
}

void PamiecGalerii::Zapamietaj(const WpisPamieci& wpis)
{
    if (!plik_.isEmpty())
        biezace_.insert(wpis.nazwa, wpis);
}

void PamiecGalerii::Przyjmij(const WpisPamieci& wpis)
{
    poprzednie_.insert(wpis.nazwa, wpis);
}

void PamiecGalerii::Zapomnij(const QString& nazwa)
{
    poprzednie_.remove(nazwa);
}

void PamiecGalerii::ZachowajPoprzednie()
{
    if (!plik_.isEmpty())
        biezace_ = poprzednie_;
}

void PamiecGalerii::ZapamietajAlbumy(const QStringList& albumy)
{
    albumy_ = albumy;
}

void PamiecGalerii::Zapisz() const
{
    if (plik_.isEmpty())
        return;
    QByteArray dane = kNaglowek + '\n';
    for (const WpisPamieci& wpis : biezace_)
        dane.append(Linia(wpis)).append('\n');
    for (const QString& album : albumy_)
        dane.append(kAlbum + '\t' + Pole(album)).append('\n');
    // Losing the record only costs the next run its shortcut; it never fails a gallery.
    try {
        QDir().mkpath(KatalogZeSciezki(plik_));
        ZapiszAtomowo(plik_, dane, PoZapisie::DoZapisu);
    } catch (const Blad&) {
    }
}
