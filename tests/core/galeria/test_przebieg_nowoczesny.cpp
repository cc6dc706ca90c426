// SPDX-License-Identifier: MIT
#include "core/galeria/generuj_galerie.h"
#include "core/galeria/nowoczesne/szczeble.h"
#include "core/galeria/pamiec_galerii.h"
#include "core/obrazy/jpeg_koder.h"
#include "core/obrazy/skaluj_obraz.h"
#include "core/platforma/blad.h"
#include "core/platforma/sciezki.h"
#include "core/zdjecia/drzewo_katalogow.h"
#include "core/zdjecia/lista_plikow.h"
#include "wspolne/jpeg_testowy.h"
#include "wspolne/pliki_testowe.h"
#include "wspolne/postep_testowy.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace kadrel {

namespace {

// A tree of photos of every shape the ladders meet: wider than every large step, upright by
// its EXIF orientation, below the smallest large step, and one below every thumbnail's.
class PrzebiegNowoczesny : public testing::Test {
protected:
    void SetUp() override
    {
        zrodla_ = katalog_.path() + QStringLiteral("/zdjęcia/");
        cel_ = katalog_.path() + QStringLiteral("/cel/");
        QDir().mkpath(zrodla_ + QStringLiteral("Tatry/Dzień 1"));
        ustawienia_.PokazOpisZdjecia = true;
        ZapiszTestowy(zrodla_ + QStringLiteral("a.jpg"), WzorPierscieni(2700, 1800));
        ZapiszTestowy(zrodla_ + QStringLiteral("Tatry/t1.jpg"), WzorPierscieni(1300, 900));
        ZapiszTestowy(zrodla_ + QStringLiteral("Tatry/t2.jpg"), WzorPierscieni(1200, 800), {.orientacja = 6});
        ZapiszTestowy(zrodla_ + QStringLiteral("Tatry/Dzień 1/d.jpg"), WzorPierscieni(700, 500));
        ZapiszTestowy(zrodla_ + QStringLiteral("Tatry/Dzień 1/e.jpg"), WzorPierscieni(300, 200));
        // Windows-1250, as opisy.txt has always been.
        ZapiszBajty(zrodla_ + QStringLiteral("Tatry/opisy.txt"), "t1.jpg#Na szczycie \xbf\xf3\xb3w <b>&amp;</b> mg\xb3y\r\n");
    }

    OpcjeGeneracji Opcje() const
    {
        OpcjeGeneracji opcje;
        opcje.katalogPamieci = katalog_.path() + QStringLiteral("/pamiec/");
        opcje.watki = 3;
        opcje.przelaczniki.rodzajStron = RodzajStron::Nowoczesne;
        opcje.przelaczniki.podkatalogiJakoAlbumy = true;
        opcje.przelaczniki.sprzataj = sprzataj_;
        opcje.przelaczniki.wygladzanie = wygladzanie_;
        return opcje;
    }

    WynikGeneracji Generuj(const QString& cel = {}, std::optional<OpcjeGeneracji> zadane = {})
    {
        OpcjeGeneracji opcje = zadane.value_or(Opcje());
        if (!cel.isEmpty())
            opcje.katalogPamieci.clear();
        const DrzewoKatalogow drzewo = PrzejdzDrzewo(zrodla_, RozszerzeniaZdjec(false, false), {Galeria()});
        BezPostepu postep;
        return GenerujGalerieZWynikiem(ustawienia_, WczytajListe(zrodla_, QDate::currentDate()), zrodla_,
                                       cel.isEmpty() ? cel_ : cel, postep, opcje, &drzewo);
    }

    QString Galeria() const { return cel_ + QStringLiteral("galeria zdjęć/"); }
    QString Strona(const QString& sciezka) const { return QString::fromUtf8(CzytajBajty(Galeria() + sciezka)); }

    // Every file of the gallery, its tree too, with the inode and the change time it has: a file
    // written anew may take the inode of the one it replaced, not its change time as well.
    QMap<QString, std::pair<ino_t, qint64>> Wezly() const
    {
        QMap<QString, std::pair<ino_t, qint64>> wezly;
        const std::function<void(const QString&)> przejdz = [&](const QString& folder) {
            for (const QString& nazwa : NazwyWKatalogu(Galeria() + folder)) {
                struct stat info {};
                ::stat(BajtySciezki(Galeria() + folder + nazwa).constData(), &info);
                if (S_ISDIR(info.st_mode))
                    przejdz(folder + nazwa + u'/');
                else
                    wezly.insert(folder + nazwa, {info.st_ino, OdczytajStan(Galeria() + folder + nazwa).czasZmianyNs});
            }
        };
        przejdz({});
        return wezly;
    }

    QTemporaryDir katalog_;
    QString zrodla_;
    QString cel_;
    bool sprzataj_ = false;
    bool wygladzanie_ = false;
    UstawieniaGalerii ustawienia_;
};

// The modern pages' images of each photo, as the ladders and its shape give them.
const struct {
    const char* zdjecie;     // in the source tree
    const char* wGalerii;    // its folder in the gallery
    const char* nazwa;
    QStringList pliki;       // thumbnails first, each kind from the smallest
    QList<Wymiary> wymiary;
} kObrazy[] = {
    {"a.jpg", "", "a.jpg",
     {"maly400_a.jpg", "maly800_a.jpg", "duzy640_a.jpg", "duzy1024_a.jpg", "duzy1280_a.jpg", "duzy1600_a.jpg",
      "duzy2000_a.jpg", "duzy2400_a.jpg"},
     {{400, 267}, {800, 533}, {640, 427}, {1024, 683}, {1280, 853}, {1600, 1067}, {2000, 1333}, {2400, 1600}}},
    {"Tatry/t1.jpg", "tatry/", "t1.jpg",
     {"maly400_t1.jpg", "maly800_t1.jpg", "duzy640_t1.jpg", "duzy1024_t1.jpg", "duzy1300_t1.jpg"},
     {{400, 277}, {800, 554}, {640, 443}, {1024, 709}, {1300, 900}}},
    {"Tatry/t2.jpg", "tatry/", "t2.jpg",
     {"maly400_t2.jpg", "maly800_t2.jpg", "duzy640_t2.jpg", "duzy1024_t2.jpg", "duzy1200_t2.jpg"},
     {{267, 400}, {533, 800}, {427, 640}, {683, 1024}, {800, 1200}}},
    {"Tatry/Dzień 1/d.jpg", "tatry/dzień 1/", "d.jpg", {"maly400_d.jpg", "maly700_d.jpg", "duzy700_d.jpg"},
     {{400, 286}, {700, 500}, {700, 500}}},
    {"Tatry/Dzień 1/e.jpg", "tatry/dzień 1/", "e.jpg", {"maly300_e.jpg", "duzy300_e.jpg"}, {{300, 200}, {300, 200}}},
};

// "duzy640_a.jpg 640w, …" as the pages write a set of widths.
QString ZbiorSzerokosci(const QString& folder, const QStringList& pliki, const QList<Wymiary>& wymiary, bool miniatury)
{
    QStringList kandydaci;
    for (qsizetype i = 0; i < pliki.size(); ++i) {
        if (pliki[i].startsWith(QLatin1String("maly")) == miniatury)
            kandydaci << QString::fromLatin1(QUrl::toPercentEncoding(folder + pliki[i], "/")) + u' '
                             + QString::number(wymiary[i].szerokosc) + u'w';
    }
    return kandydaci.join(QStringLiteral(", "));
}

} // namespace

// Every photo's images are made at every step of the ladders that its upright size allows, and
// its own size below the largest, from one decode: by nearest-pixel sampling of the full decode,
// or smoothed as the two boxes' images are, at the kind's quality; the pages offer each at its width.
TEST_F(PrzebiegNowoczesny, ObrazyKazdejSzerokosciZJednegoDekodowania)
{
    for (const bool wygladzanie : {false, true}) {
        SCOPED_TRACE(wygladzanie ? "smooth" : "nearest");
        wygladzanie_ = wygladzanie;
        QDir(cel_).removeRecursively();
        Generuj();
        for (const auto& o : kObrazy) {
            SCOPED_TRACE(o.zdjecie);
            const QString folder = QString::fromUtf8(o.wGalerii);
            QStringList obrazy = NazwyWKatalogu(Galeria() + folder).filter(QRegularExpression(
                QStringLiteral("^(maly|duzy)[0-9]+_") + QRegularExpression::escape(QString::fromLatin1(o.nazwa)) + u'$'));
            QStringList oczekiwane = o.pliki;
            oczekiwane.sort();
            EXPECT_EQ(obrazy, oczekiwane);
            const QString zrodlo = zrodla_ + QString::fromUtf8(o.zdjecie);
            const int orientacja = QString::fromLatin1(o.nazwa) == QLatin1String("t2.jpg") ? 6 : 1;
            std::vector<Pudelko> pudelka;
            for (const Wymiary& w : o.wymiary)
                pudelka.push_back({std::max(w.szerokosc, w.wysokosc), std::max(w.szerokosc, w.wysokosc)});
            const auto wzorce = SkalujPlik(zrodlo, pudelka, {}, Filtr::Usredniajacy);
            const ObrazRgb prosty = ObrocWedlugExif(DekodujCaly(CzytajBajty(zrodlo)), orientacja);
            for (qsizetype i = 0; i < o.pliki.size(); ++i) {
                SCOPED_TRACE(o.pliki[i].toStdString());
                const ObrazRgb zapisany = DekodujPlik(Galeria() + folder + o.pliki[i]);
                ASSERT_EQ(zapisany.szerokosc, o.wymiary[i].szerokosc);
                ASSERT_EQ(zapisany.wysokosc, o.wymiary[i].wysokosc);
                const ObrazRgb wzorzec =
                    wygladzanie ? DekodujCaly(KodujJpeg(wzorce[static_cast<std::size_t>(i)].obraz,
                                                        nowoczesne::kJakoscObrazow, Chrominancja::Pelna444))
                                : DekodujCaly(KodujJpeg(RozciagnijNajblizszym(prosty, zapisany.szerokosc, zapisany.wysokosc),
                                                        nowoczesne::kJakoscObrazow));
                EXPECT_TRUE(zapisany == wzorzec);
            }
            const QString strona = Strona(folder + QStringLiteral("index.html"));
            EXPECT_TRUE(strona.contains(QStringLiteral(R"(srcset=")") + ZbiorSzerokosci({}, o.pliki, o.wymiary, true) + u'"'))
                << "the index offers the thumbnail at its widths";
        }
    }
}

// The photo page offers the photo at every width it was made in, and the next photo's for the
// script to fetch once the photo has loaded; the last slide fetches the first photo's. The index
// is headed by the album's own name, begins with the sub-albums' covers at their widths and
// counts the photos in each and below it; the path leads up; the description is text, the page
// UTF-8.
TEST_F(PrzebiegNowoczesny, StronyPodajaSzerokosciISasiadow)
{
    Generuj();
    const auto& t1 = kObrazy[1];
    const auto& t2 = kObrazy[2];
    const QString zdj1 = Strona(QStringLiteral("tatry/zdj1.htm"));
    EXPECT_TRUE(zdj1.contains(QStringLiteral(R"(srcset=")") + ZbiorSzerokosci({}, t1.pliki, t1.wymiary, false) + u'"'));
    EXPECT_TRUE(zdj1.contains(QStringLiteral(R"(data-nastepny=")") + ZbiorSzerokosci({}, t2.pliki, t2.wymiary, false) + u'"'));
    EXPECT_TRUE(zdj1.contains(QStringLiteral(R"(<p class="opis">Na szczycie żółw &amp; mgły</p>)")));
    EXPECT_TRUE(zdj1.contains(QStringLiteral(R"(alt="Na szczycie żółw &amp; mgły")")));
    EXPECT_TRUE(zdj1.contains(QStringLiteral(R"(<li><a href="../index.html">Galeria zdjęć</a></li><li><a href="index.html">Tatry</a></li>)")));
    EXPECT_FALSE(Strona(QStringLiteral("tatry/zdj2.htm")).contains(QStringLiteral("data-nastepny=\"")));
    EXPECT_TRUE(Strona(QStringLiteral("tatry/ani2.htm"))
                    .contains(QStringLiteral(R"(data-nastepny=")") + ZbiorSzerokosci({}, t1.pliki, t1.wymiary, false) + u'"'));

    const QString tatry = Strona(QStringLiteral("tatry/index.html"));
    EXPECT_TRUE(tatry.contains(QStringLiteral("<h1>Tatry</h1>")));
    EXPECT_TRUE(tatry.contains(QStringLiteral(R"(<nav class="sciezka" aria-label="Albumy"><ol><li><a href="../index.html">Galeria zdjęć</a></li></ol></nav>)")));
    const auto& d = kObrazy[3];
    EXPECT_TRUE(tatry.contains(QStringLiteral(R"(<a href="dzie%C5%84%201/index.html"><img src="dzie%C5%84%201/maly700_d.jpg" srcset=")")
                               + ZbiorSzerokosci(QStringLiteral("dzień 1/"), d.pliki, d.wymiary, true) + u'"'));
    EXPECT_TRUE(tatry.contains(QStringLiteral(R"(<span class="nazwa">Dzień 1</span><span class="liczba">2 zdjęcia</span>)")));
    const QString glowny = Strona(QStringLiteral("index.html"));
    EXPECT_TRUE(glowny.contains(QStringLiteral("<h1>Galeria zdjęć</h1>")));
    EXPECT_TRUE(glowny.contains(QStringLiteral(R"(<span class="nazwa">Tatry</span><span class="liczba">4 zdjęcia</span>)")))
        << "the album's photos and those below it";
    EXPECT_FALSE(glowny.contains(QStringLiteral("class=\"sciezka\"")));
    EXPECT_TRUE(CzytajBajty(Galeria() + QStringLiteral("tatry/zdj1.htm")).contains("\xc5\xbc\xc3\xb3\xc5\x82w")) << "UTF-8";
}

// A re-run with nothing changed writes no image and no photo or slideshow page again, and leaves
// the record as it was; an image of one width gone, only its photo is made again, and the gallery
// is what a fresh run makes.
TEST_F(PrzebiegNowoczesny, PonownyPrzebiegNiczegoNieRobiOdNowa)
{
    const WynikGeneracji pierwszy = Generuj();
    const auto wezly = Wezly();
    const QString rekord = PlikGaleriiWPamieci(Opcje().katalogPamieci, pierwszy.katalogGalerii);
    const qint64 czasRekordu = OdczytajStan(rekord).czasZmianyNs;

    Generuj();
    QStringList nowe;
    for (auto it = wezly.cbegin(); it != wezly.cend(); ++it) {
        if (Wezly().value(it.key()) != it.value())
            nowe << it.key();
    }
    EXPECT_EQ(nowe, (QStringList{"index.html", "tatry/dzień 1/index.html", "tatry/index.html"}));
    EXPECT_EQ(OdczytajStan(rekord).czasZmianyNs, czasRekordu) << "the record is not written again";

    QFile::remove(Galeria() + QStringLiteral("tatry/duzy1024_t2.jpg"));
    Generuj();
    const auto po = Wezly();
    QStringList zrobione;
    for (auto it = po.cbegin(); it != po.cend(); ++it) {
        if (it.key().contains(QLatin1String("_")) && wezly.value(it.key()) != it.value())
            zrobione << it.key();
    }
    QStringList t2;
    for (const QString& plik : kObrazy[2].pliki)
        t2 << QStringLiteral("tatry/") + plik;
    t2.sort();
    EXPECT_EQ(zrobione, t2);

    const QString swiezy = katalog_.path() + QStringLiteral("/swiezy/");
    Generuj(swiezy);
    for (const char* album : {"", "tatry/", "tatry/dzień 1/"}) {
        SCOPED_TRACE(album);
        EXPECT_EQ(ZawartoscKatalogu(Galeria() + QString::fromUtf8(album)),
                  ZawartoscKatalogu(swiezy + QStringLiteral("galeria zdjęć/") + QString::fromUtf8(album)));
    }
}

// With tidying, a photo taken out of its album loses its images of every width and its pages;
// a run of the classic pages that tidies removes every width of every photo, and the modern
// pages' run after it makes them again.
TEST_F(PrzebiegNowoczesny, SprzatanieUsuwaKazdaSzerokosc)
{
    Generuj();
    QFile::remove(zrodla_ + QStringLiteral("Tatry/t1.jpg"));
    sprzataj_ = true;
    const WynikGeneracji wynik = Generuj();
    QStringList usuniete{"tatry/ani2.htm", "tatry/zdj2.htm"};
    for (const QString& plik : kObrazy[1].pliki)
        usuniete << QStringLiteral("tatry/") + plik;
    usuniete.sort();
    EXPECT_EQ(wynik.usuniete, usuniete);
    EXPECT_TRUE(Strona(QStringLiteral("tatry/zdj1.htm")).contains(QStringLiteral("duzy1200_t2.jpg 800w")));

    OpcjeGeneracji klasyczne = Opcje();
    klasyczne.przelaczniki.rodzajStron = RodzajStron::Klasyczne;
    const WynikGeneracji poKlasycznym = Generuj({}, klasyczne);
    EXPECT_EQ(poKlasycznym.usuniete.filter(QRegularExpression(QStringLiteral("/?(maly|duzy)[0-9]+_"))).size(), 8 + 5 + 3 + 2);
    EXPECT_EQ(NazwyWKatalogu(Galeria() + QStringLiteral("tatry")),
              (QStringList{"ani1.htm", "duzy_t2.jpg", QStringLiteral("dzień 1"), "index.html", "maly_t2.jpg", "zdj1.htm"}));
    Generuj();
    EXPECT_TRUE(QFile::exists(Galeria() + QStringLiteral("tatry/duzy1200_t2.jpg")));
    EXPECT_FALSE(QFile::exists(Galeria() + QStringLiteral("tatry/duzy_t2.jpg")));
}

// An album's folder renamed: the images of every width follow their photos, none made again,
// and the album's pages are those a fresh run writes.
TEST_F(PrzebiegNowoczesny, PrzemianowanyAlbumPrzenosiKazdaSzerokosc)
{
    Generuj();
    const auto przed = Wezly();
    ASSERT_TRUE(QDir().rename(zrodla_ + QStringLiteral("Tatry"), zrodla_ + QStringLiteral("Góry")));
    Generuj();
    const auto po = Wezly();
    int przeniesione = 0;
    for (const auto& o : kObrazy) {
        if (QString::fromUtf8(o.wGalerii).isEmpty())
            continue;
        for (const QString& plik : o.pliki) {
            const QString stary = QString::fromUtf8(o.wGalerii) + plik;
            SCOPED_TRACE(stary.toStdString());
            QString nowy = stary;
            nowy.replace(0, 5, QStringLiteral("góry"));
            EXPECT_EQ(po.value(nowy).first, przed.value(stary).first);
            EXPECT_FALSE(po.contains(stary));
            ++przeniesione;
        }
    }
    EXPECT_EQ(przeniesione, 5 + 5 + 3 + 2);
    const QString swiezy = katalog_.path() + QStringLiteral("/swiezy/");
    Generuj(swiezy);
    for (const char* album : {"", "góry/", "góry/dzień 1/"}) {
        SCOPED_TRACE(album);
        EXPECT_EQ(ZawartoscKatalogu(Galeria() + QString::fromUtf8(album)),
                  ZawartoscKatalogu(swiezy + QStringLiteral("galeria zdjęć/") + QString::fromUtf8(album)));
    }
}

// The name of a photo's largest image is the longest it gets: a photo whose "duzy_" name fits the
// file system while its "duzy1024_" one does not is refused before anything is written, or left
// out with the skipping option.
TEST_F(PrzebiegNowoczesny, ZaDlugaNazwaSzerokosciOdrzuconaAlboPominieta)
{
    // "duzy_" + the first name is 250 bytes, "duzy1300_" + it 254; "duzy1024_" + the second 256.
    const QString dluga = QString(241, u'b') + QStringLiteral(".jpg");
    const QString za = QString(243, u'c') + QStringLiteral(".jpg");
    ZapiszTestowy(zrodla_ + dluga, WzorPierscieni(1300, 900));
    ZapiszTestowy(zrodla_ + za, WzorPierscieni(1300, 900));
    try {
        Generuj();
        ADD_FAILURE() << "the run went on";
    } catch (const Blad& blad) {
        EXPECT_TRUE(blad.Komunikat().contains(QStringLiteral("duzy1024_") + za + QStringLiteral("” miałaby 256")))
            << blad.Komunikat().toStdString();
    }
    EXPECT_FALSE(QFile::exists(cel_)) << "nothing written";
    OpcjeGeneracji pomijaj = Opcje();
    pomijaj.przelaczniki.pominUszkodzone = true;
    const WynikGeneracji wynik = Generuj({}, pomijaj);
    ASSERT_EQ(wynik.pominiete.size(), 1);
    EXPECT_EQ(wynik.pominiete.front().sciezka, zrodla_ + za);
    EXPECT_TRUE(QFile::exists(Galeria() + QStringLiteral("duzy1300_") + dluga));
}

namespace {

// A user who stops the run once so many photos have been shown.
struct PrzerwijPo : BezPostepu {
    explicit PrzerwijPo(int ile) : ile_(ile) {}
    void PokazZdjecie(const QString&, const ObrazRgb&) override { ++pokazane_; }
    bool Przerwano() const override { return pokazane_ >= ile_; }

    int ile_;
    int pokazane_ = 0;
};

} // namespace

// Stopped, a run leaves the pages of every photo it committed, also the last one's, whose page
// waited for the next photo's widths; the next run makes only what is missing.
TEST_F(PrzebiegNowoczesny, PrzerwanyPrzebiegZostawiaStronyZatwierdzonych)
{
    const QString zrodla = katalog_.path() + QStringLiteral("/jeden/");
    QDir().mkpath(zrodla);
    for (const char* nazwa : {"a.jpg", "b.jpg", "c.jpg"})
        ZapiszTestowy(zrodla + QString::fromLatin1(nazwa), WzorPierscieni(900, 600));
    OpcjeGeneracji opcje = Opcje();
    opcje.przelaczniki.podkatalogiJakoAlbumy = false;
    opcje.watki = 1;
    PrzerwijPo przerwij(2);
    const WynikGeneracji wynik =
        GenerujGalerieZWynikiem(ustawienia_, WczytajListe(zrodla, QDate::currentDate()), zrodla, cel_, przerwij, opcje);
    EXPECT_TRUE(wynik.przerwany);
    for (const char* strona : {"zdj1.htm", "ani1.htm", "zdj2.htm", "ani2.htm"})
        EXPECT_TRUE(QFile::exists(Galeria() + QString::fromLatin1(strona))) << strona;
    EXPECT_FALSE(QFile::exists(Galeria() + QStringLiteral("zdj3.htm")));
    EXPECT_TRUE(Strona(QStringLiteral("zdj1.htm")).contains(QStringLiteral(R"(data-nastepny="duzy640_b.jpg 640w)")));

    const auto przed = Wezly();
    BezPostepu postep;
    GenerujGalerieZWynikiem(ustawienia_, WczytajListe(zrodla, QDate::currentDate()), zrodla, cel_, postep, opcje);
    const auto po = Wezly();
    for (const char* obraz : {"duzy640_a.jpg", "duzy900_a.jpg", "duzy640_b.jpg", "duzy900_b.jpg"})
        EXPECT_EQ(po.value(QString::fromLatin1(obraz)), przed.value(QString::fromLatin1(obraz))) << obraz;
    EXPECT_TRUE(po.contains(QStringLiteral("duzy900_c.jpg")));
    EXPECT_TRUE(Strona(QStringLiteral("zdj2.htm")).contains(QStringLiteral(R"(data-nastepny="duzy640_c.jpg 640w)")));
}

} // namespace kadrel
