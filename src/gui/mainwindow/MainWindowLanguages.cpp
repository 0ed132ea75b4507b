// The main window's Language menu and the language name in config.txt: the menu lists the
// language files of the program's data and of the user's data folder and switches the windows to
// the one chosen; the name is read from the user's configuration folder first, then beside the
// program, and written to the user's folder.
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <cstdio>

#include "ProgramFile.h"
#include "language/LanguageSwitch.h"
#include "mainwindow/AltKeys.h"
#include "mainwindow/Artwork.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramPaths.h"
#include "program/AppContext.h"
#include "texts/Languages.h"

namespace lang = mq::languages;

namespace {
std::string programFolderOf(const mq::AppState& state) {
    const std::string file =
        state.programFile.empty() ? mq::runningProgramFile() : state.programFile;
    return lang::folderOf(file);
}

constexpr const char* kNotLoaded = QT_TRANSLATE_NOOP(
    "MainWindow",
    "The language \"%1\" cannot be loaded: its translation %2 is missing or damaged. The windows "
    "stay in the language they speak now.");
constexpr const char* kNotInstalled = QT_TRANSLATE_NOOP(
    "MainWindow",
    "The language \"%1\" is not installed: there is no %1.lng in a Languages folder. The language "
    "stays %2.");
constexpr const char* kNotKept = QT_TRANSLATE_NOOP(
    "MainWindow", "The language cannot be kept for the next start: %1 cannot be written (%2).");

// Both parts at once, so a part that holds "%2" itself is left as it is.
QString filled(const QString& pattern, const QStringList& parts) {
    return parts.size() >= 2 ? pattern.arg(parts[0], parts[1]) : pattern.arg(parts.value(0));
}

// A problem with the language: on standard error in English, for a script, and in a box in the
// language the windows speak, for the person at the window.
void report(mq::Messages& messages, const char* pattern, const QStringList& parts) {
    const std::string english = filled(QString::fromUtf8(pattern), parts).toStdString();
    std::fprintf(stderr, "mq418-updater: %s\n", english.c_str());
    messages.show(mq::MessageIcon::Warning, MainWindow::tr("Warning!").toStdString(),
                  filled(MainWindow::tr(pattern), parts).toStdString());
}

// Where config.txt is kept: the user's own folder, or beside the program when there is none.
std::string settingFolderOf(const mq::AppState& state) {
    return state.userConfigFolder.empty() ? programFolderOf(state) : state.userConfigFolder;
}
}  // namespace

void MainWindow::fillLanguageMenu() {
    for (QAction* item : languageMenu_->actions()) {
        languageMenu_->removeAction(item);
        delete item;
    }
    const std::string programFolder = programFolderOf(context_.state);
    const std::vector<std::string> files =
        lang::listLanguageFiles({mq::dataFolderFor(programFolder), context_.state.userDataFolder});
    for (size_t p = 0; p < files.size(); ++p) {
        auto* item = new QAction(QString::fromStdString(lang::caption(files[p])), languageMenu_);
        item->setData(static_cast<int>(p));
        item->setCheckable(true);
        languageItems_->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { onLanguageChosen(item); });
        languageMenu_->addAction(item);
    }
    mq::giveItemsAltKeys(languageMenu_);
}

void MainWindow::readLanguage() {
    context_.state.languageName =
        lang::readLanguageName({context_.state.userConfigFolder, programFolderOf(context_.state)});
    loadLanguage(context_.state.languageName);
}

void MainWindow::loadLanguage(const std::string& name) {
    context_.state.programFolder = programFolderOf(context_.state);
    context_.state.dataFolder = mq::dataFolderFor(context_.state.programFolder);
    // The program's data first, as the menu lists it; a language only the user has comes from
    // the user's folder.
    const lang::LanguageFile file =
        lang::readLanguageFile({context_.state.dataFolder, context_.state.userDataFolder}, name);
    QString problem;
    if (!languageSwitch_->speak(file, &problem)) {
        report(context_.messages, kNotLoaded, {QString::fromStdString(name), problem});
    }
    // A language spoken in the program's own English shows the English flag unless it names one.
    flag_->setPixmap(
        mq::artwork::flag(file.flag.empty() && file.catalogue.empty() ? "gb" : file.flag));
    markLanguage();
}

void MainWindow::markLanguage() {
    for (QAction* item : languageMenu_->actions()) {
        item->setChecked(lang::withoutFirstAmpersand(item->text().toStdString()) ==
                         context_.state.languageName);
    }
}

void MainWindow::onLanguageChosen(QAction* sender) {
    const QList<QAction*> items = languageMenu_->actions();
    const int tag = sender->data().toInt();
    if (tag < 0 || tag >= items.size()) {
        return;
    }
    const std::string caption = items[tag]->text().toStdString();
    context_.state.languageName = lang::cutName(lang::withoutFirstAmpersand(caption));
    loadLanguage(context_.state.languageName);
    saveLanguage();
}

bool MainWindow::chooseLanguage(const std::string& name) {
    for (QAction* item : languageMenu_->actions()) {
        if (lang::withoutFirstAmpersand(item->text().toStdString()) == name) {
            onLanguageChosen(item);
            return true;
        }
    }
    report(context_.messages, kNotInstalled,
           {QString::fromStdString(name), QString::fromStdString(context_.state.languageName)});
    return false;
}

void MainWindow::saveLanguage() {
    // A choice that cannot be kept would silently come back as the old language at the next
    // start: say so, on standard error for a script and in a box for the person at the window.
    const std::string folder = settingFolderOf(context_.state);
    const lang::SaveResult result = lang::writeLanguageName(folder, context_.state.languageName);
    if (result.saved) {
        return;
    }
    report(context_.messages, kNotKept,
           {QString::fromStdString(folder + lang::kConfigFile),
            QString::fromStdString(result.problem)});
}
