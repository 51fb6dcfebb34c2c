#pragma once
// The language catalogues installed in the application: the program's own
// (embedded at build time) and Qt's for its standard dialogs and buttons.
#include <QString>
#include <memory>
#include <string_view>

class QTranslator;

namespace vm {

class LanguageCatalogues {
public:
    LanguageCatalogues();
    ~LanguageCatalogues();
    LanguageCatalogues(const LanguageCatalogues&) = delete;
    LanguageCatalogues& operator=(const LanguageCatalogues&) = delete;

    // English first (every catalogue of ours removed, so each text the
    // chosen catalogue lacks stays English), then the catalogues of the
    // code. False when the program has no catalogue for it: the interface
    // then stays English.
    bool SetLanguage(std::string_view code);
    // The code last set; "en" at first.
    const QString& Code() const { return code_; }
    // No catalogue of ours is installed: every text is English.
    bool English() const { return !program_; }

    // The resource name of the program's catalogue for a code; empty for
    // English and codes without one.
    static QString ProgramCatalogue(std::string_view code);

private:
    void removeAll();

    QString code_ = QStringLiteral("en");
    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> qtBase_;
};

}  // namespace vm
