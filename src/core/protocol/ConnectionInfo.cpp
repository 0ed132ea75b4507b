// Version and serial-number reads.
#include "protocol/ConnectionInfo.h"

#include <algorithm>

#include "protocol/DeviceLink.h"
#include "protocol/HidReport.h"

namespace mq {

std::string readVersion(DeviceLink& link) {
    // Uses the link's long reply limit, which leaves time for a flash erase.
    return readVersion(link, DeviceLink::kReplyTimeoutMs);
}

std::string readVersion(DeviceLink& link, int timeoutMs) {
    HidReport reply{};
    // The exchange's result is not checked: a failed one leaves the reply zeroed, so the text
    // comes back empty and lastFault() keeps the cause.
    link.exchange(commandReport(op::kVersion), reply, timeoutMs);
    return replyText(reply, kPayload);
}

bool readPage(DeviceLink& link, int page, PageBytes& bytes) {
    // Cleared first, so the block that failed and every block after it stay zero in `bytes`.
    bytes.fill(0);
    for (int block = 0; block < eeprom::kBlocks; ++block) {
        HidReport request = commandReport(op::kReadBlock);
        // Page and block go in bytes 3 and 4; each is cast to one byte.
        request[3] = static_cast<uint8_t>(page);
        request[4] = static_cast<uint8_t>(block);
        HidReport reply{};
        // A block that got no answer within the time limit ends the page: the rest would each
        // wait out the limit too (seconds with the window frozen) and read as zeros anyway.
        if (!link.exchange(request, reply)) {
            return false;
        }
        // Block n fills bytes n*kBlockSize onward, so the blocks sit side by side across the page.
        std::copy_n(reply.begin() + kPayload, eeprom::kBlockSize,
                    bytes.begin() + block * eeprom::kBlockSize);
    }
    return true;
}

PageBytes readPage(DeviceLink& link, int page) {
    PageBytes bytes{};
    // The success flag is dropped, so a page that stopped part way comes back zero-filled from the
    // failed block on.
    readPage(link, page, bytes);
    return bytes;
}

std::string serialFromPage(const PageBytes& page) {
    std::string serial;
    // Stops at the first zero byte or after kSerialMax bytes: bytes 'A','B',0 give "AB"; a zero
    // first byte gives an empty serial.
    for (int i = 0; i < eeprom::kSerialMax && page[eeprom::kSerialStart + i] != 0; ++i) {
        serial.push_back(static_cast<char>(page[eeprom::kSerialStart + i]));
    }
    return serial;
}

std::string readSerial(DeviceLink& link) {
    // The search result is not checked: with nothing open the page reads fail and come back as
    // zeros, so the serial is empty.
    link.reopen();
    return serialFromPage(readPage(link, 0));
}

ConnectionFacts readConnection(DeviceLink& link, bool serviceLine) {
    ConnectionFacts facts;
    facts.found = link.reopen();
    if (!facts.found) {
        facts.denied = link.lastFault() == LinkFault::PermissionDenied;
        // The node is kept only when permission was the reason.
        facts.deniedPath = facts.denied ? link.deniedPath() : std::string();
        facts.busy = link.lastFault() == LinkFault::Busy;
        facts.holder = link.busyHolder();
        return facts;
    }
    facts.model = link.model();
    // readSerial searches again, so the serial and the version below are read on the handle that
    // second search opened.
    facts.serial = readSerial(link);
    facts.version = readVersion(link);
    // Checked right after the version read, so it reflects that exchange alone.
    facts.silent = link.lastFault() == LinkFault::NoReply;
    if (serviceLine) {
        facts.serviceSerial = readSerial(link);
    }
    return facts;
}

}  // namespace mq
