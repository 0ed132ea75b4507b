// The language the windows speak: the program's translation catalogue named by a language file
// and Qt's own texts (file dialogs, standard buttons) of the same language, installed into the
// application, so every open window hears QEvent::LanguageChange and says its texts again.
#pragma once

#include <QString>
#include <memory>

#include "texts/Languages.h"

class QTranslator;

namespace mq {

class LanguageSwitch {
  public:
    LanguageSwitch();
    ~LanguageSwitch();
    LanguageSwitch(const LanguageSwitch&) = delete;
    LanguageSwitch& operator=(const LanguageSwitch&) = delete;

    // Speaks the language of `file`: its catalogue, or the program's own English for a file
    // without one (or none found). False, with the English left in place, when the catalogue
    // is named but cannot be loaded; `problem` then says which file.
    bool speak(const languages::LanguageFile& file, QString* problem = nullptr);

  private:
    void remove();

    std::unique_ptr<QTranslator> program_;
    std::unique_ptr<QTranslator> qt_;
};

}  // namespace mq
