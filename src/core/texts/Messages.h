// Message boxes. Every box the program shows goes through MessageSink, which the Qt front end
// implements with application-modal boxes and tests implement by recording and answering. On
// top of it: the numbered messages (messageText, showMessage).
#pragma once

#include <string>

#include "texts/TextTable.h"
#include "texts/TranslatableText.h"

namespace mq {

enum class MessageIcon { Information, Warning, Error };

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // Shows one box with an OK button and returns when the user has closed it.
    virtual void show(MessageIcon icon, const std::string& caption, const std::string& text) = 0;
    // Shows one box and returns at once, for news that must not hold up the work under way
    // (a device job's exchange with the unit). Where boxes cannot wait anyway, as show.
    virtual void notify(MessageIcon icon, const std::string& caption, const std::string& text) {
        show(icon, caption, text);
    }
};

class Messages {
  public:
    Messages(MessageSink& sink, const TextTable& texts) : sink_(sink), texts_(texts) {}

    // When `number` has a text, stores it in `text` and returns the number; otherwise leaves
    // `text` as it was and returns 0.
    int messageText(int number, std::string& text) const;
    // Shows the box of a numbered message, or nothing for a number without a text.
    void showMessage(int number);
    // Shows a numbered message that carries its own text, in a warning box (the error box for
    // -91), or nothing for a number without a text. For the messages whose table text ("MQ-418
    // not connected.") would send the user to the cable when the cause lies elsewhere.
    void showMessage(int number, const std::string& text);
    // A box with fixed text, for the procedures' own warnings.
    void show(MessageIcon icon, const std::string& caption, const std::string& text) {
        sink_.show(icon, caption, text);
    }
    // A box that does not wait for its OK (MessageSink::notify).
    void notify(MessageIcon icon, const std::string& caption, const std::string& text) {
        sink_.notify(icon, caption, text);
    }

    static constexpr const char* kNotConnected = MQ_TRANSLATABLE("Core", "MQ-418 not connected.");
    static constexpr const char* kWarning = MQ_TRANSLATABLE("Core", "Warning!");

  private:
    // The box of a numbered message: its own text where one is given, else the table's rule.
    void showNumbered(int number, const std::string* own);

    MessageSink& sink_;
    const TextTable& texts_;
};

}  // namespace mq
