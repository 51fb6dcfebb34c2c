#pragma once
// The two string tables of the catalogues: the program texts (messages,
// titles) and the bridge terms (seats, suits, calls). Each is a context of
// the language catalogues; prjconst::tr("...") gives a text in the language
// installed, or the English text when the catalogue lacks it.
#include <QCoreApplication>

class prjconst {
    Q_DECLARE_TR_FUNCTIONS(prjconst)
};

class bridgeconst {
    Q_DECLARE_TR_FUNCTIONS(bridgeconst)
};
