// Two tool buttons stacked without margins, each taking half the widget's height.
#include "servicewindows/UpDownArrows.h"

#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ControlNames.h"

namespace controls = mq::names::serviceControls;

namespace mq {

UpDownArrows::UpDownArrows(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    // Zero margins and spacing let the two Expanding buttons split the widget's whole height
    // between them with no gap.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    up_ = new QToolButton(this);
    up_->setObjectName(controls::kUpArrow);
    up_->setArrowType(Qt::UpArrow);
    down_ = new QToolButton(this);
    down_->setObjectName(controls::kDownArrow);
    down_->setArrowType(Qt::DownArrow);
    for (QToolButton* arrow : {up_, down_}) {
        arrow->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(arrow);
    }
    // Each click goes through step, so position_ has already moved when clicked reports the
    // direction.
    connect(up_, &QToolButton::clicked, this, [this] { step(true); });
    connect(down_, &QToolButton::clicked, this, [this] { step(false); });
}

void UpDownArrows::step(bool up) {
    // Clamped, not wrapped: at 5000 another up click leaves position_ at 5000 but still emits
    // clicked(true).
    position_ = std::clamp(position_ + (up ? 1 : -1), -5000, 5000);
    emit clicked(up);
}

}  // namespace mq
