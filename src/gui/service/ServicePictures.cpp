// Loading the service windows' pictures.
#include "service/ServicePictures.h"

#include <QCoreApplication>
#include <QDir>

#include "shell/AppContext.h"

namespace mq {

// An empty ProgramFolder falls back to the executable's folder plus "/"; "images/" is appended as
// is, so a ProgramFolder that is set must end in a separator.
QString ImagesFolder(const AppContext& context) {
    QString folder = QString::fromStdString(context.state.ProgramFolder);
    if (folder.isEmpty()) {
        folder = QCoreApplication::applicationDirPath() + "/";
    }
    return folder + "images/";
}

// Returns false after the error box, and the caller stops there, as TLum82::ShowTick does.
bool LoadServicePicture(AppContext& context, const char* name, QPixmap& picture) {
    const QString path = ImagesFolder(context) + name;
    if (picture.load(path)) {
        return true;
    }
    context.messages.Show(MessageIcon::Error, "MQ-418 Updater",
                          "Cannot open file \"" + QDir::toNativeSeparators(path).toStdString() +
                              "\". The picture is missing or damaged.");
    return false;
}

}  // namespace mq
