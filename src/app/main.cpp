// Entry point: takes the command line, answers --help and --version on the terminal before
// any window system is needed, binds the transport (hidapi, or the simulated bus with
// --simulate[=N]), creates the windows, runs the start-up work and the message loop.
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <memory>

#include "EndRequests.h"
#include "HidapiTransport.h"
#include "SimBus.h"
#include "SupportFacts.h"
#include "SystemClock.h"
#include "UnitLocks.h"
#include "mainwindow/EndRequestWatch.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/ProgramPaths.h"
#include "mainwindow/ProgramWindows.h"
#include "mainwindow/QtDeviceWatch.h"
#include "mainwindow/QtMessageSink.h"
#include "mainwindow/ServiceMenu.h"
#include "program/AppContext.h"
#include "program/StartTrace.h"
#include "program/Version.h"
#include "protocol/ReportTrace.h"
#include "servicewindows/ServiceWindow.h"
#include "servicewindows/WavelengthEditor.h"
#include "startup/CommandLine.h"
#include "testwindow/HardwareTestWindow.h"

namespace {
constexpr const char* kApplicationName = "MQ-418 Updater";

// Prints the help or the version made from the core's table of options and ends the program:
// a QCoreApplication needs no display, so this works on any terminal and over ssh.
[[noreturn]] void answerOnTerminal(int argc, char* argv[], bool help) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(kApplicationName);
    QCoreApplication::setApplicationVersion(mq::kProgramVersion);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Updates the firmware of the MQ-418 RF spectrum analyser over USB: Step 1 the "
        "interface (Intel HEX), Step 2 the analyser (.mq418 S-records).");
    for (const mq::CommandLineOption& option : mq::commandLineOptions()) {
        QStringList names;
        for (const std::string& name : option.names) {
            names << QString::fromStdString(name);
        }
        parser.addOption(QCommandLineOption(names, QString::fromStdString(option.description),
                                            QString::fromStdString(option.valueName)));
    }
    parser.addPositionalArgument(mq::kFirmwareArgument, mq::kFirmwareDescription,
                                 QString("[%1]").arg(mq::kFirmwareArgument));
    if (help) {
        parser.showHelp(0);
    }
    parser.showVersion();
}
}  // namespace

int main(int argc, char* argv[]) {
    {
        const mq::CommandLine early =
            mq::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
        if (early.help || early.version) {
            answerOnTerminal(argc, argv, early.help);
        }
        if (!early.problem.empty()) {
            std::fprintf(stderr, "mq418-updater: %s\n", early.problem.c_str());
            return 2;
        }
    }
    // A closed standard error or a full trace file must not end an update half way.
    mq::keepRunningWhenWritesFail();
    QApplication app(argc, argv);
    QApplication::setApplicationName(kApplicationName);
    QApplication::setApplicationVersion(mq::kProgramVersion);

    std::vector<std::string> args;
    const QStringList qtArgs = QApplication::arguments();
    for (int i = 1; i < qtArgs.size(); ++i) {
        args.push_back(qtArgs[i].toLocal8Bit().toStdString());
    }
    const mq::CommandLine commandLine = mq::parseCommandLine(args);

    mq::AppState state;
    state.programFile = QCoreApplication::applicationFilePath().toStdString();
    mq::setUserFolders(state);

    // --simulate: a simulated bus of one MQ-418 (--simulate=N: N of them, each with a serial
    // number and port of its own), laid out as a real bus is.
    std::unique_ptr<mq::sim::SimBus> simBus;
    std::unique_ptr<mq::HidapiTransport> hidapi;
    mq::Transport* transport = nullptr;
    if (commandLine.simulate) {
        simBus = std::make_unique<mq::sim::SimBus>(commandLine.simulatedUnits);
        transport = &simBus->transport();
    } else {
        hidapi = std::make_unique<mq::HidapiTransport>();
        transport = hidapi->bound() ? hidapi.get() : nullptr;
    }

    // The simulated instrument lives in this process alone: only real units take the system's
    // locks, which every copy of both programs shares.
    std::unique_ptr<mq::UnitLocks> locks;
    if (!commandLine.simulate) {
        locks = mq::makeSystemUnitLocks("mq418-updater");
    }
    mq::DeviceLink link(transport);
    link.setLocks(locks.get());
    mq::ReportTrace trace;
    mq::QtMessageSink sink;
    mq::Messages messages(sink, state.texts);
    // A support report written later (by this window or by mq418) finds the trace through the
    // note rememberTrace keeps.
    if (!commandLine.tracePath.empty() &&
        mq::startTrace(
            link, trace, commandLine.tracePath,
            commandLine.simulate ? "transport: simulated instrument" : "transport: hidapi",
            messages, stderr)) {
        mq::rememberTrace(commandLine.tracePath);
    }
    mq::SystemClock clock;
    mq::AppContext context{link, messages, clock, state};

    auto windows = std::make_unique<mq::ProgramWindows>(context);
    MainWindow& mainWindow = windows->main();
    mainWindow.setSimulatedInstrument(commandLine.simulate);
    if (commandLine.service) {
        mq::addServiceMenu(mainWindow, windows->service(), windows->wavelengths(),
                           windows->hardwareTest());
    }
    mainWindow.setDeviceWatch(mq::makeDeviceWatch(transport, link.trace(), !commandLine.simulate));
    // SIGTERM and SIGHUP close the program as Exit does: never in the middle of an update.
    auto endRequests = std::make_unique<mq::EndRequestWatch>([&mainWindow] {
        if (mainWindow.updateRunning()) {
            std::fputs(
                "mq418-updater: asked to end during an update: the program closes as soon "
                "as the update has ended.\n",
                stderr);
            std::fflush(stderr);
        }
        mainWindow.closeOnRequest();
    });
    mainWindow.setCommandLineFile(commandLine.firmwarePath);
    mainWindow.start(commandLine.language);
    // The window may already be closed if the user chose Exit while a box of the start-up was up.
    if (mainWindow.isVisible()) {
        QApplication::exec();
    }
    // The device thread ends with the windows; only then is the link free to release.
    endRequests.reset();
    windows.reset();
    link.release();
    return 0;
}
