// Layout of the instrument's About window.
#include "mainwindow/AboutInstrumentDialog.h"

#include <QLabel>
#include <QPushButton>

#include "mainwindow/AboutContent.h"

AboutInstrumentDialog::AboutInstrumentDialog() {
    setObjectName("FinestraAbout1");
    setWindowTitle("About MQ-418");
    Panel1 = mq::about::makePanel(this, 12, 8, 565, 241);
    Label2 = mq::about::makeLabel(Panel1, "Label2", 256, 20, "Product", true);
    Label3 = mq::about::makeLabel(Panel1, "Label3", 256, 40, "MQ-418 RF Spectrum Analyser");
    Foto = new QLabel(Panel1);
    Foto->setObjectName("Foto");
    Foto->setGeometry(16, 16, 161, 209);
    mq::about::makeContactBlock(Panel1, 256, 62);
    Image1 = mq::about::makeLogo(Panel1, 255, 176);
    Button1 = mq::about::makeOkButton(this, 232, 264);
    connect(Button1, &QPushButton::clicked, this, &AboutInstrumentDialog::onOk);
    setFixedSize(599, 333);
}

void AboutInstrumentDialog::onOk() {
    close();
}
