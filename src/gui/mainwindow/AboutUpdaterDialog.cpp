// Layout of the program's About window.
#include "mainwindow/AboutUpdaterDialog.h"

#include <QLabel>
#include <QPushButton>

#include "mainwindow/AboutContent.h"
#include "shell/Version.h"

AboutUpdaterDialog::AboutUpdaterDialog() {
    setObjectName("FinestraAbout2");
    setWindowTitle("About MQ-418 Updater");
    Panel1 = mq::about::makePanel(this, 8, 8, 601, 129);
    Image1 = mq::about::makeLogo(Panel1, 15, 24);
    Label2 = mq::about::makeLabel(Panel1, "Label2", 16, 84, "Product", true);
    Label3 = mq::about::makeLabel(Panel1, "Label3", 16, 104, mq::kProgramCaption);
    mq::about::makeContactBlock(Panel1, 330, 8);
    Button1 = mq::about::makeOkButton(this, 240, 144);
    connect(Button1, &QPushButton::clicked, this, &AboutUpdaterDialog::onOk);
    setFixedSize(623, 212);
}

void AboutUpdaterDialog::onOk() {
    close();
}
