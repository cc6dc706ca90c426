// SPDX-License-Identifier: MIT
// The folder chooser as the main window's "..." buttons open it.
#include "klawiatura.h"
#include "okno_testowe.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace kadrel {

namespace {

class WyborKataloguOkno : public OknoTestowe {
protected:
    void SetUp() override
    {
        OknoTestowe::SetUp();
        karta_ = QDir(katalog_.path()).canonicalPath() + QStringLiteral("/karta");
        for (const char* podkatalog : {"DCIM", "Zdjęcia 2024", "zima", ".Trash-1000", ".thumbnails"})
            QDir(karta_).mkpath(QString::fromUtf8(podkatalog));
    }

    QString karta_;
};

QStringList Wpisy(const QListWidget* lista)
{
    QStringList wpisy;
    for (int i = 0; i < lista->count(); ++i)
        wpisy << lista->item(i)->text();
    return wpisy;
}

} // namespace

// A card's folder, once chosen, can be unmounted: the process's working folder stays where the
// program was started. In the list a typed name jumps to its folder; hidden folders are not listed.
TEST_F(WyborKataloguOkno, KatalogRoboczyZostajeAWpisanaNazwaWybieraKatalog)
{
    const QString roboczy = QDir::currentPath();
    QStringList widoczne;
    dialogi_.okna.push_back([&](QDialog* okno) {
        auto* wybor = qobject_cast<TfrmWybierzKatalog*>(okno);
        wybor->show();
        wybor->OtworzKatalog(karta_); // where the list was left at its last showing
        Aktywuj(wybor);
        auto* lista = wybor->findChild<QListWidget*>(QStringLiteral("DirectoryListBox1"));
        widoczne = Wpisy(lista);
        Nacisnij(Qt::Key_Tab);
        EXPECT_EQ(Fokus(), lista);
        Wpisz(QStringLiteral("zi"));
        EXPECT_EQ(lista->currentItem()->text().toStdString(), "zima") << "typing jumps to the folder";
        Nacisnij(Qt::Key_Return);
        EXPECT_EQ(wybor->OtwartyKatalog().toStdString(), (karta_ + QStringLiteral("/zima")).toStdString());
        Nacisnij(Qt::Key_Return);
        return wybor->result();
    });
    Kontrolka<QPushButton>("ButtonListaPlikowPrzegladaj")->click();
    EXPECT_TRUE(dialogi_.okna.empty());
    EXPECT_EQ(Kontrolka<QLineEdit>("EditListaPlikowKatalogZrodlowy")->text().toStdString(),
              (karta_ + QStringLiteral("/zima/")).toStdString());
    EXPECT_EQ(QDir::currentPath().toStdString(), roboczy.toStdString()) << "the working folder does not follow the chooser";
    EXPECT_TRUE(widoczne.contains(QStringLiteral("Zdjęcia 2024")));
    EXPECT_FALSE(widoczne.contains(QStringLiteral(".Trash-1000"))) << "hidden folders are not listed";
    EXPECT_FALSE(widoczne.contains(QStringLiteral(".thumbnails")));
}

} // namespace kadrel
