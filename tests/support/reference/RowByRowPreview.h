#pragma once
// The preview's rows read one deal at a time as the current deal is loaded:
// each deal whole, its "PatNo" value looked up apart, every cell made as the
// deal is read. A second way to the cells the program's compact rows show.
#include <vector>

#include "ui/dialogs/logic/PreviewRows.h"

namespace vm::test {

// Every deal of the database in ID order: column 0 the ID, column 1 the
// sequence number, then the hands as PreviewCellText gives them. False,
// after a message, when the database cannot be read.
bool ReadPreviewRows(PreviewSource& source, int seat, std::vector<PreviewRow>& rows);

}  // namespace vm::test
