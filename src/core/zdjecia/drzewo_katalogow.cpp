// SPDX-License-Identifier: MIT
#include "core/zdjecia/drzewo_katalogow.h"

#include "core/platforma/blad.h"
#include "core/platforma/katalog.h"
#include "core/platforma/pliki.h"
#include "core/platforma/sciezki.h"
#include "core/platforma/tekst.h"

#include <QLocale>
#include <QSet>

#include <fcntl.h>
#include <linux/magic.h>
#include <optional>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace kadrel {

namespace {

using Wezel = std::pair<quint64, quint64>;

// The kernel's own magic numbers of the file systems linux/magic.h leaves out.
constexpr unsigned long kMqueue = 0x19800202;
constexpr unsigned long kConfigfs = 0x62656570;
constexpr unsigned long kFusectl = 0x65735543;

// Stat follows symlinks, so a link and the folder it leads to give the same pair. Nothing comes
// back for a path that is missing, cannot be examined or is no folder.
std::optional<Wezel> WezelKatalogu(const QString& sciezka)
{
    struct stat info {};
    if (::stat(BajtySciezki(sciezka).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::nullopt;
    return Wezel{info.st_dev, info.st_ino};
}

// The file systems that show the kernel's and the processes' state as folders: nothing in them
// is a photo, and a walk of proc alone reaches into every process's and container's root.
QString SystemStanu(const Katalog& folder)
{
    struct statfs info {};
    // When the kernel does not answer, the empty name lets the walk treat the folder as an
    // ordinary one.
    if (::fstatfs(folder.Deskryptor(), &info) != 0)
        return {};
    // The kernel's field is signed while the constants are not; the cast keeps those with the top
    // bit set equal where the field has 32 bits.
    switch (static_cast<unsigned long>(info.f_type)) {
    case PROC_SUPER_MAGIC: return QStringLiteral("proc");
    case SYSFS_MAGIC: return QStringLiteral("sysfs");
    case CGROUP_SUPER_MAGIC: return QStringLiteral("cgroup");
    case CGROUP2_SUPER_MAGIC: return QStringLiteral("cgroup2");
    case DEVPTS_SUPER_MAGIC: return QStringLiteral("devpts");
    case DEBUGFS_MAGIC: return QStringLiteral("debugfs");
    case TRACEFS_MAGIC: return QStringLiteral("tracefs");
    case SECURITYFS_MAGIC: return QStringLiteral("securityfs");
    case SELINUX_MAGIC: return QStringLiteral("selinuxfs");
    case SMACK_MAGIC: return QStringLiteral("smackfs");
    case BPF_FS_MAGIC: return QStringLiteral("bpf");
    case PSTOREFS_MAGIC: return QStringLiteral("pstore");
    case EFIVARFS_MAGIC: return QStringLiteral("efivarfs");
    case HUGETLBFS_MAGIC: return QStringLiteral("hugetlbfs");
    case BINFMTFS_MAGIC: return QStringLiteral("binfmt_misc");
    case NSFS_MAGIC: return QStringLiteral("nsfs");
    case RDTGROUP_SUPER_MAGIC: return QStringLiteral("resctrl");
    case USBDEVICE_SUPER_MAGIC: return QStringLiteral("usbfs");
    case kMqueue: return QStringLiteral("mqueue");
    case kConfigfs: return QStringLiteral("configfs");
    case kFusectl: return QStringLiteral("fusectl");
    default: return {};
    }
}

// The folders that hold the folder, up to the root, each by device and inode.
QSet<Wezel> KatalogiNad(const Katalog& folder)
{
    QSet<Wezel> nad;
    // The loop closes each descriptor it climbs from, so it starts on a duplicate and leaves the
    // caller's folder open.
    int biezacy = ::fcntl(folder.Deskryptor(), F_DUPFD_CLOEXEC, 0);
    while (biezacy >= 0) {
        // Climbing by ".." from an open folder follows the real parents, not the text of the path,
        // so a source reached through a symlink gets the ancestors of its target.
        const int wyzej = ::openat(biezacy, "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(biezacy);
        struct stat info {};
        // The parent of the root is the root itself, so a pair met again ends the climb. From /a/b
        // the set takes /a, then /, then meets / again and stops. A parent that cannot be opened
        // ends it too, with what was gathered so far.
        if (wyzej < 0 || ::fstat(wyzej, &info) != 0 || nad.contains(Wezel{info.st_dev, info.st_ino})) {
            if (wyzej >= 0)
                ::close(wyzej);
            break;
        }
        nad.insert(Wezel{info.st_dev, info.st_ino});
        biezacy = wyzej;
    }
    return nad;
}

// Digits are grouped the Polish way whatever the system's locale, because the number stands inside
// a Polish message.
QString Liczba(int liczba)
{
    return QLocale(QLocale::Polish).toString(liczba);
}

// A folder and the folders below it that hold photos, before they get their places in the tree.
struct Galaz {
    // Its rodzic and podkatalogi stay unset until Umiesc, since indices exist only once the branch
    // goes into the flat list.
    KatalogDrzewa katalog;
    std::vector<Galaz> podgalezie;
};

// One walk of one tree. Wejdz recurses and builds branches, writing messages into drzewo_ as it
// goes; Umiesc then flattens the finished branch into drzewo_.katalogi. The visited set and the
// counters are never reset, so each walk needs a new object. The tree and the przebieg are held by
// reference and must outlive it.
class Przejscie {
public:
    Przejscie(DrzewoKatalogow& drzewo, const QString& korzen, const QStringList& rozszerzenia,
              const QStringList& pominiete, const PrzebiegPrzejscia& przebieg)
        : drzewo_(drzewo), korzen_(korzen), rozszerzenia_(rozszerzenia), przebieg_(przebieg)
    {
        // Turned into device and inode once, so a left-out folder is recognised through a symlink
        // as well. Paths that do not exist now are dropped.
        for (const QString& sciezka : pominiete) {
            if (const auto wezel = WezelKatalogu(sciezka))
                pominiete_.insert(*wezel);
        }
    }

    // The folder's branch, or nothing when no photo is in it or below it.
    std::optional<Galaz> Wejdz(const QString& sciezka, const QString& nazwa, int glebokosc)
    {
        const auto wezel = WezelKatalogu(sciezka);
        // The order matters: a repeated or left-out folder is turned away before WolnoWejsc, so it
        // adds neither a warning nor a count. The depth test lets the top be walked even when it
        // is in pominiete. Once Niedokonczone is set, every further call ends here.
        if (!drzewo_.Niedokonczone.isEmpty() || !wezel || (glebokosc > 0 && pominiete_.contains(*wezel))
            || odwiedzone_.contains(*wezel) || !WolnoWejsc(sciezka, *wezel, glebokosc))
            return std::nullopt;
        // Marked before the descent, so a link below that leads back here finds it visited and the
        // recursion ends.
        odwiedzone_.insert(*wezel);
        Galaz galaz;
        KatalogDrzewa& k = galaz.katalog;
        k.sciezka = sciezka;
        k.nazwa = nazwa;
        k.urzadzenie = wezel->first;
        k.wezel = wezel->second;
        const QStringList zdjecia = PlikiZRozszerzeniem(sciezka, rozszerzenia_);
        k.zdjec = static_cast<int>(zdjecia.size());
        k.pierwszeZdjecie = zdjecia.value(0);
        k.zdjecWDrzewie = k.zdjec;
        if (!Policz(k.zdjec))
            return std::nullopt;
        for (const QString& podkatalog : Albumy(sciezka, glebokosc)) {
            // The path handed down must end with "/", because the subfolder's name is appended
            // straight to it.
            if (auto podgalaz = Wejdz(sciezka + podkatalog + u'/', podkatalog, glebokosc + 1)) {
                k.zdjecWDrzewie += podgalaz->katalog.zdjecWDrzewie;
                galaz.podgalezie.push_back(std::move(*podgalaz));
            }
        }
        // A top without photos is kept, so its tree still has a root, while an empty branch below
        // it is dropped. After a bound or a stop each level returns nothing, the top included, so
        // katalogi stays empty instead of holding part of a tree.
        if ((k.zdjecWDrzewie == 0 && glebokosc > 0) || !drzewo_.Niedokonczone.isEmpty())
            return std::nullopt;
        return galaz;
    }

    // Places a folder before its branches, each index being the list's size before the append. A
    // top holding A (with A1 in it) and B gives top 0, A 1, A1 2, B 3, and the top's podkatalogi
    // become 1 and 3.
    void Umiesc(Galaz& galaz, int rodzic)
    {
        const int indeks = static_cast<int>(drzewo_.katalogi.size());
        galaz.katalog.rodzic = rodzic;
        drzewo_.katalogi.append(std::move(galaz.katalog));
        // The parent is reached by index each time, since an append may move the list's elements
        // and leave a kept reference dangling.
        if (rodzic >= 0)
            drzewo_.katalogi[rodzic].podkatalogi.append(indeks);
        for (Galaz& podgalaz : galaz.podgalezie)
            Umiesc(podgalaz, indeks);
    }

private:
    // Whether the folder may be walked: it can be opened, shows no system's state, holds not
    // the top; the walk was not stopped and keeps within its bound of folders.
    bool WolnoWejsc(const QString& sciezka, const Wezel& wezel, int glebokosc)
    {
        // Asked once for each folder, so a stop takes effect at the next folder and not in the
        // middle of listing one.
        if (przebieg_.przerwanie.stop_requested()) {
            drzewo_.Niedokonczone = QStringLiteral("Przeszukiwanie drzewa katalogów %1 przerwano, więc galerii z niego nie "
                                                   "można wygenerować.")
                                        .arg(SciezkaDoPokazania(korzen_));
            return false;
        }
        std::optional<Katalog> folder;
        try {
            // An unreadable folder costs only its own branch: the warning is noted and the walk
            // goes on with its siblings.
            folder.emplace(Katalog::Otworz(sciezka));
        } catch (const Blad& blad) {
            drzewo_.Ostrzezenia.append(QStringLiteral("Pominięto katalog %1. %2").arg(SciezkaDoPokazania(sciezka), blad.Komunikat()));
            return false;
        }
        if (const QString system = SystemStanu(*folder); !system.isEmpty()) {
            drzewo_.Ostrzezenia.append(QStringLiteral("Pominięto katalog %1: leży w systemie plików %2, który pokazuje stan "
                                                      "systemu, a nie przechowuje zdjęć.")
                                           .arg(SciezkaDoPokazania(sciezka), system));
            return false;
        }
        // The top comes first, so its ancestors are known before any deeper folder is compared
        // with them.
        if (glebokosc == 0) {
            nad_ = KatalogiNad(*folder);
        } else if (nad_.contains(wezel)) {
            drzewo_.Ostrzezenia.append(QStringLiteral("Pominięto katalog %1: leży w nim katalog źródłowy, więc jego "
                                                      "przeszukanie wyszłoby poza drzewo zdjęć (na przykład na cały dysk).")
                                           .arg(SciezkaDoPokazania(sciezka)));
            return false;
        }
        // Folders refused above are not counted. The folder that reaches the bound exactly still
        // passes; with 10,000 allowed, the 10,001st ends the walk.
        if (++katalogow_ > kNajwiecejKatalogowDrzewa)
            return Przekroczono(Liczba(kNajwiecejKatalogowDrzewa) + QStringLiteral(" katalogów"));
        if (przebieg_.postep)
            przebieg_.postep(katalogow_);
        return true;
    }

    // Adds to the total of the whole walk, not of one branch. A total equal to the bound passes;
    // one photo more sets Niedokonczone and gives false.
    bool Policz(int zdjec)
    {
        zdjec_ += zdjec;
        return zdjec_ <= kNajwiecejZdjecDrzewa || Przekroczono(Liczba(kNajwiecejZdjecDrzewa) + QStringLiteral(" zdjęć"));
    }

    // The result is false in every case, so that the checks can return it directly as their
    // refusal.
    bool Przekroczono(const QString& granica)
    {
        drzewo_.Niedokonczone = QStringLiteral("Drzewo katalogów %1 ma więcej niż %2: przeszukiwanie przerwano, a galerii z "
                                               "niego nie można wygenerować. Sprawdź, czy dowiązania symboliczne w nim nie "
                                               "prowadzą poza zdjęcia, albo wybierz mniejsze drzewo.")
                                    .arg(SciezkaDoPokazania(korzen_), granica);
        return false;
    }

    // The subfolders that may be albums, in natural order.
    QStringList Albumy(const QString& sciezka, int glebokosc)
    {
        QStringList podkatalogi = Podkatalogi(sciezka);
        SortujNaturalnie(podkatalogi);
        // The top has depth 0. A folder at the greatest depth still has its own photos counted;
        // only what lies below it is given up.
        if (glebokosc == kNajwiekszaGlebokoscDrzewa && !podkatalogi.isEmpty()) {
            drzewo_.Ostrzezenia.append(QStringLiteral("Katalog %1 leży %2 poziomy pod katalogiem źródłowym: jego podkatalogów "
                                                      "nie przeszukano.")
                                           .arg(SciezkaDoPokazania(sciezka))
                                           .arg(kNajwiekszaGlebokoscDrzewa));
            return {};
        }
        QStringList albumy;
        for (const QString& podkatalog : podkatalogi) {
            // Hidden folders are passed over without a message, unlike the names refused below,
            // which the user can put right by renaming.
            if (podkatalog.startsWith(u'.'))
                continue;
            if (!SciezkaJestTekstem(podkatalog)) {
                drzewo_.Ostrzezenia.append(QStringLiteral("Pominięto katalog %1: jego nazwa nie jest zapisana w UTF-8, więc "
                                                          "nie może być nazwą albumu. Zmień nazwę tego katalogu.")
                                               .arg(SciezkaDoPokazania(sciezka + podkatalog + u'/')));
                continue;
            }
            albumy << podkatalog;
        }
        return albumy;
    }

    DrzewoKatalogow& drzewo_;
    const QString korzen_;
    const QStringList rozszerzenia_;
    const PrzebiegPrzejscia& przebieg_;
    QSet<Wezel> pominiete_;
    // Holds for the whole walk, not just the current path: of two links to one folder, the first
    // in order becomes the album and the second is ignored.
    QSet<Wezel> odwiedzone_;
    QSet<Wezel> nad_;
    // Counts entered folders, those without photos too, so it can exceed the size of katalogi.
    int katalogow_ = 0;
    int zdjec_ = 0;
};

// Appends the subfolders' branches first and the folder itself last.
void DodajOdDolu(const DrzewoKatalogow& drzewo, int indeks, QList<int>& kolejnosc)
{
    for (const int podkatalog : drzewo.katalogi[indeks].podkatalogi)
        DodajOdDolu(drzewo, podkatalog, kolejnosc);
    kolejnosc.append(indeks);
}

} // namespace

QList<int> DrzewoKatalogow::OdDolu() const
{
    // For top 0 with subfolders 1 and 3, and 2 inside 1, the order is 2, 1, 3, 0.
    QList<int> kolejnosc;
    if (!katalogi.isEmpty())
        DodajOdDolu(*this, 0, kolejnosc);
    return kolejnosc;
}

DrzewoKatalogow PrzejdzDrzewo(const QString& katalogZrodlowy, const QStringList& rozszerzenia,
                              const QStringList& pominiete, const PrzebiegPrzejscia& przebieg)
{
    DrzewoKatalogow drzewo;
    const QString katalog = ZUkosnikiem(Przytnij(katalogZrodlowy));
    if (katalog.isEmpty())
        return drzewo;
    Przejscie przejscie(drzewo, katalog, rozszerzenia, pominiete, przebieg);
    // A top that does not exist or is not a folder gives an empty tree with no message, since
    // Wejdz turns it away before any warning is made.
    if (auto korzen = przejscie.Wejdz(katalog, QString(), 0))
        przejscie.Umiesc(*korzen, -1);
    return drzewo;
}

} // namespace kadrel
