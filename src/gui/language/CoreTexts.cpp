// Translating the core's texts: a whole text first, then the composed patterns.
#include "language/CoreTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "diagnosis/LoaderHint.h"
#include "mainwindow/PlainText.h"
#include "support/SupportReport.h"
#include "texts/ComposedTexts.h"
#include "update/AnalyserUpdate.h"
#include "update/ConfirmFacts.h"
#include "update/InterfaceUpdate.h"
#include "update/LinkFaultText.h"
#include "update/UpdatePhases.h"

namespace mq {

namespace {
constexpr const char* kContext = "Core";

// Every composed pattern the core marks for translation.
std::vector<const char*> composedTextPatterns() {
    std::vector<const char*> patterns = updatePhasePatterns();
    for (const auto& more :
         {confirmFactPatterns(), interfaceUpdatePatterns(), analyserUpdatePatterns(),
          linkFaultPatterns(), reportWritePatterns(), loaderHintPatterns()}) {
        patterns.insert(patterns.end(), more.begin(), more.end());
    }
    return patterns;
}

// The pattern as an expression that captures its parts: "Erasing %1 pages" →
// "^Erasing (.+?) pages$"; the numbers of the captures in the order the parts appear.
QRegularExpression patternExpression(const QString& pattern, QList<int>* order) {
    const QRegularExpression kPart("%([1-9])");
    QString expression = "^";
    qsizetype from = 0;
    for (auto match = kPart.globalMatch(pattern); match.hasNext();) {
        const QRegularExpressionMatch part = match.next();
        expression += QRegularExpression::escape(pattern.mid(from, part.capturedStart() - from));
        expression += "(.+?)";
        order->append(part.captured(1).toInt());
        from = part.capturedEnd();
    }
    expression += QRegularExpression::escape(pattern.mid(from)) + "$";
    return QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption);
}

QString fromPattern(const QString& english, bool* matched);

// A part of a composed text: a text of the core itself ("not read", a composed reason) said in
// the language, or data (the unit's serial number, a file's name), made inert.
QString partText(const QString& english) {
    const QString translated = QCoreApplication::translate(kContext, english.toUtf8().constData());
    if (translated != english) {
        return translated;
    }
    bool matched = false;
    const QString composed = fromPattern(english, &matched);
    return matched ? composed : inertText(english);
}

// The text said in the language by the pattern it was composed from, its parts each said or
// made inert (in English too, where the pattern stays as it is); `matched` says whether a
// pattern was found.
QString fromPattern(const QString& english, bool* matched) {
    *matched = false;
    for (const char* pattern : composedTextPatterns()) {
        const QString source = QString::fromUtf8(pattern);
        // Cheap test first: the text begins as the pattern does.
        const QString head = source.left(source.indexOf('%'));
        if (!english.startsWith(head)) {
            continue;
        }
        QList<int> order;
        const QRegularExpressionMatch match = patternExpression(source, &order).match(english);
        if (!match.hasMatch()) {
            continue;
        }
        *matched = true;
        QStringList parts(9);
        // Each part is shorter than the text, so this ends.
        for (int i = 0; i < order.size(); ++i) {
            parts[order[i] - 1] = partText(match.captured(i + 1));
        }
        const QString result = QCoreApplication::translate(kContext, pattern);
        // Filled in one pass, so a part that holds "%2" itself is not filled again.
        QString filled;
        for (qsizetype i = 0; i < result.size(); ++i) {
            if (result[i] == '%' && i + 1 < result.size() && result[i + 1] >= '1' &&
                result[i + 1] <= '9') {
                filled += parts[result[i + 1].digitValue() - 1];
                ++i;
            } else {
                filled += result[i];
            }
        }
        return filled;
    }
    return english;
}
}  // namespace

QString coreText(const std::string& english) {
    const QString translated = QCoreApplication::translate(kContext, english.c_str());
    if (translated != QString::fromStdString(english)) {
        return translated;
    }
    bool matched = false;
    return fromPattern(translated, &matched);
}

QString coreText(const char* english) {
    return coreText(std::string(english));
}

}  // namespace mq
