// SPDX-License-Identifier: MIT
#pragma once

#include "core/galeria/ustawienia_galerii.h"
#include "core/galeria/wynik_generacji.h"
#include "core/zdjecia/drzewo_katalogow.h"
#include "core/zdjecia/lista_plikow.h"
#include "core/ustawienia/ustawienia_programu.h"
#include "ui/dialogi/dialogi.h"

#include <QColor>
#include <QSize>
#include <QSet>
#include <QWidget>

#include <optional>
#include <vector>

class QTableWidgetItem;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTableWidget;
class QToolButton;

namespace kadrel {

class PanelKoloru;
class TFEJpeg;
class UkladKotwic;
class TfrmDodajOpis;
class TfrmKadrelZdjec;
class TfrmPodgladObrazow;
class TfrmRaport;
class TfrmWybierzKatalog;

// The windows the main window shows, all made once at start-up.
struct OknaPomocnicze {
    TfrmPodgladObrazow& podglad;
    TfrmDodajOpis& dodajOpis;
    TfrmWybierzKatalog& wybierzKatalog;
    TfrmKadrelZdjec& postep;
    TfrmRaport& raport;
};

// The main window: the photo list, the gallery settings and the program options on their tabs.
// Its controls hold the settings; it reads them into the core's records and calls the core.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(Dialogi& dialogi, OknaPomocnicze okna, const QString& katalogRoboczy, QWidget* rodzic = nullptr);

    // The size the window opens with, and that of its tabs in it; smaller than that it may be
    // made down to kNajmniejsze, the tabs scrolling what they hold.
    static constexpr QSize kOkno{863, 568};
    static constexpr QSize kZakladki{816, 491};
    static constexpr QSize kNajmniejsze{640, 420};

    UstawieniaGalerii Ustawienia() const;
    UstawieniaProgramu Opcje() const;
    const ListaPlikow& Lista() const { return lista_; }
    QString KatalogZrodlowy() const;
    QString KatalogDocelowy() const;
    QString PlikUstawien;
    QString PlikOpisow;
    QString SchowekOpisu;

protected:
    void showEvent(QShowEvent* zdarzenie) override;
    void closeEvent(QCloseEvent* zdarzenie) override;
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;

private:
    // Building the window, tab by tab.
    void ZbudujOkno();
    QWidget* ZbudujZakladkeListy();
    QWidget* ZbudujZakladkeGalerii();
    QWidget* ZbudujZakladkeOpcji();
    QLineEdit* PoleDwucyfrowe(QWidget* rodzic, const QString& nazwa, int x, int y, int szerokosc);
    PanelKoloru* Probnik(QWidget* rodzic, const QString& nazwa, int x, int y, int szerokosc, int wysokosc);
    QComboBox* ListaRozwijana(QWidget* rodzic, const QString& nazwa, int x, int y, int szerokosc);
    QLabel* Etykieta(QWidget* rodzic, const QString& tekst, int x, int y, const QString& nazwa = {});
    // The check boxes of the switches that belong on this tab, one under another in the group.
    void DodajPolaPrzelacznikow(QGroupBox* grupa, ZakladkaPrzelacznika zakladka);
    // The kinds of pages, one radio button each in a row, and under them the line that names the
    // colours the modern pages would have to mend.
    void DodajRodzajeStron(QGroupBox* grupa);
    void Podlacz();
    template <typename Nadawca, typename Sygnal>
    void Podlacz(Nadawca* nadawca, Sygnal sygnal, void (TForm1::*obsluga)());

    // Setting up and the tab rules.
    void FormCreate();
    void FormShow();
    void UstawDomyslneGalerii();
    void UstawPodpowiedz(QLabel* etykieta, const QString& tekst);
    void PageControl1Change();
    void PominUkrytaZakladke();
    void PokazOpcje(const UstawieniaProgramu& opcje);
    // The kind of pages chosen, and the colours of the look whose contrast with a ground of the
    // modern pages is below 4.5:1, said while that kind is chosen.
    RodzajStron WybranyRodzajStron() const;
    void RodzajStronClick();
    void PokazKontrastStron();
    void PokazGalerie(const UstawieniaGalerii& galeria);

    // The photo list tab.
    void WczytajListe();
    // With the folders as albums, the tree below the source folder, and what the label says of it.
    void WczytajDrzewo();
    // The photos a run would write: the list's, or the whole tree's.
    int LiczbaZdjecGalerii() const;
    void PokazListe();
    void DopasujKolumny();
    void StringGrid1Click();
    QString ZglosZdjecie(const QString& nazwa, const QString& powod);
    // A source folder removed or unmounted while the program runs is said, never met in silence.
    bool KatalogZrodlowyIstnieje();
    void ButtonListaPlikowPrzegladajClick();
    void BitBtnOdswiezClick();
    void PrzelacznikListyClick();
    void CheckBoxOpcjeOpisyPokazOpisZdjClick();
    void FEJpegzdjecieDblClick();
    void Zakoncz();

    // The description commands.
    struct Wiersz {
        int indeks;
        QString Lp;
        QString nazwa;
        QString opis;
    };
    Wiersz WybranyWiersz() const;
    void UstawOpis(int indeks, const QString& opis);
    // The grid's description cell of a row: its description, else the caption the photo carries,
    // shown apart; and a row's description, never such a caption.
    QTableWidgetItem* KomorkaOpisu(int indeks) const;
    QString OpisWiersza(int wiersz) const;
    void PokazDialogOpisu(bool nowy, const QString& opis);
    void BitBtnDodajOpisClick();
    void BitBtnEdycjaOpisuClick();
    void ZastosujOpis();
    void ZmienOpis(int indeks, const QString& opis, bool zUstawieniami);
    void BitBtnUsunOpisClick();
    void BitBtnUsunWszystkieOpisyClick();
    void pm1_KopiujClick();
    void pm1_WytnijClick();
    void pm1_WklejClick();
    void BitBtnDodajPlikJPGClick();
    void BitBtnUsunPlikClick();
    void ZbudujMenu();
    void PodlaczMenu(bool podlaczone);

    // The settings tabs.
    void WybierzKolor(PanelKoloru* probnik);
    void ButtonPSClick();
    static const QStringList& FiltryObrazow();
    void EditPSngChange();
    void CheckBoxPGClick();
    void ButtonOpcjeKatalogDocelowyClick();
    void SpeedButtonOpcjeOpisyDClick();
    void SpeedButtonOpcjeOpisyUClick();
    void EditOpcjeOpcjeKatalogDocelowyChange();
    void BitBtnOpcjeZapiszUstawieniaClick();
    void ZapiszUstawienia();
    void WczytajUstawienia();
    // Whether the options and the look on the tabs differ from what kadrel.ini holds since it was
    // last read or written; before the program ends such changes are asked about.
    bool NiezapisaneUstawienia() const;
    bool MoznaZamknac();

    // The generate command: the run, with the progress window as its view, then the report.
    void BitBtnGGZClick();
    void BitBtnZamknijClick();
    std::optional<WynikGeneracji> GenerujZPostepem();
    QString PierwszeZdjecieGalerii() const;
    std::optional<WynikGeneracji> Generuj(class PostepGeneracji& postep);
    void PokazRaport(const WynikGeneracji& wynik);

    Dialogi& dialogi_;
    OknaPomocnicze okna_;
    QString KatalogStartowy;
    ListaPlikow lista_;
    DrzewoKatalogow drzewo_; // empty unless the folders are albums
    // How kadrel.ini was read, so that a save writes it back the same way.
    Kodowanie kodowanieUstawien_ = Kodowanie::Cp1250;
    KonceLinii konceUstawien_ = KonceLinii::CrLf;
    // Told once, not again at every reload that finds the same.
    QStringList pokazaneOstrzezenia_;
    QSet<QString> zgloszoneZdjecia_; // photos that could not be shown since the list was loaded
    QColor ostatniKolor_ = Qt::black;
    QStringList zapisaneUstawienia_; // the lines of kadrel.ini as last read or written
    bool pokazane_ = false;
    int poprzedniaZakladka_ = 0;

    UkladKotwic* ukladListy_ = nullptr;
    UkladKotwic* ukladOpcji_ = nullptr;

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QWidget* TabSheet4;
    QPushButton* BitBtnZamknij;
    QMenu* PopupMenu1;

    // Lista plików
    QLineEdit* EditListaPlikowKatalogZrodlowy;
    QPushButton* ButtonListaPlikowPrzegladaj;
    QLabel* LabelDrzewo;
    QTableWidget* StringGrid1;
    QWidget* PanelZdjecie1;
    QWidget* PanelZdjecie2;
    TFEJpeg* FEJpegzdjecie;
    QPushButton* BitBtnDodajOpis;
    QPushButton* BitBtnEdycjaOpisu;
    QPushButton* BitBtnUsunOpis;
    QPushButton* BitBtnUsunWszystkieOpisy;
    QPushButton* BitBtnOdswiez;
    QPushButton* BitBtnDodajPlikJPG;
    QPushButton* BitBtnUsunPlik;

    // Ustawienia galerii
    QLineEdit* EditPSng;
    QComboBox* ComboBoxPodtytulStrony;
    QComboBox* ComboBoxPSf;
    QLineEdit* MaskEditPSfr;
    PanelKoloru* PanelPSkts;
    PanelKoloru* PanelPS2fk;
    QLineEdit* EditPSwts;
    QPushButton* ButtonPS;
    PanelKoloru* PanelNawi;
    PanelKoloru* PanelNawi2;
    QLineEdit* MaskEditNawi;
    QLineEdit* MaskEditPGik;
    PanelKoloru* PanelPGkt;
    QCheckBox* CheckBoxPG;
    QLineEdit* MaskEditPGrnz;
    PanelKoloru* PanelPGkn;
    QComboBox* ComboBoxPGwm;
    QComboBox* ComboBoxPGwo;
    QWidget* PanelOpis;
    QLineEdit* MaskEditPGrcor;
    PanelKoloru* PanelPGkoz;
    QLineEdit* MaskEditANIrn;
    QComboBox* ComboBoxANI;
    QComboBox* ComboBoxANI2;
    QComboBox* ComboBoxANI3;
    QLineEdit* MaskEditANIczas;
    QPushButton* BitBtnGGZ;
    QLabel* Label32;
    QLabel* Label33;
    QLabel* Label34;
    QLabel* Label20;
    QLabel* Label28;
    QLabel* Label29;

    // Autor / Opcje programu
    QPushButton* BitBtnOpcjeZapiszUstawienia;
    QLabel* LabelZapisano;
    QLineEdit* EditOpcjeOpcjeKatalogDocelowy;
    QPushButton* ButtonOpcjeKatalogDocelowy;
    QComboBox* ComboBoxOpcjeOpisy;
    QToolButton* SpeedButtonOpcjeOpisyD;
    QToolButton* SpeedButtonOpcjeOpisyU;
    QCheckBox* CheckBoxOpcjeOpisyDodaj;
    QCheckBox* CheckBoxOpcjeOpisyUzupelniaj;
    QCheckBox* CheckBoxOpcjeOpisyPokazOpisZdj;
    // The switches of generation, one check box each, in the order of OpisyPrzelacznikow(),
    // whichever tab holds it.
    std::vector<QCheckBox*> PolaPrzelacznikow;
    // Ustawienia galerii: the kinds of pages, in the order of OpisyRodzajowStron().
    QGroupBox* GroupBoxRodzajStron;
    std::vector<QRadioButton*> PolaRodzajowStron;
    QLabel* LabelKontrastStron;
};

// Every handler runs through the error guard: an error is shown and the program goes on.
template <typename Nadawca, typename Sygnal>
void TForm1::Podlacz(Nadawca* nadawca, Sygnal sygnal, void (TForm1::*obsluga)())
{
    PodlaczChroniony(dialogi_, nadawca, sygnal, this, obsluga);
}

} // namespace kadrel
