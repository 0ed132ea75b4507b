// Enter in a service window presses the button that has the focus and nothing else. A dialog's
// usual default button would take Enter typed in a field or the grid: "Read" would read the page
// over the grid's edits, "Receive" the instrument's list over the values typed.
#pragma once

class QDialog;
class QKeyEvent;

namespace mq {

// Makes every push button of the window one that Enter reaches only through its focus.
void noDefaultButton(QDialog* window);
// For the window's keyPressEvent: true when the key was Enter or Return and is dealt with
// (the focused button clicked, or nothing done).
bool enterPressesFocusedButtonOnly(QDialog* window, QKeyEvent* event);

}  // namespace mq
