// The real transport: hidapi (hidraw backend on Linux). Product strings, serial strings and USB
// ports come from the enumeration, so only the matching device is ever opened. hidapi drops the
// report-ID byte of input reports; this class puts it back so callers always see the 65-byte
// layout.
#pragma once

#include "ports/Transport.h"

namespace mq {

class HidapiTransport : public Transport {
  public:
    HidapiTransport();
    ~HidapiTransport() override;
    HidapiTransport(const HidapiTransport&) = delete;
    HidapiTransport& operator=(const HidapiTransport&) = delete;

    // False when hid_init failed; the program then runs with no transport bound.
    bool bound() const { return bound_; }

    std::vector<HidDeviceInfo> enumerate() override;
    std::unique_ptr<HidConnection> open(const std::string& path) override;
    bool lastOpenDenied() const override { return lastOpenDenied_; }

  private:
    bool bound_ = false;
    bool lastOpenDenied_ = false;
};

}  // namespace mq
