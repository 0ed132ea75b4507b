// The interface update, step by step. No reply is read at any point: each step is one report
// written, and a write that takes fewer than 65 bytes ends the transfer as failed.
#include "update/InterfaceUpdate.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "formats/IntelHex.h"
#include "ports/UpdateObserver.h"
#include "ports/UpdateQuestions.h"
#include "program/AppContext.h"
#include "protocol/ConnectionInfo.h"
#include "protocol/InstrumentText.h"
#include "texts/ComposedTexts.h"
#include "texts/TranslatableText.h"
#include "update/ConfirmFacts.h"
#include "update/FirmwareCheck.h"
#include "update/InterfaceLoader.h"
#include "update/LinkFaultText.h"
#include "update/PhaseReporter.h"
#include "update/UpdateSteps.h"
#include "util/HexText.h"

namespace mq {

namespace {

// The interface restarts after the mode command and is left alone meanwhile.
constexpr int kRestartWaitMs = 4000;

// programFolder ends with its separator; the folder inside it ends with the same one.
std::string versionFolder(const std::string& programFolder) {
    const char separator = !programFolder.empty() && programFolder.back() == '\\' ? '\\' : '/';
    return programFolder + "VERSION" + separator;
}

// After the mode command and after the closing command the interface restarts; where it is not
// back when expected it is looked for every kSearchEveryMs, up to kComeBackMs after the command.
constexpr int kSearchEveryMs = 250;
constexpr int kComeBackMs = 10000;
// The updated interface must answer its version request; a loader that hung answers nothing.
constexpr int kVersionProbeMs = 1000;

// The confirmation's line for data the update will not write; empty when there is none.
constexpr const char* kBytesOutside = MQ_TRANSLATABLE(
    "Core",
    "%1 bytes of the file lie outside the interface's area (0x01000 to 0x1FFFF) and will not be "
    "written.");
constexpr const char* kOneByteOutside = MQ_TRANSLATABLE(
    "Core",
    "1 byte of the file lies outside the interface's area (0x01000 to 0x1FFFF) and will not be "
    "written.");
// A success's two sentences: what the interface now reports, and what to do next.
constexpr const char* kReportsVersion =
    MQ_TRANSLATABLE("Core", "The interface reports version %1.");
constexpr const char* kNextAfterInterface = MQ_TRANSLATABLE(
    "Core",
    "Next, run Step 2 if you have an analyser file (.mq418); otherwise you may disconnect the "
    "MQ-418.");

// Why a transfer failed, and what to do.
constexpr const char* kNoRestart = MQ_TRANSLATABLE(
    "Core",
    "The interface did not restart after the update; unplug it, plug it in again and run Step 1 "
    "again.");
constexpr const char* kSwitchFailed = MQ_TRANSLATABLE(
    "Core",
    "Switching the interface to its loader failed: %1. Nothing was erased: check the cable and "
    "run Step 1 again.");
constexpr const char* kNoLoader = MQ_TRANSLATABLE(
    "Core",
    "The interface did not come back in its loader. Nothing was erased: unplug the MQ-418, plug "
    "it in again and run Step 1 again.");
constexpr const char* kEraseFailed = MQ_TRANSLATABLE(
    "Core",
    "Erasing flash page %1 failed: %2. The interface holds no whole firmware: run Step 1 again.");
constexpr const char* kWriteFailed = MQ_TRANSLATABLE(
    "Core",
    "Writing the block at %1 failed: %2. The interface holds no whole firmware: run Step 1 "
    "again.");
}  // namespace

std::vector<const char*> interfaceUpdatePatterns() {
    return {kBytesOutside, kReportsVersion, kSwitchFailed, kEraseFailed, kWriteFailed};
}

namespace {

std::string outsideNote(const HexImage& image) {
    if (image.bytesOutside == 0) {
        return {};
    }
    return image.bytesOutside == 1
               ? std::string(kOneByteOutside)
               : fillPattern(kBytesOutside, {std::to_string(image.bytesOutside)});
}

UpdateResult failedTransfer(std::string reason) {
    return {false, std::move(reason), {}, {}, {}};
}

// Searches until the interface is found or `deadline` on the clock has passed, waiting
// between the searches. The wait's countdown runs to the deadline once the usual time is over.
bool searchUntil(AppContext& context, PhaseReporter& phases, int64_t deadline) {
    while (!context.link.reopen()) {
        const int64_t now = context.clock.monotonicMs();
        if (now >= deadline) {
            return false;
        }
        phases.extend(deadline - phases.phaseStartMs());
        phases.pause(kSearchEveryMs);
    }
    return true;
}

// After the closing command: the interface is updated only once it has restarted into its new
// firmware and answers a version request with a version. A reply that is not readable text is
// no answer (a report the loader sent late, then hung, or junk): the search and the request are
// made again until the time is up.
UpdateResult awaitRestart(AppContext& context, PhaseReporter& phases) {
    const int64_t since = context.clock.monotonicMs();
    const int64_t deadline = since + kComeBackMs;
    phases.begin(UpdatePhase::WaitingForRestart, kComeBackMs, since);
    while (context.clock.monotonicMs() < deadline) {
        phases.pause(kSearchEveryMs);
        if (!context.link.reopen()) {
            continue;
        }
        phases.begin(UpdatePhase::Checking, 1);
        const std::string version = readVersion(context.link, kVersionProbeMs);
        if (context.link.lastFault() == LinkFault::None && isPrintableText(version)) {
            phases.advance(1);
            const std::string shown = latin1ToUtf8(version);
            return {true, {}, shown, fillPattern(kReportsVersion, {shown}), kNextAfterInterface};
        }
        phases.begin(UpdatePhase::WaitingForRestart, kComeBackMs, since);
    }
    return failedTransfer(kNoRestart);
}

// The transfer of the checked image once the confirmation was given. On failure it has sent no
// report after the one that failed.
UpdateResult transfer(AppContext& context, UpdateObserver& observer, const HexImage& image) {
    DeviceLink& link = context.link;
    LoaderReports reports(link);
    PhaseReporter phases(context.clock, observer);
    phases.begin(UpdatePhase::Switching, 1);
    if (!reports.mode(1)) {
        return failedTransfer(fillPattern(kSwitchFailed, {linkFaultText(link, "")}));
    }
    const int64_t modeSentAt = context.clock.monotonicMs();
    phases.begin(UpdatePhase::WaitingForLoader, kRestartWaitMs, modeSentAt);
    phases.pause(kRestartWaitMs);
    // A missing interface ends here: no report may go to whatever else the bus holds.
    if (!searchUntil(context, phases, modeSentAt + kComeBackMs)) {
        return failedTransfer(kNoLoader);
    }
    phases.begin(UpdatePhase::Erasing, kLastErasePage - kFirstErasePage + 1);
    for (int page = kFirstErasePage; page <= kLastErasePage; ++page) {
        if (!reports.erase(page)) {
            return failedTransfer(
                fillPattern(kEraseFailed, {std::to_string(page), linkFaultText(link, "")}));
        }
        phases.advance(page - kFirstErasePage + 1);
    }
    const BlockPlan plan = planBlocks(image.end, image.lastStored);
    phases.begin(UpdatePhase::Writing, plan.barMaximum);
    int64_t sent = 0;
    auto sendBlock = [&](int64_t address) {
        if (!reports.block(image, address)) {
            return false;
        }
        sent += kBlockSize;
        phases.advance(sent);
        return true;
    };
    auto blockFailed = [&](int64_t address) {
        return failedTransfer(
            fillPattern(kWriteFailed, {hexText(address, 5), linkFaultText(link, "")}));
    };
    for (int64_t address = kImageStart + kBlockSize; address <= plan.last; address += kBlockSize) {
        if (!sendBlock(address)) {
            return blockFailed(address);
        }
    }
    // The first block last: the interface starts its new firmware only once it is whole.
    if (!sendBlock(kImageStart)) {
        return blockFailed(kImageStart);
    }
    phases.begin(UpdatePhase::Closing, 1);
    reports.mode(0);  // the interface restarts; whether it did shows in what follows
    phases.advance(1);
    return awaitRestart(context, phases);
}

}  // namespace

UpdateOutcome runInterfaceUpdate(AppContext& context, UpdateQuestions& questions,
                                 UpdateObserver& observer, const UpdateRequest& request) {
    // From the first search to the result: the interface restarts and the bus changes, so no
    // other procedure may search or exchange reports meanwhile.
    const LinkHold hold(context.link);
    if (hold.refused()) {
        return endedBy(UpdateCause::AnotherUpdate);
    }
    questions.setFileFolder(versionFolder(context.state.programFolder));
    if (!context.link.reopen()) {
        showNotFound(context.messages, context.link);
        return endedBy(notFoundCause(context.link));
    }
    // The search after the interface's restart stays with the unit found here.
    UnitPin pin(context.link);
    const std::string name = !request.file.empty() ? request.file : questions.chooseFile();
    if (name.empty()) {
        return endedBy(UpdateCause::NoFile);
    }
    std::optional<BusyCursor> busy;
    const FirmwareToSend toSend = firmwareFor(request, UpdateKind::Interface, name,
                                              context.messages, [&] { busy.emplace(observer); });
    if (toSend.firmware == nullptr) {
        return endedBy(toSend.refusal.cause, toSend.refusal.text);
    }
    const CheckedFirmware& firmware = *toSend.firmware;
    const HexImage& image = firmware.image;
    if (!questions.confirm({UpdateKind::Interface, name, outsideNote(image),
                            hexFileFacts(name, firmware.size, image, context.clock)})) {
        return endedBy(UpdateCause::Declined);
    }
    observer.started({UpdateKind::Interface, planBlocks(image.end, image.lastStored).barMaximum});

    const UpdateResult result = transfer(context, observer, image);
    const UpdateCause cause =
        result.succeeded ? UpdateCause::Succeeded : brokeOffCause(context.link);
    observer.finished(result);
    return outcomeOf(cause, result);
}

}  // namespace mq
