// What the interface update sends to the interface's loader: the reports of one run, built in
// one shared buffer (a byte no report sets keeps what an earlier report of the run left), and
// the plan of 64-byte blocks an image with end address E is sent in.
#pragma once

#include <cstdint>

#include "protocol/HidReport.h"

namespace mq {

class DeviceLink;
struct HexImage;

constexpr int64_t kBlockSize = 64;
constexpr int kFirstErasePage = 4;
constexpr int kLastErasePage = 126;

// The loader reports of one run, each written on the link; every call is true when the write
// took all 65 bytes.
class LoaderReports {
  public:
    explicit LoaderReports(DeviceLink& link) : link_(link) {}

    // Command 8: flag 1 enters the update mode, 0 ends it.
    bool mode(uint8_t flag);
    // Command 4 for flash page n.
    bool erase(int page);
    // Commands 5 and 6: the block at `address` from the image, 32 bytes each.
    bool block(const HexImage& image, int64_t address);

  private:
    bool send(uint8_t command);

    DeviceLink& link_;
    HidReport buffer_{};
};

// The blocks of a run: those from 0x1040 while B <= last, then the block at 0x1000.
struct BlockPlan {
    int64_t last = 0;
    int barMaximum = 0;  // the bar's range is 0 .. barMaximum, advanced 64 per block
    int blocks = 0;      // the block at 0x1000 included
};

// E decides the last block (one that begins exactly at E is sent). When stored data reaches
// past the block that holds E, the blocks go on to the one holding the last stored byte, so
// none is left out. When E lies past the image (at 0x20000 or beyond), the last stored byte
// decides instead, so no block starts past the image or after the data. With nothing above
// 0x1000 only the block at 0x1000 goes, over a range of 64 that it fills.
BlockPlan planBlocks(int64_t end, int64_t lastStored);

// The reports a whole run writes for `plan`: the mode command, one erase per flash page, two
// per block, the closing mode command.
int loaderReportCount(const BlockPlan& plan);

}  // namespace mq
