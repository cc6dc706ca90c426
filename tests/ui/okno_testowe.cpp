// SPDX-License-Identifier: MIT
#include "okno_testowe.h"

#include <QPushButton>

namespace kadrel {

// Scripts the folder chooser: the function queued here runs only when the dialog is shown, so it
// holds its own copy of the path and must be queued before the click that opens the chooser.
void OknoTestowe::WybierzKatalogPrzyNastepnymPokazaniu(const QString& katalog)
{
    dialogi_.okna.push_back([katalog](QDialog* okno) {
        auto* wybor = qobject_cast<TfrmWybierzKatalog*>(okno);
        wybor->show();
        wybor->OtworzKatalog(katalog);
        wybor->findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        return wybor->result();
    });
}

void OknoTestowe::WybierzKatalogZrodlowy(const QString& katalog)
{
    WybierzKatalogPrzyNastepnymPokazaniu(katalog);
    Kontrolka<QPushButton>("ButtonListaPlikowPrzegladaj")->click();
}

} // namespace kadrel
