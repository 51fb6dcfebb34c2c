#pragma once
// Puts the captions of a window's controls into the language whose
// catalogues are installed: menu items, labels, buttons, group titles, tabs
// and the title rows of grids. Each caption's English source is remembered on the control the first
// time it is seen in English, so every switch translates from English and a
// text the catalogue lacks falls back to it. A caption the program has since
// set itself (a result, a count) is the program's and is left alone; so are
// separate windows (dialogs), which are built anew in the current language.
#include <QString>

class QObject;
class QWidget;

namespace vm {

class CaptionTranslator {
public:
    // A widget whose captions were made by an object that is not among its
    // parents (a panel object that places widgets on the window) carries
    // that object's class name in this property, so that those captions are
    // looked up in the class's own context too.
    static constexpr const char* kContextProperty = "vmCaptionContext";
    static void SetContext(QWidget* widget, const QObject* maker);

    // englishShown: the captions now shown were made in English (the
    // language before this switch was English), so captions not seen before
    // can be taken as English sources.
    static void Retranslate(QWidget* window, bool englishShown);
    // The translation of an English caption set by code of the object or of
    // one of its parents (each class is a context of the catalogue), else
    // of the two string tables; the source when no catalogue has it.
    static QString Translate(const QObject* owner, const QString& source);
};

}  // namespace vm
