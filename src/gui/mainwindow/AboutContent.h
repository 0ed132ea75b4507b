// What both About windows share: the coloured window and panel, the maker's logo, the
// maker's contact block, the details label `Version` under it and the OK button that closes
// the window; the window grows to what its panel holds.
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
// The maker's contact lines, one under the other from (left, top), then `Version`: a plain,
// word-wrapped details label `detailsWidth` wide that the window fills.
QLabel* makeContactBlock(QWidget* parent, int left, int top, int detailsWidth);
// Says the contact lines of the block in `panel` in the language spoken ("E-mail:", "Web:").
void retranslateContactBlock(QWidget* panel);
// Grows the panel to hold every control in it, and the window and its OK button with it.
void fitToContents(QDialog* window, QWidget* panel, QPushButton* ok);
// `Button1` "OK"; the window connects it to its onOk.
QPushButton* makeOkButton(QDialog* window, int left, int top);

}  // namespace mq::about
