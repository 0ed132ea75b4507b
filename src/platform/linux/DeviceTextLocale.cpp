// LC_CTYPE by setlocale(3); nl_langinfo(3) tells whether the locale it gives is UTF-8.
#include "DeviceTextLocale.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>

namespace mq {

namespace {
bool ctypeIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr &&
           (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}
}  // namespace

void readDeviceTextAsUtf8() {
    if (std::setlocale(LC_CTYPE, "") != nullptr && ctypeIsUtf8()) {
        return;
    }
    std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace mq
