// Helpers for the service-window tests: the windows created as at start-up over a test rig,
// pictures from the build tree's "images" folder (or from an empty folder, to test a missing
// picture), and .e82 file dialogs answered from a script.
#pragma once

#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <deque>
#include <string>

#include "FakeLum82View.h"
#include "TestRig.h"
#include "WindowAccess.h"
#include "mainwindow/MainWindow.h"
#include "service/Lum82View.h"

namespace mq::test {

class ScriptedE82Dialogs : public E82Dialogs {
  public:
    std::deque<std::string> saveNames;
    std::deque<std::string> openNames;
    std::string saveFileName() override { return nextName(saveNames); }
    std::string openFileName() override { return nextName(openNames); }
};

struct ServiceWindows {
    TestRig rig;
    QTemporaryDir noPictures;

    ServiceWindows() {
        rig.state.programFolder = MQ_PROGRAM_DIR "/";
        rig.state.dataFolder = MQ_PROGRAM_DIR "/";
        createWindows(rig.context);
    }
    ~ServiceWindows() { destroyWindows(); }
    ServiceWindows(const ServiceWindows&) = delete;
    ServiceWindows& operator=(const ServiceWindows&) = delete;

    void hidePictures() { rig.state.dataFolder = noPictures.path().toStdString() + "/"; }

    // Connection refreshes so far: each one asks the version once.
    int refreshes() const {
        int count = 0;
        for (const HidReport& r : rig.instrument.written()) {
            count += r[1] == kCommandReport && r[2] == op::kVersion ? 1 : 0;
        }
        return count;
    }

    static bool shows(const QLabel* label, const char* picture) {
        const QImage want = QImage(MQ_PROGRAM_DIR "/images/" + QString(picture));
        return !want.isNull() && label->pixmap().toImage().convertToFormat(QImage::Format_RGB32) ==
                                     want.convertToFormat(QImage::Format_RGB32);
    }
};

}  // namespace mq::test
