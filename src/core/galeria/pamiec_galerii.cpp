// SPDX-License-Identifier: MIT
#include "core/galeria/pamiec_galerii.h"

#include "core/platforma/blad.h"
#include "core/platforma/pliki.h"
#include "core/platforma/sciezki.h"
#include "core/platforma/tekst.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>
#include <sys/stat.h>

namespace kadrel {

namespace {

// Bumped whenever the images of a default run could change for the same inputs. When only the
// averaged images change, the mark of averaged entries changes instead: an entry with an older
// mark is no entry, so those images are made again while default galleries keep their record.
const QByteArray kNaglowek = "kadrel-pamiec 3";
// This word and the four below it open the optional groups of an entry's line. Linia writes the
// groups in one fixed order and Wpis looks for them in that same order, so a new group must take
// the same place in both.
const QByteArray kZnakUsrednionych = "usrednianie-444-dokladne";
const QByteArray kDwukrotne = "dwukrotne";
const QByteArray kSzczeble = "szczeble";
const QByteArray kWezel = "wezel";
const QByteArray kFilm = "film";
// A name is percent-encoded, so no entry of a photo begins with "@".
const QByteArray kAlbum = "@album";
// The constructor tells pages and albums from photos by these first fields alone.
const QByteArray kStrona = "@strona";

// Encoding also turns a tab into %09 and a line break into %0A, so a file name can split neither a
// field nor a line of the record.
QByteArray Pole(const QString& tekst) { return QUrl::toPercentEncoding(tekst); }
QString Tekst(const QByteArray& pole) { return QUrl::fromPercentEncoding(pole); }

// Writes the form that Wpis reads back: two names, 13 numbers, then the optional groups. Any
// change here needs its counterpart there. Zapamietaj compares this text with the line read
// earlier, so equal entries must give equal bytes.
QByteArray Linia(const WpisPamieci& w)
{
    QList<QByteArray> pola{Pole(w.nazwa), Pole(w.zrodlo)};
    const auto liczby = [&pola](std::initializer_list<qint64> wartosci) {
        for (const qint64 liczba : wartosci)
            pola.append(QByteArray::number(liczba));
    };
    // The 13 numbers are three for the source's state, two for each image's size and three for
    // each image's state; kLiczb in Wpis counts them.
    liczby({w.stanZrodla.rozmiar, w.stanZrodla.czasNs, w.stanZrodla.czasZmianyNs, w.maly.szerokosc, w.maly.wysokosc,
            w.duzy.szerokosc, w.duzy.wysokosc, w.stanMalego.rozmiar, w.stanMalego.czasNs, w.stanMalego.czasZmianyNs,
            w.stanDuzego.rozmiar, w.stanDuzego.czasNs, w.stanDuzego.czasZmianyNs});
    // The fields below are written only when they say something, so the record of a default run
    // keeps its form.
    if (const auto& d = w.dwukrotne) {
        // Ten numbers follow the word: the states of both double images, then the sizes of the two
        // ordinary ones.
        pola.append(kDwukrotne);
        liczby({d->maly.rozmiar, d->maly.czasNs, d->maly.czasZmianyNs, d->duzy.rozmiar, d->duzy.czasNs,
                d->duzy.czasZmianyNs, w.wymiary.maly.szerokosc, w.wymiary.maly.wysokosc, w.wymiary.duzy.szerokosc,
                w.wymiary.duzy.wysokosc});
    }
    if (const auto& s = w.szczeble) {
        // The count goes before the images because their number varies and other groups may
        // follow. znak is written as it is, unlike the names, so it must hold no tab or line
        // break.
        pola << kSzczeble << s->znak << QByteArray::number(s->obrazy.size());
        for (const ObrazSzczebla& o : s->obrazy)
            liczby({o.miniatura ? 1 : 0, o.wymiary.szerokosc, o.wymiary.wysokosc, o.stan.rozmiar, o.stan.czasNs,
                    o.stan.czasZmianyNs});
    }
    // Nearest-pixel sampling writes nothing, and an entry without the mark reads back as such.
    if (w.filtr == Filtr::Usredniajacy)
        pola.append(kZnakUsrednionych);
    // An inode number of 0 stands for one that was not recorded.
    if (w.wezelZrodla.numer != 0)
        pola << kWezel << QByteArray::number(w.wezelZrodla.urzadzenie) << QByteArray::number(w.wezelZrodla.numer);
    if (const auto& f = w.film) {
        pola.append(kFilm);
        // The length is kept in whole milliseconds: 12.3456 s is written as 12346 and read back as
        // 12.346.
        liczby({f->stan.rozmiar, f->stan.czasNs, f->stan.czasZmianyNs, f->najdluzszyBok, std::llround(f->dlugosc * 1000),
                w.wymiary.maly.szerokosc, w.wymiary.maly.wysokosc, w.wymiary.duzy.szerokosc, w.wymiary.duzy.wysokosc});
    }
    return pola.join('\t');
}

// The numbers of pola from the position od on, or nothing when one is not a number.
std::optional<std::vector<qint64>> Liczby(const QList<QByteArray>& pola, qsizetype od, qsizetype ile)
{
    // Checked before any field is touched, so callers may ask for more fields than a damaged line
    // has and simply get nothing.
    if (od + ile > pola.size())
        return std::nullopt;
    std::vector<qint64> liczby;
    for (qsizetype i = od; i < od + ile; ++i) {
        bool ok = false;
        liczby.push_back(pola[i].toLongLong(&ok));
        // Also the result for a number that does not fit in 64 bits.
        if (!ok)
            return std::nullopt;
    }
    return liczby;
}

int Bok(qint64 liczba)
{
    return static_cast<int>(liczba);
}

// "szczeble", the ladders' word, the number of images and six numbers of each, from pola[i] on;
// i moves past them. Nothing when they do not read back.
std::optional<ObrazySzczebli> Szczeble(const QList<QByteArray>& pola, qsizetype& i)
{
    constexpr qsizetype kLiczbObrazu = 6;
    // The word, znak and the count must all be there before they are read.
    if (i + 2 >= pola.size())
        return std::nullopt;
    ObrazySzczebli szczeble{.znak = pola[i + 1], .obrazy = {}};
    const auto ile = Liczby(pola, i + 2, 1);
    // A ladder without images is refused. The upper bound is loose, but it stops an absurd count
    // before it is multiplied by six below; Liczby then checks the exact length.
    if (!ile || (*ile)[0] < 1 || (*ile)[0] > pola.size())
        return std::nullopt;
    const auto l = Liczby(pola, i + 3, (*ile)[0] * kLiczbObrazu);
    if (!l)
        return std::nullopt;
    for (std::size_t o = 0; o < l->size(); o += kLiczbObrazu) {
        const auto liczba = [&](std::size_t k) { return (*l)[o + k]; };
        // The flag must be exactly what Linia writes; another number means the fields are not
        // where they should be.
        if (liczba(0) != 0 && liczba(0) != 1)
            return std::nullopt;
        szczeble.obrazy.append({.miniatura = liczba(0) == 1,
                                .wymiary = {Bok(liczba(1)), Bok(liczba(2))},
                                .stan = {liczba(3), liczba(4), liczba(5)}});
    }
    // Two images take 3 + 2 * 6 = 15 fields. i moves only once everything has been read, so a
    // failure leaves it at the group's word.
    i += 3 + static_cast<qsizetype>(l->size());
    return szczeble;
}

// The inverse of Linia, and a strict one: a group that is damaged, unknown or out of order makes
// the whole line no entry, and that photo's images then have no record to be matched against.
std::optional<WpisPamieci> Wpis(const QByteArray& linia)
{
    const QList<QByteArray> pola = linia.split('\t');
    constexpr qsizetype kLiczb = 13;
    constexpr qsizetype kLiczbDwukrotnych = 10;
    // Success here also proves that the line has at least 15 fields, so pola[0] and pola[1] below
    // exist.
    const auto l = Liczby(pola, 2, kLiczb);
    if (!l)
        return std::nullopt;
    WpisPamieci wpis{Tekst(pola[0]),
                     Tekst(pola[1]),
                     {(*l)[0], (*l)[1], (*l)[2]},
                     {Bok((*l)[3]), Bok((*l)[4])},
                     {Bok((*l)[5]), Bok((*l)[6])},
                     {(*l)[7], (*l)[8], (*l)[9]},
                     {(*l)[10], (*l)[11], (*l)[12]},
                     Filtr::Najblizszy,
                     std::nullopt,
                     {}};
    // i is the position of the first field not yet read. Each group that is present moves it past
    // its own fields, and an absent one leaves it alone.
    qsizetype i = 2 + kLiczb;
    if (i < pola.size() && pola[i] == kDwukrotne) {
        const auto d = Liczby(pola, i + 1, kLiczbDwukrotnych);
        if (!d)
            return std::nullopt;
        wpis.dwukrotne = StanDwukrotnych{{(*d)[0], (*d)[1], (*d)[2]}, {(*d)[3], (*d)[4], (*d)[5]}};
        wpis.wymiary = {{Bok((*d)[6]), Bok((*d)[7])}, {Bok((*d)[8]), Bok((*d)[9])}};
        i += 1 + kLiczbDwukrotnych;
    }
    if (i < pola.size() && pola[i] == kSzczeble) {
        // Szczeble moves i itself, unlike the other groups.
        wpis.szczeble = Szczeble(pola, i);
        if (!wpis.szczeble)
            return std::nullopt;
        // The sizes are not stored a second time; they follow from the images of the ladders.
        wpis.wymiary = WymiarySzczebli(*wpis.szczeble);
    }
    if (i < pola.size() && pola[i] == kZnakUsrednionych) {
        wpis.filtr = Filtr::Usredniajacy;
        ++i;
    }
    if (i < pola.size() && pola[i] == kWezel) {
        const auto w = Liczby(pola, i + 1, 2);
        if (!w)
            return std::nullopt;
        wpis.wezelZrodla = {static_cast<quint64>((*w)[0]), static_cast<quint64>((*w)[1])};
        i += 3;
    }
    if (i < pola.size() && pola[i] == kFilm) {
        // Three numbers for the published file's state, its longest side, its length and four for
        // the sizes of the two images.
        constexpr qsizetype kLiczbFilmu = 9;
        const auto f = Liczby(pola, i + 1, kLiczbFilmu);
        if (!f)
            return std::nullopt;
        wpis.film = WpisFilmu{{(*f)[0], (*f)[1], (*f)[2]}, Bok((*f)[3]), static_cast<double>((*f)[4]) / 1000};
        // The ladders' sizes are their own; the two images' are kept here for every kind.
        if (!wpis.szczeble) {
            wpis.wymiary.maly = {Bok((*f)[5]), Bok((*f)[6])};
            wpis.wymiary.duzy = {Bok((*f)[7]), Bok((*f)[8])};
        }
        i += 1 + kLiczbFilmu;
    }
    // Every field must have been used. An averaged entry with another mark matches no group above,
    // so i stops short of the end and the entry is refused here.
    if (i != pola.size())
        return std::nullopt;
    return wpis;
}

// Six fields, the count that Strona insists on. The digest is raw bytes, which could include a tab
// or a line break, so it is written in hex.
QByteArray LiniaStrony(const QString& nazwa, const StronaWPamieci& s)
{
    return kStrona + '\t' + Pole(nazwa) + '\t' + s.skrot.toHex() + '\t' + QByteArray::number(s.stan.rozmiar) + '\t'
           + QByteArray::number(s.stan.czasNs) + '\t' + QByteArray::number(s.stan.czasZmianyNs);
}

std::optional<std::pair<QString, StronaWPamieci>> Strona(const QByteArray& linia)
{
    const QList<QByteArray> pola = linia.split('\t');
    // The count is tested first, so the fields below exist.
    if (pola.size() != 6 || pola[0] != kStrona)
        return std::nullopt;
    const auto l = Liczby(pola, 3, 3);
    if (!l)
        return std::nullopt;
    return std::pair{Tekst(pola[1]), StronaWPamieci{QByteArray::fromHex(pola[2]), {(*l)[0], (*l)[1], (*l)[2]}}};
}

// Every image the entry names stands on disk.
bool SaPlikiObrazow(const WpisPamieci& w)
{
    // Entries with ladders are judged by the ladders alone; the states of the two boxes are not
    // looked at. The test for an empty list is needed because all_of is true of no images at all.
    if (w.szczeble) {
        return !w.szczeble->obrazy.isEmpty()
               && std::all_of(w.szczeble->obrazy.cbegin(), w.szczeble->obrazy.cend(),
                              [](const ObrazSzczebla& o) { return o.stan.rozmiar >= 0; });
    }
    return w.stanMalego.rozmiar >= 0 && w.stanDuzego.rozmiar >= 0
           && (!w.dwukrotne || (w.dwukrotne->maly.rozmiar >= 0 && w.dwukrotne->duzy.rozmiar >= 0));
}

// In the order of their names, so that a run that changes nothing writes the same file.
template <typename T>
QStringList Klucze(const QHash<QString, T>& mapa)
{
    // QHash keeps no order of its own, and its order may differ from one run to the next.
    QStringList klucze = mapa.keys();
    klucze.sort();
    return klucze;
}

} // namespace

// The name is the SHA-1 of the gallery's path, so galleries share one folder without their paths
// having to be valid file names. The path is hashed as given, apart from its closing slashes:
// "/a/g/" and "/a/g" share a record, but another spelling such as "/a/./g" gets one of its own.
QString PlikGaleriiWPamieci(const QString& katalogPamieci, const QString& katalogGalerii)
{
    // Without its last "/", as the keys of earlier versions were made, so their records still serve.
    QString klucz = katalogGalerii;
    // The size test leaves the root "/" whole.
    while (klucz.size() > 1 && klucz.endsWith(u'/'))
        klucz.chop(1);
    const QByteArray skrot = QCryptographicHash::hash(BajtySciezki(klucz), QCryptographicHash::Sha1).toHex();
    return ZUkosnikiem(katalogPamieci) + QStringLiteral("galerie/") + QString::fromLatin1(skrot) + QStringLiteral(".txt");
}

// stat follows symbolic links, so a linked photo is judged by the file it points to. A path that
// cannot be examined gives the same default state as something that is not a regular file.
StanPliku OdczytajStan(const QString& sciezka)
{
    struct stat info {};
    if (::stat(BajtySciezki(sciezka).constData(), &info) != 0)
        return {};
    return StanPlikuZ(info);
}

WezelPliku OdczytajWezel(const QString& sciezka)
{
    return OdczytajStanIWezel(sciezka).second;
}

// One stat call serves both halves, so they describe the same file even if the path is replaced
// meanwhile. A folder gets the default state but its real device and inode, which is what lets a
// folder be recognised.
std::pair<StanPliku, WezelPliku> OdczytajStanIWezel(const QString& sciezka)
{
    struct stat info {};
    if (::stat(BajtySciezki(sciezka).constData(), &info) != 0)
        return {};
    return {StanPlikuZ(info), {static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino)}};
}

StanPliku StanPlikuZ(const std::optional<struct stat>& info)
{
    if (!info || !S_ISREG(info->st_mode))
        return {};
    // Both times become nanoseconds in one number: 1 s and 5 ns make 1000000005. The change time
    // is kept beside the modification time because programs can set the latter back at will, while
    // the former moves with every change to the file.
    return {static_cast<qint64>(info->st_size), qint64{info->st_mtim.tv_sec} * 1'000'000'000 + info->st_mtim.tv_nsec,
            qint64{info->st_ctim.tv_sec} * 1'000'000'000 + info->st_ctim.tv_nsec};
}

// The lists take the sizes in the order of the ladders, while maly and duzy end as the last image
// of their kind: with thumbnails of steps A and then B, maly is B's size.
WymiaryObrazow WymiarySzczebli(const ObrazySzczebli& szczeble)
{
    WymiaryObrazow wymiary;
    for (const ObrazSzczebla& obraz : szczeble.obrazy) {
        (obraz.miniatura ? wymiary.maly : wymiary.duzy) = obraz.wymiary;
        (obraz.miniatura ? wymiary.male : wymiary.duze) << obraz.wymiary;
    }
    return wymiary;
}

// wymiary and wezelZrodla are left out on purpose of matching: a photo whose node or recorded
// image sizes differ still counts as the same entry. Zapamietaj notices such differences by
// comparing the written lines.
bool WpisPamieci::operator==(const WpisPamieci& inny) const
{
    return nazwa == inny.nazwa && zrodlo == inny.zrodlo && stanZrodla == inny.stanZrodla
           && maly.szerokosc == inny.maly.szerokosc && maly.wysokosc == inny.maly.wysokosc
           && duzy.szerokosc == inny.duzy.szerokosc && duzy.wysokosc == inny.duzy.wysokosc
           && stanMalego == inny.stanMalego && stanDuzego == inny.stanDuzego && filtr == inny.filtr
           && dwukrotne == inny.dwukrotne && szczeble == inny.szczeble && film == inny.film;
}

// Reads the earlier record into the poprzednie maps; the run then fills the biezace ones, and
// Zapisz compares the two. Without a cache folder plik_ stays empty, and the methods that remember
// or write do nothing. A file that is absent or has another header leaves the maps empty, as on a
// first run.
PamiecGalerii::PamiecGalerii(const QString& katalogPamieci, const QString& katalogGalerii)
{
    if (katalogPamieci.isEmpty())
        return;
    plik_ = PlikGaleriiWPamieci(katalogPamieci, katalogGalerii);
    QFile plik(plik_);
    if (!plik.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> linie = plik.readAll().split('\n');
    // Stray white space around the header is accepted here, but the stricter test below then has
    // the file written again.
    if (linie.front().trimmed() != kNaglowek)
        return;
    // A line that does not read back, or one name twice, makes the file worth writing again.
    bool wiernie = linie.front() == kNaglowek && linie.back().isEmpty();
    // The first piece is the header and the last is what follows the final line break. A header
    // and two entries split into four pieces, of which the middle two are read.
    for (const QByteArray& linia : linie.mid(1, linie.size() - 2)) {
        if (linia.startsWith(kAlbum + '\t')) {
            poprzednieAlbumy_.append(Tekst(linia.mid(kAlbum.size() + 1)));
        } else if (const auto strona = Strona(linia)) {
            wiernie = wiernie && !poprzednieStrony_.contains(strona->first);
            poprzednieStrony_.insert(strona->first, strona->second);
            // Counts lines, so Zapisz can tell when the run remembers fewer pages than the file
            // held.
            ++wczytanychStron_;
        } else if (const auto wpis = Wpis(linia)) {
            wiernie = wiernie && !poprzednie_.contains(wpis->nazwa);
            poprzednie_.insert(wpis->nazwa, *wpis);
            // The raw line is kept for two uses: Zapamietaj compares against it, and
            // ZapowiedzAlbumy writes it back byte for byte. Of two lines with one name, the later
            // wins.
            poprzednieLinie_.insert(wpis->nazwa, linia);
        } else {
            wiernie = false;
        }
    }
    zmieniony_ = !wiernie;
}

// biezacy describes the files as they are now; the answer is the recorded entry, which also
// carries what the comparison ignores, such as the image sizes. The pointer leads into
// poprzednie_, so it must not be used after Przyjmij or Zapomnij changes that map.
const WpisPamieci* PamiecGalerii::Aktualny(const WpisPamieci& biezacy) const
{
    const auto it = poprzednie_.constFind(biezacy.nazwa);
    if (it == poprzednie_.constEnd())
        return nullptr;
    // Existence is tested before equality, because a file missing both then and now would have
    // equal states and pass for current.
    return biezacy.stanZrodla.rozmiar >= 0 && SaPlikiObrazow(biezacy) && (!biezacy.film || biezacy.film->stan.rozmiar >= 0)
                   && *it == biezacy
               ? &*it
               : nullptr;
}

void PamiecGalerii::Zapamietaj(const WpisPamieci& wpis)
{
    if (plik_.isEmpty())
        return;
    // Once set, the flag stays set and the line is no longer built. A new photo has no earlier
    // line and so counts as a change, as does a name remembered twice. This must come before the
    // insert, which would make contains true every time.
    if (!zmieniony_)
        zmieniony_ = biezace_.contains(wpis.nazwa) || Linia(wpis) != poprzednieLinie_.value(wpis.nazwa);
    biezace_.insert(wpis.nazwa, wpis);
}

// Makes the entry count as an earlier one, so Aktualny can find it under its new name. Its old
// line goes, as it no longer describes the entry.
void PamiecGalerii::Przyjmij(const WpisPamieci& wpis)
{
    poprzednie_.insert(wpis.nazwa, wpis);
    poprzednieLinie_.remove(wpis.nazwa);
    zmieniony_ = true;
}

// The flag is needed because a name taken out of both maps could otherwise leave the counts in
// Zapisz equal.
void PamiecGalerii::Zapomnij(const QString& nazwa)
{
    poprzednie_.remove(nazwa);
    poprzednieLinie_.remove(nazwa);
    zmieniony_ = true;
}

// Replaces whatever the run has remembered so far with the earlier photos and pages. The albums
// are not copied; albumy_ stays as ZapamietajAlbumy set it.
void PamiecGalerii::ZachowajPoprzednie()
{
    if (plik_.isEmpty())
        return;
    biezace_ = poprzednie_;
    biezaceStrony_ = poprzednieStrony_;
}

// The digest shows that the page would come out the same, and the state that the file was not
// touched since. Both must hold, so a page edited by hand or deleted is not current.
bool PamiecGalerii::StronaAktualna(const QString& nazwa, const QByteArray& skrot, const StanPliku& naDysku) const
{
    const auto it = poprzednieStrony_.constFind(nazwa);
    return it != poprzednieStrony_.constEnd() && naDysku.rozmiar >= 0 && it->skrot == skrot && it->stan == naDysku;
}

void PamiecGalerii::ZapamietajStrone(const QString& nazwa, const QByteArray& skrot, const StanPliku& stan)
{
    if (plik_.isEmpty())
        return;
    if (!zmieniony_) {
        const auto it = poprzednieStrony_.constFind(nazwa);
        // The same rule as for photos, but field by field, since no raw line is kept for a page.
        zmieniony_ = biezaceStrony_.contains(nazwa) || it == poprzednieStrony_.constEnd() || it->skrot != skrot
                     || it->stan != stan;
    }
    biezaceStrony_.insert(nazwa, {skrot, stan});
}

void PamiecGalerii::ZapamietajAlbumy(const QStringList& albumy)
{
    albumy_ = albumy;
}

// Records new albums ahead of Zapisz, so that a run cut short still leaves them listed for the
// next one. Returns an error message, or an empty string when all went well or nothing had to be
// written.
QString PamiecGalerii::ZapowiedzAlbumy(const QStringList& albumy)
{
    // Earlier albums keep their places and new ones follow: a, b announced with b, c gives a, b,
    // c.
    QStringList znane = poprzednieAlbumy_;
    for (const QString& album : albumy) {
        if (!znane.contains(album))
            znane.append(album);
    }
    if (plik_.isEmpty() || znane == poprzednieAlbumy_)
        return {};
    // The record as the earlier run left it, its albums with these.
    QByteArray dane = kNaglowek + '\n';
    for (const QString& nazwa : Klucze(poprzednieLinie_))
        dane.append(poprzednieLinie_[nazwa]).append('\n');
    for (const QString& nazwa : Klucze(poprzednieStrony_))
        dane.append(LiniaStrony(nazwa, poprzednieStrony_[nazwa])).append('\n');
    for (const QString& album : znane)
        dane.append(kAlbum + '\t' + Pole(album)).append('\n');
    // Zapisz compares against this list, so it must match the file. If a stood there, c was
    // announced and the run ends with a alone, the old list would look unchanged and c would stay
    // in the file.
    poprzednieAlbumy_ = znane;
    return Zapisz(dane);
}

QString PamiecGalerii::Zapisz() const
{
    if (plik_.isEmpty())
        return {};
    // The flag covers entries that were added or altered; the counts catch those that went. Five
    // lines read and four photos remembered differ in number even though each of the four is
    // unchanged. An untouched record is not written at all.
    if (!zmieniony_ && biezace_.size() == poprzednieLinie_.size() && biezaceStrony_.size() == wczytanychStron_
        && albumy_ == poprzednieAlbumy_)
        return {};
    QByteArray dane = kNaglowek + '\n';
    for (const QString& nazwa : Klucze(biezace_))
        dane.append(Linia(biezace_[nazwa])).append('\n');
    for (const QString& nazwa : Klucze(biezaceStrony_))
        dane.append(LiniaStrony(nazwa, biezaceStrony_[nazwa])).append('\n');
    for (const QString& album : albumy_)
        dane.append(kAlbum + '\t' + Pole(album)).append('\n');
    return Zapisz(dane);
}

// Losing the record costs the next run its shortcut; it never fails a gallery.
QString PamiecGalerii::Zapisz(const QByteArray& dane) const
{
    try {
        // The folder does not exist before the first record is written. The result is not checked
        // here, as the write below needs the folder and reports its own failure.
        QDir().mkpath(KatalogZeSciezki(plik_));
        ZapiszAtomowo(plik_, dane, PoZapisie::DoZapisu);
    } catch (const Blad& blad) {
        // The message goes back to the caller instead of an exception; an empty string means
        // success.
        return blad.Komunikat();
    }
    return {};
}

} // namespace kadrel
