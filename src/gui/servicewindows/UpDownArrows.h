// A pair of up/down arrows, as the service window's KEYBOARD panel uses them: each click is
// reported with its direction, and the arrows keep a position of their own from −5000 to
// 5000 (no wrapping) that nothing reads.
#pragma once

#include <QWidget>

class QToolButton;

namespace mq {

class UpDownArrows : public QWidget {
    Q_OBJECT
  public:
    explicit UpDownArrows(QWidget* parent);

    int position() const { return position_; }
    QToolButton* up() const { return up_; }
    QToolButton* down() const { return down_; }

  signals:
    // true for the upper ("next") arrow, false for the lower ("previous") one.
    void clicked(bool up);

  private:
    void step(bool up);

    QToolButton* up_;
    QToolButton* down_;
    int position_ = 0;
};

}  // namespace mq
