// The two questions an update asks its user before anything is erased: which file to send, and
// whether to go ahead. The windows ask with the open-file dialog and the confirmation; the command
// line takes its argument and --yes or a terminal prompt; tests answer from a script.
#pragma once

#include <cstdint>
#include <string>

#include "ports/UpdateObserver.h"

namespace mq {

// What the confirmation tells of the file beside its path, read when the file was checked.
struct FileFacts {
    std::string name;      // the file's name without its folder
    int64_t size = 0;      // bytes on disk
    std::string modified;  // "2026-12-13 11:49" (local time), or with " UTC"; empty: unknown
    // An Intel HEX file: the addresses its blocks write and the CRC-32 of the bytes they carry.
    int64_t firstSent = 0;
    int64_t lastSent = -1;  // below firstSent: no range (an analyser file)
    uint32_t crc32 = 0;
    // A .mq418 file: the S-records sent, one report each.
    int records = 0;
};

// What the confirmation shows: the update, the file that will be sent and, where the file holds
// something that will not be written, a line that says so; and what the file is.
struct ConfirmRequest {
    UpdateKind kind = UpdateKind::Interface;
    std::string file;
    std::string note;
    FileFacts facts;
};

class UpdateQuestions {
  public:
    virtual ~UpdateQuestions() = default;

    // The folder the file question starts in, where the front end has one.
    virtual void setFileFolder(const std::string& folder) = 0;
    // The file to send; the empty text when the user cancelled.
    virtual std::string chooseFile() = 0;
    // True to go ahead; false for No, a closed dialog or no answer.
    virtual bool confirm(const ConfirmRequest& request) = 0;
};

}  // namespace mq
