// SPDX-License-Identifier: MIT
#include "core/obrazy/heif_dekoder.h"

#include "core/obrazy/bledy_heif.h"
#include "core/obrazy/profil_icc.h"
#include "core/obrazy/struktura_heif.h"
#include "core/platforma/blad.h"
#include "core/platforma/opis_bledu.h"
#include "core/platforma/tekst.h"

#include <QFile>
#include <QtEndian>

#include <libheif/heif.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace kadrel {

namespace {

// A profile is at most a few megabytes.
constexpr std::size_t kNajwiekszyBlok = 4 << 20;
// A file cut short is filled out to where its data should end, as long as that is a photo's size
// and not many times what the file holds: a hostile one could claim terabytes.
constexpr qint64 kNajwiecejPoUzupelnieniu = qint64{256} << 20;
constexpr qint64 kNajwiecejRazyWiecej = 16;

// Deleter for the nclx description that libheif allocates, so ProfilIcc frees it on leaving
// without a call of its own.
struct ZwolnijNclx {
    void operator()(heif_color_profile_nclx* nclx) const { heif_nclx_color_profile_free(nclx); }
};

} // namespace

void PrzygotujLibheif()
{
    // Once for the process, before any worker makes a context: libheif registers its codecs then.
    static const struct Biblioteka {
        // A function-local static is initialised once even when several threads arrive together;
        // the later ones wait until heif_init has returned. Its destructor pairs that with
        // heif_deinit at process exit.
        Biblioteka() { heif_init(nullptr); }
        ~Biblioteka() { heif_deinit(); }
    } biblioteka;
}

struct DekoderHeif::Stan {
    heif_context* kontekst = nullptr;
    heif_image_handle* uchwyt = nullptr;
    heif_image* obraz = nullptr;
    QByteArray dane; // the file's bytes when decoded from memory: libheif reads them in place
    std::int64_t praca = 0; // the pixels the decode will decode in all
    QString uszkodzenie;
    std::uint32_t tlo = 0xC0C0C0; // 0xRRGGBB under transparent pixels
    bool alfa = false;
    std::vector<std::uint8_t> naTle; // a row of RGBA laid over tlo
    // Points into obraz and is not owned: null until Rozpocznij has decoded and again after
    // Zakoncz.
    const std::uint8_t* piksele = nullptr;
    // Bytes from one row to the next, which may exceed three times the width because libheif can
    // pad rows.
    int krok = 0;
    int wiersz = 0;

    // Releases in reverse order of creation. The body runs before the members are destroyed, so
    // the context is gone before dane, whose bytes it reads.
    ~Stan()
    {
        if (obraz)
            heif_image_release(obraz);
        if (uchwyt)
            heif_image_handle_release(uchwyt);
        if (kontekst)
            heif_context_free(kontekst);
    }
};

DekoderHeif::DekoderHeif(const QString& sciezka, const LimityDekodowania& limity)
    : stan_(std::make_unique<Stan>()), sciezka_(sciezka)
{
    PrzygotujLibheif();
    QFile plik(sciezka);
    if (!plik.open(QIODevice::ReadOnly))
        throw Blad(KomunikatOtwarcia(sciezka, errno));
    const CzytajFragment czytaj = [&plik](qint64 od, qint64 ile) { return plik.seek(od) ? plik.read(ile) : QByteArray(); };
    SprawdzBudowe(PracaDekodowaniaHeif(czytaj, plik.size()));
    if (const qint64 koniec = KoniecDanychHeif(czytaj, plik.size()); koniec > plik.size()) {
        OtworzUciete(czytaj(0, plik.size()), koniec);
    } else {
        stan_->kontekst = heif_context_alloc();
        if (!stan_->kontekst)
            throw std::bad_alloc();
        const heif_error blad = heif_context_read_from_file(stan_->kontekst, QFile::encodeName(sciezka).constData(), nullptr);
        if (blad.code == heif_error_Input_does_not_exist)
            throw Blad(KomunikatOtwarcia(sciezka, ENOENT));
        if (blad.code != heif_error_Ok)
            throw Blad(QStringLiteral("Zdjęcie %1 nie jest poprawnym plikiem HEIF: %2.").arg(sciezka, PowodBleduHeif(blad)));
    }
    Przygotuj(limity);
}

DekoderHeif::DekoderHeif(const QString& sciezka, const QByteArray& dane, const LimityDekodowania& limity)
    : stan_(std::make_unique<Stan>()), sciezka_(sciezka)
{
    PrzygotujLibheif();
    const CzytajFragment czytaj = [&dane](qint64 od, qint64 ile) { return dane.mid(od, ile); };
    SprawdzBudowe(PracaDekodowaniaHeif(czytaj, dane.size()));
    if (const qint64 koniec = KoniecDanychHeif(czytaj, dane.size()); koniec > dane.size())
        OtworzUciete(dane, koniec);
    else
        CzytajZPamieci(dane);
    Przygotuj(limity);
}

void DekoderHeif::CzytajZPamieci(const QByteArray& dane)
{
    stan_->dane = dane;
    stan_->kontekst = heif_context_alloc();
    if (!stan_->kontekst)
        throw std::bad_alloc();
    const heif_error blad = heif_context_read_from_memory_without_copy(
        stan_->kontekst, stan_->dane.constData(), static_cast<std::size_t>(stan_->dane.size()), nullptr);
    if (blad.code != heif_error_Ok)
        throw Blad(QStringLiteral("Zdjęcie %1 nie jest poprawnym plikiem HEIF: %2.").arg(sciezka_, PowodBleduHeif(blad)));
}

// A file cut short, as a JPEG cut short is, gives what it holds: the missing data are zeros,
// which the decoder turns into a picture broken off where the file ends, and the photo says so.
void DekoderHeif::OtworzUciete(QByteArray dane, qint64 koniec)
{
    const qint64 brakuje = koniec - dane.size();
    if (koniec > kNajwiecejPoUzupelnieniu || koniec > kNajwiecejRazyWiecej * dane.size())
        throw Blad(QStringLiteral("Zdjęcie %1 nie jest poprawnym plikiem HEIF: plik jest ucięty (brakuje %2).")
                       .arg(sciezka_, LiczbaBajtow(brakuje)));
    dane.append(QByteArray(static_cast<qsizetype>(brakuje), '\0'));
    CzytajZPamieci(dane);
    stan_->uszkodzenie = QStringLiteral("plik jest ucięty: brakuje %1 danych obrazu").arg(LiczbaBajtow(brakuje));
}

void DekoderHeif::SprawdzBudowe(const PracaHeif& praca)
{
    // A non-empty odmowa is the reason for refusal; otherwise the pixel count is kept for the work
    // limit in Przygotuj and for PamiecDekodowania.
    if (!praca.odmowa.isEmpty())
        throw Blad(QStringLiteral("Zdjęcie %1 nie jest poprawnym plikiem HEIF: %2.").arg(sciezka_, praca.odmowa));
    stan_->praca = praca.piksele;
}

void DekoderHeif::Przygotuj(const LimityDekodowania& limity)
{
    Stan& s = *stan_;
    // The run decodes one photo per core already; tiles decoded on threads of libheif's own
    // would only crowd them.
    heif_context_set_max_decoding_threads(s.kontekst, 0);
    const heif_error blad = heif_context_get_primary_image_handle(s.kontekst, &s.uchwyt);
    if (blad.code != heif_error_Ok)
        throw Blad(QStringLiteral("Zdjęcie %1 nie ma obrazu głównego: %2.").arg(sciezka_, PowodBleduHeif(blad)));
    const std::int64_t piksele = std::int64_t{Szerokosc()} * std::int64_t{Wysokosc()};
    if (Szerokosc() <= 0 || Wysokosc() <= 0)
        throw Blad(QStringLiteral("Zdjęcie %1 nie podaje wymiarów obrazu.").arg(sciezka_));
    if (piksele > limity.maksPikseli)
        throw Blad(QStringLiteral("Zdjęcie %1 ma %2 × %3 pikseli, więcej niż dopuszczalne %4 megapikseli.")
                       .arg(sciezka_)
                       .arg(Szerokosc())
                       .arg(Wysokosc())
                       .arg(limity.maksPikseli / 1'000'000));
    // A photo at the pixel limit decodes its tiles and then its canvas: about twice its pixels.
    if (s.praca > 3 * limity.maksPikseli)
        throw Blad(QStringLiteral("Zdjęcie %1 kazałoby zdekodować %2 megapikseli, więcej niż trzykrotność "
                                  "dopuszczalnych %3; dekodowania nie rozpoczęto.")
                       .arg(sciezka_)
                       .arg(s.praca / 1'000'000)
                       .arg(limity.maksPikseli / 1'000'000));
}

DekoderHeif::~DekoderHeif() = default;

int DekoderHeif::Szerokosc() const { return heif_image_handle_get_width(stan_->uchwyt); }
int DekoderHeif::Wysokosc() const { return heif_image_handle_get_height(stan_->uchwyt); }

std::int64_t DekoderHeif::PamiecDekodowania() const
{
    const std::int64_t piksele = std::int64_t{Szerokosc()} * std::int64_t{Wysokosc()};
    const int bity = heif_image_handle_get_luma_bits_per_pixel(stan_->uchwyt);
    const std::int64_t bajtyProbki = bity > 0 && bity <= 8 ? 1 : 2;
    // Every plane of all that is decoded at full resolution, as for 4:4:4, and the RGB picture
    // (RGBA for a photo with an alpha plane).
    // And the file's bytes, when they are held here (a file cut short, filled out).
    const bool alfa = heif_image_handle_has_alpha_channel(stan_->uchwyt) != 0;
    return std::max(piksele, stan_->praca) * 3 * bajtyProbki + piksele * (alfa ? 4 : 3) + stan_->dane.size();
}

QByteArray DekoderHeif::ProfilIcc() const
{
    const heif_image_handle* uchwyt = stan_->uchwyt;
    const std::size_t rozmiar = heif_image_handle_get_raw_color_profile_size(uchwyt);
    // The size comes from the file, so it is bounded before the allocation. A profile that is too
    // large, unreadable or turned down by ProfilRgb is no error: the nclx description is tried
    // next.
    if (rozmiar > 0 && rozmiar <= kNajwiekszyBlok) {
        QByteArray profil(static_cast<qsizetype>(rozmiar), '\0');
        if (heif_image_handle_get_raw_color_profile(uchwyt, profil.data()).code == heif_error_Ok && ProfilRgb(profil))
            return profil;
    }
    heif_color_profile_nclx* nclx = nullptr;
    // An empty result means that the photo names no usable profile.
    if (heif_image_handle_get_nclx_color_profile(uchwyt, &nclx).code != heif_error_Ok || !nclx)
        return {};
    const std::unique_ptr<heif_color_profile_nclx, ZwolnijNclx> opis(nclx);
    return ProfilZNclx(opis->color_primaries, opis->transfer_characteristics);
}

void DekoderHeif::Rozpocznij()
{
    Stan& s = *stan_;
    const std::unique_ptr<heif_decoding_options, decltype(&heif_decoding_options_free)> opcje(
        heif_decoding_options_alloc(), heif_decoding_options_free);
    if (!opcje)
        throw std::bad_alloc();
    // Photos of 10 bits or more become 8-bit rows, as a JPEG's are.
    opcje->convert_hdr_to_8bit = 1;
    // A transparent photo is laid over the pages' background: without its alpha plane libheif
    // would give the colours under a transparent pixel as they are stored.
    s.alfa = heif_image_handle_has_alpha_channel(s.uchwyt) != 0;
    const int bajty = s.alfa ? 4 : 3;
    const heif_error blad = heif_decode_image(s.uchwyt, &s.obraz, heif_colorspace_RGB,
                                              s.alfa ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, opcje.get());
    if (blad.code != heif_error_Ok)
        throw Blad(QStringLiteral("Zdjęcia %1 nie da się zdekodować: %2.").arg(sciezka_, PowodBleduHeif(blad)));
    s.piksele = heif_image_get_plane_readonly(s.obraz, heif_channel_interleaved, &s.krok);
    // The scalers were set up for the sides the header gave; rows of any other size are refused.
    if (!s.piksele || heif_image_get_width(s.obraz, heif_channel_interleaved) != Szerokosc()
        || heif_image_get_height(s.obraz, heif_channel_interleaved) != Wysokosc()
        || heif_image_get_bits_per_pixel(s.obraz, heif_channel_interleaved) != 8 * bajty || s.krok < Szerokosc() * bajty)
        throw Blad(QStringLiteral("Zdjęcia %1 nie da się zdekodować: obraz wyszedł inny, niż zapowiada plik.").arg(sciezka_));
    if (s.alfa)
        s.naTle.resize(static_cast<std::size_t>(Szerokosc()) * 3);
}

void DekoderHeif::UstawTlo(std::uint32_t kolor)
{
    stan_->tlo = kolor;
}

bool DekoderHeif::Przezroczyste() const
{
    return heif_image_handle_has_alpha_channel(stan_->uchwyt) != 0;
}

void DekoderHeif::UstawWatki(int watki)
{
    // libheif's caller waits while its threads decode, so one thread is no help.
    heif_context_set_max_decoding_threads(stan_->kontekst, watki > 1 ? watki : 0);
}

int DekoderHeif::SzerokoscWyjscia() const { return Szerokosc(); }
int DekoderHeif::WysokoscWyjscia() const { return Wysokosc(); }

const std::uint8_t* DekoderHeif::CzytajWiersz()
{
    Stan& s = *stan_;
    if (!s.piksele || s.wiersz >= Wysokosc())
        return nullptr;
    const std::uint8_t* wiersz = s.piksele + static_cast<std::ptrdiff_t>(s.krok) * s.wiersz++;
    if (!s.alfa)
        return wiersz;
    const std::uint8_t tlo[3] = {static_cast<std::uint8_t>(s.tlo >> 16), static_cast<std::uint8_t>(s.tlo >> 8),
                                 static_cast<std::uint8_t>(s.tlo)};
    for (int x = 0; x < Szerokosc(); ++x) {
        const std::uint8_t* rgba = wiersz + 4 * x;
        const int a = rgba[3];
        for (int k = 0; k < 3; ++k)
            s.naTle[static_cast<std::size_t>(3 * x + k)] = static_cast<std::uint8_t>((rgba[k] * a + tlo[k] * (255 - a) + 127) / 255);
    }
    return s.naTle.data();
}

QString DekoderHeif::Uszkodzenie() const
{
    return stan_->uszkodzenie;
}

void DekoderHeif::Zakoncz()
{
    Stan& s = *stan_;
    if (s.obraz)
        heif_image_release(s.obraz);
    // Cleared so that ~Stan does not release the image a second time. The handle stays, so the
    // dimensions can still be asked for.
    s.obraz = nullptr;
    s.piksele = nullptr;
}

bool WygladaNaHeif(const QByteArray& poczatek)
{
    // Twelve bytes hold the box size, the type "ftyp" and the major brand, four bytes each.
    if (poczatek.size() < 12 || poczatek.mid(4, 4) != "ftyp")
        return false;
    // The box states its own size, cut here to the bytes at hand. A stated size below 12 leaves no
    // brand to compare, so the answer is false.
    const qsizetype rozmiar = std::min<qsizetype>(qFromBigEndian<quint32>(poczatek.constData()), poczatek.size());
    static const QByteArrayList marki{"heic", "heix", "heim", "heis", "hevc", "hevx", "mif1", "msf1"};
    // The major brand, then the compatible ones after the minor version.
    for (qsizetype i = 8; i + 4 <= rozmiar; i += i == 8 ? 8 : 4) {
        // Offsets run 8, 16, 20, 24 and so on, passing over the minor version at 12. A 24-byte box
        // is compared at 8, 16 and 20.
        if (marki.contains(poczatek.mid(i, 4)))
            return true;
    }
    return false;
}

} // namespace kadrel
