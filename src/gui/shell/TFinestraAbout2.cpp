// Layout of the program's About window.
#include "shell/TFinestraAbout2.h"

#include <QLabel>
#include <QPushButton>

#include "shell/AboutContent.h"
#include "shell/Version.h"

TFinestraAbout2::TFinestraAbout2() {
    setObjectName("FinestraAbout2");
    setWindowTitle("About MQ-418 Updater");
    // The panel is 601 pixels wide; the contact block starts at x = 330 in it, to the right of the
    // logo and labels.
    Panel1 = mq::about::MakePanel(this, 8, 8, 601, 129);
    Image1 = mq::about::MakeLogo(Panel1, 15, 24);
    Label2 = mq::about::MakeLabel(Panel1, "Label2", 16, 84, "Product", true);
    Label3 = mq::about::MakeLabel(Panel1, "Label3", 16, 104, mq::kProgramCaption);
    mq::about::MakeContactBlock(Panel1, 330, 8);
    Button1 = mq::about::MakeOkButton(this, 240, 144);
    connect(Button1, &QPushButton::clicked, this, &TFinestraAbout2::Button1Click);
    setFixedSize(623, 212);
}

void TFinestraAbout2::Button1Click() {
    // Closing ends the exec that TForm1 opened the window with.
    close();
}
