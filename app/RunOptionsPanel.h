#pragma once
// The run controls of the main window: vulnerability, dealer, number of
// deals, the "Create Deals" and "Analyze" buttons, the progress bar and the
// labels that report a run.
#include <QWidget>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace vm {

class TPanelButton;

class RunOptionsPanel : public QWidget {
    Q_OBJECT
public:
    explicit RunOptionsPanel(QWidget* parent = nullptr);

    int vul() const;
    void setVul(int index);
    int dealer() const;
    void setDealer(int index);
    QString dealNumberText() const;
    void setDealNumber(int deals);

    QGroupBox* vulGroup() const { return vulGroup_; }
    QGroupBox* dealerGroup() const { return dealerGroup_; }
    QLineEdit* dealNumber() const { return dealNumber_; }
    QLabel* dealNumberLabel() const { return label1_; }
    TPanelButton* createDealsButton() const { return createDeals_; }
    TPanelButton* analyzeButton() const { return analyze_; }
    TPanelButton* clearButton() const { return clear_; }
    TPanelButton* donateButton() const { return donate_; }
    QProgressBar* progressBar() const { return pbar_; }
    QLabel* actionLabel() const { return actionLabel_; }
    QLabel* filterLabel() const { return filterLab_; }
    QLabel* timeLabel() const { return timeLab_; }
    QLabel* playTimeLabel() const { return playTime_; }

    // Texts of the user's language.
    void setTexts(const QStringList& vulItems, const QStringList& dealerItems);

signals:
    void vulClicked(int index);
    void dealerClicked(int index);
    // The user finished editing the number of deals.
    void dealNumberFinished();

private:
    QGroupBox* makeRadioGroup(const QString& title, const QStringList& items, QButtonGroup*& group);

    QGroupBox* vulGroup_;
    QGroupBox* dealerGroup_;
    QButtonGroup* vulButtons_ = nullptr;
    QButtonGroup* dealerButtons_ = nullptr;
    QLabel* label1_;
    QLineEdit* dealNumber_;
    TPanelButton* createDeals_;
    TPanelButton* analyze_;
    TPanelButton* clear_;
    TPanelButton* donate_;
    QProgressBar* pbar_;
    QLabel* actionLabel_;
    QWidget* timePanel_;
    QLabel* filterLab_;
    QLabel* timeLab_;
    QLabel* playTime_;
};

}  // namespace vm
