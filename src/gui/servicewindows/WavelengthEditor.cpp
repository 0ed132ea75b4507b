// Wavelength editor: rows, receive and send.
#include "servicewindows/WavelengthEditor.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "service/Wavelengths.h"
#include "servicewindows/ServicePictures.h"
#include "shell/AppContext.h"

WavelengthEditor::WavelengthEditor(mq::AppContext& context) : context_(context) {
    setObjectName("WLEditor");
    setWindowTitle("WLEditor");
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    setFixedSize(260, 380);

    HeaderPanel = new QWidget(this);
    HeaderPanel->setObjectName("HeaderPanel");
    HeaderPanel->setGeometry(0, 0, 260, 36);
    HeaderPanel->setAutoFillBackground(true);
    QPalette palette = HeaderPanel->palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 128));
    palette.setColor(QPalette::WindowText, Qt::white);
    HeaderPanel->setPalette(palette);
    WLLabel = new QLabel("Wavelenght Editor", HeaderPanel);
    WLLabel->setObjectName("WLLabel");
    QFont bold = WLLabel->font();
    bold.setBold(true);
    WLLabel->setFont(bold);
    WLLabel->move(12, 10);
    WLLabel->adjustSize();

    WaveLenghtHeading = new QLabel("WaveLenght", this);
    WaveLenghtHeading->setObjectName("WaveLenghtHeading");
    WaveLenghtHeading->move(40, 44);
    THSended = new QLabel("WLSended", this);
    THSended->setObjectName("THSended");
    THSended->move(160, 44);
    assignE82Value();

    Receive = new QPushButton("Receive", this);
    Receive->setObjectName("Receive");
    Receive->setGeometry(30, 340, 90, 25);
    Send = new QPushButton("Send", this);
    Send->setObjectName("Send");
    Send->setGeometry(140, 340, 90, 25);
    connect(Receive, &QPushButton::clicked, this, &WavelengthEditor::onReceive);
    connect(Send, &QPushButton::clicked, this, &WavelengthEditor::onSend);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void WavelengthEditor::assignE82Value() {
    for (int i = 0; i < mq::kWavelengthRows; ++i) {
        const int top = 66 + 27 * i;
        RowLabels[i] = new QLabel(QString::number(i), this);
        RowLabels[i]->setObjectName(QString("w%1").arg(i));
        RowLabels[i]->move(16, top + 3);
        Edits[i] = new QLineEdit(this);
        Edits[i]->setObjectName(QString("WL%1").arg(i));
        Edits[i]->setGeometry(40, top, 90, 21);
        Images[i] = new QLabel(this);
        Images[i]->setObjectName(QString("v%1").arg(i + 1));
        Images[i]->setGeometry(170, top - 2, 25, 25);
    }
}

void WavelengthEditor::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Restoring the minimised window brings a spontaneous show event too; reading the list
    // then would throw away edits not sent yet. Only an opening of the window reads it.
    if (!event->spontaneous()) {
        formShow();
    }
}

void WavelengthEditor::formShow() {
    if (connectedShown_ && connectedShown_()) {
        onReceive();
    }
}

void WavelengthEditor::onReceive() {
    if (context_.link.held()) {
        return;
    }
    // Without an answer the edits keep what they hold: emptying them would throw away values
    // typed and not sent yet, and show an instrument's list as empty.
    const std::optional<std::vector<int>> values = mq::receiveWavelengths(context_.link);
    if (!values) {
        return;
    }
    for (QLineEdit* edit : Edits) {
        edit->clear();
    }
    for (size_t i = 0; i < values->size(); ++i) {
        Edits[i]->setText(QString::number((*values)[i]));
    }
}

void WavelengthEditor::onSend() {
    if (context_.link.held()) {
        return;
    }
    // A row whose tick cannot be shown counts as failed; the cross itself must load, or
    // nothing is sent.
    QPixmap ok;
    const bool okLoads = ok.load(mq::imagesFolder(context_) + "ok.bmp");
    QPixmap bad;
    bool badLoaded = false;
    std::array<std::optional<int>, mq::kWavelengthRows> rows;
    for (int i = 0; i < mq::kWavelengthRows; ++i) {
        rows[i] = mq::wavelengthValue(Edits[i]->text().toStdString());
        if (rows[i] && okLoads) {
            Images[i]->setPixmap(ok);
            continue;
        }
        rows[i].reset();
        if (!badLoaded && !mq::loadServicePicture(context_, "bad.bmp", bad)) {
            return;
        }
        badLoaded = true;
        Images[i]->setPixmap(bad);
    }
    mq::sendWavelengths(context_.link, mq::wavelengthReport(rows));
}
