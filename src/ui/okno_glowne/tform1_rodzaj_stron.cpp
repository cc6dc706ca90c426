// SPDX-License-Identifier: MIT
#include "ui/okno_glowne/tform1.h"

#include "core/galeria/strony_nowoczesne.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kadrel {

namespace {

// What the window calls each colour of the look, as its controls are named.
QString NazwaKoloru(const QString& pole)
{
    if (pole == QLatin1String("KolorPrzyciskow"))
        return QStringLiteral("przyciski nawigacyjne");
    if (pole == QLatin1String("KolorPrzyciskowAktywny"))
        return QStringLiteral("przyciski pod kursorem myszy");
    if (pole == QLatin1String("KolorNumeracji"))
        return QStringLiteral("numeracja zdjęcia");
    // Every name not matched above ends here, so a further colour needs its own branch before this
    // line or it will be reported as the photo's description.
    return QStringLiteral("opis zdjęcia");
}

// Its group as high as what it shows, at its width.
void DopasujWysokosc(QGroupBox* grupa)
{
    // heightForWidth gives a value above zero only when the layout's height depends on its width,
    // as with a visible wrapped label. Otherwise it returns -1 and the size hint is used.
    const int wysokosc = grupa->heightForWidth(grupa->width());
    grupa->resize(grupa->width(), wysokosc > 0 ? wysokosc : grupa->sizeHint().height());
}

// Gives one decimal place with the Polish comma: 3.14 becomes "3,1:1".
QString Kontrast(double kontrast)
{
    return QString::number(kontrast, 'f', 1).replace(u'.', u',') + QStringLiteral(":1");
}

} // namespace

// Creates one radio button per entry of OpisyRodzajowStron, in its order. Sharing the parent grupa
// makes the buttons exclude one another.
void TForm1::DodajRodzajeStron(QGroupBox* grupa)
{
    auto* kolumna = new QVBoxLayout(grupa);
    kolumna->setContentsMargins(20, 30, 10, 10);
    auto* wiersz = new QHBoxLayout;
    wiersz->setSpacing(30);
    for (const OpisRodzajuStron& opis : OpisyRodzajowStron()) {
        auto* przycisk = new QRadioButton(opis.etykieta, grupa);
        przycisk->setObjectName(opis.przycisk);
        wiersz->addWidget(przycisk);
        // Position i here must stay the position in OpisyRodzajowStron, because WybranyRodzajStron
        // and PokazOpcje match the two by index.
        PolaRodzajowStron.push_back(przycisk);
    }
    wiersz->addStretch();
    kolumna->addLayout(wiersz);
    LabelKontrastStron = new QLabel(grupa);
    LabelKontrastStron->setObjectName(QStringLiteral("LabelKontrastStron"));
    LabelKontrastStron->setWordWrap(true);
    LabelKontrastStron->hide();
    kolumna->addWidget(LabelKontrastStron);
    // front() needs at least one kind of page in the table. Checking the first button means a
    // choice exists before any settings are loaded.
    PolaRodzajowStron.front()->setChecked(true);
    DopasujWysokosc(grupa);
}

// Returns the kind at the index of the checked button, or Klasyczne when none is checked or the
// buttons have not been created yet.
RodzajStron TForm1::WybranyRodzajStron() const
{
    for (std::size_t i = 0; i < PolaRodzajowStron.size(); ++i) {
        if (PolaRodzajowStron[i]->isChecked())
            return OpisyRodzajowStron()[i].rodzaj;
    }
    return RodzajStron::Klasyczne;
}

void TForm1::RodzajStronClick()
{
    EditOpcjeOpcjeKatalogDocelowyChange();
    PokazKontrastStron();
}

// The pages mend such a colour themselves, for each scheme apart (no colour has that contrast on
// both grounds at once); the user learns which and how far, and may pick another.
void TForm1::PokazKontrastStron()
{
    QStringList slabe;
    if (WybranyRodzajStron() == RodzajStron::Nowoczesne) {
        for (const nowoczesne::ParaBarw& para : ParyBarwStron(Ustawienia())) {
            // The comparison is strict, so a colour exactly at the threshold is not reported. One
            // colour can be listed twice, once for each background.
            if (para.kontrast < nowoczesne::kProgKontrastu)
                slabe << NazwaKoloru(para.nazwa) + (para.ciemny ? QStringLiteral(" na ciemnym tle ") : QStringLiteral(" na jasnym tle "))
                             + Kontrast(para.kontrast);
        }
    }
    LabelKontrastStron->setText(
        QStringLiteral("Na stronach nowoczesnych te kolory mają za mały kontrast z tłem (trzeba co najmniej 4,5:1), "
                       "więc strony przyciemnią je na jasnym tle albo rozjaśnią na ciemnym: ")
        + slabe.join(QStringLiteral(", ")) + u'.');
    // Returns when the label's state already fits the list: hidden with nothing to report, or
    // shown with something. isHidden tells only whether the label itself was hidden, so it is
    // right even while its tab is not on screen, where isVisible would be false.
    if (LabelKontrastStron->isHidden() == slabe.isEmpty())
        return;
    LabelKontrastStron->setVisible(!slabe.isEmpty());
    DopasujWysokosc(GroupBoxRodzajStron);
    // The group's size was changed by hand, so the parent's layout is made to drop its cached
    // sizes and place its contents at once.
    QLayout* kolumny = GroupBoxRodzajStron->parentWidget()->layout();
    kolumny->invalidate();
    kolumny->activate();
}

} // namespace kadrel
