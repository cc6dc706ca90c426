// SPDX-License-Identifier: MIT
#include "core/galeria/strony_nowoczesne.h"

#include "core/filmy/dlugosc_filmu.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/nowoczesne/strony.h"
#include "core/galeria/tekst_z_html.h"
#include "core/platforma/tekst.h"

namespace kadrel {

namespace {

namespace n = nowoczesne;

// The name of the album a page belongs to: its own album's, or the gallery's on the gallery's pages.
QString NazwaAlbumu(const WygladStron& w, const QStringList& albumy)
{
    // The names run from the top album down, so the last one is the page's own. The empty check
    // must come first, because back() needs a list that holds something.
    return albumy.isEmpty() ? w.nazwaGalerii : albumy.back();
}

// Links to the index of the gallery and of every album from the top down to a page's own album
// (albumy, the gallery's own pages none); wlacznieZWlasnym: to the own album's index too.
n::Sciezka SciezkaWGore(const WygladStron& w, const QStringList& albumy, bool wlacznieZWlasnym)
{
    const qsizetype glebokosc = albumy.size();
    n::Sciezka sciezka;
    // The loop takes one step more than there are albums, since step 0 is the gallery and step i
    // the album i - 1. With albums A and B, the steps give "../../" for the gallery, "../" for A
    // and no prefix for B, each followed by the index name.
    for (qsizetype i = 0; i <= glebokosc; ++i) {
        // The last step is the page's own index. Without it the gallery's own index gets an empty
        // path, while a photo page of the gallery gets a single link.
        if (i == glebokosc && !wlacznieZWlasnym)
            break;
        sciezka.append({.adres = QStringLiteral("../").repeated(glebokosc - i) + NazwaIndeksu(),
                        .tekst = i == 0 ? w.nazwaGalerii : albumy[i - 1]});
    }
    return sciezka;
}

// One image per rung, in the order of szczeble. The folder is put straight before the file name,
// so it must be empty or end in a slash. File names are worked out from the sizes, so the sizes
// given here must be those the images were written with.
n::ZestawObrazow Zestaw(const QString& folder, const QString& zdjecie, bool miniatury, const QList<Wymiary>& szczeble)
{
    n::ZestawObrazow zestaw;
    for (const Wymiary& w : szczeble)
        zestaw.append({.adres = folder + NazwaSzczebla(zdjecie, miniatury, w.szerokosc, w.wysokosc), .wymiary = w});
    return zestaw;
}

// The photo's name stands in when nothing readable is left of the description, as with an empty
// one or one made of tags alone, so an image keeps an alternative text.
QString Alt(const QString& opis, const QString& zdjecie)
{
    const QString tekst = TekstZHtml(opis);
    return tekst.isEmpty() ? zdjecie : tekst;
}

// The setting hides only the visible caption; Alt reads the description whatever the setting says.
QString OpisPokazany(const WygladStron& w, const QString& opis)
{
    return w.pokazOpis ? TekstZHtml(opis) : QString();
}

QString TytulZdjecia(const WygladStron& w, const DaneStrony& d)
{
    // Only the literal goes through arg, and the name is joined on afterwards, so a "%1" in an
    // album's name stays as typed. Photo 3 of 12 in "Góry" gives "Góry – 3 z 12".
    return NazwaAlbumu(w, d.sciezkaAlbumu) + QStringLiteral(" – %1 z %2").arg(d.N).arg(d.M);
}

} // namespace

n::Wyglad WygladNowoczesny(const WygladStron& w)
{
    // Designated initialisers have to keep the order in which n::Wyglad declares its fields.
    return {.czcionka = w.czcionka,
            .przyciski = w.kolorPrzyciskow,
            .przyciskiAktywne = w.kolorPrzyciskowAktywny,
            .numeracja = w.kolorNumeracji,
            .opis = w.kolorOpisu};
}

QList<n::ParaBarw> ParyBarwStron(const UstawieniaGalerii& ustawienia)
{
    // The settings take the same mapping through WygladNowoczesny as the page writers below, so
    // the pairs shown to the user are built from the colours the pages start from.
    return n::ParyBarw(WygladNowoczesny(ParametryZUstawien(ustawienia, {}).wyglad));
}

QStringList PoczatekIndeksuNowoczesnego(const WygladStron& w, const ModelIndeksu& model, const QDate&)
{
    // An empty album path means the gallery's own index; the title, subtitle and path below depend
    // on this.
    const bool album = !model.sciezkaAlbumu.isEmpty();
    const QString nazwa = NazwaAlbumu(w, model.sciezkaAlbumu);
    // An album "Góry" is titled "Góry – Galeria zdjęć", the gallery by its name alone, and only
    // the gallery shows the subtitle. The path leaves out the own index, since this page is that
    // index. The cells stay empty here because KomorkaAlbumuNowoczesna and MiniaturaNowoczesna
    // make them one at a time, to follow this head.
    const n::DaneIndeksu dane{.tytul = album ? nazwa + QStringLiteral(" – ") + w.nazwaGalerii : nazwa,
                              .naglowek = nazwa,
                              .podtytul = album ? QString() : w.podtytul,
                              .sciezka = SciezkaWGore(w, model.sciezkaAlbumu, false),
                              .pokaz = model.pokaz ? NazwaStronyPokazu(1) : QString(),
                              .tekstPokazu = w.tekstPokazu,
                              .komorki = {},
                              .filmy = model.filmy};
    return {n::PoczatekIndeksu(WygladNowoczesny(w), dane)};
}

QStringList KomorkaAlbumuNowoczesna(const WygladStron&, const ModelIndeksu&, const KomorkaAlbumu& album,
                                    const KomorkaIndeksu& komorka)
{
    // The album lies one folder below this index, so its link and its cover images both need this
    // prefix.
    const QString folder = album.folder + u'/';
    // The cover is a path within the album, split so that its folder joins the prefix and its bare
    // name goes into the rung names. An album without a cover gets an empty set, and its rungs are
    // not looked at.
    const n::KomorkaAlbumu k{
        .indeks = folder + NazwaIndeksu(),
        .nazwa = album.nazwa,
        .liczbaZdjec = LiczbaZdjecSlownie(album.liczbaZdjec),
        .okladka = album.okladka.isEmpty() ? n::ZestawObrazow()
                                           : Zestaw(folder + KatalogZeSciezki(album.okladka),
                                                    NazwaZeSciezki(album.okladka), true, album.szczebleOkladki)};
    // The cell's number goes in less one, so cell 1 is passed as 0. Photo cells shift alike, which
    // lets both kinds stand in one sequence.
    return {n::HtmlKomorki(k, komorka.numer - 1)};
}

QStringList MiniaturaNowoczesna(const WygladStron&, const ModelIndeksu&, const MiniaturaIndeksu& miniatura,
                                const KomorkaIndeksu& komorka)
{
    // A length marks the item as a video; a photo has none.
    const std::optional<double>& film = miniatura.dlugoscFilmu;
    // The "film: " mark is added outside Alt, so it also precedes the name used when there is no
    // description. Thumbnail names come from miniatura.nazwa for videos and photos alike; only the
    // alternative text uses the list name of the film.
    const n::KomorkaZdjecia k{
        .strona = NazwaStronyZdjecia(miniatura.n),
        .miniatury = Zestaw(QString(), miniatura.nazwa, true, miniatura.szczeble),
        .alt = film ? QStringLiteral("film: ") + Alt(miniatura.opis, NazwaFilmuNaLiscie(miniatura.nazwa))
                    : Alt(miniatura.opis, miniatura.nazwa),
        .dlugoscFilmu = film ? DlugoscFilmuTekstem(*film) : QString()};
    return {n::HtmlKomorki(k, komorka.numer - 1)};
}

QStringList KoniecIndeksuNowoczesnego(const WygladStron&, const ModelIndeksu&, int)
{
    // Closes what PoczatekIndeksuNowoczesnego opened, so it has to come after the last cell.
    return {n::KoniecIndeksu()};
}

// Nothing wraps round: the first photo has no page before it, the last none after it.
QStringList StronaZdjeciaNowoczesna(const WygladStron& w, const DaneStrony& d, const QDate&)
{
    // With a single photo, N = M = 1, both flags are set and all four neighbour links are empty,
    // leaving just the index.
    const bool pierwsze = d.N <= 1;
    const bool ostatnie = d.N >= d.M;
    const ZestawObrazow& z = d.zestaw;
    // The path includes the own album's index, because this page is not the index itself. Here
    // stronaPowiazana is the slideshow page of the same photo; on the slideshow page it is the
    // photo page. An empty nastepne means there is no image to load ahead.
    const n::DaneZdjecia dane{
        .tytul = TytulZdjecia(w, d),
        .sciezka = SciezkaWGore(w, d.sciezkaAlbumu, true),
        .n = d.N,
        .m = d.M,
        .pokazNumer = w.pokazNumer,
        .sasiedzi = {.pierwsza = pierwsze ? QString() : d.sasiedzi.pierwsza,
                     .poprzednia = pierwsze ? QString() : d.sasiedzi.poprzednia,
                     .indeks = NazwaIndeksu(),
                     .nastepna = ostatnie ? QString() : d.sasiedzi.nastepna,
                     .ostatnia = ostatnie ? QString() : d.sasiedzi.ostatnia},
        .pokaz = d.stronaPowiazana,
        .tekstPokazu = w.tekstPokazu,
        .obraz = Zestaw(QString(), z.zdjecie, false, z.szczeble),
        .alt = d.film ? QStringLiteral("film: ") + Alt(d.opis, NazwaFilmuNaLiscie(z.zdjecie)) : Alt(d.opis, z.zdjecie),
        .opis = OpisPokazany(w, d.opis),
        .daneZdjecia = TekstZHtml(d.daneZdjecia),
        .nastepny = z.nastepne.isEmpty() ? n::ZestawObrazow() : Zestaw(QString(), z.nastepne, false, z.szczebleNastepnego),
        .film = d.film ? n::Film{.adres = d.film->plik, .dlugosc = DlugoscFilmuTekstem(d.film->dlugosc)} : n::Film{}};
    return {n::StronaZdjecia(WygladNowoczesny(w), dane)};
}

// The show goes round: before the first slide is the last, after the last the first.
QStringList StronaPokazuNowoczesna(const WygladStron& w, const DaneStrony& d, const QDate&)
{
    const ZestawObrazow& z = d.zestaw;
    // The previous slide is worked out here: slide 3 of 5 goes back to 2, slide 1 to 5. The next
    // one comes ready in kolejnySlajd, so the wrap at the end of the show is settled by whoever
    // fills the model.
    const n::DanePokazu dane{
        .tytul = TytulZdjecia(w, d),
        .n = d.N,
        .m = d.M,
        .pokazNumer = w.pokazNumer,
        .poprzednia = NazwaStronyPokazu(d.N > 1 ? d.N - 1 : d.M),
        .nastepna = d.kolejnySlajd,
        .strona = d.stronaPowiazana,
        .indeks = NazwaIndeksu(),
        .tekstGalerii = w.tekstGalerii,
        .tekstPrzegladania = w.tekstPrzegladania,
        .czasPrzejscia = w.czasPrzejscia,
        .obraz = Zestaw(QString(), z.zdjecie, false, z.szczeble),
        .alt = Alt(d.opis, z.zdjecie),
        .opis = OpisPokazany(w, d.opis),
        .nastepny = z.nastepne.isEmpty() ? n::ZestawObrazow() : Zestaw(QString(), z.nastepne, false, z.szczebleNastepnego)};
    return {n::StronaPokazu(WygladNowoczesny(w), dane)};
}

QByteArray BajtyStronyNowoczesnej(const QStringList& czesci)
{
    // The pieces are joined with nothing between them, so each must carry its own line breaks,
    // unlike the lines given to BajtyStrony.
    return n::BajtyUtf8(czesci.join(QString()));
}

} // namespace kadrel
