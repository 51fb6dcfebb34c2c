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

// A menu-bar picture: the flag followed by the caption, in the given font
// and colour. A menu bar shows either a picture or a caption, so the
// Language menu shows both this way.
QIcon FlagWithCaption(int languageIndex, const QString& caption, const QFont& font, const QColor& colour,
                      qreal devicePixelRatio);

}  // namespace vm
