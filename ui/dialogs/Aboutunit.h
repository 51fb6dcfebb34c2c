#pragma once
// The About box: product name, author credit, version, a note of thanks and
// the languages offered with who translated each. Refilled at every showing,
// so the titles and language names follow the interface language.
#include <QString>
#include <array>

#include "ui/controls/TabOrderDialog.h"

class QFrame;
class QLabel;

namespace vm {

class TBridgeGrid;
class TPanelButton;

// The languages of the main window's Language menu.
inline constexpr int kMenuLanguageCount = 6;

// What the window takes from the main window at each showing.
struct AboutContext {
    // Captions of the Language menu's items in the user's language, in menu
    // order: Chinese, Dutch, English, German, Italian, Swedish.
    std::array<QString, kMenuLanguageCount> LanguageNames{
        QStringLiteral("Chinese"), QStringLiteral("Dutch"),   QStringLiteral("English"),
        QStringLiteral("German"),  QStringLiteral("Italian"), QStringLiteral("Swedish")};
    QString VersionText = QStringLiteral("4.07");
    QString VersionWord = QStringLiteral("Version");            // sb_version
    QString LanguageTitle = QStringLiteral("Language");         // sb_language
    QString TranslatedByTitle = QStringLiteral("Translated by");  // sb_transby
};

class TAbout : public TabOrderDialog {
    Q_OBJECT
public:
    // Who translated each language, in the order of the languages.
    static const std::array<QString, kMenuLanguageCount>& Translators();

    explicit TAbout(QWidget* parent = nullptr);

    // Takes the context for the next showing.
    void Begin(const AboutContext& context);
    // Begin, then the modal window.
    int Open(const AboutContext& context);

    void ReturnBtnClick();

    // Languages (column 0) and translators (column 1) as last shown.
    const std::array<std::array<QString, 2>, kMenuLanguageCount>& TranslatorTable() const { return table_; }

    QLabel* Header1() const { return header_; }
    QLabel* VersionLab2() const { return credit_; }
    QLabel* VersionLab() const { return version_; }
    QLabel* ThanksLab() const { return thanks_; }
    TBridgeGrid* Trans() const { return trans_; }
    TPanelButton* ReturnBtn() const { return returnBtn_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();

    AboutContext context_;
    std::array<std::array<QString, 2>, kMenuLanguageCount> table_;
    QLabel* header_ = nullptr;
    QLabel* credit_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* thanks_ = nullptr;
    TBridgeGrid* trans_ = nullptr;
    TPanelButton* returnBtn_ = nullptr;
};

}  // namespace vm
