// SPDX-License-Identifier: MIT
#include "ui/dialogi/dialogi.h"

#include "core/platforma/blad.h"
#include "core/platforma/tekst.h"
#include "core/ustawienia/ustawienia_programu.h"
#include "ui/dialogi/dialog_obrazu.h"
#include "ui/widzety/ramki_okien.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QDialog>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <QUrl>

namespace kadrel {

namespace {

// What a window manager puts beside a caption: an icon, up to three buttons and their margins.
constexpr int kMiejsceNaPrzyciskiRamki = 160;

// A box only as wide as its text would have its caption cut short on the title bar.
void ZmiescPodpis(QMessageBox& okno)
{
    // Measured in bold, since title bars often draw captions so and bold text is wider. A caption
    // of 300 pixels asks for 460.
    QFont gruba = okno.font();
    gruba.setBold(true);
    const int szerokosc = QFontMetrics(gruba).horizontalAdvance(okno.windowTitle()) + kMiejsceNaPrzyciskiRamki;
    // The message box sets its own size from its layout, so a plain resize would not last. A
    // spacer without height, in a new row across all columns, forces the width from inside; the
    // layout owns it. With any other layout the box keeps its usual width.
    if (auto* siatka = qobject_cast<QGridLayout*>(okno.layout()))
        siatka->addItem(new QSpacerItem(szerokosc, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), siatka->rowCount(), 0, 1,
                        siatka->columnCount());
}

} // namespace

void DialogiSystemowe::PokazBlad(QWidget* rodzic, const QString& komunikat)
{
    QMessageBox okno(QMessageBox::Critical, NazwaProgramu, komunikat, QMessageBox::Ok, rodzic, RamkaDialogu);
    ZmiescPodpis(okno);
    okno.exec();
}

int DialogiSystemowe::Pytanie(QWidget* rodzic, const QString& podpis, const QString& pytanie, bool zAnuluj)
{
    QMessageBox okno(QMessageBox::Question, podpis, pytanie,
                     zAnuluj ? QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                             : QMessageBox::Yes | QMessageBox::No,
                     rodzic, RamkaDialogu);
    // Enter answers Yes.
    okno.setDefaultButton(QMessageBox::Yes);
    ZmiescPodpis(okno);
    // Without a Cancel button, Escape and the close box count as No and give 2; with one they
    // count as Cancel and give 3.
    switch (okno.exec()) {
    case QMessageBox::Yes: return 1;
    case QMessageBox::No: return 2;
    default: return 3;
    }
}

int DialogiSystemowe::PytanieOZapis(QWidget* rodzic, const QString& podpis, const QString& pytanie)
{
    QMessageBox okno(QMessageBox::Warning, podpis, pytanie, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                     rodzic, RamkaDialogu);
    // The texts are set by hand, so these three buttons are Polish even when ZaladujPolskieTeksty
    // found no translation.
    okno.button(QMessageBox::Save)->setText(QStringLiteral("Zapisz"));
    okno.button(QMessageBox::Discard)->setText(QStringLiteral("Nie zapisuj"));
    okno.button(QMessageBox::Cancel)->setText(QStringLiteral("Anuluj"));
    okno.setDefaultButton(QMessageBox::Save);
    // Escape and the close box thus give 3, never 2, so closing the question cannot discard the
    // changes.
    okno.setEscapeButton(QMessageBox::Cancel);
    ZmiescPodpis(okno);
    switch (okno.exec()) {
    case QMessageBox::Save: return 1;
    case QMessageBox::Discard: return 2;
    default: return 3;
    }
}

std::optional<QColor> DialogiSystemowe::WybierzKolor(QWidget* rodzic, const QColor& poczatkowy)
{
    const QColor kolor = QColorDialog::getColor(poczatkowy, rodzic, QString(), QColorDialog::DontUseNativeDialog);
    // Qt reports a cancelled colour dialog as an invalid colour; it becomes nullopt, so a caller
    // cannot take it for a choice.
    if (!kolor.isValid())
        return std::nullopt;
    return kolor;
}

QString DialogiSystemowe::WybierzObraz(QWidget* rodzic, const QString& katalog, const QStringList& filtry)
{
    return TOpenPictureDialog::WybierzObraz(rodzic, katalog, filtry);
}

void DialogiSystemowe::OtworzPlik(const QString& sciezka)
{
    // fromLocalFile escapes characters that mean something in a URL: a "#" in a file name stays
    // part of the path instead of starting a fragment.
    QDesktopServices::openUrl(QUrl::fromLocalFile(sciezka));
}

void DialogiSystemowe::Sygnal()
{
    QApplication::beep();
}

int DialogiSystemowe::PokazModalnie(QDialog* okno)
{
    return okno->exec();
}

bool Chron(Dialogi& dialogi, QWidget* rodzic, const std::function<void()>& cialo)
{
    // The order of the handlers matters: Blad comes first for its own message, and bad_alloc must
    // precede std::exception, its base class, or its Polish text would never be shown. Each
    // handler falls through to the false at the end.
    try {
        cialo();
        return true;
    } catch (const Blad& blad) {
        dialogi.PokazBlad(rodzic, blad.Komunikat());
    } catch (const std::bad_alloc&) {
        dialogi.PokazBlad(rodzic, QStringLiteral("Za mało pamięci."));
    } catch (const std::exception& blad) {
        dialogi.PokazBlad(rodzic, QString::fromLocal8Bit(blad.what()));
    }
    return false;
}

int ZadajPytanie(Dialogi& dialogi, QWidget* rodzic, int rodzaj, const QString& podpis, const QString& pytanie)
{
    // 0 cannot be confused with an answer, as Pytanie returns 1 to 3. No box is opened in this
    // case.
    if (rodzaj != 0 && rodzaj != 1)
        return 0;
    // Trimming only tests for a blank caption; one with text is passed on as given, while the
    // question is passed trimmed.
    const QString tytul = Przytnij(podpis).isEmpty() ? QStringLiteral("Pytanie") : podpis;
    return dialogi.Pytanie(rodzic, tytul, Przytnij(pytanie), rodzaj == 1);
}

QStringList KatalogiTlumaczen()
{
    return {QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

bool ZaladujPolskieTeksty(QTranslator& tlumaczenie, const QStringList& katalogi)
{
    for (const QString& katalog : katalogi) {
        // Looks for Qt's file named like "qtbase_pl". The first folder that has it decides: the
        // result is then that of the installation, and later folders are not tried.
        if (tlumaczenie.load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"), katalog))
            return QCoreApplication::installTranslator(&tlumaczenie);
    }
    return false;
}

} // namespace kadrel
