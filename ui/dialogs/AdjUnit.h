#pragma once
// The total-point adjustments dialog: the 40 values that weight total points,
// edited in place. The window works directly on the caller's values (OK and
// "Set Defaults" change them at once) and, however it closes, rewrites their
// stored text and reports whether that text changed. OK with an entry that
// is no whole number within the limit stores nothing: the entry is named
// and the window stays open to mend it.
#include <array>
#include <string>

#include "engine/MyIniFile.h"
#include "engine/TotalPoints.h"
#include "engine/UserMessages.h"
#include "ui/controls/TabOrderDialog.h"

class QCheckBox;
class QLineEdit;

namespace vm {

class TPanelButton;

// The seven items of "Total Points include:", in the current language.
struct TotalPointTexts {
    std::array<std::string, 7> items{
        "HCP",                        // sb_hcp
        "Long Points - NT",           // sb_lp_nt
        "Long Points - Suit",         // sb_lp_s
        "Short Suit Points",          // sb_ssp
        "Honor adjustments - NT",     // sb_ha_nt
        "Honor adjustments - Suit",   // sb_ha_s
        "Honor adjustments - Other",  // sb_ha_o
    };
};

class TAdjForm : public TabOrderDialog {
    Q_OBJECT
public:
    // The stored text of the values, as the options file keeps it.
    using TextOfValues = std::string (*)(const AdjustmentValues&);

    static constexpr int kValueEdits = 23;   // values 0..22
    static constexpr int kOtherChecks = 10;  // values 23..32
    static constexpr int kTotalItems = 7;    // values 33..39

    TAdjForm(TextOfValues textOfValues, UserMessages& messages, QWidget* parent = nullptr);

    // Prepares one showing on the caller's values and their stored text; both
    // must outlive it.
    void Begin(AdjustmentValues& values, std::string& adjustmentsText, const TotalPointTexts& texts = {});
    // Begin, then the modal window. Returns AdjustmentsChanged.
    bool Edit(AdjustmentValues& values, std::string& adjustmentsText, const TotalPointTexts& texts = {});

    // The stored text differs from the one at showing; valid after closing.
    bool AdjustmentsChanged() const { return adjustmentsChanged_; }

    // The window's last bounds, kept in the options file.
    Rect AdjScreen() const { return screen_; }
    void SetAdjScreen(const Rect& rect) { screen_ = rect; }

    QLineEdit* ValueEdit(int index) const { return valueEdits_[static_cast<std::size_t>(index)]; }
    QCheckBox* OtherCheck(int index) const { return otherChecks_[static_cast<std::size_t>(index)]; }
    QCheckBox* TotalItem(int index) const { return totalItems_[static_cast<std::size_t>(index)]; }
    TPanelButton* Button(const char* name) const;

    // Commands of the window.
    void OkBtnClick();
    void DefaultBtnClick();
    void CancelBtnClick();

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    QWidget* BuildShortSuitBox();
    QWidget* BuildHonourBox();
    QWidget* BuildOtherBox();
    QWidget* BuildTotalBox();
    QWidget* ValueRow(QWidget* parent, int index, const char* caption);
    TPanelButton* AddButton(const char* name, const char* caption, void (TAdjForm::*handler)());
    void FillControls();

    TextOfValues textOfValues_;
    UserMessages& messages_;
    AdjustmentValues* values_ = nullptr;
    std::string* text_ = nullptr;
    TotalPointTexts texts_;
    std::string keptText_;
    bool adjustmentsChanged_ = false;
    Rect screen_;

    std::array<QLineEdit*, kValueEdits> valueEdits_{};
    // What names each value in a message: its frame and its caption.
    std::array<QString, kValueEdits> valueNames_{};
    std::array<QCheckBox*, kOtherChecks> otherChecks_{};
    std::array<QCheckBox*, kTotalItems> totalItems_{};
};

}  // namespace vm
