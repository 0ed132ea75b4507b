// The loader of the simulated interface: the mode command that restarts it into its update
// mode (and, closing, back into its firmware), the erase of flash pages 4..126 and the two
// halves of each 64-byte block written into a flash image that tests read back.
#pragma once

#include <cstdint>
#include <vector>

#include "protocol/HidReport.h"

namespace mq::sim {

class SimLoader {
  public:
    static constexpr size_t kFlashSize = 0x20000;
    static constexpr size_t kPageSize = 1024;  // erase command n clears n * 1024 .. + 1023
    static constexpr uint8_t kOldFirmware = 0xA5;
    static constexpr uint8_t kErased = 0xFF;

    SimLoader() : flash(kFlashSize, kOldFirmware) {}

    static bool isLoaderCommand(uint8_t command) {
        return command == loader::kErase || command == loader::kFirstHalf ||
               command == loader::kSecondHalf || command == loader::kMode;
    }
    // Acts on one loader report; true when the interface restarts because of it (it then
    // leaves the bus for a moment and comes back under a new node).
    bool handle(const HidReport& report);

    // In its update mode the interface runs only its loader, which knows nothing but loader
    // reports: command reports (a version request) go unanswered.
    bool inUpdateMode() const { return updateMode_; }
    // Leaves the interface in its update mode with no mode command, as an interface update cut
    // off after the switch leaves it (a closed laptop, a pulled cable): from now on only its
    // loader runs, answering no command, until Step 1 is run again.
    void leaveInUpdateMode() { updateMode_ = true; }

    // What the interface holds and went through, for tests to read back.
    std::vector<uint8_t> flash;
    std::vector<int> erasedPages;  // in the order the erase commands came
    std::vector<uint32_t> blocks;  // block addresses, in the order their first halves came
    int completed = 0;             // closing mode commands received in update mode
    int ignored = 0;               // loader reports outside update mode or out of range
    int writesToUnerased = 0;      // halves written into a page not erased in this update

  private:
    bool writeHalf(uint32_t address, const HidReport& report);

    bool updateMode_ = false;
    std::vector<bool> erased_ = std::vector<bool>(kFlashSize / kPageSize, false);
};

}  // namespace mq::sim
