#pragma once
// The flags of the Language menu, drawn as shapes (no picture files): China,
// the Netherlands, the United Kingdom for English, Germany, Italy, Sweden.
#include <QIcon>
#include <QPixmap>

namespace vm {

// The flag of a language-table index at the given size in pixels; a plain
// grey field for a language the menu does not offer.
QPixmap LanguageFlagPixmap(int languageIndex, QSize size = QSize(24, 16));
QIcon LanguageFlag(int languageIndex);


}  // namespace vm
