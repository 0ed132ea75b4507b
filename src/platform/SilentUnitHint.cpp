// The loader hint from the update history's file; a history that cannot be read leaves only the
// possibility, never an error of its own.
#include "SilentUnitHint.h"

#include "HistoryFile.h"
#include "diagnosis/LoaderHint.h"
#include "history/HistoryLog.h"

namespace mq {

SilentUnitHint silentUnitHint(const HidDeviceInfo& device, const std::string& recovery) {
    std::vector<UpdateRecord> attempts;
    const std::string path = historyFilePath();
    if (!path.empty()) {
        HistoryFile file(path);
        HistoryLog log(file);
        attempts = log.read().attempts;
    }
    const LoaderHint hint = loaderHint(device, attempts);
    return {loaderHintText(hint, recovery), hint.likely()};
}

}  // namespace mq
