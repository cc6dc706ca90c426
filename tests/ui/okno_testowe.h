// SPDX-License-Identifier: MIT
#pragma once

#include "dialogi_testowe.h"
#include "ui/dialogi/tfrm_dodaj_opis.h"
#include "ui/dialogi/tfrm_kadrel_zdjec.h"
#include "ui/dialogi/tfrm_podglad_obrazow.h"
#include "ui/dialogi/tfrm_raport.h"
#include "ui/dialogi/tfrm_wybierz_katalog.h"
#include "ui/okno_glowne/tform1.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace kadrel {

// A main window with its dialogs, started in a working folder of its own.
class OknoTestowe : public testing::Test {
protected:
    void SetUp() override
    {
        qputenv("HOME", katalog_.path().toUtf8());
        qputenv("XDG_CACHE_HOME", (katalog_.path() + QStringLiteral("/pamiec")).toUtf8());
        Uruchom();
    }

    void Uruchom()
    {
        okno_.reset();
        okno_ = std::make_unique<TForm1>(dialogi_, OknaPomocnicze{podglad_, dodajOpis_, wybor_, postep_, raport_}, katalog_.path());
        okno_->show();
    }

    template <typename T>
    T* Kontrolka(const char* nazwa) const
    {
        T* kontrolka = okno_->findChild<T*>(QString::fromLatin1(nazwa));
        EXPECT_NE(kontrolka, nullptr) << nazwa;
        return kontrolka;
    }

    // The folder chooser, when it is shown next, opens the folder and accepts it.
    void WybierzKatalogPrzyNastepnymPokazaniu(const QString& katalog);
    void WybierzKatalogZrodlowy(const QString& katalog);

    QTemporaryDir katalog_;
    DialogiTestowe dialogi_;
    TfrmPodgladObrazow podglad_{dialogi_};
    TfrmDodajOpis dodajOpis_{dialogi_};
    TfrmWybierzKatalog wybor_{dialogi_};
    TfrmKadrelZdjec postep_{dialogi_};
    TfrmRaport raport_{dialogi_};
    std::unique_ptr<TForm1> okno_;
};

} // namespace kadrel
