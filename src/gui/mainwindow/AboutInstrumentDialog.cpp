// Layout of the instrument's About window, and the connected unit's facts in it.
#include "mainwindow/AboutInstrumentDialog.h"

#include <QLabel>
#include <QPushButton>

#include "ControlNames.h"
#include "mainwindow/AboutContent.h"
#include "protocol/ConnectionInfo.h"

namespace controls = mq::names::aboutControls;

AboutInstrumentDialog::AboutInstrumentDialog() {
    setObjectName(controls::kInstrumentWindow);
    setWindowTitle("About MQ-418");
    panel_ = mq::about::makePanel(this, 12, 8, 565, 241);
    productCaption_ =
        mq::about::makeLabel(panel_, controls::kProductCaption, 256, 20, "Product", true);
    productName_ = mq::about::makeLabel(panel_, controls::kProductName, 256, 40,
                                        "MQ-418 RF Spectrum Analyser");
    photo_ = new QLabel(panel_);
    photo_->setObjectName(controls::kPhoto);
    photo_->setGeometry(16, 16, 161, 209);
    unit_ = mq::about::makeContactBlock(panel_, 256, 62, 293);
    logo_ = mq::about::makeLogo(panel_, 255, 176);
    okButton_ = mq::about::makeOkButton(this, 232, 264);
    connect(okButton_, &QPushButton::clicked, this, &AboutInstrumentDialog::onOk);
    setFixedSize(599, 333);
    showUnit(nullptr);
}

void AboutInstrumentDialog::showUnit(const mq::ConnectionFacts* facts) {
    if (facts == nullptr || !facts->found) {
        unit_->setText("No MQ-418 is connected.");
    } else {
        // The unit's texts are shown as they came, as plain text.
        unit_->setText(QString("Connected: %1\nSerial number: %2\nInterface version: %3")
                           .arg(QString::fromStdString(facts->model),
                                QString::fromLatin1(facts->serial.c_str()),
                                QString::fromLatin1(facts->version.c_str())));
    }
    mq::about::fitToContents(this, panel_, okButton_);
}

void AboutInstrumentDialog::onOk() {
    close();
}
