#pragma once
// The run controls of the main window: vulnerability, dealer, number of
// deals, the "Create Deals" and "Analyze" buttons, the progress bar and the
// labels that report a run. They come in four blocks that the window places
// in the corners around the hands.
#include <QObject>
#include <QStringList>

class QWidget;

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;

namespace vm {

class TPanelButton;

class RunOptionsPanel : public QObject {
    Q_OBJECT
public:
    // The blocks are made as children of `parent`.
    explicit RunOptionsPanel(QWidget* parent);

    // Vulnerability and dealer.
    QWidget* choicesBlock() const { return choices_; }
    // Number of deals, "Create Deals" and "Analyze".
    QWidget* startBlock() const { return start_; }
    // The labels that report a finished run.
    QWidget* reportBlock() const { return report_; }
    // The progress bar and the status of a long operation, "Clear all hands"
    // and "Donate".
    QWidget* progressBlock() const { return progress_; }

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
    // The user changed the number of deals.
    void dealNumberEdited();

private:
    QGroupBox* makeRadioGroup(QWidget* parent, const QString& title, const QStringList& items, QButtonGroup*& group);

    QWidget* choices_;
    QWidget* start_;
    QWidget* report_;
    QWidget* progress_;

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
    QLabel* filterLab_;
    QLabel* timeLab_;
    QLabel* playTime_;
};

}  // namespace vm
