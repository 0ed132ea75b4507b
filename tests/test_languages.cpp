// The Language menu built from the "Languages" folder, the language files' lines, the language
// name read from and written to config.txt, programFolder, and the text table that stays empty
// (the translations are Qt's catalogues).

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QtTest>

#include "ControlNames.h"
#include "Fifo.h"
#include "InlineJobRunner.h"
#include "TestRig.h"
#include "WindowAccess.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramPaths.h"
#include "texts/Languages.h"

using namespace mq;
using namespace mq::names;

namespace {

// A program folder in a temporary directory, with the main window told it runs from there.
struct Installed {
    Installed() : folder(dir.path().toStdString() + "/") {
        rig.state.programFile = folder + "mq418-updater";
    }
    void file(const QString& relative, const QByteArray& bytes = "LANG=1\n") {
        QFile file(dir.filePath(relative));
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const QString& relative) {
        QFile file(dir.filePath(relative));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QTemporaryDir dir;
    std::string folder;
    test::TestRig rig;
};

// What stands at config.txt: nothing, a file holding the row's bytes, a folder of that name,
// a link to a file whose every read fails, or a FIFO (opening it would wait for a writer).
enum Config { kMissing, kFile, kFolder, kFailingFile, kFifo };

// The items' texts without their Alt key's marker.
QStringList captions(QMenu* menu) {
    QStringList captions;
    for (QAction* item : menu->actions()) {
        captions << QString::fromStdString(
            languages::withoutFirstAmpersand(item->text().toStdString()));
    }
    return captions;
}

}  // namespace

class TestLanguages : public QObject {
    Q_OBJECT
  private slots:
    void menu_data() {
        QTest::addColumn<QStringList>("files");  // ending in "/" : a folder
        QTest::addColumn<QStringList>("items");
        QTest::newRow("two languages")
            << QStringList{"English.lng", "Catala.lng"} << QStringList{"Catala", "English"};
        QTest::newRow("a folder named old.lng and readme.txt")
            << QStringList{"English.lng", "Catala.lng", "old.lng/", "readme.txt"}
            << QStringList{"Catala", "English"};
        QTest::newRow("extension in capitals")
            << QStringList{"CASTELLANO.LNG", "x.lng.bak"} << QStringList{"CASTELLANO"};
        QTest::newRow("no Languages folder") << QStringList{} << QStringList{};
        QTest::newRow("only other files") << QStringList{"notes.txt"} << QStringList{};
    }
    void menu() {
        QFETCH(QStringList, files);
        QFETCH(QStringList, items);
        Installed at;
        for (const QString& name : files) {
            if (name.endsWith('/')) {
                QVERIFY(QDir().mkpath(at.dir.filePath("Languages/" + name)));
            } else {
                at.file("Languages/" + name);
            }
        }
        test::InlineJobRunner jobs(at.rig.link);
        MainWindow form(at.rig.context, jobs);
        form.start();
        QCOMPARE(captions(control<QMenu>(&form, mainControls::kLanguageMenu)), items);
        for (int p = 0; p < items.size(); ++p) {
            QCOMPARE(
                control<QMenu>(&form, mainControls::kLanguageMenu)->actions()[p]->data().toInt(),
                p);
        }
        QVERIFY(control<QMenu>(&form, mainControls::kLanguageMenu)->menuAction()->isEnabled());
        QCOMPARE(at.rig.state.programFolder, at.folder);
        for (int i = -1; i <= TextTable::kSize; ++i) {
            QVERIFY(at.rig.state.texts[i].empty());
        }
        // Building again replaces the items instead of adding to them.
        form.fillLanguageMenu();
        QCOMPARE(captions(control<QMenu>(&form, mainControls::kLanguageMenu)), items);
    }

    void menuHoldsAtMostOneHundredItems() {
        Installed at;
        for (int i = 0; i < 101; ++i) {
            at.file(QString("Languages/L%1.lng").arg(i, 3, 10, QChar('0')));
        }
        test::InlineJobRunner jobs(at.rig.link);
        MainWindow form(at.rig.context, jobs);
        form.fillLanguageMenu();
        QCOMPARE(control<QMenu>(&form, mainControls::kLanguageMenu)->actions().size(), 100);
        QCOMPARE(control<QMenu>(&form, mainControls::kLanguageMenu)->actions().last()->text(),
                 QString("L099"));
    }

    void languageName_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("no config.txt") << int(kMissing) << QByteArray() << QByteArray("English");
        QTest::newRow("one word") << int(kFile) << QByteArray("Catala") << QByteArray("Catala");
        QTest::newRow("25 characters") << int(kFile) << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXY")
                                       << QByteArray("ABCDEFGHIJKLMNOPQRS");
        QTest::newRow("trailing line break")
            << int(kFile) << QByteArray("Catala\n") << QByteArray("Catala\n");
        QTest::newRow("carriage return and line feed")
            << int(kFile) << QByteArray("Catala\r\nEnglish") << QByteArray("Catala\n");
        QTest::newRow("only the first line")
            << int(kFile) << QByteArray("Deutsch\nEnglish\n") << QByteArray("Deutsch\n");
        QTest::newRow("line break as 20th character")
            << int(kFile) << QByteArray("ABCDEFGHIJKLMNOPQRS\n")
            << QByteArray("ABCDEFGHIJKLMNOPQRS");
        QTest::newRow("empty file") << int(kFile) << QByteArray() << QByteArray();
        QTest::newRow("multi-byte letters are not split")
            << int(kFile) << QByteArray("\xC3\xA9").repeated(20)
            << QByteArray("\xC3\xA9").repeated(19);
        // These open but cannot be read: no name was read, so the language is the default.
        QTest::newRow("a folder named config.txt")
            << int(kFolder) << QByteArray() << QByteArray("English");
        QTest::newRow("config.txt that fails when read")
            << int(kFailingFile) << QByteArray() << QByteArray("English");
        // Not a regular file: not even opened, so the start-up does not wait on it.
        QTest::newRow("a FIFO named config.txt")
            << int(kFifo) << QByteArray() << QByteArray("English");
    }
    void languageName() {
        QFETCH(int, kind);
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, name);
        Installed at;
        const QString path = at.dir.filePath("config.txt");
        if (kind == kFile) {
            at.file("config.txt", config);
        } else if (kind == kFolder) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == kFailingFile) {
            // Reading this process's memory from address 0 fails with an input-output error.
            // (Elsewhere QFile::link makes no symbolic link: on Windows it writes a shortcut.)
            if (QSysInfo::kernelType() != QLatin1String("linux")) {
                QSKIP("only Linux has /proc/self/mem to fail reading");
            }
            QVERIFY(QFile::link("/proc/self/mem", path));
        } else if (kind == kFifo) {
            if (!test::systemHasFifos()) {
                QSKIP("this system has no FIFOs in the file system");
            }
            QVERIFY(test::makeFifo(QFile::encodeName(path).toStdString()));
        }
        test::InlineJobRunner jobs(at.rig.link);
        MainWindow form(at.rig.context, jobs);
        form.start();
        QCOMPARE(QByteArray::fromStdString(at.rig.state.languageName), name);
        QCOMPARE(at.rig.state.programFolder, at.folder);
        // Reading never writes.
        QCOMPARE(QFileInfo(path).isDir(), kind == kFolder);
        QCOMPARE(QFileInfo(path).isSymLink(), kind == kFailingFile);
        if (kind == kFile || kind == kMissing) {
            QCOMPARE(at.read("config.txt"), kind == kFile ? config : QByteArray("<missing>"));
        }
    }

    void choosingALanguageSavesIt_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("plain") << "Catala.lng" << QByteArray("Catala");
        QTest::newRow("first ampersand removed") << "R&D&X.lng" << QByteArray("RD&X");
        QTest::newRow("long name cut")
            << "Portugues do Brasil novo.lng" << QByteArray("Portugues do Brasil");
    }
    void choosingALanguageSavesIt() {
        QFETCH(QString, file);
        QFETCH(QByteArray, saved);
        Installed at;
        at.file("Languages/" + file);
        at.file("config.txt", "English\n");
        test::InlineJobRunner jobs(at.rig.link);
        MainWindow form(at.rig.context, jobs);
        form.start();
        QCOMPARE(control<QMenu>(&form, mainControls::kLanguageMenu)->actions().size(), 1);
        control<QMenu>(&form, mainControls::kLanguageMenu)->actions()[0]->trigger();
        QCOMPARE(QByteArray::fromStdString(at.rig.state.languageName), saved);
        QCOMPARE(at.read("config.txt"), saved);
        QCOMPARE(at.rig.state.programFolder, at.folder);
        QVERIFY(at.rig.sink.shown.empty());
    }

    // The user's own setting comes first; config.txt beside the program still counts where
    // the user has none (a portable folder, a setting from before).
    void userSettingFirst_data() {
        QTest::addColumn<QByteArray>("user");    // empty: no config.txt in the user's folder
        QTest::addColumn<QByteArray>("beside");  // empty: none beside the program
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("only the user's")
            << QByteArray("Deutsch") << QByteArray() << QByteArray("Deutsch");
        QTest::newRow("only beside the program")
            << QByteArray() << QByteArray("Catala") << QByteArray("Catala");
        QTest::newRow("both: the user's wins")
            << QByteArray("Deutsch") << QByteArray("Catala") << QByteArray("Deutsch");
        QTest::newRow("neither") << QByteArray() << QByteArray() << QByteArray("English");
    }
    void userSettingFirst() {
        QFETCH(QByteArray, user);
        QFETCH(QByteArray, beside);
        QFETCH(QByteArray, name);
        Installed at;
        at.rig.state.userConfigFolder = at.folder + "home/.config/mq418-updater/";
        if (!user.isEmpty()) {
            at.file("home/.config/mq418-updater/config.txt", user);
        }
        if (!beside.isEmpty()) {
            at.file("config.txt", beside);
        }
        test::InlineJobRunner jobs(at.rig.link);
        MainWindow form(at.rig.context, jobs);
        form.start();
        QCOMPARE(QByteArray::fromStdString(at.rig.state.languageName), name);
    }

    // A choice goes to the user's folder, made when missing; the file beside the program is
    // left as it was. Language files of the user's data folder join the program's.
    void choiceKeptInTheUsersFolder() {
        Installed at;
        at.rig.state.userConfigFolder = at.folder + "home/.config/mq418-updater/";
        at.rig.state.userDataFolder = at.folder + "home/.local/share/mq418-updater/";
        at.file("Languages/English.lng");
        at.file("Languages/Catala.lng");
        at.file("home/.local/share/mq418-updater/Languages/Deutsch.lng");
        at.file("home/.local/share/mq418-updater/Languages/English.lng");
        at.file("config.txt", "Catala");
        test::InlineJobRunner jobs(at.rig.link);
        MainWindow form(at.rig.context, jobs);
        form.start();
        QCOMPARE(captions(control<QMenu>(&form, mainControls::kLanguageMenu)),
                 (QStringList{"Catala", "Deutsch", "English"}));
        QCOMPARE(at.rig.state.languageName, std::string("Catala"));
        QVERIFY(form.chooseLanguage("Deutsch"));
        QCOMPARE(at.rig.state.languageName, std::string("Deutsch"));
        QCOMPARE(at.read("home/.config/mq418-updater/config.txt"), QByteArray("Deutsch"));
        QCOMPARE(at.read("config.txt"), QByteArray("Catala"));
        QVERIFY(at.rig.sink.shown.empty());

        // The next start finds the choice.
        MainWindow next(at.rig.context, jobs);
        at.rig.state.languageName.clear();
        next.start();
        QCOMPARE(at.rig.state.languageName, std::string("Deutsch"));
    }

    void unknownLanguageIsRefused() {
        Installed at;
        at.rig.state.userConfigFolder = at.folder + "user/";
        at.file("Languages/English.lng");
        test::InlineJobRunner jobs(at.rig.link);
        MainWindow form(at.rig.context, jobs);
        form.start();
        QVERIFY(!form.chooseLanguage("Klingon"));
        QCOMPARE(at.rig.state.languageName, std::string("English"));
        QCOMPARE(at.read("user/config.txt"), QByteArray("<missing>"));
        QCOMPARE(at.rig.sink.shown.size(), size_t(1));
        QCOMPARE(at.rig.sink.shown[0].icon, MessageIcon::Warning);
        QVERIFY(at.rig.sink.shown[0].text.find("\"Klingon\" is not installed") !=
                std::string::npos);
    }

    // A setting that cannot be written is said in a box (and on standard error), with where
    // and why; the choice still holds until the program ends.
    void unwritableSettingIsReported_data() {
        QTest::addColumn<QString>("where");  // the user's folder, relative to the temporary one
        QTest::addColumn<QString>("block");  // what stands in the way
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder under a file") << "file/sub/"
                                             << "file"
                                             << "Not a directory";
        QTest::newRow("config.txt is a folder") << "user/"
                                                << "user/config.txt/"
                                                << "it is not a regular file";
        QTest::newRow("beside the program, no user folder") << ""
                                                            << "config.txt/"
                                                            << "it is not a regular file";
    }
    void unwritableSettingIsReported() {
        QFETCH(QString, where);
        QFETCH(QString, block);
        QFETCH(QString, reason);
        Installed at;
        if (block.endsWith('/')) {
            QVERIFY(QDir().mkpath(at.dir.filePath(block)));
        } else {
            at.file(block, "x");
        }
        const std::string folder = where.isEmpty() ? at.folder : at.folder + where.toStdString();
        at.rig.state.userConfigFolder = where.isEmpty() ? std::string() : folder;
        test::InlineJobRunner jobs(at.rig.link);
        MainWindow form(at.rig.context, jobs);
        form.start();
        at.rig.state.languageName = "Catala";
        form.saveLanguage();
        QCOMPARE(at.rig.state.languageName, std::string("Catala"));
        QCOMPARE(at.rig.sink.shown.size(), size_t(1));
        QCOMPARE(at.rig.sink.shown[0].icon, MessageIcon::Warning);
        const std::string expected = "The language cannot be kept for the next start: " + folder +
                                     "config.txt cannot be written (" + reason.toStdString() + ").";
        QCOMPARE(at.rig.sink.shown[0].text, expected);
        const languages::SaveResult result = languages::writeLanguageName(folder, "Catala");
        QVERIFY(!result.saved);
        QCOMPARE(result.problem, reason.toStdString());
    }

    // The data (images, Languages) beside the program wins; else the share folder of the
    // installation the program belongs to; else beside the program all the same.
    void dataFolder_data() {
        QTest::addColumn<QStringList>("folders");  // made under the temporary folder
        QTest::addColumn<QString>("program");      // the program's folder
        QTest::addColumn<QString>("data");
        QTest::newRow("portable: images beside")
            << QStringList{"app/images", "share/mq418-updater"} << "app/"
            << "app/";
        QTest::newRow("portable: Languages beside") << QStringList{"app/Languages"} << "app/"
                                                    << "app/";
        QTest::newRow("installed")
            << QStringList{"usr/bin", "usr/share/mq418-updater/images"} << "usr/bin/"
            << "usr/share/mq418-updater/";
        QTest::newRow("neither") << QStringList{"opt/bin"} << "opt/bin/"
                                 << "opt/bin/";
    }
    void dataFolder() {
        QFETCH(QStringList, folders);
        QFETCH(QString, program);
        QFETCH(QString, data);
        QTemporaryDir dir;
        for (const QString& folder : folders) {
            QVERIFY(QDir(dir.path()).mkpath(folder));
        }
        const std::string root = dir.path().toStdString() + "/";
        QCOMPARE(dataFolderFor(root + program.toStdString()), root + data.toStdString());

        test::TestRig rig;
        rig.state.programFile = root + program.toStdString() + "mq418-updater";
        test::InlineJobRunner jobs(rig.link);
        MainWindow form(rig.context, jobs);
        form.start();
        QCOMPARE(rig.state.dataFolder, root + data.toStdString());
        QCOMPARE(rig.state.programFolder, root + program.toStdString());
    }

    void programFolderOfTheRunningProgram() {
        test::TestRig rig;
        test::InlineJobRunner jobs(rig.link);
        MainWindow form(rig.context, jobs);
        form.loadLanguage("English");
        const QString expected = QCoreApplication::applicationDirPath() + "/";
        QCOMPARE(QString::fromStdString(rig.state.programFolder), expected);
        QCOMPARE(languages::folderOf("/usr/bin/prog"), std::string("/usr/bin/"));
        QCOMPARE(languages::folderOf("/prog"), std::string("/"));
    }

    // A language file names its catalogue and flag; what else it holds is passed over.
    void languageFileLines_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("flag");
        QTest::newRow("both") << QByteArray("catalogue=mq418-updater_de\nflag=de\n")
                              << "mq418-updater_de"
                              << "de";
        QTest::newRow("CRLF and no last break")
            << QByteArray("catalogue=mq418-updater_fr\r\nflag=fr") << "mq418-updater_fr"
            << "fr";
        QTest::newRow("comments, blanks, unknown keys")
            << QByteArray("# French\n\nauthor=x\ncatalogue=c\n") << "c"
            << "";
        QTest::newRow("English: no catalogue") << QByteArray("flag=gb\n") << ""
                                               << "gb";
        QTest::newRow("an old file: just its name") << QByteArray("Catala") << ""
                                                    << "";
    }
    void languageFileLines() {
        QFETCH(QByteArray, text);
        QFETCH(QString, catalogue);
        QFETCH(QString, flag);
        const languages::LanguageFile file = languages::parseLanguageFile(text.toStdString());
        QCOMPARE(QString::fromStdString(file.catalogue), catalogue);
        QCOMPARE(QString::fromStdString(file.flag), flag);
    }

    // The file is found by its menu caption in the first folder that has it, with the folder
    // its catalogue lies in; a name without a file is not found.
    void languageFileFound() {
        Installed at;
        at.file("Languages/Deutsch.lng", "catalogue=mq418-updater_de\n");
        const languages::LanguageFile file =
            languages::readLanguageFile({"", at.folder}, "Deutsch");
        QVERIFY(file.found);
        QCOMPARE(QString::fromStdString(file.catalogue), QString("mq418-updater_de"));
        QCOMPARE(QString::fromStdString(file.folder),
                 QString::fromStdString(at.folder) + "Languages/");
        QVERIFY(!languages::readLanguageFile({at.folder}, "Klingon").found);
    }
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
