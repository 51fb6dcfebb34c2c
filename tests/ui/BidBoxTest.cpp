/*
 * Tests the contract box: its empty start, setting level, strain, declarer and doubling, the
 * lowest level, click signals from user choices, and the layout on resize.
 */
#include "ui/controls/BidBox.h"

#include <QTest>
#include <gtest/gtest.h>

#include "ui/controls/BidList.h"
#include "ui/controls/BridgeLab.h"

namespace vm {
namespace {

// The user moves a list one item down, as with the arrow key.
void ChooseNext(QComboBox* list) { QTest::keyClick(list, Qt::Key_Down); }

}  // namespace

TEST(BidBox, StartsWithoutContract) {
    TBidBox box;
    EXPECT_EQ(box.Lev(), 0);
    EXPECT_EQ(box.Contract().level, 0);
    EXPECT_EQ(box.Code(), kPassCode);
    EXPECT_EQ(box.ContractText(), "-");
    // The box starts 160 wide. Allowing doubling widens it to 205 to show the doubling list.
    EXPECT_EQ(box.size(), QSize(160, 79));
    EXPECT_EQ(box.title(), "Contract");
    EXPECT_FALSE(box.DoublingList()->isVisibleTo(&box));
    // The contract is shown in a plain 11-point font, not in the box's bold caption font.
    EXPECT_EQ(box.Label()->font().pointSize(), 11);
    EXPECT_FALSE(box.Label()->font().bold());
}

TEST(BidBox, FourSpadesByWestDoubled) {
    TBidBox box;
    box.SetAllowX(true);
    EXPECT_EQ(box.width(), 205);
    EXPECT_TRUE(box.DoublingList()->isVisibleTo(&box));
    box.SetLev(4);
    box.SetTrp(spade);
    box.SetDcl(West);
    // The undoubled code is taken before the doubling list moves. One step down then gives the
    // doubled code, 57.
    EXPECT_EQ(box.Code(), 21);
    ChooseNext(box.DoublingList());
    EXPECT_EQ(box.Code(), 57);
    EXPECT_EQ(box.Contract(), (tContractRecord{4, spade, West, 1, 57}));
    EXPECT_EQ(box.ContractText(), "4!SX");
    EXPECT_EQ(box.Label()->Caption(), "4!SX");

    // Without doubling allowed the list is not counted.
    box.SetAllowX(false);
    // With doubling off, the list's choice no longer counts and the box returns to 160 wide.
    EXPECT_EQ(box.Code(), 21);
    EXPECT_EQ(box.width(), 160);
}

TEST(BidBox, LevelBelowOneReportsNoContract) {
    TBidBox box;
    box.SetLev(3);
    box.SetTrp(NT);
    EXPECT_EQ(box.Code(), 17);
    int clicks = 0;
    QObject::connect(&box, &TBidBox::OnClick, [&] { ++clicks; });
    // Going to level 0 signals at least once and clears the strain and declarer lists to no
    // choice.
    box.SetLev(0);
    EXPECT_GE(clicks, 1);
    // The label shows "--" while ContractText gives "-".
    EXPECT_EQ(box.Label()->Caption(), "--");
    EXPECT_EQ(box.ContractText(), "-");
    EXPECT_EQ(box.Contract(), tContractRecord{});
    EXPECT_EQ(box.Code(), kPassCode);
    EXPECT_EQ(box.StrainList()->currentIndex(), -1);
    EXPECT_EQ(box.DeclarerList()->currentIndex(), -1);
}

TEST(BidBox, LowestLevelHolds) {
    TBidBox box;
    // Setting a lowest level raises the current level to it at once, and SetLev(0) cannot go below
    // it.
    box.SetLevMin(1);
    EXPECT_EQ(box.Lev(), 1);
    box.SetLev(0);
    EXPECT_EQ(box.Lev(), 1);
    EXPECT_EQ(box.Code(), 3);
    EXPECT_EQ(box.StrainList()->currentIndex(), 0);
    EXPECT_EQ(box.DeclarerList()->currentIndex(), 0);

    // The user choosing a level below the lowest sees the lowest in the list.
    QTest::keyClick(box.LevelList(), Qt::Key_Up);
    EXPECT_EQ(box.Lev(), 1);
    EXPECT_EQ(box.LevelList()->currentIndex(), 1);
    EXPECT_EQ(box.Code(), 3);
}

TEST(BidBox, ClickSignalOnUserChoices) {
    TBidBox box;
    box.SetLev(2);
    int clicks = 0;
    QObject::connect(&box, &TBidBox::OnClick, [&] { ++clicks; });
    ChooseNext(box.LevelList());  // a new level: the update runs nested once more
    EXPECT_EQ(box.Lev(), 3);
    // A level change signals twice; strain and declarer changes signal once.
    EXPECT_EQ(clicks, 2);
    clicks = 0;
    ChooseNext(box.StrainList());
    EXPECT_EQ(box.Trp(), diamond);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(box.Code(), MakeContractCode(3, diamond, 0));
    clicks = 0;
    ChooseNext(box.DeclarerList());
    EXPECT_EQ(box.Dcl(), East);
    EXPECT_EQ(clicks, 1);
}

TEST(BidBox, DisabledDeclarerCanStillBeWritten) {
    TBidBox box;
    box.SetLev(1);
    box.SetDisableDeclarer(true);
    EXPECT_FALSE(box.DeclarerList()->isEnabled());
    // SetDcl still takes effect while the declarer list is disabled.
    box.SetDcl(South);
    EXPECT_EQ(box.Dcl(), South);
    EXPECT_EQ(box.Contract().declarer, South);
    box.SetDisableDeclarer(false);
    EXPECT_TRUE(box.DeclarerList()->isEnabled());
}

TEST(BidBox, LabelMovesRightAndListsSpreadOnResize) {
    TBidBox box;
    const int labelY = box.Label()->y();
    box.SetShowRight(true);
    // Showing the contract at the right moves the label above its usual height.
    EXPECT_LT(box.Label()->y(), labelY);
    box.resize(300, 79);
    QResizeEvent resize(QSize(300, 79), QSize(160, 79));
    // The event is sent by hand, so the layout runs without the box being shown.
    QApplication::sendEvent(&box, &resize);
    // Three 40-wide lists, a margin of 16 and the label share the width, and what is left is split
    // into five gaps. The first list sits at one gap plus 8.
    const int gap = (300 - (3 * 40 + 16 + box.Label()->width())) / 5;
    EXPECT_EQ(box.LevelList()->x(), gap + 8);
    EXPECT_EQ(box.StrainList()->x(), gap + 8 + 40 + gap);
    EXPECT_EQ(box.Label()->x(), box.DeclarerList()->x() + 40 + gap);
}

}  // namespace vm
