// Numbered messages: which numbers have a text and which box each shows.
#include "texts/Messages.h"

namespace mq {

namespace {
// texts of message numbers 200..211: the table entry, and whether ": " and the number follow.
struct NumberedText {
    int entry;  // -1: the number has no text
    bool withNumber;
};
constexpr NumberedText kTexts[] = {
    {100, false}, {101, false}, {102, true}, {103, true},  {104, true},  {105, true},
    {-1, false},  {107, false}, {-1, false}, {109, false}, {110, false}, {111, true},
};
constexpr int kFirst = 200;
constexpr int kLast = 211;
constexpr int kNegativePrefix = 108;
constexpr int kErrorCaption = 106;
constexpr int kErrorNumber = -91;
}  // namespace

int Messages::messageText(int number, std::string& text) const {
    if (number < 0) {
        text = texts_[kNegativePrefix] + ": " + std::to_string(number);
        return number;
    }
    if (number < kFirst || number > kLast) {
        return 0;
    }
    const NumberedText& entry = kTexts[number - kFirst];
    if (entry.entry < 0) {
        return 0;
    }
    text = texts_[entry.entry];
    if (entry.withNumber) {
        text += ": " + std::to_string(number);
    }
    return number;
}

void Messages::showMessage(int number) {
    showNumbered(number, nullptr);
}

void Messages::showMessage(int number, const std::string& text) {
    showNumbered(number, &text);
}

void Messages::showNumbered(int number, const std::string* own) {
    std::string text;
    if (messageText(number, text) == 0) {
        return;
    }
    if (number == kErrorNumber) {
        sink_.show(MessageIcon::Error, texts_[kErrorCaption], own != nullptr ? *own : text);
    } else if (own != nullptr) {
        sink_.show(MessageIcon::Warning, kWarning, *own);
    } else {
        sink_.show(MessageIcon::Information, kWarning, kNotConnected);
    }
}

}  // namespace mq
