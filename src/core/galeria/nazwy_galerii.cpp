// SPDX-License-Identifier: MIT
#include "core/galeria/nazwy_galerii.h"

#include "core/galeria/nowoczesne/szczeble.h"
#include "core/galeria/parametry_przebiegu.h"
#include "core/platforma/katalog.h"
#include "core/platforma/tekst.h"
#include "core/zdjecia/lista_plikow.h"

#include <QRegularExpression>

#include <algorithm>

namespace kadrel {

// Composes the names of a gallery's files from a photo's name or a page number, and recognises
// such names again when old files are cleared. The two halves must agree: a name built here that
// the patterns at the end do not match would never be tidied away, and a looser pattern could take
// a user's file.
QString KatalogGalerii(const WygladStron& wyglad, const QString& katalogDocelowy)
{
    return ZUkosnikiem(katalogDocelowy) + wyglad.folderGalerii + u'/';
}

QString NazwaIndeksu()
{
    return QStringLiteral("index.html");
}

QString NazwaZdjeciaWGalerii(const QString& nazwaNaLiscie)
{
    // The extension is matched in any case and replaced, so "a.HEIC" gives "a.jpg". The rest of
    // the name keeps its case, as lower-casing is not done here.
    for (const QLatin1String heif : {QLatin1String(".heic"), QLatin1String(".heif")}) {
        if (nazwaNaLiscie.endsWith(heif, Qt::CaseInsensitive))
            return nazwaNaLiscie.chopped(heif.size()) + QStringLiteral(".jpg");
    }
    if (NazwaFilmu(nazwaNaLiscie))
        return nazwaNaLiscie + QStringLiteral(".jpg");
    return nazwaNaLiscie;
}

QString NazwaFilmuNaLiscie(const QString& zdjecie)
{
    // Only the last ".jpg" comes off, so "a.mov.jpg" gives back "a.mov"; a name without that
    // ending is returned unchanged.
    return zdjecie.endsWith(QLatin1String(".jpg")) ? zdjecie.chopped(QLatin1String(".jpg").size()) : zdjecie;
}

QString NazwaFilmuWGalerii(const QString& zdjecie)
{
    return QStringLiteral("film_") + NazwaFilmuNaLiscie(zdjecie) + QStringLiteral(".mp4");
}

QString NazwaMiniatury(const QString& zdjecie)
{
    return QStringLiteral("maly_") + zdjecie;
}

QString NazwaObrazu(const QString& zdjecie)
{
    return QStringLiteral("duzy_") + zdjecie;
}

QString NazwaMiniaturyDwukrotnej(const QString& zdjecie)
{
    return QStringLiteral("maly2x_") + zdjecie;
}

QString NazwaObrazuDwukrotnego(const QString& zdjecie)
{
    return QStringLiteral("duzy2x_") + zdjecie;
}

QStringList NazwyObrazow(const QString& zdjecie, bool dwukrotne)
{
    QStringList nazwy{NazwaMiniatury(zdjecie), NazwaObrazu(zdjecie)};
    if (dwukrotne)
        nazwy << NazwaMiniaturyDwukrotnej(zdjecie) << NazwaObrazuDwukrotnego(zdjecie);
    return nazwy;
}

QString NazwaSzczebla(const QString& zdjecie, bool miniatura, int szerokosc, int wysokosc)
{
    // The longer side names the image, so 1024 by 683 and 683 by 1024 both give "duzy1024_".
    return (miniatura ? QStringLiteral("maly") : QStringLiteral("duzy")) + QString::number(std::max(szerokosc, wysokosc))
           + u'_' + zdjecie;
}

QStringList NazwySzczebli(const QString& zdjecie)
{
    QStringList nazwy;
    for (const bool miniatura : {true, false}) {
        // Passing the step as both sides makes it the longer one, whatever shape the photo has.
        for (const int bok : miniatura ? nowoczesne::DlugosciMiniatur() : nowoczesne::DlugosciObrazow())
            nazwy << NazwaSzczebla(zdjecie, miniatura, bok, bok);
    }
    return nazwy;
}

QString NazwaStronyZdjecia(int n)
{
    return QStringLiteral("zdj") + QString::number(n) + QStringLiteral(".htm");
}

QString NazwaStronyPokazu(int n)
{
    return QStringLiteral("ani") + QString::number(n) + QStringLiteral(".htm");
}

bool NazwaTymczasowaProgramu(const QString& nazwa)
{
    // Every temporary name is hidden; a gallery's thousands of other names skip the patterns.
    if (!nazwa.startsWith(u'.'))
        return false;
    if (NazwaTymczasowaPliku(nazwa))
        return true;
    // \A and \z tie the pattern to the whole name, and the dot also matches a line break, which a
    // file name may contain.
    static const QRegularExpression wzor(
        QStringLiteral(R"(\A\.(?:kadrel-(?:[0-9]+-(?:maly|duzy)|kopia)|(?:maly|duzy)_.+\.[0-9]+)\.tmp\z)"),
        QRegularExpression::DotMatchesEverythingOption);
    return wzor.match(nazwa).hasMatch();
}

bool NazwaWzoruGalerii(const QString& nazwa)
{
    // Numbers may not start with zero: "zdj1.htm" and "duzy1024_a.jpg" match, "zdj0.htm" does not.
    // At least one character must stand between the prefix and the extension, so "maly_.jpg" is
    // left alone. Matching is case-sensitive.
    static const QRegularExpression wzor(
        QStringLiteral(R"(\A(?:(?:maly|duzy)(?:2x|[1-9][0-9]*)?_.+\.(?:jpg|jpeg|jpe)|film_.+\.mp4|(?:zdj|ani)[1-9][0-9]*\.htm)\z)"),
        QRegularExpression::DotMatchesEverythingOption);
    return wzor.match(nazwa).hasMatch() || NazwaTymczasowaProgramu(nazwa);
}

} // namespace kadrel
