// Layout and handlers of the hardware test window.
#include "testwindow/HardwareTestWindow.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <algorithm>
#include <utility>

#include "ControlNames.h"
#include "device/JobRunner.h"
#include "program/AppContext.h"
#include "testmode/TestCommands.h"
#include "testwindow/AttenuatorBox.h"

namespace controls = mq::names::testControls;

namespace tmode = mq::testmode;

namespace {
constexpr int kTop = 8;
constexpr int kControlTop = 28;
constexpr int kColumnWidth = 140;

QLabel* boldLabel(QWidget* parent, const char* name, int left) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->move(left, kTop);
    label->adjustSize();
    return label;
}
}  // namespace

HardwareTestWindow::HardwareTestWindow(mq::AppContext& context, mq::JobRunner& jobs)
    : context_(context), jobs_(jobs) {
    setObjectName(controls::kWindow);
    texts_.title(this, QT_TRANSLATE_NOOP("HardwareTestWindow", "Hardware test"));
    ic21Heading_ = boldLabel(this, controls::kIC21Heading, 8);
    texts_.text(ic21Heading_, QT_TRANSLATE_NOOP("HardwareTestWindow", "Signals H/L (IC&21)"));
    ic41Heading_ = boldLabel(this, controls::kIC41Heading, 8 + kColumnWidth + 8);
    texts_.text(ic41Heading_, QT_TRANSLATE_NOOP("HardwareTestWindow", "Signals H/L (IC&41)"));
    attenuatorHeading_ = boldLabel(this, controls::kAttenuatorHeading, 8 + 2 * (kColumnWidth + 8));
    texts_.text(attenuatorHeading_, QT_TRANSLATE_NOOP("HardwareTestWindow", "&Attenuator"));
    ic21Signals_ = makeList(controls::kIC21Signals, 8, tmode::signalNames(tmode::Chip::IC21));
    ic41Signals_ = makeList(controls::kIC41Signals, 8 + kColumnWidth + 8,
                            tmode::signalNames(tmode::Chip::IC41));
    connect(ic21Signals_, &QListWidget::itemChanged, this,
            &HardwareTestWindow::onIC21SignalToggled);
    connect(ic41Signals_, &QListWidget::itemChanged, this,
            &HardwareTestWindow::onIC41SignalToggled);

    attenuator_ = new AttenuatorBox(this);
    attenuator_->setObjectName(controls::kAttenuator);
    attenuator_->setGeometry(8 + 2 * (kColumnWidth + 8), kControlTop, 80, 24);
    // Each heading's Alt key reaches the control under it, and names it for a screen reader.
    ic21Heading_->setBuddy(ic21Signals_);
    ic41Heading_->setBuddy(ic41Signals_);
    attenuatorHeading_->setBuddy(attenuator_);
    // A list takes no name from its heading: it is given its own.
    texts_.accessibleName(ic21Signals_, QT_TRANSLATE_NOOP("HardwareTestWindow", "IC21 signals"));
    texts_.accessibleName(ic41Signals_, QT_TRANSLATE_NOOP("HardwareTestWindow", "IC41 signals"));
    texts_.accessibleDescription(
        ic21Signals_,
        QT_TRANSLATE_NOOP("HardwareTestWindow",
                          "Each checked signal of IC21 is set high; every change is sent at once"));
    texts_.accessibleDescription(
        ic41Signals_,
        QT_TRANSLATE_NOOP("HardwareTestWindow",
                          "Each checked signal of IC41 is set high; every change is sent at once"));
    texts_.accessibleDescription(
        attenuator_,
        QT_TRANSLATE_NOOP("HardwareTestWindow", "The attenuation, 0 to 61, sent at every change"));
    attenuator_->setRange(0, 61);
    attenuator_->setSingleStep(2);
    attenuator_->setValue(0);
    // Every change of the field's text is sent: each digit typed, each arrow step, and the
    // field's own correction when it is left holding a value outside its range.
    attenuator_->setKeyboardTracking(true);
    // Typing changes the text (and the value, bounded); arrows and setValue change the value
    // (and the text, without the line edit's signal); leaving the field corrects the text.
    // Both signals carry the text of their change: a refusal box shown for the first may
    // tidy the field's text before the second is delivered.
    atenText_ = attenuator_->text();
    connect(attenuator_->findChild<QLineEdit*>(), &QLineEdit::textChanged, this,
            &HardwareTestWindow::onAttenuatorEdited);
    connect(attenuator_, &QSpinBox::textChanged, this, &HardwareTestWindow::onAttenuatorEdited);
    connect(attenuator_, &QSpinBox::editingFinished, this, &HardwareTestWindow::onAttenuatorLeft);

    layOutColumns();
}

void HardwareTestWindow::layOutColumns() {
    // Each column is as wide as its heading needs, and no narrower than it was drawn.
    int left = 8;
    const std::array<std::pair<QLabel*, QWidget*>, 3> columns{{{ic21Heading_, ic21Signals_},
                                                               {ic41Heading_, ic41Signals_},
                                                               {attenuatorHeading_, attenuator_}}};
    for (const auto& [heading, content] : columns) {
        heading->move(left, kTop);
        content->move(left, kControlTop);
        left += std::max(kColumnWidth, heading->width()) + 8;
    }
    setFixedSize(std::max(8 + 3 * (kColumnWidth + 8), left), kControlTop + 16 * 18 + 16);
}

void HardwareTestWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        texts_.apply();
        layOutColumns();
    }
    QDialog::changeEvent(event);
}

HardwareTestWindow::~HardwareTestWindow() {
    // The field loses the focus as the window goes, and would report being left to a window
    // already half gone, which would send the field's tidied value.
    attenuator_->disconnect(this);
    attenuator_->findChild<QLineEdit*>()->disconnect(this);
}

QListWidget* HardwareTestWindow::makeList(const char* name, int left,
                                          const std::array<const char*, 16>& items) {
    auto* list = new QListWidget(this);
    list->setObjectName(name);
    list->setGeometry(left, kControlTop, kColumnWidth, 16 * 18 + 8);
    list->setCursor(Qt::PointingHandCursor);
    for (const char* text : items) {
        auto* item = new QListWidgetItem(text, list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    return list;
}

uint16_t HardwareTestWindow::bits(const QListWidget* list) {
    std::array<bool, 16> checked{};
    for (int i = 0; i < 16 && i < list->count(); ++i) {
        checked[static_cast<size_t>(i)] = list->item(i)->checkState() == Qt::Checked;
    }
    return tmode::signalBits(checked);
}

void HardwareTestWindow::send(std::vector<std::string> commands) {
    ++sending_;
    const bool queued = mq::postExchange(
        jobs_, context_.link,
        [this, commands = std::move(commands)] {
            for (const std::string& command : commands) {
                if (!tmode::send(context_.link, context_.messages, command)) {
                    return;
                }
            }
        },
        [this] { --sending_; });
    if (!queued) {
        --sending_;
    }
}

void HardwareTestWindow::sendSignals(tmode::Chip chip, const QListWidget* list) {
    // The signals are taken as the list shows them now, not when the commands go out.
    send({tmode::prepareCommand(chip), tmode::signalCommand(chip, bits(list))});
}

void HardwareTestWindow::onIC21SignalToggled() {
    sendSignals(tmode::Chip::IC21, ic21Signals_);
}

void HardwareTestWindow::onIC41SignalToggled() {
    sendSignals(tmode::Chip::IC41, ic41Signals_);
}

void HardwareTestWindow::onAttenuatorEdited(const QString& text) {
    if (text == atenText_) {
        return;
    }
    const std::optional<int> typed = AttenuatorBox::wholeNumber(text);
    if (!typed) {
        attenuator_->resetToZero();  // that change sends the 0
        return;
    }
    atenText_ = text;
    atenValue_ = *typed;
    send({tmode::attenuatorCommand(*typed)});
}

void HardwareTestWindow::onAttenuatorLeft() {
    // A refusal box takes the focus while the user is still typing; that is not leaving the
    // field, and acting on it would send the refused value again behind the box.
    if (sending_ > 0) {
        return;
    }
    // Qt rewrites the text in its tidy form when the field is left ("08" becomes "8"); only a
    // value the field brought into range is a change to send.
    const QString text = attenuator_->text();
    if (AttenuatorBox::wholeNumber(text) == atenValue_) {
        atenText_ = text;
        return;
    }
    onAttenuatorEdited(text);
}
