// SPDX-License-Identifier: MIT
#include "ui/widzety/uklad_kolumn.h"
#include "ui/widzety/uklad_kotwic.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kadrel {

namespace {

// Blocks 100 wide of the given heights, one under another with gaps of 5, from (10, 10).
struct Bloki {
    explicit Bloki(const std::vector<int>& wysokosci)
    {
        uklad = new UkladKolumn(&kontener, 10, 10, 100, 10);
        int y = 10;
        for (const int wysokosc : wysokosci) {
            auto* blok = new QWidget(&kontener);
            blok->setGeometry(10, y, 100, wysokosc);
            uklad->Dodaj(blok);
            bloki.push_back(blok);
            // Heights 50, 30 and 40 give the tops 10, 65 and 100, which are the places the
            // one-column case expects back.
            y += wysokosc + 5;
        }
    }
    std::vector<QPoint> Miejsca(int szerokosc)
    {
        // The height comes from the layout's own answer for this width, as a parent widget would
        // ask for it, and the rectangle is then handed over directly, so no window has to be
        // shown.
        kontener.resize(szerokosc, uklad->heightForWidth(szerokosc));
        uklad->setGeometry(kontener.rect());
        std::vector<QPoint> miejsca;
        for (const QWidget* blok : bloki)
            miejsca.push_back(blok->pos());
        return miejsca;
    }
    // Parent of the blocks, which are deleted with it; the pointers in bloki own nothing.
    QWidget kontener;
    UkladKolumn* uklad;
    std::vector<QWidget*> bloki;
};

} // namespace

// In one column each block stays where it was placed; wider, the blocks split so the tallest
// column is shortest, each column starting at the top, its blocks at their own gaps.
TEST(UkladKolumn, KolumnyNajnizszeZMozliwych)
{
    const struct {
        const char* nazwa;
        std::vector<int> wysokosci;
        // Columns are 100 wide and start 110 apart from 10, so with 10 left at the right, two need
        // 230 and three exactly 340.
        int szerokosc;
        std::vector<QPoint> miejsca;
        // Written as top margin, tallest column with its gaps, bottom margin. For 50, 30, 40 in
        // two columns, breaking after the first block gives 50 and 75, breaking after the second
        // gives 85 and 40, so the first break wins and the height is 95.
        int wysokosc;
    } przypadki[] = {
        {"one column as placed", {50, 30, 40}, 125, {{10, 10}, {10, 65}, {10, 100}}, 10 + 50 + 5 + 30 + 5 + 40 + 10},
        {"two columns", {50, 30, 40}, 240, {{10, 10}, {120, 10}, {120, 45}}, 10 + 30 + 5 + 40 + 10},
        {"three columns", {50, 30, 40}, 340, {{10, 10}, {120, 10}, {230, 10}}, 10 + 50 + 10},
        {"more room than blocks", {50, 30}, 900, {{10, 10}, {120, 10}}, 10 + 50 + 10},
        {"a tall last block alone", {20, 20, 20, 90}, 240, {{10, 10}, {10, 35}, {10, 60}, {120, 10}}, 10 + 90 + 10},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        Bloki bloki(p.wysokosci);
        EXPECT_EQ(bloki.Miejsca(p.szerokosc), p.miejsca);
        // Asked again after the blocks have moved: the answer must not depend on where they stand
        // now.
        EXPECT_EQ(bloki.uklad->heightForWidth(p.szerokosc), p.wysokosc);
    }
}

// At the design size every widget is at its place; larger or smaller, each follows the edges
// it is held to.
TEST(UkladKotwic, KontrolkiTrzymajaSieKrawedzi)
{
    QWidget kontener;
    kontener.resize(200, 100);
    auto* uklad = new UkladKotwic(&kontener, QSize(200, 100));
    const struct {
        const char* nazwa;
        UkladKotwic::Kotwice kotwice;
        // The size grows by 50 and 30 here and shrinks by 20 and 10 in the next field. A widget
        // held only at the right moves from x 20 to 70 or 0; one held at both sides keeps its x
        // and goes from width 50 to 100 or 30.
        QRect przy250x130;
        QRect przy180x90;
    } przypadki[] = {
        {"left top", UkladKotwic::Lewa | UkladKotwic::Gora, {20, 10, 50, 20}, {20, 10, 50, 20}},
        {"widens", UkladKotwic::Lewa | UkladKotwic::Prawa | UkladKotwic::Gora, {20, 10, 100, 20}, {20, 10, 30, 20}},
        {"right top", UkladKotwic::Prawa | UkladKotwic::Gora, {70, 10, 50, 20}, {0, 10, 50, 20}},
        {"right bottom", UkladKotwic::Prawa | UkladKotwic::Dol, {70, 40, 50, 20}, {0, 0, 50, 20}},
        {"all four", UkladKotwic::Lewa | UkladKotwic::Prawa | UkladKotwic::Gora | UkladKotwic::Dol, {20, 10, 100, 50}, {20, 10, 30, 10}},
    };
    std::vector<QWidget*> kontrolki;
    for (const auto& p : przypadki) {
        kontrolki.push_back(new QWidget(&kontener));
        // All get the same design rectangle, so only the anchors can make their results differ;
        // that they overlap does not matter.
        uklad->Dodaj(kontrolki.back(), QRect(20, 10, 50, 20), p.kotwice);
    }
    // One layout goes through the sizes in turn, from the largest straight to the smallest, so
    // places worked out from the previous size with rounding or clamping left over would show.
    for (const QSize rozmiar : {QSize(200, 100), QSize(250, 130), QSize(180, 90)}) {
        kontener.resize(rozmiar);
        uklad->setGeometry(kontener.rect());
        for (std::size_t i = 0; i < kontrolki.size(); ++i) {
            SCOPED_TRACE(przypadki[i].nazwa);
            const QRect oczekiwane = rozmiar == QSize(200, 100)   ? QRect(20, 10, 50, 20)
                                     : rozmiar == QSize(250, 130) ? przypadki[i].przy250x130
                                                                  : przypadki[i].przy180x90;
            EXPECT_EQ(kontrolki[i]->geometry(), oczekiwane) << rozmiar.width() << " x " << rozmiar.height();
        }
    }
    EXPECT_EQ(uklad->minimumSize(), QSize(200, 100)) << "no smaller than designed unless told";
}

} // namespace kadrel
