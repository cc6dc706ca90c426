// SPDX-License-Identifier: MIT
#pragma once

#include "ui/dialogi/dialogi.h"

#include <QColor>
#include <QDialog>
#include <QStringList>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>

namespace kadrel {

// Answers for the person at the screen, in the order the test queued them, and remembers
// what the program showed.
class DialogiTestowe : public Dialogi {
public:
    void PokazBlad(QWidget*, const QString& komunikat) override { bledy.append(komunikat); }
    int Pytanie(QWidget*, const QString& podpis, const QString& pytanie, bool) override
    {
        pytania.append(podpis + QStringLiteral(": ") + pytanie);
        // 2 is the answer when the test queued none; PytanieOZapis gives 3 instead.
        return Wez(odpowiedzi, 2);
    }
    int PytanieOZapis(QWidget*, const QString& podpis, const QString& pytanie) override
    {
        pytania.append(podpis + QStringLiteral(": ") + pytanie);
        return Wez(odpowiedzi, 3);
    }
    std::optional<QColor> WybierzKolor(QWidget*, const QColor& poczatkowy) override
    {
        poczatkoweKolory.push_back(poczatkowy);
        // An empty queue gives an empty optional, the same as a queued one without a colour.
        return Wez(kolory, std::optional<QColor>{});
    }
    QString WybierzObraz(QWidget*, const QString&, const QStringList&) override { return Wez(obrazy, QString()); }
    void OtworzPlik(const QString& sciezka) override { otwarte.append(sciezka); }
    void Sygnal() override { ++sygnalow; }
    // A dialog that no test scripted would wait in a modal loop for a person who is not there.
    int PokazModalnie(QDialog* okno) override
    {
        // The name is kept before the check below, so an unscripted dialog is listed too.
        pokazane.append(okno->objectName());
        if (okna.empty()) {
            ADD_FAILURE() << "a dialog nobody scripted was opened: \"" << okno->windowTitle().toStdString() << "\" ("
                          << okno->objectName().toStdString() << ")";
            return QDialog::Rejected;
        }
        // The function leaves the queue before it is called, so a dialog opened while it runs
        // takes the next one.
        return Wez(okna, std::function<int(QDialog*)>{})(okno);
    }

    QStringList bledy;
    QStringList pytania;
    QStringList otwarte;
    QStringList pokazane;
    std::vector<QColor> poczatkoweKolory;
    int sygnalow = 0;

    // Each kind of answer has its own queue: order holds within a kind, not between kinds.
    std::deque<int> odpowiedzi;
    std::deque<std::optional<QColor>> kolory;
    std::deque<QString> obrazy;
    std::deque<std::function<int(QDialog*)>> okna;

private:
    // T is deduced from both arguments, so the default must have exactly the queue's element type;
    // that is why callers spell out the optional and the std::function.
    template <typename T>
    static T Wez(std::deque<T>& kolejka, T domyslna)
    {
        if (kolejka.empty())
            return domyslna;
        T wartosc = std::move(kolejka.front());
        kolejka.pop_front();
        return wartosc;
    }
};

} // namespace kadrel
