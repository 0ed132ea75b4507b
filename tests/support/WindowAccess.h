// The program's windows as tests and benchmarks reach them: one set made by createWindows, as
// main() makes it, and each window found through an accessor named for it (null while no set
// exists). The program itself hands windows to each other and keeps no such references.
#pragma once

#include <QEventLoop>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtGlobal>
#include <memory>

#include "device/DeviceThread.h"
#include "mainwindow/AboutInstrumentDialog.h"
#include "mainwindow/AboutUpdaterDialog.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramWindows.h"
#include "servicewindows/ServiceWindow.h"
#include "servicewindows/WavelengthEditor.h"
#include "testwindow/HardwareTestWindow.h"
#include "updatewindows/ConfirmUpdateDialog.h"
#include "updatewindows/UpdateProgressDialog.h"

namespace mq {

inline std::unique_ptr<ProgramWindows>& openWindows() {
    static std::unique_ptr<ProgramWindows> windows;
    return windows;
}
inline void createWindows(AppContext& context) {
    openWindows() = std::make_unique<ProgramWindows>(context);
}
inline void destroyWindows() {
    openWindows().reset();
}
inline MainWindow* mainWindow() {
    return openWindows() ? &openWindows()->main() : nullptr;
}
inline UpdateProgressDialog* progressDialog() {
    return openWindows() ? &openWindows()->progress() : nullptr;
}
inline ServiceWindow* serviceWindow() {
    return openWindows() ? &openWindows()->service() : nullptr;
}
inline ConfirmUpdateDialog* confirmDialog() {
    return openWindows() ? &openWindows()->confirmation() : nullptr;
}
inline WavelengthEditor* wavelengthEditor() {
    return openWindows() ? &openWindows()->wavelengths() : nullptr;
}
inline AboutUpdaterDialog* aboutUpdaterDialog() {
    return openWindows() ? &openWindows()->aboutUpdater() : nullptr;
}
inline HardwareTestWindow* hardwareTestWindow() {
    return openWindows() ? &openWindows()->hardwareTest() : nullptr;
}
inline AboutInstrumentDialog* aboutInstrumentDialog() {
    return openWindows() ? &openWindows()->aboutInstrument() : nullptr;
}

// Lets the device thread finish the work asked of it and the windows show its results, handling
// the GUI thread's events meanwhile (modal questions included). False when it was still busy
// after `timeoutMs`. Windows made on their own run their jobs at once and need no wait.
inline bool waitForDevice(int timeoutMs = 60000) {
    if (!openWindows()) {
        return true;
    }
    DeviceThread& device = openWindows()->device();
    if (!device.idle()) {
        QEventLoop loop;
        QObject::connect(&device, &DeviceThread::becameIdle, &loop, &QEventLoop::quit);
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return device.idle();
}

// A control of a window, found by its object name as tools find it. A control that is not there
// ends the test program at once with its name: every later check would be about nothing.
template <class T>
T* control(const QObject* window, const QString& name) {
    T* found = window != nullptr ? window->findChild<T*>(name) : nullptr;
    if (found == nullptr) {
        qFatal("no control named %s", qPrintable(name));
    }
    return found;
}

}  // namespace mq
