// SPDX-License-Identifier: MIT
#pragma once

#include "core/gallery/galeria_na_dysku.h"
#include "core/gallery/obrazy_zdjecia.h"
#include "core/gallery/opcje_generacji.h"
#include "core/gallery/pamiec_galerii.h"
#include "core/gallery/postep_generacji.h"
#include "core/gallery/potok_zdjec.h"
#include "core/gallery/strony_galerii.h"
#include "core/gallery/ustawienia_galerii.h"
#include "core/gallery/wynik_generacji.h"
#include "core/photos/lista_plikow.h"

#include <QDate>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// One generation of a gallery, step by step in the order Wykonaj takes them. Each step's
// resources are members that live from that step to the end of the run: the gallery's folder
// with its lock, the re-run record, the pages.
class PrzebiegGeneracji {
public:
    PrzebiegGeneracji(const UstawieniaGalerii& ustawienia, const ListaPlikow& lista, const QString& katalogZrodlowy,
                      const QString& katalogDocelowy, PostepGeneracji& postep, const OpcjeGeneracji& opcje);

    // Runs the steps; throws Blad as GenerujGalerie says.
    WynikGeneracji Wykonaj();

private:
    void SprawdzPrzedZapisem();
    void PominZaDlugieNazwy();
    void ZajmijGalerie();
    void WczytajPamiec();
    void UtworzObrazyIStrony();
    void Zatwierdz(const ZadanieZdjecia& zadanie, ObrazyZdjecia& obrazy);
    ZadanieZdjecia DoStron(ZadanieZdjecia zadanie, const ObrazyZdjecia& obrazy) const;
    void Sprzataj();
    void ZapiszPamiec();

    const UstawieniaGalerii& ustawienia_;
    const ListaPlikow& lista_;
    PostepGeneracji& postep_;
    const OpcjeGeneracji& opcje_;
    const QString zrodla_;
    const QString katalogDocelowy_;
    const QDate dzien_; // one date for every page, also when the run goes on past midnight
    UstawieniaObrazow obrazy_;
    QList<ZadanieZdjecia> zadania_;
    QList<std::pair<int, PominieteZdjecie>> pominiete_; // with their list positions

    std::optional<GaleriaNaDysku> galeria_;
    std::optional<PamiecGalerii> pamiec_;
    std::optional<StronyGalerii> strony_;
    QSet<QString> zapisaneObrazy_;
    QStringList usuniete_;
    bool przerwany_ = false;
    QList<UszkodzoneZdjecie> uszkodzone_;
    UsunieteDaneTla usunieteZTla_;
};
