/*
 * Builds the contract chooser from four drop-down lists and a label, and keeps its level, strain,
 * declarer and doubling fields in step with them. Setters write the fields and the lists, and user
 * choices arrive through BoxChange; both paths end in UpdateContract. That call rereads the lists,
 * rebuilds the contract record and its markup text, shows it in the label and emits OnClick.
 * LayoutLists spreads the lists across the box on each resize, and SetTexts supplies the
 * translated seat letters and no-trump word used in drawing and in what assistive tools read.
 */
#include "ui/controls/BidBox.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <algorithm>
#include <array>

#include "ui/controls/BidList.h"
#include "ui/controls/BridgeLab.h"
#include "ui/controls/SuitText.h"

namespace vm {
namespace {

// Width of each list, and the unit that LayoutLists and the fixed positions below are built from.
constexpr int kListWidth = 40;

// Paints an item's background and sets its pen: the highlight colour with white text when
// selected, the button colour with black text otherwise. Callers may change the pen afterwards.
void FillItem(QPainter& painter, const QRect& rect, bool selected) {
    const QPalette palette = QApplication::palette();
    painter.fillRect(rect, selected ? palette.color(QPalette::Highlight) : palette.color(QPalette::Button));
    painter.setPen(selected ? QColor(Qt::white) : QColor(Qt::black));
}

// Copy of the base font at a given size and weight, so item drawing never changes the list's own
// font.
QFont SizedFont(const QFont& base, int points, bool bold) {
    QFont f = base;
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

}  // namespace

TBidBox::TBidBox(QWidget* parent)
    : QGroupBox(parent),
      levelList_(new TBidList(this)),
      strainList_(new TBidList(this)),
      declarerList_(new TBidList(this)),
      doublingList_(new TBidList(this)),
      label_(new TBridgeLab(this)) {
    setTitle(tr("Contract"));
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(10);
    f.setBold(true);
    setFont(f);

    const QFont listFont = SizedFont(f, 10, false);
    // Index equals level, so index 0 is level 0, which stands for no contract.
    for (int i = 0; i <= 7; ++i) levelList_->addItem(QString::number(i));
    // The strain and declarer lists are indexed by the strain and seat values themselves, since
    // SetTrp and SetDcl pass them straight to setCurrentIndex.
    for (const char* s : kStrainLetters) {
        if (*s) strainList_->addItem(QString::fromLatin1(s));
    }
    for (const char* s : kSeatLetters) declarerList_->addItem(QString::fromLatin1(s));
    doublingList_->addItems({QStringLiteral(" "), QStringLiteral("X"), QStringLiteral("XX")});
    levelList_->setFont(listFont);
    strainList_->setFont(listFont);
    declarerList_->setFont(SizedFont(f, 10, true));
    doublingList_->setFont(listFont);
    // The doubling list gets no draw hook, so it paints its plain texts.
    levelList_->SetDrawItem([this](QPainter& p, const QRect& r, int i, bool s) { DrawLevelItem(p, r, i, s); });
    strainList_->SetDrawItem([this](QPainter& p, const QRect& r, int i, bool s) { DrawStrainItem(p, r, i, s); });
    declarerList_->SetDrawItem([this](QPainter& p, const QRect& r, int i, bool s) { DrawDeclarerItem(p, r, i, s); });

    const int top = ContentTop();
    levelList_->setGeometry(6, top + 6, kListWidth, levelList_->sizeHint().height());
    strainList_->setGeometry(57, top + 6, kListWidth, strainList_->sizeHint().height());
    declarerList_->setGeometry(106, top + 6, kListWidth, declarerList_->sizeHint().height());
    doublingList_->setGeometry(156, top + 6, kListWidth, doublingList_->sizeHint().height());
    // Start with no contract: level 0 with no strain or declarer shown, and the doubling list
    // hidden on its blank item until SetAllowX shows it.
    doublingList_->setCurrentIndex(0);
    doublingList_->hide();
    levelList_->setCurrentIndex(0);
    strainList_->setCurrentIndex(-1);
    declarerList_->setCurrentIndex(-1);

    QFont labelFont(QStringLiteral("Tahoma"));
    labelFont.setPointSize(11);
    labelFont.setBold(false);  // not inherited from the box's bold caption font
    label_->setFont(labelFont);
    label_->setGeometry(59, top + 34, 60, 20);
    label_->SetCaption(QStringLiteral("--"));

    // Each list is named by the box's title and the part of the contract it
    // chooses, in the language of the moment; its value is the item drawn.
    const std::array<std::pair<TBidList*, const char*>, 4> parts{{{levelList_, QT_TR_NOOP("Level")},
                                                                   {strainList_, QT_TR_NOOP("Strain")},
                                                                   {declarerList_, QT_TR_NOOP("Declarer")},
                                                                   {doublingList_, QT_TR_NOOP("Double")}}};
    for (const auto& [list, part] : parts)
        list->NameText = [this, part = part] { return title() + QStringLiteral(": ") + tr(part); };
    strainList_->ItemText = [this](int index) { return StrainText(index, noTrumpText_); };
    declarerList_->ItemText = [this](int index) {
        return index >= 0 && index < 4 ? QString::fromStdString(texts_.seatLetters[static_cast<std::size_t>(index)])
                                       : QString();
    };
    // Trimming makes the blank no-doubling item read as empty.
    doublingList_->ItemText = [this](int index) { return doublingList_->itemText(index).trimmed(); };

    // Only the user's choices recompute the contract; the writers above
    // select items without doing so.
    for (TBidList* list : {levelList_, strainList_, declarerList_, doublingList_})
        connect(list, &QComboBox::activated, this, [this] { BoxChange(); });
    // Starting width without doubling; SetAllowX switches between 160 and 205.
    resize(160, 79);
}

// Top of the area the style leaves under the group box's title, never negative; list and label
// positions are measured from it.
int TBidBox::ContentTop() const {
    QStyleOptionGroupBox opt;
    initStyleOption(&opt);
    return std::max(0, style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxContents, this).top());
}

// The level is raised to the minimum and then held in 0..7. With a minimum of 2, SetLev(0) gives 2
// and SetLev(9) gives 7.
void TBidBox::SetLev(int level) {
    level = std::clamp(std::max(level, levMin_), 0, 7);
    if (level == lev_) {
        // A level the box refused must not stay shown in the list.
        levelList_->setCurrentIndex(level);
        return;
    }
    // Going from no contract to a level preselects the first strain and the first seat; dropping
    // back to level 0 blanks both lists.
    if (lev_ == 0) {
        strainList_->setCurrentIndex(0);
        declarerList_->setCurrentIndex(0);
    } else if (level == 0) {
        strainList_->setCurrentIndex(-1);
        declarerList_->setCurrentIndex(-1);
    }
    lev_ = level;
    levelList_->setCurrentIndex(level);
    // UpdateContract reads the level back from the list, finds it equal to lev_ and returns early
    // from SetLev, so the nesting stops there.
    UpdateContract();
}

void TBidBox::SetLevMin(int level) {
    if (level == levMin_) return;
    // Raising the minimum above the current level lifts the level with it through SetLev; lowering
    // it leaves the level alone.
    levMin_ = std::clamp(level, 0, 7);
    SetLev(std::max(lev_, levMin_));
}

void TBidBox::SetTrp(int strain) {
    // A strain outside club..NT is ignored, with no update and no OnClick.
    if (strain == trp_ || strain < club || strain > NT) return;
    trp_ = strain;
    strainList_->setCurrentIndex(strain);
    UpdateContract();
}

void TBidBox::SetDcl(int seat) {
    if (seat == dcl_ || seat < North || seat > West) return;
    dcl_ = seat;
    declarerList_->setCurrentIndex(seat);
    UpdateContract();
}

void TBidBox::SetAllowX(bool on) {
    if (on == allowX_) return;
    allowX_ = on;
    doublingList_->setVisible(on);
    if (on) doublingList_->setCurrentIndex(0);
    // Widened by one list width plus a gap so the doubling list fits; the resize event then lays
    // the lists out again.
    resize(on ? 205 : 160, height());
    UpdateContract();
}

void TBidBox::SetDisableDeclarer(bool on) {
    if (on == disableDeclarer_) return;
    disableDeclarer_ = on;
    declarerList_->setEnabled(!on);
    UpdateContract();
}

void TBidBox::SetShowRight(bool on) {
    if (on == showRight_) return;
    showRight_ = on;
    const int top = ContentTop();
    // With ShowRight on, the label sits beside the lists near the top; otherwise it sits below the
    // strain list. LayoutLists later sets its horizontal place.
    label_->move(on ? QPoint(155, top + 8) : QPoint(59, top + 35));
    UpdateContract();
}

// The lists and label repaint with the new words, but contractText_ keeps the text built with the
// old ones until the next UpdateContract.
void TBidBox::SetTexts(const BridgeTexts& texts, const QString& noTrumpText) {
    texts_ = texts;
    noTrumpText_ = noTrumpText;
    label_->NoTrumpText = noTrumpText;
    for (TBidList* list : {strainList_, declarerList_}) list->update();
    label_->update();
}

void TBidBox::BoxChange() { UpdateContract(); }

void TBidBox::UpdateContract() {
    // May run this update once more, nested, when the level changes.
    SetLev(std::max(levelList_->currentIndex(), 0));
    if (lev_ < 1) {
        // No contract: report none rather than the last one chosen.
        contract_ = tContractRecord{};
        contractText_ = QStringLiteral("-");
        label_->SetCaption(QStringLiteral("--"));
    } else {
        // A blank strain or declarer list keeps the previous trp_ or dcl_ rather than resetting
        // it.
        if (strainList_->currentIndex() >= 0) trp_ = strainList_->currentIndex();
        if (declarerList_->currentIndex() >= 0) dcl_ = declarerList_->currentIndex();
        // By list index, 0 is no doubling, 1 is X and 2 is XX. They count only while doubling is
        // allowed.
        const int doubles = allowX_ ? std::max(doublingList_->currentIndex(), 0) : 0;
        contract_.level = lev_;
        contract_.strain = trp_;
        contract_.declarer = dcl_;
        contract_.doubles = doubles;
        contract_.code = MakeContractCode(lev_, trp_, doubles);
        contractText_ = QString::fromStdString(ContractMarkupText(contract_.code, nobidder, texts_));
        label_->SetCaption(contractText_);
    }
    // Emitted on every update, including those caused by setters and resizes, not only on user
    // choices.
    emit OnClick();
}

void TBidBox::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    LayoutLists();
    UpdateContract();
}

// Spreads the spare width evenly over the gaps. At width 160 with no doubling and no right label,
// used is 3*40+16=136 and the gap is 24/4=6: level at 14, strain at 60, declarer at 106, and the
// label under the strain at 60. With doubling at 205 the gap is 29/5=5, putting the doubling list
// at 148.
void TBidBox::LayoutLists() {
    const bool doubling = allowX_;
    int used = 3 * kListWidth + 16;
    if (doubling) used += kListWidth;
    if (showRight_) used += label_->width();
    const int gaps = 4 + (doubling ? 1 : 0) + (showRight_ ? 1 : 0);
    const int gap = std::max(0, width() - used) / gaps;
    auto place = [&](QWidget* w, int left) { w->move(left, w->y()); };
    place(levelList_, gap + 8);
    place(strainList_, levelList_->x() + levelList_->width() + gap);
    place(declarerList_, strainList_->x() + strainList_->width() + gap);
    QWidget* last = declarerList_;
    if (doubling) {
        place(doublingList_, declarerList_->x() + declarerList_->width() + gap);
        last = doublingList_;
    }
    if (showRight_)
        place(label_, last->x() + last->width() + gap);
    else if (!doubling)
        place(label_, strainList_->x());
}

// Levels are drawn at 11 points after a leading blank, from the list's own font.
void TBidBox::DrawLevelItem(QPainter& painter, const QRect& rect, int index, bool selected) const {
    FillItem(painter, rect, selected);
    painter.setFont(SizedFont(levelList_->font(), 11, false));
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(" ") + QString::number(index));
}

// No trump is drawn in a smaller bold font nudged down 2 pixels, suits at 12 points nudged up 2.
// Unselected items take their suit colour.
void TBidBox::DrawStrainItem(QPainter& painter, const QRect& rect, int index, bool selected) const {
    FillItem(painter, rect, selected);
    const bool noTrump = index == NT;
    painter.setFont(SizedFont(strainList_->font(), noTrump ? 8 : 12, noTrump));
    if (!selected) painter.setPen(SuitColor(index));
    painter.drawText(rect.translated(0, noTrump ? 2 : -2), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral(" ") + StrainText(index, noTrumpText_));
}

// Seat letters come from the translated texts; an index outside 0..3 draws only the leading blank.
void TBidBox::DrawDeclarerItem(QPainter& painter, const QRect& rect, int index, bool selected) const {
    FillItem(painter, rect, selected);
    painter.setFont(SizedFont(declarerList_->font(), 11, true));
    const QString letter = index >= 0 && index < 4 ? QString::fromStdString(texts_.seatLetters[static_cast<std::size_t>(index)])
                                                   : QString();
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral(" ") + letter);
}

}  // namespace vm
