// The main window's Language menu and the language name in config.txt.
#include <QAction>
#include <QMenu>

#include "mainwindow/MainWindow.h"
#include "shell/AppContext.h"
#include "shell/Languages.h"

namespace lang = mq::languages;

namespace {
std::string programFolderOf(const mq::AppState& state) {
    const std::string file =
        state.programFile.empty() ? lang::runningProgramFile() : state.programFile;
    return lang::folderOf(file);
}
}  // namespace

void MainWindow::fillLanguageMenu() {
    for (QAction* item : languageMenu_->actions()) {
        languageMenu_->removeAction(item);
        delete item;
    }
    const std::vector<std::string> files = lang::listLanguageFiles(programFolderOf(context_.state));
    for (size_t p = 0; p < files.size(); ++p) {
        auto* item = new QAction(QString::fromStdString(lang::caption(files[p])), languageMenu_);
        item->setData(static_cast<int>(p));
        connect(item, &QAction::triggered, this, [this, item] { onLanguageChosen(item); });
        languageMenu_->addAction(item);
    }
}

void MainWindow::readLanguage() {
    context_.state.languageName = lang::readLanguageName(programFolderOf(context_.state));
    loadLanguage(context_.state.languageName);
}

void MainWindow::loadLanguage(const std::string& /*name*/) {
    context_.state.programFolder = programFolderOf(context_.state);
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

void MainWindow::saveLanguage() {
    // A config.txt that cannot be written is not worth a message: the language is only lost
    // for the next start.
    lang::writeLanguageName(programFolderOf(context_.state), context_.state.languageName);
}
