// SPDX-License-Identifier: MIT
#include "core/filmy/film.h"
#include "core/filmy/wejscie_filmu.h"
#include "core/platforma/blad.h"

#include <QTimeZone>

namespace kadrel {

namespace {

std::optional<QDateTime> Czas(const AVDictionary* metadane, const char* klucz)
{
    const AVDictionaryEntry* wpis = av_dict_get(metadane, klucz, nullptr, 0);
    if (!wpis)
        return std::nullopt;
    QString tekst = QString::fromLatin1(wpis->value).trimmed();
    // "+0200" as some cameras write the offset, for Qt's "+02:00".
    if (tekst.size() > 5 && (tekst[tekst.size() - 5] == u'+' || tekst[tekst.size() - 5] == u'-') && !tekst.endsWith(u'Z'))
        tekst.insert(tekst.size() - 2, u':');
    QDateTime czas = QDateTime::fromString(tekst, Qt::ISODateWithMs);
    if (!czas.isValid() || czas.date().year() < 1970)
        return std::nullopt;
    if (czas.timeSpec() == Qt::LocalTime)
        czas.setTimeZone(QTimeZone::utc());
    return czas.toUTC();
}

std::optional<QDateTime> Utworzenie(const WejscieFilmu& wejscie)
{
    const AVFormatContext& kontekst = *wejscie.Kontekst();
    for (const AVDictionary* metadane : {kontekst.metadata, wejscie.Obraz()->metadata}) {
        for (const char* klucz : {"creation_time", "com.apple.quicktime.creationdate"}) {
            if (auto czas = Czas(metadane, klucz))
                return czas;
        }
    }
    return std::nullopt;
}

// A moov whose samples lie past the end of the file: the file was cut short after its index.
bool Uciety(const WejscieFilmu& wejscie)
{
    for (AVStream* strumien : {wejscie.Obraz(), wejscie.Dzwiek()}) {
        if (!strumien)
            continue;
        const int ile = avformat_index_get_entries_count(strumien);
        for (int i = ile - 1; i >= 0 && i >= ile - 64; --i) {
            const AVIndexEntry* wpis = avformat_index_get_entry(strumien, i);
            if (wpis && wpis->pos + wpis->size > wejscie.RozmiarPliku())
                return true;
        }
    }
    return false;
}

// H.264's profile_idc, from the configuration record when the demuxer gave none: Baseline (66),
// Main (77), Extended (88) and High (100) hold 4:2:0 8-bit pictures; High 10, 4:2:2 and 4:4:4 do
// not play in browsers.
bool ObrazDlaPrzegladarek(const AVCodecParameters& obraz)
{
    if (obraz.codec_id != AV_CODEC_ID_H264)
        return false;
    int profil = obraz.profile;
    if (profil < 0 && obraz.extradata_size >= 4 && obraz.extradata[0] == 1)
        profil = obraz.extradata[1];
    profil &= 0xFF;
    return profil == 66 || profil == 77 || profil == 88 || profil == 100;
}

// The bit depth of the samples from the configuration record: HEVC's hvcC keeps it in its 18th
// byte, H.264's profiles above High (110 and on) allow more than 8.
int BitowProbki(const AVCodecParameters& obraz)
{
    if (obraz.bits_per_raw_sample > 8)
        return obraz.bits_per_raw_sample;
    if (obraz.codec_id == AV_CODEC_ID_HEVC && obraz.extradata_size >= 23 && obraz.extradata[0] == 1)
        return 8 + (obraz.extradata[17] & 7);
    if (obraz.codec_id == AV_CODEC_ID_H264 && obraz.extradata_size >= 4 && obraz.extradata[0] == 1 && obraz.extradata[1] >= 110)
        return 10;
    return 8;
}

} // namespace

InformacjeOFilmie ZbadajFilm(const QString& sciezka, const LimityFilmu& limity)
{
    WejscieFilmu wejscie(sciezka, limity);
    if (Uciety(wejscie))
        throw Blad(QStringLiteral("Film „%1” jest ucięty: jego dane kończą się przed końcem nagrania.").arg(wejscie.Nazwa()));
    const AVFormatContext& kontekst = *wejscie.Kontekst();
    const AVCodecParameters& obraz = *wejscie.Obraz()->codecpar;
    const AVStream* dzwiek = wejscie.Dzwiek();
    const AVDictionaryEntry* marka = av_dict_get(kontekst.metadata, "major_brand", nullptr, 0);
    const ObrotFilmu obrot = wejscie.Obrot();
    InformacjeOFilmie film{
        .kontener = marka && QByteArray(marka->value).startsWith("qt") ? QStringLiteral("mov") : QStringLiteral("mp4"),
        .kodekObrazu = QString::fromLatin1(avcodec_get_name(obraz.codec_id)),
        .kodekDzwieku = dzwiek ? QString::fromLatin1(avcodec_get_name(dzwiek->codecpar->codec_id)) : QString(),
        .szerokosc = obraz.width,
        .wysokosc = obraz.height,
        .bitowProbki = BitowProbki(obraz),
        .obrot = obrot.obrot,
        .odbicie = obrot.odbicie,
        .czasTrwania = wejscie.CzasTrwania(),
        .utworzenie = Utworzenie(wejscie),
        .probki = wejscie.Probki(),
        .bitow = kontekst.bit_rate,
        .doPrzepakowania = ObrazDlaPrzegladarek(obraz) && (!dzwiek || dzwiek->codecpar->codec_id == AV_CODEC_ID_AAC),
    };
    return film;
}

} // namespace kadrel
