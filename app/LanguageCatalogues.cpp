/*
 * Installs and removes the program's own translation catalogue and Qt's standard-text catalogue as
 * one pair, owning both through unique pointers. SetLanguage always starts from removeAll, so at
 * most one catalogue of each kind is installed at any time, and the destructor uninstalls whatever
 * is left.
 */
#include "app/LanguageCatalogues.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/logic/LanguageTable.h"

namespace vm {

LanguageCatalogues::LanguageCatalogues() = default;

LanguageCatalogues::~LanguageCatalogues() { removeAll(); }

// Each translator is taken out of the application before it is destroyed; an empty slot is only
// reset.
void LanguageCatalogues::removeAll() {
    for (std::unique_ptr<QTranslator>* t : {&program_, &qtBase_}) {
        if (*t) QCoreApplication::removeTranslator(t->get());
        t->reset();
    }
}

QString LanguageCatalogues::ProgramCatalogue(std::string_view code) {
    const std::string_view locale = CatalogueLocale(code);
    // No locale for the code means no catalogue at all.
    if (locale.empty()) return {};
    const QString name = QStringLiteral(":/translations/vellomar_%1.qm")
                             .arg(QString::fromLatin1(locale.data(), static_cast<qsizetype>(locale.size())));
    // A locale whose file was not embedded at build time also yields an empty name.
    return QFile::exists(name) ? name : QString();
}

bool LanguageCatalogues::SetLanguage(std::string_view code) {
    removeAll();
    // Code() reports the requested code even when this call then fails.
    code_ = QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
    const QString catalogue = ProgramCatalogue(code);
    // Having no catalogue counts as success only for English, which needs none.
    if (catalogue.isEmpty()) return code == "en";

    auto program = std::make_unique<QTranslator>();
    // A catalogue that fails to load leaves nothing installed and Code() already changed.
    if (!program->load(catalogue)) return false;
    QCoreApplication::installTranslator(program.get());
    program_ = std::move(program);

    // Qt's own texts (message-box buttons, file dialogs) where Debian ships
    // them for the language; without them those stay English.
    const std::string_view locale = CatalogueLocale(code);
    auto qtBase = std::make_unique<QTranslator>();
    // Qt's catalogue is optional: when it is missing from Qt's translations folder, the program's
    // catalogue stays installed and the call still succeeds.
    if (qtBase->load(QStringLiteral("qtbase_") + QString::fromLatin1(locale.data(), static_cast<qsizetype>(locale.size())),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtBase.get());
        qtBase_ = std::move(qtBase);
    }
    return true;
}

}  // namespace vm
