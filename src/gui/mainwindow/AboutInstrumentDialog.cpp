// Layout of the instrument's About window, and the connected unit's facts in it.
#include "mainwindow/AboutInstrumentDialog.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "ControlNames.h"
#include "mainwindow/AboutContent.h"
#include "mainwindow/PlainText.h"
#include "protocol/ConnectionInfo.h"

namespace controls = mq::names::aboutControls;

AboutInstrumentDialog::AboutInstrumentDialog() {
    setObjectName(controls::kInstrumentWindow);
    panel_ = mq::about::makePanel(this, 12, 8, 565, 241);
    productCaption_ =
        mq::about::makeLabel(panel_, controls::kProductCaption, 256, 20, QString(), true);
    productName_ = mq::about::makeLabel(panel_, controls::kProductName, 256, 40, QString());
    photo_ = new QLabel(panel_);
    photo_->setObjectName(controls::kPhoto);
    photo_->setGeometry(16, 16, 161, 209);
    unit_ = mq::about::makeContactBlock(panel_, 256, 62, 293);
    logo_ = mq::about::makeLogo(panel_, 255, 176);
    okButton_ = mq::about::makeOkButton(this, 232, 264);
    connect(okButton_, &QPushButton::clicked, this, &AboutInstrumentDialog::onOk);
    // Set before the first fit: fitToContents adds whatever the panel grows by to this window
    // size, so it must hold the base size first.
    setFixedSize(599, 333);
    // Fills every text through retranslate, with the no-unit line, and fits the window once.
    showUnit(nullptr);
}

// A null `facts`, or facts whose unit was not found, shows the no-unit line; the strings are kept
// in members so that retranslate can rebuild the block after a language change.
void AboutInstrumentDialog::showUnit(const mq::ConnectionFacts* facts) {
    unitFound_ = facts != nullptr && facts->found;
    if (unitFound_) {
        // The unit's texts are data: each stays on its line of the block, whatever it holds.
        unitModel_ = mq::inertText(facts->model);
        unitSerial_ = mq::unitText(facts->serial);
        unitVersion_ = mq::unitText(facts->version);
    }
    retranslate();
}

void AboutInstrumentDialog::retranslate() {
    setWindowTitle(tr("About MQ-418"));
    productCaption_->setText(tr("Product"));
    productName_->setText(tr("MQ-418 RF Spectrum Analyser"));
    // Resized to the new text so fitToContents measures the translated widths.
    for (QLabel* label : {productCaption_, productName_}) {
        label->adjustSize();
    }
    mq::about::retranslateContactBlock(panel_);
    okButton_->setText(tr("&OK"));
    // The three lines follow the contact lines in the word-wrapped details label, so a long serial
    // number wraps within its width.
    unit_->setText(unitFound_ ? tr("Connected: %1\nSerial number: %2\nInterface version: %3")
                                    .arg(unitModel_, unitSerial_, unitVersion_)
                              : tr("No MQ-418 is connected."));
    mq::about::fitToContents(this, panel_, okButton_);
}

void AboutInstrumentDialog::changeEvent(QEvent* event) {
    // The base class still sees the event after the texts are rebuilt.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}

void AboutInstrumentDialog::onOk() {
    close();
}
