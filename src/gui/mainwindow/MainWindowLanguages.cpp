// The main window's Language menu and the language name in config.txt: the menu lists the
// language files of the program's data and of the user's data folder; the name is read from the
// user's configuration folder first, then beside the program, and written to the user's folder.
#include <QAction>
#include <QMenu>
#include <cstdio>

#include "ProgramFile.h"
#include "mainwindow/AltKeys.h"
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

void MainWindow::loadLanguage(const std::string& /*name*/) {
    context_.state.programFolder = programFolderOf(context_.state);
    context_.state.dataFolder = mq::dataFolderFor(context_.state.programFolder);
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
    const std::string text = "The language \"" + name + "\" is not installed: there is no " + name +
                             ".lng in a Languages folder. The language stays " +
                             context_.state.languageName + ".";
    std::fprintf(stderr, "mq418-updater: %s\n", text.c_str());
    context_.messages.show(mq::MessageIcon::Warning, mq::Messages::kWarning, text);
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
    const std::string text = "The language cannot be kept for the next start: " + folder +
                             lang::kConfigFile + " cannot be written (" + result.problem + ").";
    std::fprintf(stderr, "mq418-updater: %s\n", text.c_str());
    context_.messages.show(mq::MessageIcon::Warning, mq::Messages::kWarning, text);
}
