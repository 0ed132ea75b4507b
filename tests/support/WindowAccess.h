// The program's windows as tests and benchmarks reach them: one set made by createWindows, as
// main() makes it, and each window found through an accessor named for it (null while no set
// exists). The program itself hands windows to each other and keeps no such references.
#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>
#include <memory>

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
