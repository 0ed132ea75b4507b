// Layout of the program's About window.
#include "mainwindow/AboutUpdaterDialog.h"

#include <QLabel>
#include <QPushButton>

#include "mainwindow/AboutContent.h"
#include "shell/Version.h"

AboutUpdaterDialog::AboutUpdaterDialog() {
    setObjectName("FinestraAbout2");
    setWindowTitle("About MQ-418 Updater");
    panel_ = mq::about::makePanel(this, 8, 8, 601, 129);
    logo_ = mq::about::makeLogo(panel_, 15, 24);
    productCaption_ = mq::about::makeLabel(panel_, "Label2", 16, 84, "Product", true);
    productName_ = mq::about::makeLabel(panel_, "Label3", 16, 104, mq::kProgramCaption);
    mq::about::makeContactBlock(panel_, 330, 8);
    okButton_ = mq::about::makeOkButton(this, 240, 144);
    connect(okButton_, &QPushButton::clicked, this, &AboutUpdaterDialog::onOk);
    setFixedSize(623, 212);
}

void AboutUpdaterDialog::onOk() {
    close();
}
