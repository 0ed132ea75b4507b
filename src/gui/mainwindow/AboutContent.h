// What both About windows share: the coloured window and panel, the maker's logo, the
// maker's contact block (placeholder wording, no real company), the empty Version label and
// the OK button that closes the window.
#pragma once

#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QWidget;

namespace mq::about {

// Colours the window and makes its content panel `Panel1` at the given place.
QWidget* makePanel(QDialog* window, int left, int top, int width, int height);
QLabel* makeLabel(QWidget* parent, const char* name, int left, int top, const QString& text,
                  bool bold = false);
// The 294 × 49 logo picture `Image1`.
QLabel* makeLogo(QWidget* parent, int left, int top);
// The six contact lines, one under the other from (left, top), then the empty `Version`.
void makeContactBlock(QWidget* parent, int left, int top);
// `Button1` "OK"; the window connects it to its onOk.
QPushButton* makeOkButton(QDialog* window, int left, int top);

}  // namespace mq::about
