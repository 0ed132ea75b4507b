// Loading and installing the translators of one language.
#include "language/LanguageSwitch.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace mq {

namespace {
// "mq418-updater_de" → "de": Qt's own catalogue of the same language is "qtbase_de".
QString languageCode(const QString& catalogue) {
    const qsizetype underscore = catalogue.indexOf('_');
    return underscore < 0 ? QString() : catalogue.mid(underscore + 1);
}
}  // namespace

LanguageSwitch::LanguageSwitch() = default;

LanguageSwitch::~LanguageSwitch() {
    remove();
}

void LanguageSwitch::remove() {
    for (auto* translator : {program_.get(), qt_.get()}) {
        if (translator != nullptr) {
            QCoreApplication::removeTranslator(translator);
        }
    }
    program_.reset();
    qt_.reset();
}

bool LanguageSwitch::speak(const languages::LanguageFile& file, QString* problem) {
    const QString catalogue = QString::fromStdString(file.catalogue);
    const QString folder = QString::fromStdString(file.folder);
    if (catalogue.isEmpty()) {
        // The windows' own texts are English: taking the translators away says them again.
        remove();
        return true;
    }
    auto program = std::make_unique<QTranslator>();
    if (!program->load(catalogue, folder)) {
        if (problem != nullptr) {
            *problem = folder + catalogue + ".qm";
        }
        return false;
    }
    // Qt's texts beside the language file first (the portable folder carries them), else the
    // ones installed with Qt; without either, Qt's dialogs stay English.
    auto qt = std::make_unique<QTranslator>();
    const QString qtCatalogue = "qtbase_" + languageCode(catalogue);
    const bool qtLoaded =
        !languageCode(catalogue).isEmpty() &&
        (qt->load(qtCatalogue, folder) ||
         qt->load(qtCatalogue, QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    remove();
    program_ = std::move(program);
    QCoreApplication::installTranslator(program_.get());
    if (qtLoaded) {
        qt_ = std::move(qt);
        QCoreApplication::installTranslator(qt_.get());
    }
    return true;
}

}  // namespace mq
