// SPDX-License-Identifier: MIT
#include "core/galeria/nowoczesne/styl.h"

#include "core/galeria/nowoczesne/barwy.h"

namespace kadrel::nowoczesne {

namespace {

// Writes the style sheet of one kind of page. Styl first sets custom properties for the light
// scheme, overrides them for the dark one, and then appends the rules every page shares and those
// of its kind. The rules name colours and heights mostly through these properties, so a user's
// colour enters in one place, already mended to contrast with each ground. The grid's row heights
// and the caption's height are also read by the code that works out the sizes attributes, so the
// layout and those sizes have to change together.
const char* const kPodstawa = R"(*,*::before,*::after{box-sizing:border-box}
html{-webkit-text-size-adjust:100%;text-size-adjust:100%}
body{margin:0;background:var(--tlo);color:var(--tekst);font-family:var(--czcionki);line-height:1.45;overflow-wrap:anywhere}
a{color:var(--akcent);text-underline-offset:.18em}
a:hover{color:var(--akcent-aktywny)}
:focus-visible{outline:3px solid var(--akcent);outline-offset:2px}
img{background:var(--powierzchnia)}
.ukryte{position:absolute;width:1px;height:1px;overflow:hidden;clip:rect(0 0 0 0);white-space:nowrap}
.sciezka ol{display:flex;flex-wrap:wrap;align-items:center;list-style:none;margin:0;padding:0}
.sciezka li{display:flex;align-items:center;min-width:0}
.sciezka li+li::before{content:"\203A";padding:0 .45em;color:var(--cichy)}
.sciezka a{display:inline-flex;align-items:center;min-width:24px;min-height:24px;text-decoration:none}
.sciezka a:hover{text-decoration:underline}
svg{display:block;fill:currentColor}
figure{margin:0}
[hidden]{display:none!important}
)";

const char* const kIndeks = R"(.glowa{display:flex;flex-wrap:wrap;align-items:flex-end;justify-content:space-between;gap:12px 24px;padding:clamp(16px,4vw,40px) clamp(12px,3vw,40px) 16px}
.glowa .sciezka{flex:1 0 100%;font-size:.95rem}
h1{margin:0;font-size:clamp(1.75rem,1.2rem + 2vw,2.75rem);line-height:1.1;font-weight:700;letter-spacing:-.015em}
.podtytul{margin:.4em 0 0;color:var(--cichy);font-size:1.05rem}
.uruchom{display:inline-flex;align-items:center;gap:.5em;min-height:44px;padding:0 20px 0 16px;border:2px solid currentColor;border-radius:22px;font-weight:600;text-decoration:none}
.uruchom svg{width:18px;height:18px}
.siatka{display:flex;flex-wrap:wrap;gap:4px;list-style:none;margin:0;padding:0 clamp(4px,1vw,12px) 32px}
.siatka::after{content:"";flex:1000 1 0}
.siatka li{position:relative;flex:var(--a) 1 calc(var(--a) * var(--wiersz));min-width:0;max-width:calc(var(--a) * var(--wiersz) * 1.6)}
.siatka a{display:block;color:inherit;border-radius:3px;overflow:hidden}
.siatka a:focus-visible{outline-offset:-3px}
.siatka img{display:block;width:100%;height:auto}
.siatka a:hover img{filter:brightness(1.08)}
.album img,.album .bez-okladki{aspect-ratio:var(--a);object-fit:cover}
.album .bez-okladki{display:block;width:100%;background:var(--powierzchnia)}
.album .podpis{position:absolute;left:0;right:0;bottom:0;display:flex;flex-direction:column;padding:28px 12px 10px;background:linear-gradient(rgba(8,8,10,0),rgba(8,8,10,.82) 55%);color:#fff;line-height:1.25}
.album .nazwa{font-weight:650;font-size:1.05rem}
.album .liczba{font-size:.9rem;color:#e6e6e6}
)";

// The photo's width is the least of three: the column, the largest file's width, and the height
// left under the bar and above the caption times the ratio. RozmiaryZdjecia states the same limits
// for the browser's choice of file, so change both. In a low window the caption is no longer taken
// off, and one scrolls to it. In a narrow one the bar comes first, the photo second and the path
// last. Styl fills in the marks between @ signs.
const char* const kZdjecie = R"(html{overscroll-behavior-x:none}
body.zdjecie{display:grid;grid-template-columns:minmax(0,1fr) auto;grid-template-rows:var(--pasek) auto auto;align-content:start;min-height:100svh}
.zdjecie>.sciezka{grid-area:1/1;display:flex;align-items:center;min-width:0;padding:0 8px 0 12px;overflow:hidden;white-space:nowrap}
.zdjecie>.sciezka ol{flex-wrap:nowrap}
.zdjecie>.sciezka a{min-height:44px}
.sterowanie{grid-area:1/2;display:flex;align-items:center;justify-content:flex-end;gap:2px;padding:0 4px}
.sterowanie a,.sterowanie .brak{display:inline-flex;align-items:center;justify-content:center;min-width:44px;height:44px;border-radius:12px;color:var(--tekst);font-size:1.55rem;line-height:1;text-decoration:none}
.sterowanie a:hover{background:var(--powierzchnia);color:var(--akcent-aktywny)}
.sterowanie #galeria{padding-top:.3em}
.sterowanie #pokaz{color:var(--akcent)}
.sterowanie .brak{color:var(--cichy);opacity:.4}
.sterowanie svg{width:20px;height:20px}
.licznik{margin:0 10px 0 6px;color:var(--numeracja);white-space:nowrap;font-variant-numeric:tabular-nums}
.zdjecie main{grid-area:2/1/3/3;min-width:0}
figure{display:flex;flex-direction:column;align-items:center}
figure a{display:block;width:min(100%,var(--w),(100svh - var(--pasek) - var(--podpis)) * var(--a));cursor:zoom-in}
figure a img{display:block;width:100%;height:auto}
figcaption{max-width:min(100%,75ch);padding:6px 12px;text-align:center;font-size:.95rem;line-height:@LINIA@px}
figcaption p{margin:0}
.opis{color:var(--opis)}
.dane{color:var(--cichy)}
@media (max-height:@NISKI@px){figure a{width:min(100%,var(--w),(100svh - var(--pasek)) * var(--a))}}
@media (max-width:@WASKI@px){body.zdjecie{grid-template-columns:100%}.sterowanie{grid-area:1/1;justify-content:space-between}.licznik{margin:0 auto 0 8px}.zdjecie main{grid-area:2/1}.zdjecie>.sciezka{grid-area:3/1;padding:8px 12px 16px;white-space:normal}.zdjecie>.sciezka ol{flex-wrap:wrap}}
)";

// The colours are fixed, because the slideshow is dark in both schemes. Of the button's two icons
// wznow is hidden until aria-pressed is true; the rule that shows it has one more attribute
// selector and so outweighs the one that hides it.
const char* const kPokaz = R"(body.pokaz{background:#000;color:#f2f2f2;overflow:hidden}
.pokaz main{display:grid;place-items:center;height:100svh}
.pokaz figure img{width:min(100vw,var(--w),100svh * var(--a));height:auto;background:#111}
.pokaz figcaption{position:fixed;left:50%;bottom:14px;transform:translateX(-50%);max-width:min(92vw,70ch);padding:6px 14px;border-radius:10px;background:rgba(16,16,18,.72);color:#f2f2f2;text-align:center}
.pokaz .sterowanie{position:fixed;top:8px;right:8px;display:flex;align-items:center;gap:2px;padding:2px;border-radius:14px;background:rgba(16,16,18,.72)}
.pokaz .sterowanie a,.pokaz button{display:inline-flex;align-items:center;justify-content:center;min-width:44px;height:44px;padding:0;border:0;border-radius:12px;background:none;color:#f2f2f2;font:inherit;font-size:1.55rem;line-height:1;text-decoration:none;cursor:pointer}
.pokaz .sterowanie a:hover,.pokaz button:hover{background:rgba(255,255,255,.14);color:#fff}
.pokaz svg{width:20px;height:20px}
.pokaz .licznik{margin:0 8px;color:#f2f2f2}
.pokaz .wznow,.pokaz [aria-pressed="true"] .wstrzymaj{display:none}
.pokaz [aria-pressed="true"] .wznow{display:block}
.pokaz :focus-visible{outline-color:#f2f2f2}
)";

// Called once for each ground, because a colour that reads well on the light one may need mending
// on the dark. reszta goes in between two declarations, so it must begin with a semicolon and end
// without one.
QString Zmienne(const Wyglad& w, Barwa tlo, const QString& reszta)
{
    return QStringLiteral("--tlo:") + BarwaCss(tlo) + reszta + QStringLiteral(";--akcent:")
           + BarwaCss(BarwaOKontrascie(w.przyciski, tlo)) + QStringLiteral(";--akcent-aktywny:")
           + BarwaCss(BarwaOKontrascie(w.przyciskiAktywne, tlo)) + QStringLiteral(";--numeracja:")
           + BarwaCss(BarwaOKontrascie(w.numeracja, tlo)) + QStringLiteral(";--opis:")
           + BarwaCss(BarwaOKontrascie(w.opis, tlo));
}

QString WierszeCss()
{
    QString css;
    for (const WierszSiatki& w : WierszeSiatki()) {
        const QString regula = QStringLiteral(":root{--wiersz:%1px}").arg(w.wysokosc);
        // Matching media rules have equal weight and the later one wins, so the rows must come in
        // ascending order: at 1300px both 600 and 1200 match, and the row is 220px high.
        css += w.odSzerokosci == 0 ? regula + u'\n'
                                   : QStringLiteral("@media (min-width:%1px){%2}\n").arg(w.odSzerokosci).arg(regula);
    }
    return css;
}

} // namespace

const QList<WierszSiatki>& WierszeSiatki()
{
    // Ascending by window width, starting with 0 for the rule without a condition.
    // RozmiaryMiniatury walks the list backwards, since in a sizes attribute the first match wins.
    // The list is static, so the returned reference stays valid.
    static const QList<WierszSiatki> wiersze{{0, 112}, {600, 170}, {1200, 220}, {2000, 270}};
    return wiersze;
}

int WysokoscPodpisu(int linie)
{
    // No lines means no height at all, not even the padding, as the caption is then left out of
    // the page.
    return linie > 0 ? kOdstepPodpisu + linie * kWysokoscLiniiPodpisu : 0;
}

QString ListaCzcionek(const QString& czcionka)
{
    QString nazwa;
    for (const QChar znak : czcionka) {
        // These characters could end the quoted name or the style element, or may not stand in a
        // CSS string. Each becomes a CSS escape, a backslash and its hexadecimal code, and the
        // blank after it ends the code: a quote turns into \22 and a blank, so a following letter
        // or digit is not read as part of it.
        if (znak == u'"' || znak == u'\\' || znak == u'<' || znak == u'>' || znak.unicode() < 0x20)
            nazwa += QStringLiteral("\\%1 ").arg(znak.unicode(), 0, 16);
        else
            nazwa += znak;
    }
    const QString systemowe = QStringLiteral(
        R"(system-ui,-apple-system,"Segoe UI",Roboto,"Noto Sans","Liberation Sans","DejaVu Sans",Arial,sans-serif)");
    // A blank name leaves just the system fonts. Otherwise they follow the user's font as a
    // fallback for a visitor who does not have it.
    return nazwa.trimmed().isEmpty() ? systemowe : u'"' + nazwa + QStringLiteral("\",") + systemowe;
}

QString Styl(const Wyglad& w, RodzajStrony rodzaj)
{
    // The number is put into its own short literal before joining, so a percent sign in the font's
    // name is not taken for a place marker. The dark block must follow the light one, as both set
    // the same properties on :root with equal weight.
    QString css = QStringLiteral(":root{color-scheme:light dark;--czcionki:") + ListaCzcionek(w.czcionka)
                  + QStringLiteral(";--pasek:%1px;").arg(kWysokoscPaska)
                  + Zmienne(w, kTloJasne, QStringLiteral(";--powierzchnia:#e6e6e3;--tekst:#1b1b1d;--cichy:#55555b"))
                  + QStringLiteral("}\n@media (prefers-color-scheme:dark){:root{")
                  + Zmienne(w, kTloCiemne, QStringLiteral(";--powierzchnia:#25252a;--tekst:#ececef;--cichy:#a6a6ae"))
                  + QStringLiteral("}}\n") + QString::fromUtf8(kPodstawa);
    switch (rodzaj) {
    case RodzajStrony::Indeks: css += WierszeCss() + QString::fromUtf8(kIndeks); break;
    case RodzajStrony::Zdjecie:
        // A media query cannot read custom properties, so the two limits are written into the text
        // as numbers. The line height comes from the same constant WysokoscPodpisu counts with,
        // which keeps the room set aside equal to the lines drawn.
        css += QString::fromUtf8(kZdjecie)
                   .replace(QStringLiteral("@LINIA@"), QString::number(kWysokoscLiniiPodpisu))
                   .replace(QStringLiteral("@NISKI@"), QString::number(kNiskiEkran))
                   .replace(QStringLiteral("@WASKI@"), QString::number(kWaskiEkran));
        break;
    case RodzajStrony::Pokaz: css += QString::fromUtf8(kPokaz); break;
    }
    return css;
}

} // namespace kadrel::nowoczesne
