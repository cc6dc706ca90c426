// SPDX-License-Identifier: MIT
#include "ui/widzety/tfejpeg.h"

#include "core/filmy/film.h"
#include "core/obrazy/probkowanie.h"
#include "core/obrazy/wczytaj_obraz.h"
#include "core/platforma/blad.h"
#include "core/platforma/tekst.h"
#include "core/zdjecia/lista_plikow.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

namespace kadrel {

namespace {

// Decodes pictures for display and shows them in a widget, stretched or at their own size.
// WczytajPlik remembers the path and options of a JPEG or HEIF file in jpeg_; a changed property
// arrives through OnChange at JPEGPropertyChanged, which decodes that file again when the options
// differ. Other pictures leave jpeg_ empty, so the properties do not touch them. A new picture
// ends in PoZmianieObrazu, which drops the stretched copy, resizes if asked, schedules a repaint
// and then tells the listeners.
QImage NaQImage(const ObrazRgb& obraz)
{
    if (obraz.Pusty())
        return {};
    QImage wynik(obraz.szerokosc, obraz.wysokosc, QImage::Format_RGB888);
    const std::size_t krok = static_cast<std::size_t>(obraz.szerokosc) * 3;
    // QImage pads its rows to a multiple of 4 bytes, while the source rows follow each other
    // without gaps: 5 pixels take 15 bytes there and 16 here, so one copy of the whole block would
    // skew the picture.
    for (int y = 0; y < obraz.wysokosc; ++y)
        std::copy_n(obraz.piksele.data() + krok * static_cast<std::size_t>(y), krok, wynik.scanLine(y));
    return wynik;
}

// The same sampling as the gallery's images: destination pixel d of D takes source pixel
// floor((2d + 1) * S / (2D)); Qt's own scaling rounds differently.
QImage RozciagnijNajblizszym(const QImage& zrodlo, QSize rozmiar)
{
    if (rozmiar.isEmpty())
        return {};
    // RGB32 holds a pixel in one 32-bit word, which the QRgb pointers below depend on;
    // transparency is lost in the conversion.
    const QImage rgb = zrodlo.convertToFormat(QImage::Format_RGB32);
    QImage wynik(rozmiar, QImage::Format_RGB32);
    // The source columns are the same for each row, so they are worked out once: 10 source pixels
    // shown on 4 give columns 1, 3, 6 and 8.
    std::vector<int> kolumny(static_cast<std::size_t>(rozmiar.width()));
    for (int x = 0; x < rozmiar.width(); ++x)
        kolumny[static_cast<std::size_t>(x)] = ZrodloProbki(x, rozmiar.width(), rgb.width());
    for (int y = 0; y < rozmiar.height(); ++y) {
        const auto* wiersz = reinterpret_cast<const QRgb*>(rgb.constScanLine(ZrodloProbki(y, rozmiar.height(), rgb.height())));
        auto* cel = reinterpret_cast<QRgb*>(wynik.scanLine(y));
        for (int x = 0; x < rozmiar.width(); ++x)
            cel[x] = wiersz[kolumny[static_cast<std::size_t>(x)]];
    }
    return wynik;
}

int Mianownik(TJPEGProperties::TJPEGScale skala)
{
    switch (skala) {
    case TJPEGProperties::TJPEGScale::jsHalf: return 2;
    case TJPEGProperties::TJPEGScale::jsQuarter: return 4;
    case TJPEGProperties::TJPEGScale::jsEighth: return 8;
    default: return 1;
    }
}

} // namespace

bool JestJpegWedlugRozszerzenia(const QString& sciezka)
{
    // Only what follows the last dot counts, so "a.jpg.bmp" is no JPEG.
    const QString rozszerzenie = QFileInfo(Przytnij(sciezka)).suffix().toLower();
    return rozszerzenie == QLatin1String("jpg") || rozszerzenie == QLatin1String("jpeg") || rozszerzenie == QLatin1String("jpe");
}

bool JestHeifWedlugRozszerzenia(const QString& sciezka)
{
    const QString rozszerzenie = QFileInfo(Przytnij(sciezka)).suffix().toLower();
    return rozszerzenie == QLatin1String("heic") || rozszerzenie == QLatin1String("heif");
}

// opcje reaches only the JPEG and HEIF decoders; a video's frame, BMP and ICO come out the same
// whatever it holds.
QImage WczytajDoWyswietlenia(const QString& sciezka, const OpcjeDekodowania& opcje)
{
    if (JestJpegWedlugRozszerzenia(sciezka))
        return NaQImage(WczytajObraz(sciezka, {}, opcje));
    if (JestHeifWedlugRozszerzenia(sciezka))
        return NaQImage(WczytajHeif(sciezka, {}, opcje));
    // A video is shown by the still frame that stands for it in the gallery; nothing plays.
    if (NazwaFilmu(sciezka))
        return NaQImage(KlatkaFilmuZPliku(sciezka).obraz);
    const QString rozszerzenie = QFileInfo(sciezka).suffix();
    if (rozszerzenie.compare(QLatin1String("bmp"), Qt::CaseInsensitive) != 0
        && rozszerzenie.compare(QLatin1String("ico"), Qt::CaseInsensitive) != 0)
        throw Blad(QStringLiteral("Nieznane rozszerzenie pliku obrazu (.%1).").arg(rozszerzenie));
    QImageReader czytnik(sciezka);
    QImage obraz = czytnik.read();
    if (obraz.isNull())
        throw Blad(QStringLiteral("Nie można odczytać obrazu %1.").arg(sciezka));
    return obraz;
}

TFEJpeg::TFEJpeg(QWidget* rodzic)
    : QWidget(rodzic)
{
    wlasciwosci_.OnChange = [this](quint8 kod) { JPEGPropertyChanged(kod); };
}

// ProgressiveDisplay has no counterpart among these options, so a change of it alone gives an
// equal set and JPEGPropertyChanged stops at its comparison.
OpcjeDekodowania TFEJpeg::OpcjeZWlasciwosci() const
{
    OpcjeDekodowania opcje;
    opcje.szarosc = wlasciwosci_.GrayScale();
    opcje.osiemBitow = wlasciwosci_.PixelFormat() == TJPEGProperties::TJPEGPixelFormat::jf8Bit;
    opcje.szybko = wlasciwosci_.Performance() == TJPEGProperties::TJPEGPerformance::jpBestSpeed;
    opcje.skala = Mianownik(wlasciwosci_.Scale());
    opcje.wygladzanie = wlasciwosci_.Smoothing();
    return opcje;
}

void TFEJpeg::WczytajPlik(const QString& sciezka)
{
    if (JestJpegWedlugRozszerzenia(sciezka) || JestHeifWedlugRozszerzenia(sciezka)) {
        const OpcjeDekodowania opcje = OpcjeZWlasciwosci();
        // Decoding comes before either member is assigned: if it throws, obraz_ and jpeg_ still
        // belong together and describe the earlier picture.
        obraz_ = WczytajDoWyswietlenia(sciezka, opcje);
        jpeg_ = ObrazJpeg{sciezka, opcje};
    } else {
        obraz_ = WczytajDoWyswietlenia(sciezka);
        jpeg_.reset();
    }
    JPEGPictureChanged();
}

void TFEJpeg::UstawObraz(const QImage& obraz)
{
    obraz_ = obraz;
    // Without this a later property change would decode the previously loaded file and put it in
    // place of this image.
    jpeg_.reset();
    JPEGPictureChanged();
}

void TFEJpeg::Wyczysc()
{
    UstawObraz(QImage());
}

// The options reach a newly loaded JPEG before the control resizes and repaints for it; the
// picture was decoded with them already, so nothing is decoded twice.
void TFEJpeg::JPEGPictureChanged()
{
    if (jpeg_)
        jpeg_->opcje = OpcjeZWlasciwosci();
    PoZmianieObrazu();
}

void TFEJpeg::JPEGPropertyChanged(quint8 kod)
{
    // With no file remembered there is nothing to decode; the new value waits in wlasciwosci_ for
    // the next WczytajPlik.
    if (!jpeg_ || kod < TJPEGProperties::kGrayScale || kod > TJPEGProperties::kSmoothing)
        return;
    const OpcjeDekodowania nowe = OpcjeZWlasciwosci();
    if (nowe == jpeg_->opcje)
        return;
    jpeg_->opcje = nowe;
    obraz_ = WczytajDoWyswietlenia(jpeg_->sciezka, nowe);
    if (kod != TJPEGProperties::kProgressiveDisplay)
        PoZmianieObrazu();
}

void TFEJpeg::PoZmianieObrazu()
{
    // paintEvent checks the stretched copy by size alone, so a new picture in a control of
    // unchanged size would still be drawn as the old one.
    rozciagniety_ = QImage();
    if (AutoSize && obraz_.width() > 0 && obraz_.height() > 0)
        resize(obraz_.size());
    update();
    emit ObrazZmieniony();
}

void TFEJpeg::paintEvent(QPaintEvent*)
{
    if (obraz_.isNull())
        return;
    QPainter malarz(this);
    if (Stretch) {
        if (rozciagniety_.size() != size())
            rozciagniety_ = RozciagnijNajblizszym(obraz_, size());
        malarz.drawImage(QPoint(), rozciagniety_);
        return;
    }
    // A picture larger than the control gets a negative offset and loses equal parts on both
    // sides: 140 pixels in a width of 100 start at -20.
    const QPoint punkt = Center ? QPoint((width() - obraz_.width()) / 2, (height() - obraz_.height()) / 2) : QPoint();
    malarz.drawImage(punkt, obraz_);
}

void TFEJpeg::mouseDoubleClickEvent(QMouseEvent*)
{
    emit PodwojneKlikniecie();
}

} // namespace kadrel
