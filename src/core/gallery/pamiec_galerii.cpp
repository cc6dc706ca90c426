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

// Bumped whenever the images of a default run could change for the same inputs. When only the
// averaged images change, the mark of averaged entries changes instead: an entry with an older
// mark is no entry, so those images are made again while default galleries keep their record.
const QByteArray kNaglowek = "kadrel-pamiec 2";
// Stands as the last field of an averaged entry and is written without percent-encoding, so it
// must hold no tab or line break.
const QByteArray kZnakUsrednionych = "usrednianie-444-2x";

// Percent-encoding turns a tab into %09 and a line break into %0A, so no name or path can break
// the record's tab-separated lines.
QByteArray Pole(const QString& tekst) { return QUrl::toPercentEncoding(tekst); }
QString Tekst(const QByteArray& pole) { return QUrl::fromPercentEncoding(pole); }

// Two texts and thirteen numbers, 15 fields in all, or 16 with the mark. Wpis reads them by
// position, so a change of order or count here needs the same change there and a new kNaglowek.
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
        pola.append(kZnakUsrednionych);
    return pola.join('\t');
}

std::optional<WpisPamieci> Wpis(const QByteArray& linia)
{
    const QList<QByteArray> pola = linia.split('\t');
    constexpr int kLiczb = 13;
    // 15 fields mean nearest-pixel images, 16 with today's mark averaged ones. Sixteen fields
    // ending in another mark fail both tests, and the entry is dropped.
    const bool usrednione = pola.size() == kLiczb + 3 && pola.back() == kZnakUsrednionych;
    if (pola.size() != kLiczb + 2 && !usrednione)
        return std::nullopt;
    qint64 liczby[kLiczb];
    for (int i = 0; i < kLiczb; ++i) {
        bool ok = false;
        liczby[i] = pola[i + 2].toLongLong(&ok);
        // One field that is not a whole number rejects the line, so a damaged entry costs only
        // that photo a new decoding.
        if (!ok)
            return std::nullopt;
    }
    return WpisPamieci{Tekst(pola[0]),
                       Tekst(pola[1]),
                       {liczby[0], liczby[1], liczby[2]},
                       {static_cast<int>(liczby[3]), static_cast<int>(liczby[4])},
                       {static_cast<int>(liczby[5]), static_cast<int>(liczby[6])},
                       {liczby[7], liczby[8], liczby[9]},
                       {liczby[10], liczby[11], liczby[12]},
                       usrednione ? Filtr::Usredniajacy : Filtr::Najblizszy};
}

} // namespace

QString PlikGaleriiWPamieci(const QString& katalogPamieci, const QString& katalogGalerii)
{
    // Without its last "/", as the keys of earlier versions were made, so their records still serve.
    QString klucz = katalogGalerii;
    // "/zdjecia/galeria/" and "/zdjecia/galeria" give one key, while the root "/" keeps its only
    // character.
    while (klucz.size() > 1 && klucz.endsWith(u'/'))
        klucz.chop(1);
    // The hash makes a file name of 40 hex digits from a path of whatever length and characters.
    const QByteArray skrot = QCryptographicHash::hash(BajtySciezki(klucz), QCryptographicHash::Sha1).toHex();
    return ZUkosnikiem(katalogPamieci) + QStringLiteral("galerie/") + QString::fromLatin1(skrot) + QStringLiteral(".txt");
}

StanPliku OdczytajStan(const QString& sciezka)
{
    struct stat info {};
    // stat follows symbolic links, so a linked photo is judged by the file it leads to. A failure
    // of whatever kind counts as no file, with a size of -1.
    if (::stat(BajtySciezki(sciezka).constData(), &info) != 0)
        return {};
    return StanPlikuZ(info);
}

StanPliku StanPlikuZ(const std::optional<struct stat>& info)
{
    if (!info || !S_ISREG(info->st_mode))
        return {};
    // The seconds are widened to 64 bits before the multiplication: 2 s and 5 ns become
    // 2000000005.
    return {static_cast<qint64>(info->st_size), qint64{info->st_mtim.tv_sec} * 1'000'000'000 + info->st_mtim.tv_nsec,
            qint64{info->st_ctim.tv_sec} * 1'000'000'000 + info->st_ctim.tv_nsec};
}

bool WpisPamieci::operator==(const WpisPamieci& inny) const
{
    // The source path and the filter count too, so a photo of the same name from another folder,
    // or a change of smoothing, makes the entry stale.
    return nazwa == inny.nazwa && zrodlo == inny.zrodlo && stanZrodla == inny.stanZrodla
           && maly.szerokosc == inny.maly.szerokosc && maly.wysokosc == inny.maly.wysokosc
           && duzy.szerokosc == inny.duzy.szerokosc && duzy.wysokosc == inny.duzy.wysokosc
           && stanMalego == inny.stanMalego && stanDuzego == inny.stanDuzego && filtr == inny.filtr;
}

PamiecGalerii::PamiecGalerii(const QString& katalogPamieci, const QString& katalogGalerii)
{
    // plik_ stays empty here, which is how Zapamietaj and Zapisz know that nothing is to be kept.
    if (katalogPamieci.isEmpty())
        return;
    plik_ = PlikGaleriiWPamieci(katalogPamieci, katalogGalerii);
    QFile plik(plik_);
    // Reading the first line also moves past it, so the loop below starts at the entries. Under
    // another header the old entries are ignored, but plik_ is already set and Zapisz will replace
    // the file.
    if (!plik.open(QIODevice::ReadOnly) || plik.readLine().trimmed() != kNaglowek)
        return;
    while (!plik.atEnd()) {
        // chopped(1) takes off the line break that Zapisz puts after an entry. Should a name occur
        // twice, the later line wins.
        if (const auto wpis = Wpis(plik.readLine().chopped(1)))
            poprzednie_.insert(wpis->nazwa, *wpis);
    }
}

bool PamiecGalerii::Aktualne(const WpisPamieci& biezacy) const
{
    const auto it = poprzednie_.constFind(biezacy.nazwa);
    // The sizes are tested because two missing files compare equal: without that, an entry
    // recorded with an absent image would pass as current while the image is still absent.
    return it != poprzednie_.constEnd() && biezacy.stanZrodla.rozmiar >= 0 && biezacy.stanMalego.rozmiar >= 0
           && biezacy.stanDuzego.rozmiar >= 0 && *it == biezacy;
}

// Photos whose images were reused must be passed in as well, since Zapisz writes only what was
// gathered here and would otherwise forget them.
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
    // The hash gives the entries in no fixed order, which does no harm because the constructor
    // files each line by its name.
    for (const WpisPamieci& wpis : biezace_)
        dane.append(Linia(wpis)).append('\n');
    // Losing the record only costs the next run its shortcut; it never fails a gallery.
    try {
        // The "galerie" folder does not exist before the first record is written to this cache
        // folder.
        QDir().mkpath(KatalogZeSciezki(plik_));
        ZapiszAtomowo(plik_, dane, PoZapisie::DoZapisu);
    } catch (const Blad&) {
    }
}
