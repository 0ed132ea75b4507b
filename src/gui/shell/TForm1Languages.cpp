// The main window's Language menu and the language name in config.txt.
#include <QAction>
#include <QMenu>

#include "shell/AppContext.h"
#include "shell/Languages.h"
#include "shell/TForm1.h"

namespace lang = mq::languages;

namespace {
std::string ProgramFolderOf(const mq::AppState& state) {
    // The program file stored in the state takes precedence; when it is empty, the running
    // program's own file is used.
    const std::string file =
        state.ProgramFile.empty() ? lang::RunningProgramFile() : state.ProgramFile;
    return lang::FolderOf(file);
}
}  // namespace

void TForm1::OmpleMenuIdiomes() {
    // The old items are removed and deleted first, so a second call does not add duplicates.
    for (QAction* item : Idioma1->actions()) {
        Idioma1->removeAction(item);
        delete item;
    }
    const std::vector<std::string> files = lang::ListLanguageFiles(ProgramFolderOf(context_.state));
    for (size_t p = 0; p < files.size(); ++p) {
        auto* item = new QAction(QString::fromStdString(lang::Caption(files[p])), Idioma1);
        // The data holds the item's position p. IdiomaClick uses it as an index into the menu's
        // actions, which matches only because the menu was emptied and refilled in this order.
        item->setData(static_cast<int>(p));
        connect(item, &QAction::triggered, this, [this, item] { IdiomaClick(item); });
        Idioma1->addAction(item);
    }
}

void TForm1::LlegeixIdioma() {
    context_.state.LanguageName = lang::ReadLanguageName(ProgramFolderOf(context_.state));
    CarregaIdioma(context_.state.LanguageName);
}

// The name is not used here; only the program folder is stored.
void TForm1::CarregaIdioma(const std::string& /*name*/) {
    context_.state.ProgramFolder = ProgramFolderOf(context_.state);
}

void TForm1::IdiomaClick(QAction* sender) {
    const QList<QAction*> items = Idioma1->actions();
    const int tag = sender->data().toInt();
    // A tag outside the current action list is ignored.
    if (tag < 0 || tag >= items.size()) {
        return;
    }
    const std::string caption = items[tag]->text().toStdString();
    // The stored name comes from the caption, without its first ampersand and after CutName.
    context_.state.LanguageName = lang::CutName(lang::WithoutFirstAmpersand(caption));
    CarregaIdioma(context_.state.LanguageName);
    DesaIdioma();
}

void TForm1::DesaIdioma() {
    // A config.txt that cannot be written is not worth a message: the language is only lost
    // for the next start.
    lang::WriteLanguageName(ProgramFolderOf(context_.state), context_.state.LanguageName);
}
