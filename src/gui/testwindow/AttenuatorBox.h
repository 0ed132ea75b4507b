// The attenuator's spin box: arrows keep the value within its range, but the field takes any
// whole number typed into it, so what the user typed is what goes to the instrument; leaving
// the field brings the value into range.
#pragma once

#include <QSpinBox>
#include <optional>

class AttenuatorBox : public QSpinBox {
    Q_OBJECT
  public:
    explicit AttenuatorBox(QWidget* parent);

    // The whole number a text of the field stands for as typed, in range or not; none for any
    // other text.
    static std::optional<int> wholeNumber(const QString& text);
    // Puts "0" in a field that holds no whole number, as the field's own correction.
    void resetToZero();

  protected:
    QValidator::State validate(QString& text, int& pos) const override;
    // A typed number outside the range stands for the nearest end of it.
    int valueFromText(const QString& text) const override;
};
