#pragma once
// The page of the hand-condition editor that shows one pattern string in
// controls and builds the string back from them. Entries are checked when the
// user leaves them; the editor asks the page to check the last entry again
// before it stores the pattern.
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/Bridge.h"
#include "engine/UserMessages.h"
#include "ui/dialogs/logic/PatternEntryChecks.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;
class QUrl;

namespace vm {

class TBidBox;
class TBridgeLab;

class TPatternPage : public QWidget {
    Q_OBJECT
public:
    explicit TPatternPage(UserMessages& messages, QWidget* parent = nullptr);

    // Shows a pattern string; one of other than 48 fields shows the default
    // pattern instead.
    void FillPat(const std::string& pattern);
    // The pattern string the controls hold, in upper case.
    std::string SavePat() const;

    // The contract box belongs to North's patterns only.
    void SetNorth(bool north);
    bool IsNorth() const { return north_; }
    // Seat letters and the no-trump word of the user's language.
    void SetTexts(const BridgeTexts& texts, const QString& noTrumpText);

    // The entry last entered whose check has not passed yet, or none.
    QLineEdit* ActiveEdit() const { return activeEdit_; }
    void ClearActiveEdit();
    // Runs the check of the pending entry again. True when none is pending
    // or it passes; false (after the message) when it fails.
    bool CheckActiveEdit();

    bool Excluded() const;

    // The edit of a pattern field (2-10, 13-28, 42-47), else nullptr.
    QLineEdit* Edit(int field) const;
    QRadioButton* KindButton(int index) const { return kind_[static_cast<std::size_t>(index)]; }
    QRadioButton* RuleButton(int index) const { return rule_[static_cast<std::size_t>(index)]; }
    QRadioButton* TrumpButton(int strain) const { return trump_[static_cast<std::size_t>(strain)]; }
    TBridgeLab* TrumpLabel(int strain) const { return trumpLabels_[static_cast<std::size_t>(strain)]; }
    QRadioButton* DistButton(int index) const { return dist_[static_cast<std::size_t>(index)]; }
    QCheckBox* ValuesBox(int suit) const { return values_[static_cast<std::size_t>(suit)]; }
    QCheckBox* BalancedBox() const { return balanced_; }
    QCheckBox* AllowanceBox(int item) const { return allowances_[static_cast<std::size_t>(item)]; }
    // Box 3j (">"), 3j + 1 ("=") or 3j + 2 ("<") of suit pair j.
    QCheckBox* RelativeBox(int index) const { return relative_[static_cast<std::size_t>(index)]; }
    TBidBox* ContractBox() const { return contractBox_; }
    TBridgeLab* SuitLabel(int suit) const { return suitLabels_[static_cast<std::size_t>(suit)]; }
    TBridgeLab* HelpLabel(int index) const { return helpLabels_[static_cast<std::size_t>(index)]; }

    // Opens a web page; the system browser unless a test replaces it.
    std::function<void(const QUrl&)> OpenUrl;

signals:
    // The pattern was switched between Included and Excluded, or shown.
    void KindChanged(bool excluded);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class CheckKind { Range, Real, Honor, Card, TwoSuit };
    struct EditInfo {
        CheckKind kind = CheckKind::Range;
        int field = 0;
        QLineEdit* partner = nullptr;  // the other card entry of the suit
        QString label;                 // what the page calls the entry, for messages
    };

    QLineEdit* AddEdit(const char* name, int field, CheckKind kind);
    QWidget* BuildTopRow();
    QWidget* BuildPoints();
    QWidget* BuildTrump();
    QWidget* BuildSuits();
    QWidget* BuildBalanced();
    QWidget* BuildRelative();
    QWidget* BuildCombined();

    void WentInto(QLineEdit* edit);
    bool RunCheck(QLineEdit* edit);
    void Show(const Diagnostic& message);
    void BalancedCkChange();
    void DistCGItemClick(int item);
    void RLClick(int index);
    void TrumpChange(int strain);
    void PatternRGClick();
    void ContractBoxExit();
    void ApplyKindColours();

    UserMessages& messages_;
    std::map<QLineEdit*, EditInfo> edits_;
    std::map<int, QLineEdit*> byField_;
    QLineEdit* activeEdit_ = nullptr;
    // An entry the user left whose check waits for the focus to settle.
    QLineEdit* pendingExit_ = nullptr;
    bool checking_ = false;
    bool north_ = false;
    int distTrump_ = NT;

    std::array<QRadioButton*, 2> kind_{};
    std::array<QRadioButton*, 3> rule_{};
    std::array<QRadioButton*, 5> trump_{};
    std::array<TBridgeLab*, 5> trumpLabels_{};
    std::array<QRadioButton*, 2> dist_{};
    std::array<QCheckBox*, 4> values_{};
    QCheckBox* balanced_ = nullptr;
    QGroupBox* allowanceGroup_ = nullptr;
    std::array<QCheckBox*, 4> allowances_{};
    std::array<QCheckBox*, 18> relative_{};
    std::array<TBridgeLab*, 4> suitLabels_{};
    std::array<TBridgeLab*, 4> helpLabels_{};
    TBidBox* contractBox_ = nullptr;
};

}  // namespace vm
