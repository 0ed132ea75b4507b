// The program's eight windows, made in their fixed order when the program starts and destroyed
// in reverse order when it ends, and the device thread their device work runs on. main() owns the
// one instance; each window reaches the others it shows or feeds through what this object hands it,
// never through a program-wide reference.
#pragma once

#include <memory>

#include "program/AppContext.h"

class MainWindow;
class UpdateProgressDialog;
class ServiceWindow;
class ConfirmUpdateDialog;
class WavelengthEditor;
class AboutUpdaterDialog;
class HardwareTestWindow;
class AboutInstrumentDialog;

namespace mq {

class DeviceThread;

class ProgramWindows {
  public:
    // Creates the windows (the main window shown, the others hidden) and hands each the ones it
    // works with.
    explicit ProgramWindows(AppContext& context);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    MainWindow& main() { return *main_; }
    UpdateProgressDialog& progress() { return *progress_; }
    ServiceWindow& service() { return *service_; }
    ConfirmUpdateDialog& confirmation() { return *confirmation_; }
    WavelengthEditor& wavelengths() { return *wavelengths_; }
    AboutUpdaterDialog& aboutUpdater() { return *aboutUpdater_; }
    HardwareTestWindow& hardwareTest() { return *hardwareTest_; }
    AboutInstrumentDialog& aboutInstrument() { return *aboutInstrument_; }
    DeviceThread& device() { return *device_; }

  private:
    // Made before the windows and ended after them, so no job outlives what it reports to.
    std::unique_ptr<DeviceThread> device_;
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<UpdateProgressDialog> progress_;
    std::unique_ptr<ServiceWindow> service_;
    std::unique_ptr<ConfirmUpdateDialog> confirmation_;
    std::unique_ptr<WavelengthEditor> wavelengths_;
    std::unique_ptr<AboutUpdaterDialog> aboutUpdater_;
    std::unique_ptr<HardwareTestWindow> hardwareTest_;
    std::unique_ptr<AboutInstrumentDialog> aboutInstrument_;
};

}  // namespace mq
