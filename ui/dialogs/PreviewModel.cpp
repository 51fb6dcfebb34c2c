/*
 * Holds the preview's deals in one vector and serves both Qt views and the grid from it. Read
 * fills the vector for a seat or for all hands, Text builds a cell's string only when asked,
 * Reorder rewrites a run of rows in a new order, and Release frees the memory.
 */
#include "ui/dialogs/PreviewModel.h"

namespace vm {

TPreviewModel::TPreviewModel(QObject* parent) : QAbstractTableModel(parent) {}

bool TPreviewModel::Read(PreviewSource* source, int seat) {
    // The reset brackets the whole read, so a view never sees the new seat's column count paired
    // with the old deals.
    beginResetModel();
    seat_ = seat;
    bool ok = true;
    if (source)
        ok = ReadPreviewDeals(*source, seat, deals_);
    else
        deals_.clear();
    // The reading grows the vector by doubling; the rest is not wanted.
    deals_.shrink_to_fit();
    endResetModel();
    return ok;
}

void TPreviewModel::Release() {
    beginResetModel();
    // Swapping with an empty vector gives back the capacity too, which clear alone keeps.
    std::vector<PreviewDeal>().swap(deals_);
    endResetModel();
}

int TPreviewModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : DataRows(); }

int TPreviewModel::columnCount(const QModelIndex& parent) const {
    if (parent.isValid()) return 0;
    return seat_ == kPreviewAllHands ? kAllHandsColumns : kOneHandColumns;
}

QVariant TPreviewModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return Text(index.column(), index.row());
}

QString TPreviewModel::Text(int col, int row) const {
    // Any cell outside the deals or the seat's columns reads as an empty string.
    if (row < 0 || row >= DataRows() || col < 0 || col >= columnCount()) return {};
    return QString::fromStdString(PreviewCellText(deals_[static_cast<std::size_t>(row)], seat_, col, row));
}

// The order holds offsets from first: with first 1 and order {2,0,1}, rows 1..3 become the old
// deals 3, 1 and 2. A run reaching past the last deal leaves every row as it was.
void TPreviewModel::Reorder(int first, const std::vector<int>& order) {
    if (first < 0 || static_cast<std::size_t>(first) + order.size() > deals_.size()) return;
    std::vector<PreviewDeal> sorted;
    sorted.reserve(order.size());
    for (int k : order) sorted.push_back(std::move(deals_[static_cast<std::size_t>(first + k)]));
    std::move(sorted.begin(), sorted.end(), deals_.begin() + first);
    emit dataChanged(index(first, 0), index(first + static_cast<int>(order.size()) - 1, columnCount() - 1));
}

}  // namespace vm
