// Creation order, the links between the windows, and the reverse order of their end.
#include "mainwindow/ProgramWindows.h"

#include "device/DeviceThread.h"
#include "mainwindow/AboutInstrumentDialog.h"
#include "mainwindow/AboutUpdaterDialog.h"
#include "mainwindow/MainWindow.h"
#include "servicewindows/ServiceWindow.h"
#include "servicewindows/WavelengthEditor.h"
#include "testwindow/HardwareTestWindow.h"
#include "updatewindows/ConfirmUpdateDialog.h"
#include "updatewindows/UpdateProgressDialog.h"

namespace mq {

ProgramWindows::ProgramWindows(AppContext& context)
    : device_(std::make_unique<DeviceThread>(context.link)) {
    main_ = std::make_unique<MainWindow>(context, *device_);
    main_->show();
    progress_ = std::make_unique<UpdateProgressDialog>();
    service_ = std::make_unique<ServiceWindow>(context, *device_);
    confirmation_ = std::make_unique<ConfirmUpdateDialog>();
    wavelengths_ = std::make_unique<WavelengthEditor>(context, *device_);
    aboutUpdater_ = std::make_unique<AboutUpdaterDialog>();
    hardwareTest_ = std::make_unique<HardwareTestWindow>(context, *device_);
    aboutInstrument_ = std::make_unique<AboutInstrumentDialog>();

    main_->setCompanions({service_.get(), aboutInstrument_.get(), aboutUpdater_.get(),
                          progress_.get(), confirmation_.get()});
    confirmation_->setCentreOver(main_.get());
    service_->setWavelengthEditor(wavelengths_.get());
    MainWindow* window = main_.get();
    service_->setConnectionRefresh([window] { window->refreshWithinJob(); });
    // The windows opened from the main window's Service menu go with it: Exit ends the program,
    // and none of them works without the main window's connection refresh. The program is
    // ending: the service windows close without their question about unsent edits.
    QObject::connect(
        window, &MainWindow::closed, window,
        [service = service_.get(), editor = wavelengths_.get(), test = hardwareTest_.get()] {
            editor->done(QDialog::Rejected);
            service->done(QDialog::Rejected);
            test->close();
        });
    wavelengths_->setConnectedShown([window] { return window->showsConnected(); });
}

ProgramWindows::~ProgramWindows() {
    // The running job ends before the windows it reports to.
    device_.reset();
    aboutInstrument_.reset();
    hardwareTest_.reset();
    aboutUpdater_.reset();
    wavelengths_.reset();
    confirmation_.reset();
    service_.reset();
    progress_.reset();
    main_.reset();
}

}  // namespace mq
