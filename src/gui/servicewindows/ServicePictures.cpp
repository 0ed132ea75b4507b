// Loading the service windows' pictures.
#include "servicewindows/ServicePictures.h"

#include <QCoreApplication>
#include <QDir>

#include "mainwindow/ProgramPaths.h"
#include "program/AppContext.h"

namespace mq {

// An empty dataFolder falls back to dataFolderFor the executable's folder with a trailing "/".
// "images/" is appended to either one as is, so both must end in a separator.
QString imagesFolder(const AppContext& context) {
    QString folder = QString::fromStdString(context.state.dataFolder);
    if (folder.isEmpty()) {
        folder = QString::fromStdString(
            dataFolderFor(QCoreApplication::applicationDirPath().toStdString() + "/"));
    }
    return folder + "images/";
}

// The path in the error box uses the platform's separators; on false the caller abandons its
// operation, as showTick does.
bool loadServicePicture(AppContext& context, const char* name, QPixmap& picture) {
    const QString path = imagesFolder(context) + name;
    if (picture.load(path)) {
        return true;
    }
    context.messages.show(MessageIcon::Error, "MQ-418 Updater",
                          "Cannot open file \"" + QDir::toNativeSeparators(path).toStdString() +
                              "\". The picture is missing or damaged.");
    return false;
}

}  // namespace mq
