// The attenuator field's own text rules.
#include "testwindow/AttenuatorBox.h"

#include <QLineEdit>
#include <algorithm>

namespace {
// Three digits and a sign are more than the command's field ever needs.
constexpr int kMaxTypedLength = 4;
}  // namespace

AttenuatorBox::AttenuatorBox(QWidget* parent) : QSpinBox(parent) {}

std::optional<int> AttenuatorBox::wholeNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

void AttenuatorBox::resetToZero() {
    lineEdit()->setText("0");
}

QValidator::State AttenuatorBox::validate(QString& text, int& /*pos*/) const {
    if (text.size() > kMaxTypedLength) {
        return QValidator::Invalid;
    }
    bool ok = false;
    text.toInt(&ok);
    if (ok) {
        return QValidator::Acceptable;
    }
    // Empty or a lone sign: the user is still typing; the field's change handler resets it.
    return text.isEmpty() || text == "-" ? QValidator::Intermediate : QValidator::Invalid;
}

int AttenuatorBox::valueFromText(const QString& text) const {
    return std::clamp(text.trimmed().toInt(), minimum(), maximum());
}
