// Layout of the instrument's About window.
#include "mainwindow/AboutInstrumentDialog.h"

#include <QLabel>
#include <QPushButton>

#include "mainwindow/AboutContent.h"

AboutInstrumentDialog::AboutInstrumentDialog() {
    setObjectName("FinestraAbout1");
    setWindowTitle("About MQ-418");
    panel_ = mq::about::makePanel(this, 12, 8, 565, 241);
    productCaption_ = mq::about::makeLabel(panel_, "Label2", 256, 20, "Product", true);
    productName_ = mq::about::makeLabel(panel_, "Label3", 256, 40, "MQ-418 RF Spectrum Analyser");
    photo_ = new QLabel(panel_);
    photo_->setObjectName("Foto");
    photo_->setGeometry(16, 16, 161, 209);
    mq::about::makeContactBlock(panel_, 256, 62);
    logo_ = mq::about::makeLogo(panel_, 255, 176);
    okButton_ = mq::about::makeOkButton(this, 232, 264);
    connect(okButton_, &QPushButton::clicked, this, &AboutInstrumentDialog::onOk);
    setFixedSize(599, 333);
}

void AboutInstrumentDialog::onOk() {
    close();
}
