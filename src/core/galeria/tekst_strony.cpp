// SPDX-License-Identifier: MIT
#include "core/galeria/tekst_strony.h"

#include "core/platforma/kodowanie.h"
#include "core/platforma/pliki.h"

namespace kadrel {

QString Wciecie(int n)
{
    return n > 0 ? QString(n, u' ') : QString();
}

QString KolorHtml(KolorRgb kolor)
{
    // The mask drops bits above the 24 of the colour, and the padding keeps leading zeros:
    // 0x008000 gives "#008000".
    return u'#' + QStringLiteral("%1").arg(kolor & 0xFFFFFFu, 6, 16, QLatin1Char('0')).toUpper();
}

QByteArray BajtyStrony(const QStringList& linie)
{
    return LinieCp1250(linie, ZnakSpoza::OdwolanieHtml);
}

void ZapiszStrone(const QString& sciezka, const QStringList& linie)
{
    // The bytes are complete before the file is touched.
    ZapiszNowyPlik(sciezka, BajtyStrony(linie));
}

} // namespace kadrel
