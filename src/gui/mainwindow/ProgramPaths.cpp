// The data folder is found relative to the program, so an installation unpacked anywhere (a
// scratch root, another prefix) finds its own share folder, never a different installation's.
#include "mainwindow/ProgramPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "program/AppState.h"

namespace mq {

namespace {
constexpr const char* kFolderName = "mq418-updater";

bool holdsData(const QString& folder) {
    return QFileInfo(folder + "images").isDir() || QFileInfo(folder + "Languages").isDir();
}

std::string withSeparator(const QString& folder) {
    return folder.isEmpty() ? std::string() : QDir::cleanPath(folder).toStdString() + "/";
}
}  // namespace

std::string dataFolderFor(const std::string& programFolder) {
    const QString beside = QString::fromStdString(programFolder);
    if (holdsData(beside)) {
        return programFolder;
    }
    const QString installed = beside + MQ_DATA_FROM_BIN;
    if (QFileInfo(installed).isDir()) {
        return withSeparator(installed);
    }
    return programFolder;
}

void setUserFolders(AppState& state) {
    // The generic locations with the package's own name: the application's name ("MQ-418
    // Updater") is also the caption of boxes without one, so it cannot become a folder name.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    state.userConfigFolder =
        config.isEmpty() ? std::string() : withSeparator(config + "/" + kFolderName);
    state.userDataFolder = data.isEmpty() ? std::string() : withSeparator(data + "/" + kFolderName);
}

}  // namespace mq
