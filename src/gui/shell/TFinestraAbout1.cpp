// Layout of the instrument's About window.
#include "shell/TFinestraAbout1.h"

#include <QLabel>
#include <QPushButton>

#include "shell/AboutContent.h"

TFinestraAbout1::TFinestraAbout1() {
    setObjectName("FinestraAbout1");
    setWindowTitle("About MQ-418");
    // Every control is placed on Panel1 at fixed coordinates, except the OK button, which sits on
    // the window itself.
    Panel1 = mq::about::MakePanel(this, 12, 8, 565, 241);
    Label2 = mq::about::MakeLabel(Panel1, "Label2", 256, 20, "Product", true);
    Label3 = mq::about::MakeLabel(Panel1, "Label3", 256, 40, "MQ-418 RF Spectrum Analyser");
    // Foto gets only a geometry here; no picture is set on it in this constructor.
    Foto = new QLabel(Panel1);
    Foto->setObjectName("Foto");
    Foto->setGeometry(16, 16, 161, 209);
    mq::about::MakeContactBlock(Panel1, 256, 62);
    Image1 = mq::about::MakeLogo(Panel1, 255, 176);
    Button1 = mq::about::MakeOkButton(this, 232, 264);
    connect(Button1, &QPushButton::clicked, this, &TFinestraAbout1::Button1Click);
    setFixedSize(599, 333);
}

void TFinestraAbout1::Button1Click() {
    // TForm1 opens this window with exec, so closing it ends that exec.
    close();
}
