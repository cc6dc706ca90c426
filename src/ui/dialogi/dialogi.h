// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QDialog;
class QTranslator;
class QWidget;

namespace kadrel {

// Everything a window asks of a person or of the desktop goes through here, so tests can
// answer for the person and capture what would have been shown.
class Dialogi {
public:
    virtual ~Dialogi() = default;

    virtual void PokazBlad(QWidget* rodzic, const QString& komunikat) = 0;
    // Buttons Yes/No (or Yes/No/Cancel); returns 1 for Yes, 2 for No, 3 for Cancel.
    virtual int Pytanie(QWidget* rodzic, const QString& podpis, const QString& pytanie, bool zAnuluj) = 0;
    // Buttons "Zapisz", "Nie zapisuj", "Anuluj"; returns 1, 2 or 3 (also for the close box).
    virtual int PytanieOZapis(QWidget* rodzic, const QString& podpis, const QString& pytanie) = 0;
    virtual std::optional<QColor> WybierzKolor(QWidget* rodzic, const QColor& poczatkowy) = 0;
    // The chosen file, or an empty text.
    virtual QString WybierzObraz(QWidget* rodzic, const QString& katalog, const QStringList& filtry) = 0;
    virtual void OtworzPlik(const QString& sciezka) = 0;
    virtual void Sygnal() = 0;
    // Shows a dialog modally and returns its result.
    virtual int PokazModalnie(QDialog* okno) = 0;
};

// The real dialogs: Qt's own (non-native) message box, colour and file dialogs.
class DialogiSystemowe : public Dialogi {
public:
    void PokazBlad(QWidget* rodzic, const QString& komunikat) override;
    int Pytanie(QWidget* rodzic, const QString& podpis, const QString& pytanie, bool zAnuluj) override;
    int PytanieOZapis(QWidget* rodzic, const QString& podpis, const QString& pytanie) override;
    std::optional<QColor> WybierzKolor(QWidget* rodzic, const QColor& poczatkowy) override;
    QString WybierzObraz(QWidget* rodzic, const QString& katalog, const QStringList& filtry) override;
    void OtworzPlik(const QString& sciezka) override;
    void Sygnal() override;
    int PokazModalnie(QDialog* okno) override;
};

// Runs a handler's body; an error that leaves it is shown in the standard error box and the
// program goes on. No exception ever reaches Qt's event loop. Tells whether the body ended well.
bool Chron(Dialogi& dialogi, QWidget* rodzic, const std::function<void()>& cialo);

// Connects a window's handler to a signal through the guard, so every handler of every window
// runs its body through Chron.
template <typename Nadawca, typename Sygnal, typename Okno, typename... Argumenty>
void PodlaczChroniony(Dialogi& dialogi, Nadawca* nadawca, Sygnal sygnal, Okno* okno, void (Okno::*obsluga)(Argumenty...))
{
    QObject::connect(nadawca, sygnal, okno, [&dialogi, okno, obsluga](Argumenty... argumenty) {
        Chron(dialogi, okno, [&] { (okno->*obsluga)(argumenty...); });
    });
}

// The question box of every confirmation: kind 0 Yes/No, kind 1 Yes/No/Cancel, any other kind
// asks nothing (0). A caption of blanks becomes "Pytanie"; the question is trimmed.
int ZadajPytanie(Dialogi& dialogi, QWidget* rodzic, int rodzaj, const QString& podpis, const QString& pytanie);

// Where Qt's Polish texts are looked for: Qt's own folder, which the package of Qt's translations
// fills.
QStringList KatalogiTlumaczen();

// Qt's own Polish texts, so the standard buttons read "Tak", "Nie", "Anuluj" whatever the
// machine's language. Tells whether they were found and installed.
bool ZaladujPolskieTeksty(QTranslator& tlumaczenie, const QStringList& katalogi = KatalogiTlumaczen());

} // namespace kadrel
