/*
 * Keeps a text record of what a gallery's images were made from, so that a later run can leave
 * unchanged photos alone. The constructor loads the last record into poprzednie_, Aktualne
 * compares a photo with it, and Zapamietaj collects this run's entries in biezace_, which Zapisz
 * writes out. Because the two maps are separate, photos no longer in the gallery drop out of the
 * record, and workers can call Aktualne while another thread calls Zapamietaj. An empty cache
 * folder leaves plik_ empty and switches the record off.
 */
#include "gallery/pamiec_galerii.h"

#include "platform/blad.h"
#include "platform/pliki.h"
#include "platform/tekst.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <sys/stat.h>

namespace {

// Bumped whenever the images a photo gives could change for the same inputs.
const QByteArray kNaglowek = "kadrel-pamiec 1";

// Percent-encoding keeps tabs and line breaks in a name from splitting the record: a tab becomes
// "%09".
QByteArray Pole(const QString& tekst) { return QUrl::toPercentEncoding(tekst); }
QString Tekst(const QByteArray& pole) { return QUrl::fromPercentEncoding(pole); }

QByteArray Linia(const WpisPamieci& w)
{
    // The order is two texts, then ten numbers, and Wpis reads them back by position, so both must
    // change together.
    QList<QByteArray> pola{Pole(w.nazwa), Pole(w.zrodlo)};
    for (const qint64 liczba : {w.stanZrodla.rozmiar, w.stanZrodla.czasNs, qint64{w.maly.szerokosc},
                                qint64{w.maly.wysokosc}, qint64{w.duzy.szerokosc}, qint64{w.duzy.wysokosc},
                                w.stanMalego.rozmiar, w.stanMalego.czasNs, w.stanDuzego.rozmiar, w.stanDuzego.czasNs})
        pola.append(QByteArray::number(liczba));
    // Written only for averaged images, so the record of a default run keeps its old form.
    if (w.filtr == Filtr::Usredniajacy)
        pola.append("usrednianie");
    return pola.join('\t');
}

std::optional<WpisPamieci> Wpis(const QByteArray& linia)
{
    const QList<QByteArray> pola = linia.split('\t');
    // A line of any other shape is dropped, which costs no more than making that photo again.
    if (pola.size() != 12 && !(pola.size() == 13 && pola[12] == "usrednianie"))
        return std::nullopt;
    qint64 liczby[10];
    for (int i = 0; i < 10; ++i) {
        bool ok = false;
        liczby[i] = pola[i + 2].toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    return WpisPamieci{Tekst(pola[0]),
                       Tekst(pola[1]),
                       {liczby[0], liczby[1]},
                       {static_cast<int>(liczby[2]), static_cast<int>(liczby[3])},
                       {static_cast<int>(liczby[4]), static_cast<int>(liczby[5])},
                       {liczby[6], liczby[7]},
                       {liczby[8], liczby[9]},
                       pola.size() == 13 ? Filtr::Usredniajacy : Filtr::Najblizszy};
}

} // namespace

StanPliku OdczytajStan(const QString& sciezka)
{
    struct stat info {};
    // stat follows symlinks, so the state is that of the file pointed to.
    if (::stat(QFile::encodeName(sciezka).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    // The seconds are widened before multiplying so the product fits: 5 s and 20 ns give
    // 5000000020.
    return {static_cast<qint64>(info.st_size), qint64{info.st_mtim.tv_sec} * 1'000'000'000 + info.st_mtim.tv_nsec};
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
    // Hashing the absolute path gives each gallery a file name of fixed length, the same whether
    // the folder was given as a relative or an absolute path.
    const QByteArray skrot = QCryptographicHash::hash(QFile::encodeName(QDir(katalogGalerii).absolutePath()),
                                                      QCryptographicHash::Sha1).toHex();
    plik_ = ZUkosnikiem(katalogPamieci) + QStringLiteral("galerie/") + QString::fromLatin1(skrot) + QStringLiteral(".txt");
    QFile plik(plik_);
    // An unreadable file or another header leaves poprzednie_ empty, so each photo is made anew.
    if (!plik.open(QIODevice::ReadOnly) || plik.readLine().trimmed() != kNaglowek)
        return;
    while (!plik.atEnd()) {
        // Zapisz ends each line with a line break, which is cut off here so that it does not stick
        // to the last field.
        if (const auto wpis = Wpis(plik.readLine().chopped(1)))
            poprzednie_.insert(wpis->nazwa, *wpis);
    }
}

bool PamiecGalerii::Aktualne(const WpisPamieci& biezacy) const
{
    const auto it = poprzednie_.constFind(biezacy.nazwa);
    // Two states of a missing file could compare equal, so sizes below 0 are refused before the
    // entries are compared.
    return it != poprzednie_.constEnd() && biezacy.stanZrodla.rozmiar >= 0 && biezacy.stanMalego.rozmiar >= 0
           && biezacy.stanDuzego.rozmiar >= 0 && *it == biezacy;
}

void PamiecGalerii::Zapamietaj(const WpisPamieci& wpis)
{
    if (!plik_.isEmpty())
        biezace_.insert(wpis.nazwa, wpis);
}

void PamiecGalerii::Zapisz() const
{
    if (plik_.isEmpty())
        return;
    QByteArray dane = kNaglowek + '\n';
    for (const WpisPamieci& wpis : biezace_)
        dane.append(Linia(wpis)).append('\n');
    // Losing the record only costs the next run its shortcut; it never fails a gallery.
    try {
        QDir().mkpath(KatalogZeSciezki(plik_));
        ZapiszAtomowo(plik_, dane, false);
    } catch (const Blad&) {
    }
}
