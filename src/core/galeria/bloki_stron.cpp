// SPDX-License-Identifier: MIT
#include "core/galeria/bloki_stron.h"

#include "core/galeria/adresy_w_stronach.h"
#include "core/filmy/dlugosc_filmu.h"
#include "core/galeria/nazwy_galerii.h"
#include "core/galeria/tekst_strony.h"
#include "core/platforma/daty.h"
#include "core/platforma/tekst.h"
#include "core/wersja.h"

namespace kadrel {

QStringList LinieMetryczki(const QDate& data)
{
    // The "r." follows the date directly, so whatever DataStrony returns is closed by it without a
    // blank.
    return {QStringLiteral("<!-- Data wykonania strony: ") + DataStrony(data) + QStringLiteral("r. -->"),
            QStringLiteral("<!-- Generator ") + NazwaProgramu + QStringLiteral(" -->")};
}

QStringList LinieMetaJezyka()
{
    // The declared charset has to match the encoding in which the page's bytes are written, or
    // Polish letters are misread.
    return {Wciecie(2) + QStringLiteral(R"(<META HTTP-EQUIV="Content-Language" CONTENT="pl">)"),
            Wciecie(2) + QStringLiteral(R"(<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=windows-1250">)")};
}

// The class .odnosnik is the one that Odnosnik and PrzyciskNawigacji put on their links; renaming
// it here alone would leave them in the browser's default colours.
QStringList RegulyOdnosnikow(const WygladStron& w)
{
    return {QStringLiteral(".odnosnik { color: ") + KolorHtml(w.kolorPrzyciskow) + QStringLiteral("; text-decoration: none; }"),
            QStringLiteral(".odnosnik:hover { color: ") + KolorHtml(w.kolorPrzyciskowAktywny)
                + QStringLiteral("; text-decoration: none; }")};
}

QString LiniaBody(const WygladStron& w)
{
    // tlo decides whether there is a background image, but the address written is nazwaTla.
    // BGCOLOR is given in both cases and shows until the image loads.
    const QString tlo = w.tlo.isEmpty()
                            ? QString()
                            : QStringLiteral(R"( BACKGROUND=")") + AdresPliku(w.nazwaTla) + u'"';
    return QStringLiteral(R"(<BODY BGCOLOR=")") + KolorHtml(w.kolorTla) + u'"' + tlo + u'>';
}

QStringList LinieGlowyStrony(const WygladStron& w, const QString& tytul, const QDate& data, const CzesciGlowy& czesci)
{
    QStringList linie = czesci.poczatek;
    // The charset line comes before the title, so the browser knows the encoding by the time it
    // reads Polish letters there. The title is inserted as it stands and must already be markup.
    linie << LinieMetryczki(data) << QStringLiteral("<HEAD>") << LinieMetaJezyka() << czesci.poMeta
          << Wciecie(2) + QStringLiteral("<TITLE>") + tytul + QStringLiteral("</TITLE>") << czesci.poTytule
          << Wciecie(2) + QStringLiteral(R"(<STYLE TYPE="text/css">)")
          << Wciecie(2) + QStringLiteral("<!--");
    // The link rules come first, so a page's rule of equal specificity in reguly wins over them.
    for (const QString& regula : RegulyOdnosnikow(w) + czesci.reguly)
        linie << Wciecie(4) + regula;
    // The comment marks hide the rules from browsers that do not know STYLE. CSS has no //
    // comment, so a rule placed after this line would be read as part of a broken selector and
    // dropped; new rules belong in the loop above.
    linie << Wciecie(2) + QStringLiteral("//-->")
          << Wciecie(2) + QStringLiteral("</STYLE>")
          << QStringLiteral("</HEAD>")
          << LiniaBody(w);
    return linie;
}

QString LiniaOdswiezania(const WygladStron& w, const DaneStrony& d)
{
    // With czasPrzejscia 5 the attribute reads "5; URL=" and then the slide's address.
    // kolejnySlajd is not encoded here, so it must arrive ready for an attribute.
    return Wciecie(2) + QStringLiteral(R"(<META HTTP-EQUIV="refresh" CONTENT=")") + QString::number(w.czasPrzejscia)
           + QStringLiteral("; URL=") + d.kolejnySlajd + QStringLiteral(R"(">)");
}

QString AkapitBezMarginesow(const WygladStron& w, const QString& poczatek, KolorRgb kolor,
                            const QString& rozmiar, const QString& tekst)
{
    // poczatek is a tag left open, such as <P ALIGN="center" without its closing bracket: the
    // STYLE attribute and the bracket are added here. A poczatek that already closed the tag would
    // make STYLE show as text. It may carry its own indentation, and it has to open a P, since
    // that is what gets closed at the end.
    return poczatek + QStringLiteral(R"( STYLE="margin-top: 0; margin-bottom: 0"><FONT FACE=")") + w.czcionka
           + QStringLiteral(R"(" COLOR = ")") + KolorHtml(kolor) + QStringLiteral(R"(" SIZE=")") + rozmiar
           + QStringLiteral(R"(">)") + tekst + QStringLiteral("</FONT></P>");
}


// Only the opening tag is returned; the caller has to add the closing FONT after its text, as
// LinieNazwy does.
QString CzcionkaNaglowka(const WygladStron& w, const QString& rozmiar)
{
    return QStringLiteral(R"(<FONT FACE=")") + w.czcionka + QStringLiteral(R"(" COLOR =")")
           + KolorHtml(w.kolorCzcionki) + QStringLiteral(R"(" SIZE=")") + rozmiar + QStringLiteral(R"(">)");
}

QString LiniaOpisu(const WygladStron& w, const QString& opis)
{
    // opis is taken as markup and not escaped, so character references and tags in it work on the
    // page.
    return Wciecie(4) + AkapitBezMarginesow(w, QStringLiteral(R"(<P ALIGN="center")"), w.kolorOpisu, w.rozmiarOpisu, opis);
}

// This also leaves the tag open for the caller. It sets no colour, so that links keep the one from
// RegulyOdnosnikow.
QString CzcionkaNapisow(const WygladStron& w, const QString& rozmiar)
{
    return QStringLiteral(R"(<FONT FACE=")") + w.czcionka + QStringLiteral(R"(" SIZE=")") + rozmiar
           + QStringLiteral(R"(">)");
}

// Neither argument is escaped here. Callers pass plain names through TekstAtrybutu first, as
// LiniaSciezkiAlbumu does with album names.
QString Odnosnik(const QString& cel, const QString& tekst)
{
    return QStringLiteral(R"(<A HREF=")") + cel + QStringLiteral(R"(" CLASS="odnosnik">)") + tekst + QStringLiteral("</A>");
}

QStringList LinieNazwy(const WygladStron& w, const QString& naglowek, int wciecie, const QString& znacznik,
                       int wcieciePodtytulu)
{
    const QString podtytul = w.podtytul;
    const QString zamkniecie = QStringLiteral("</") + znacznik + u'>';
    // The first line leaves the block open, and exactly one of the two branches below closes it.
    // The subtitle has to stay inside the block to share its centring, hence the BR instead of a
    // new paragraph.
    QStringList linie{Wciecie(wciecie) + u'<' + znacznik + QStringLiteral(R"( ALIGN="center">)")
                      + CzcionkaNaglowka(w, w.rozmiarCzcionki) + QStringLiteral("<B>") + naglowek
                      + QStringLiteral("</B></FONT>")};
    if (podtytul.isEmpty())
        linie << Wciecie(wciecie) + zamkniecie;
    else
        linie << Wciecie(wcieciePodtytulu) + QStringLiteral("<BR>") + CzcionkaNaglowka(w, QString::number(w.rozmiarPodtytulu)) + podtytul
                     + QStringLiteral("</FONT>") + zamkniecie;
    return linie;
}

QString LiniaSciezkiAlbumu(const WygladStron& w, const QStringList& albumy)
{
    if (albumy.isEmpty())
        return {};
    const qsizetype glebokosc = albumy.size();
    // Each link climbs one level fewer than the one before it. For the albums "2020" and "Lato"
    // the depth is 2: the gallery's link starts with "../../", the one for "2020" with "../", and
    // "Lato" is plain text. With a single album the loop does not run, leaving the gallery's link
    // and the album's name.
    QStringList ogniwa{Odnosnik(QStringLiteral("../").repeated(glebokosc) + NazwaIndeksu(), w.nazwaGalerii)};
    for (qsizetype i = 1; i < glebokosc; ++i)
        ogniwa.append(Odnosnik(QStringLiteral("../").repeated(glebokosc - i) + NazwaIndeksu(), TekstAtrybutu(albumy[i - 1])));
    ogniwa.append(TekstAtrybutu(albumy.back()));
    return QStringLiteral(R"(<P ALIGN="center">)") + CzcionkaNapisow(w, w.rozmiarNapisow)
           + ogniwa.join(QStringLiteral(" › ")) + QStringLiteral("</FONT></P>");
}

QStringList BlokSciezkiAlbumu(const WygladStron& w, const QStringList& albumy, int wciecie)
{
    // LiniaSciezkiAlbumu would return an empty text for an empty list, but the comment and the
    // blank line around it would still be written without this check.
    if (albumy.isEmpty())
        return {};
    return {Wciecie(wciecie) + QStringLiteral("<!-- Album -->"), Wciecie(wciecie) + LiniaSciezkiAlbumu(w, albumy), QString()};
}

QStringList LiniePoczatkuTresci(const WygladStron& w, const QString& komentarz, const QString& naglowek,
                                const QStringList& sciezkaAlbumu, int wcieciePodtytulu, const QString& dalej)
{
    // CENTER is opened here and not closed, so the page must close it later; LinieKoncaZdjecia
    // does so on a photo page.
    return QStringList{QString(), Wciecie(2) + QStringLiteral("<!-- ") + komentarz + QStringLiteral(" -->"),
                       Wciecie(2) + QStringLiteral("<CENTER>"), QString(), Wciecie(4) + QStringLiteral("<!-- Nazwa -->"),
                       Wciecie(4) + QStringLiteral("<BR><BR>")}
           + LinieNazwy(w, naglowek, 4, QStringLiteral("DIV"), wcieciePodtytulu) + QStringList{QString()}
           + BlokSciezkiAlbumu(w, sciezkaAlbumu, 4)
           + QStringList{Wciecie(4) + QStringLiteral("<!-- ") + dalej + QStringLiteral(" -->"),
                         Wciecie(4) + QStringLiteral("<BR><BR>")};
}

QStringList LinieNazwyPokazu(const WygladStron& w, const DaneStrony& d, const QString& liniaNumeru)
{
    // Unlike LiniePoczatkuTresci this opens no CENTER, and it puts the heading in a P instead of a
    // DIV.
    QStringList linie = QStringList{QString(), Wciecie(6) + QStringLiteral("<!-- Nazwa -->"), Wciecie(6) + QStringLiteral("<BR>")}
                        + LinieNazwy(w, d.naglowek, 6, QStringLiteral("P"), 23) + QStringList{QString()}
                        + BlokSciezkiAlbumu(w, d.sciezkaAlbumu, 6);
    // The counter line comes ready made and gets no indentation here, so the caller can pass the
    // classic or the responsive form with its indentation included.
    if (w.pokazNumer)
        linie << QString() << Wciecie(6) + QStringLiteral("<!-- Podaj numer aktualnego zdjęcia -->") << liniaNumeru;
    return linie;
}

QString LiniaNumeru(const WygladStron& w, const DaneStrony& d, const QString& poczatek)
{
    return AkapitBezMarginesow(w, poczatek, w.kolorNumeracji, w.rozmiarNumeracji,
                               QString::number(d.N) + QStringLiteral(" z ") + QString::number(d.M));
}

QStringList LinieZdjecia(const WygladStron& w, const DaneStrony& d, int wciecie)
{
    // The same name is written in two ways: percent-encoded as an address and only escaped as
    // text. "50%.jpg" gives SRC "50%25.jpg" but ALT "50%.jpg", so the reader is shown the real
    // name.
    QStringList linie{Wciecie(wciecie) + QStringLiteral("<!-- Wyświetl zdjęcie -->"),
                      Wciecie(wciecie) + QStringLiteral(R"(<P ALIGN="center"><IMG SRC=")") + AdresPliku(d.obraz)
                          + QStringLiteral(R"(" ALT=")") + TekstAtrybutu(d.obraz) + QStringLiteral(R"("></P>)")};
    if (w.pokazOpis && !d.opis.isEmpty())
        linie << LiniaOpisu(w, d.opis);
    return linie;
}

QStringList LinieKoncaZdjecia(const WygladStron& w, const DaneStrony& d)
{
    QStringList linie;
    // The photo-data line goes through LiniaOpisu, so it takes the colour and size set for
    // descriptions, even when the look hides the descriptions themselves.
    if (!d.daneZdjecia.isEmpty())
        linie << LiniaOpisu(w, d.daneZdjecia);
    return linie << QString() << Wciecie(2) + QStringLiteral("</CENTER>");
}

QStringList LinieFilmu(const WygladStron& w, const DaneStrony& d, int wciecie, const QString& dodatki)
{
    // film is dereferenced without a check, so this may be called only for a page that has one.
    const FilmStrony& film = *d.film;
    // The player's size comes from the film's own wymiary, so the space is reserved although
    // PRELOAD="none" keeps the browser from learning it from the file. The length line is added
    // regardless of pokazOpis.
    QStringList linie{Wciecie(wciecie) + QStringLiteral("<!-- Wyświetl film -->"),
                      Wciecie(wciecie) + QStringLiteral(R"(<P ALIGN="center"><VIDEO CONTROLS PRELOAD="none" POSTER=")")
                          + AdresPliku(d.obraz) + QStringLiteral(R"(" WIDTH=")") + QString::number(film.wymiary.szerokosc)
                          + QStringLiteral(R"(" HEIGHT=")") + QString::number(film.wymiary.wysokosc) + u'"' + dodatki
                          + QStringLiteral(R"(><SOURCE SRC=")") + AdresPliku(film.plik)
                          + QStringLiteral(R"(" TYPE="video/mp4"></VIDEO></P>)"),
                      LiniaOpisu(w, QStringLiteral("Długość filmu: ") + DlugoscFilmuTekstem(film.dlugosc))};
    if (w.pokazOpis && !d.opis.isEmpty())
        linie << LiniaOpisu(w, d.opis);
    return linie;
}

// The mark is placed only by the rule from RegulaZnakuFilmu; a page without that rule would show
// it as ordinary text beside the thumbnail.
QString ZnakFilmu(double dlugosc)
{
    return QStringLiteral(R"(<SPAN CLASS="znak-filmu">▶ )") + DlugoscFilmuTekstem(dlugosc) + QStringLiteral("</SPAN>");
}

QString RegulaZnakuFilmu()
{
    // An absolute position is measured from the nearest positioned ancestor, so the element around
    // each thumbnail has to be positioned, for example with position: relative. Otherwise the
    // marks would all land in the same corner of the page.
    return QStringLiteral(".znak-filmu { position: absolute; left: 4px; bottom: 4px; padding: 1px 4px; "
                          "border-radius: 3px; background: rgba(0, 0, 0, 0.6); color: #FFFFFF; "
                          "font: bold 11px sans-serif; }");
}

QString AltFilmu(const QString& alt)
{
    // alt must already be escaped for the attribute; the prefix holds no character that would need
    // it.
    return QStringLiteral("film: ") + alt;
}

} // namespace kadrel
