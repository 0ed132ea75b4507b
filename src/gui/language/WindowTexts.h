// The fixed texts of a window, each kept with the control it belongs to, so the window says them
// all again when a language is loaded (QEvent::LanguageChange). Each is the English source that
// lupdate collects (QT_TRANSLATE_NOOP with the window's context). A label or button placed at a
// fixed size that cannot hold its text in the language spoken grows to the width it needs, and
// comes back to its place in the program's English.
#pragma once

#include <QString>
#include <vector>

class QAbstractButton;
class QGroupBox;
class QWidget;

namespace mq {

// Sets a button's text; where the button is tall enough for several lines and one line does not
// fit its width, the text is broken at its spaces into lines that do.
void setButtonText(QAbstractButton* button, const QString& text);
// Sets a box's title; a title wider than the box widens it to the left, its right edge kept.
void setBoxTitle(QGroupBox* box, const QString& title);

class WindowTexts {
  public:
    explicit WindowTexts(const char* context) : context_(context) {}

    // The text of a QLabel or QAbstractButton, or the title of a QGroupBox.
    void text(QWidget* control, const char* english);
    // A window's title.
    void title(QWidget* window, const char* english);
    // A control's tooltip, which is also its spoken name where it shows no text.
    void toolTip(QWidget* control, const char* english, bool alsoName = false);
    // What a screen reader says for a control: its name, or its description beside the name.
    void accessibleName(QWidget* control, const char* english);
    void accessibleDescription(QWidget* control, const char* english);

    // Says every text in the language spoken now.
    void apply() const;
    // The text in the language spoken now.
    QString translated(const char* english) const;

  private:
    enum class Kind { Text, Title, ToolTip, ToolTipAndName, Name, Description };
    struct Entry {
        QWidget* control;
        const char* english;
        Kind kind;
    };
    void set(const Entry& entry) const;

    const char* context_;
    std::vector<Entry> entries_;
};

}  // namespace mq
