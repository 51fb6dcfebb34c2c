#pragma once
// The deal preview's rows as a table model over compact deals: a cell's
// text is made when it is asked for, so a large database costs a few bytes
// a deal instead of an object per cell. The preview's grid reads it as its
// row source; its sorts reorder the deals.
#include <QAbstractTableModel>
#include <vector>

#include "ui/controls/BridgeGrid.h"
#include "ui/dialogs/logic/PreviewRows.h"

namespace vm {

class TPreviewModel : public QAbstractTableModel, public TGridSource {
    Q_OBJECT
public:
    explicit TPreviewModel(QObject* parent = nullptr);

    // Reads the deals (see ReadPreviewDeals) for the seat, or for all four
    // hands with kPreviewAllHands; without a source the model is empty.
    bool Read(PreviewSource* source, int seat);
    // Gives the rows' memory back.
    void Release();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int DataRows() const override { return static_cast<int>(deals_.size()); }
    QString Text(int col, int row) const override;
    void Reorder(int first, const std::vector<int>& order) override;

private:
    std::vector<PreviewDeal> deals_;
    int seat_ = kPreviewAllHands;
};

}  // namespace vm
