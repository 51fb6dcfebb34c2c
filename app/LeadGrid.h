#pragma once
// The lead grid of the "Opening Leads" page: one row per candidate lead with
// the percentage of deals it defeats and its average defensive tricks,
// sorted best first after every batch. The result label beside it tells how
// many deals the figures stand for.
#include <QString>

#include <array>

#include <string>
#include <vector>

#include "ui/controls/BridgeGrid.h"

class QLabel;

namespace vm {

class LeadAnalysis;

class LeadGrid : public TBridgeGrid {
    Q_OBJECT
public:
    explicit LeadGrid(QWidget* parent = nullptr);

    // Column titles and the result label's text ("%.0n" is the deal count),
    // as the language gives them.
    void SetTexts(const QString& leads, const QString& setPct, const QString& tricks, const QString& resultsAfter);
    // The label that shows how many deals the figures cover; may be null.
    void SetResultLabel(QLabel* label) { resultLab_ = label; }

    // A new run's leads, one row each, with empty figures.
    void ShowLeads(const std::vector<std::string>& leadList);
    // The figures after a batch: rows rewritten in the leads' own order
    // (so the grid's order never feeds back into the counts), then sorted by
    // average tricks, best first.
    void ShowProgress(const LeadAnalysis& analysis);
    // Empties the figures and keeps `rows` rows.
    void ClearLeads(int rows);

    // The lead contract now chosen. Figures stand only under the contract
    // they were worked out for: under another one the grid is empty and
    // the label hidden; when the contract is theirs again they come back.
    void ShowForContract(int level, int strain);
    // The label as the figures shown call for: their deal count in the
    // words of the language, or hidden when no figures are shown.
    void ShowResultLabel();
    // Column widths for a grid of the given width.
    void SetGridWidth(int width);

    // "Results after 1,000 deals".
    QString ResultsAfterText(int deals) const;

    void LeadGridGetCellFormat(TBridgeGrid& sender, int col, int row, CellState state, TFormatOptions& format);
    void LeadGridHeaderClick(TBridgeGrid& sender, int col);

protected:
    // The columns share the grid's width whenever it changes.
    void resizeEvent(QResizeEvent* event) override;

private:
    using Rows = std::vector<std::array<QString, 3>>;
    Rows dataRows() const;
    void setDataRows(const Rows& rows);

    QLabel* resultLab_ = nullptr;
    QString resultsAfter_ = QStringLiteral("Results after %.0n deals");
    // The last figures: the contract they answer, the deals they are over,
    // and, while another contract is chosen, the rows put aside.
    bool haveFigures_ = false;
    int figuresLevel_ = 0, figuresStrain_ = 0, figuresDeals_ = 0;
    bool figuresAside_ = false;
    Rows asideRows_;
};

}  // namespace vm
