// Filling the core's composed-text patterns; the list of them.
#include "texts/ComposedTexts.h"

#include "support/SupportReport.h"
#include "update/AnalyserUpdate.h"
#include "update/ConfirmFacts.h"
#include "update/InterfaceUpdate.h"
#include "update/LinkFaultText.h"
#include "update/UpdatePhases.h"

namespace mq {

std::vector<const char*> composedTextPatterns() {
    std::vector<const char*> patterns = updatePhasePatterns();
    for (const auto& more :
         {confirmFactPatterns(), interfaceUpdatePatterns(), analyserUpdatePatterns(),
          linkFaultPatterns(), reportWritePatterns()}) {
        patterns.insert(patterns.end(), more.begin(), more.end());
    }
    return patterns;
}

std::string fillPattern(const char* pattern, const std::vector<std::string>& parts) {
    std::string text;
    for (const char* at = pattern; *at != '\0'; ++at) {
        if (at[0] == '%' && at[1] >= '1' && at[1] <= '9') {
            const size_t index = static_cast<size_t>(at[1] - '1');
            if (index < parts.size()) {
                text += parts[index];
                ++at;
                continue;
            }
        }
        text.push_back(*at);
    }
    return text;
}

}  // namespace mq
