// SPDX-License-Identifier: MIT
#pragma once

#include "core/obrazy/jpeg_dekoder.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace kadrel {

// The JPEG decoding options a TFEJpeg gives to every JPEG picture it shows.
class TJPEGProperties {
public:
    enum class TJPEGPixelFormat : quint8 { jf24Bit, jf8Bit };
    enum class TJPEGPerformance : quint8 { jpBestQuality, jpBestSpeed };
    enum class TJPEGScale : quint8 { jsFullSize, jsHalf, jsQuarter, jsEighth };

    // Change codes passed to OnChange.
    static constexpr quint8 kGrayScale = 1, kPixelFormat = 2, kProgressiveDisplay = 3, kPerformance = 4,
                            kScale = 5, kSmoothing = 6;

    bool GrayScale() const { return grayScale_; }
    TJPEGPixelFormat PixelFormat() const { return pixelFormat_; }
    bool ProgressiveDisplay() const { return progressiveDisplay_; }
    TJPEGPerformance Performance() const { return performance_; }
    TJPEGScale Scale() const { return scale_; }
    bool Smoothing() const { return smoothing_; }

    void SetGrayScale(bool wartosc) { Ustaw(grayScale_, wartosc, kGrayScale); }
    void SetPixelFormat(TJPEGPixelFormat wartosc) { Ustaw(pixelFormat_, wartosc, kPixelFormat); }
    void SetProgressiveDisplay(bool wartosc) { Ustaw(progressiveDisplay_, wartosc, kProgressiveDisplay); }
    void SetPerformance(TJPEGPerformance wartosc) { Ustaw(performance_, wartosc, kPerformance); }
    void SetScale(TJPEGScale wartosc) { Ustaw(scale_, wartosc, kScale); }
    void SetSmoothing(bool wartosc) { Ustaw(smoothing_, wartosc, kSmoothing); }

    std::function<void(quint8 val)> OnChange;

private:
    template <typename T>
    void Ustaw(T& pole, T wartosc, quint8 kod)
    {
        if (pole == wartosc)
            return;
        pole = wartosc;
        if (OnChange)
            OnChange(kod);
    }

    bool grayScale_ = false;
    TJPEGPixelFormat pixelFormat_ = TJPEGPixelFormat::jf24Bit;
    bool progressiveDisplay_ = false;
    TJPEGPerformance performance_ = TJPEGPerformance::jpBestQuality;
    TJPEGScale scale_ = TJPEGScale::jsFullSize;
    bool smoothing_ = true;
};

// A picture for display, its decoder chosen by the file's extension: "jpg", "jpeg" and "jpe"
// through the program's own libjpeg services, "heic" and "heif" through libheif, "bmp" and
// "ico" through Qt's readers; anything else raises "Nieznane rozszerzenie pliku obrazu (.%s).".
bool JestJpegWedlugRozszerzenia(const QString& sciezka);
bool JestHeifWedlugRozszerzenia(const QString& sciezka);
QImage WczytajDoWyswietlenia(const QString& sciezka, const OpcjeDekodowania& opcje = {});

// Shows a photo: stretched to fill, centred or at the top-left corner, with nearest-pixel
// scaling; a JPEG is decoded with the options of JPEGProperties, again whenever one changes.
class TFEJpeg : public QWidget {
    Q_OBJECT
public:
    explicit TFEJpeg(QWidget* rodzic = nullptr);

    TJPEGProperties& JPEGProperties() { return wlasciwosci_; }

    // Throws Blad when the file cannot be loaded; the previous picture then stays.
    void WczytajPlik(const QString& sciezka);
    void UstawObraz(const QImage& obraz);
    void Wyczysc();
    const QImage& Obraz() const { return obraz_; }
    bool MaObraz() const { return !obraz_.isNull(); }

    bool Stretch = false;
    bool Center = false;
    bool AutoSize = false;

signals:
    // The picture changed: what the control does for it (resize, repaint) has been done.
    void ObrazZmieniony();
    void PodwojneKlikniecie();

protected:
    void paintEvent(QPaintEvent* zdarzenie) override;
    void mouseDoubleClickEvent(QMouseEvent* zdarzenie) override;

private:
    struct ObrazJpeg {
        QString sciezka;
        OpcjeDekodowania opcje;
    };
    OpcjeDekodowania OpcjeZWlasciwosci() const;
    void JPEGPictureChanged();
    void JPEGPropertyChanged(quint8 kod);
    void PoZmianieObrazu();

    TJPEGProperties wlasciwosci_;
    std::optional<ObrazJpeg> jpeg_;
    QImage obraz_;
    QImage rozciagniety_; // obraz_ stretched to the control's size, made once per size
};

} // namespace kadrel
