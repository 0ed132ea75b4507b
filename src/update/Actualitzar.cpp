// The interface update, step by step. No reply is read at any point: each step is one report
// written, and a write that takes fewer than 65 bytes ends the transfer as failed.
#include "update/Actualitzar.h"

#include "app/AppContext.h"
#include "app/EndsWith.h"
#include "update/IntelHex.h"
#include "update/InterfaceLoader.h"
#include "update/TextFile.h"
#include "update/UpdateRun.h"
#include "update/UpdateSteps.h"
#include "update/UpdateUser.h"

namespace mq {

namespace {

constexpr int kNotFound = 207;
constexpr int kBadChecksum = 201;
// The interface restarts after the mode command: 40 waits of 100 ms, pumping after each.
constexpr int kRestartSlices = 40;
constexpr int kRestartSliceMs = 100;

// Why a file that passed the checksum test is still refused; empty for a whole image.
std::string ContentRefusal(HexContent content, const std::string& name) {
    switch (content) {
        case HexContent::NoEndRecord:
            return name + " has no end-of-file record: it may be cut short. Nothing was sent " +
                   "to the MQ-418.";
        case HexContent::NoData:
            return name + " holds no data for the interface. Nothing was sent to the MQ-418.";
        case HexContent::Firmware:
            break;
    }
    return {};
}

// ProgramFolder ends with its separator; the folder inside it ends with the same one.
std::string VersionFolder(const std::string& programFolder) {
    const char separator = !programFolder.empty() && programFolder.back() == '\\' ? '\\' : '/';
    return programFolder + "VERSION" + separator;
}

// The transfer of the checked image with end address `end` once the confirmation was given:
// true on success. On failure it has sent no report after the one that failed.
bool Transfer(AppContext& context, UpdateUser& user, const HexImage& image, int64_t end) {
    DeviceLink& link = context.link;
    LoaderReports reports(link);
    if (!reports.Mode(1)) {
        return false;
    }
    for (int i = 0; i < kRestartSlices; ++i) {
        context.clock.SleepMs(kRestartSliceMs);
        context.pump.Pump();
    }
    // A missing interface ends here: no report may go to whatever else the bus holds.
    if (!link.CercaDispositiu()) {
        return false;
    }
    for (int page = kFirstErasePage; page <= kLastErasePage; ++page) {
        if (!reports.Erase(page)) {
            return false;
        }
    }
    const BlockPlan plan = PlanBlocks(end, image.lastStored);
    user.SetBarRange(0, plan.barMaximum);
    user.SetStatus("Updating");
    auto sendBlock = [&](int64_t address) {
        if (!reports.Block(image, address)) {
            return false;
        }
        user.StepBar(static_cast<int>(kBlockSize));
        context.pump.Pump();
        return true;
    };
    for (int64_t address = kImageStart + kBlockSize; address <= plan.last; address += kBlockSize) {
        if (!sendBlock(address)) {
            return false;
        }
    }
    // The first block last: the interface starts its new firmware only once it is whole.
    if (!sendBlock(kImageStart)) {
        return false;
    }
    reports.Mode(0);  // the interface restarts; the result of this write is not consulted
    return true;
}

}  // namespace

void Actualitzar(AppContext& context, UpdateUser& user) {
    UpdateRun run(context.state);
    if (run.Refused()) {
        return;
    }
    AppState& state = context.state;
    user.SetDialogFolder(VersionFolder(state.ProgramFolder));
    state.EsInterficie = true;
    if (!context.link.CercaDispositiu()) {
        context.messages.MostraMissatge(kNotFound);
        return;
    }
    const std::string name =
        state.CommandLinePath.empty() ? user.ChooseFile() : state.CommandLinePath;
    if (name.empty()) {
        return;
    }
    if (!EndsWith(name, ".hex")) {
        RefuseFileFormat(context.messages);
        state.CommandLinePath.clear();
        return;
    }
    TextFile file;
    if (!file.Open(name)) {
        if (file.TooLarge()) {
            RefuseTooLarge(context.messages, name);
        }
        state.CommandLinePath.clear();
        return;
    }
    BusyCursor busy(user);
    context.pump.Pump();
    // A file cut short or holding nothing to send goes the way of a bad checksum, with its own
    // reason: the interface is erased only for an image that is there in full. The image
    // checked here is the one sent, read from the file once.
    HexImage image;
    int64_t end = 0;
    std::string refusal;
    bool valid = ProvaCheckSum(file);
    if (valid) {
        file.Rewind();
        end = CarregaImatge(file, image);
        refusal = ContentRefusal(CheckContent(image), name);
        valid = refusal.empty();
    }
    if (!valid) {
        if (refusal.empty()) {
            context.messages.MostraMissatge(kBadChecksum);
        } else {
            context.messages.Show(MessageIcon::Warning, Messages::kWarning, refusal);
        }
        file.Close();
        state.CommandLinePath.clear();
        return;
    }
    if (user.Confirm() != UpdateUser::kYes) {
        file.Close();
        return;
    }
    OpenProgress(user, context.pump);

    bool done = false;
    {
        // From the mode command on, the interface restarts and the bus changes: no other
        // procedure may search or exchange reports until the transfer is over.
        LinkHold hold(context.link);
        done = Transfer(context, user, image, end);
    }
    file.Close();
    if (!done) {
        ShowUpdateFailed(user);
        user.SetOkEnabled(true);
        user.SetBarVisible(false);
        return;
    }
    ShowUpdated(user);
    user.SetOkEnabled(true);
    state.CommandLinePath.clear();
}

}  // namespace mq
