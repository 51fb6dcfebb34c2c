#pragma once
// Print settings kept with each grid and stored with the window layouts.
#include <QString>

namespace vm {

struct TPrintOptions {
    QString JobTitle;
    QString SubTitle;
    QString SubSubTitle;
    QString FootNote;
    bool PageLabels = false;
    bool Center = false;
    int LineEvery = 0;
    int Copies = 1;
    int PreviewPage = 0;
    int FromRow = 0;
    int ToRow = 0;
};

}  // namespace vm
