// The English fallbacks of the connection line's two table entries.
#include "texts/ConnectionTexts.h"

namespace mq {

namespace {
std::string entryOr(const TextTable& texts, int index, const char* english) {
    const std::string& entry = texts[index];
    return entry.empty() ? std::string(english) : entry;
}
}  // namespace

std::string connectedText(const TextTable& texts) {
    return entryOr(texts, TextTable::kConnectedText, MQ_TRANSLATABLE("Core", "Connected"));
}

std::string disconnectedText(const TextTable& texts) {
    return entryOr(texts, TextTable::kDisconnectedText, MQ_TRANSLATABLE("Core", "Not connected"));
}

}  // namespace mq
