// Entry point: takes the command line, binds the transport (hidapi, or the simulated
// instrument with --simulate), creates the windows, runs the start-up work and the message loop.
#include <QApplication>
#include <memory>

#include "HidapiTransport.h"
#include "SimInstrument.h"
#include "SimTransport.h"
#include "SystemClock.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramWindows.h"
#include "mainwindow/QtDeviceWatch.h"
#include "mainwindow/QtMessageSink.h"
#include "protocol/ReportTrace.h"
#include "shell/AppContext.h"
#include "shell/CommandLine.h"
#include "shell/StartTrace.h"
#include "shell/Version.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("MQ-418 Updater");
    QApplication::setApplicationVersion(mq::kProgramVersion);

    std::vector<std::string> args;
    const QStringList qtArgs = QApplication::arguments();
    for (int i = 1; i < qtArgs.size(); ++i) {
        args.push_back(qtArgs[i].toLocal8Bit().toStdString());
    }
    const mq::CommandLine commandLine = mq::parseCommandLine(args);

    mq::AppState state;
    state.commandLinePath = commandLine.firmwarePath;
    state.programFile = QCoreApplication::applicationFilePath().toStdString();

    mq::sim::SimInstrument instrument;
    mq::sim::SimTransport simBus = mq::sim::SimTransport::withInstrument(instrument);
    std::unique_ptr<mq::HidapiTransport> hidapi;
    mq::Transport* transport = &simBus;
    if (!commandLine.simulate) {
        hidapi = std::make_unique<mq::HidapiTransport>();
        transport = hidapi->bound() ? hidapi.get() : nullptr;
    }

    mq::DeviceLink link(transport);
    mq::ReportTrace trace;
    mq::QtMessageSink sink;
    mq::Messages messages(sink, state.texts);
    if (!commandLine.tracePath.empty()) {
        mq::startTrace(
            link, trace, commandLine.tracePath,
            commandLine.simulate ? "transport: simulated instrument" : "transport: hidapi",
            messages, stderr);
    }
    mq::SystemClock clock;
    mq::QtEventPump pump;
    mq::AppContext context{link, messages, clock, pump, state};

    auto windows = std::make_unique<mq::ProgramWindows>(context);
    MainWindow& mainWindow = windows->main();
    mainWindow.setDeviceWatch(mq::makeDeviceWatch(transport, link.trace(), !commandLine.simulate));
    mainWindow.start();
    // The window may already be closed if the user chose Exit while start-up work pumped.
    if (mainWindow.isVisible()) {
        QApplication::exec();
    }
    link.release();
    windows.reset();
    return 0;
}
