// Wavelength editor: rows, receive and send.
#include "servicewindows/WavelengthEditor.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <memory>

#include "ControlNames.h"
#include "device/JobRunner.h"
#include "mainwindow/WidgetColours.h"
#include "program/AppContext.h"
#include "service/Wavelengths.h"
#include "servicewindows/CloseQuestion.h"
#include "servicewindows/EnterKey.h"
#include "servicewindows/ServicePictures.h"

namespace controls = mq::names::wavelengthControls;

WavelengthEditor::WavelengthEditor(mq::AppContext& context, mq::JobRunner& jobs)
    : context_(context), jobs_(jobs) {
    setObjectName(controls::kWindow);
    texts_.title(this, QT_TRANSLATE_NOOP("WavelengthEditor", "Wavelength editor"));
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    // Fixed size: the rows start at y = 66 and step 27 pixels, and the buttons sit at y = 340, so
    // nothing is laid out for a resize.
    setFixedSize(260, 380);

    headerPanel_ = new QWidget(this);
    headerPanel_->setObjectName(controls::kHeader);
    headerPanel_->setGeometry(0, 0, 260, 36);
    mq::setBackground(headerPanel_, QColor(0, 0, 128));
    mq::setTextColour(headerPanel_, Qt::white);
    title_ = new QLabel(headerPanel_);
    title_->setObjectName(controls::kTitle);
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    title_->move(12, 10);
    texts_.text(title_, QT_TRANSLATE_NOOP("WavelengthEditor", "Wavelength editor"));
    title_->adjustSize();

    columnHeading_ = new QLabel(this);
    columnHeading_->setObjectName(controls::kColumnHeading);
    columnHeading_->move(40, 44);
    texts_.text(columnHeading_, QT_TRANSLATE_NOOP("WavelengthEditor", "Wavelength"));
    columnHeading_->adjustSize();
    sentState_ = new QLabel(this);
    sentState_->setObjectName(controls::kSentState);
    sentState_->move(160, 44);
    texts_.text(sentState_, QT_TRANSLATE_NOOP("WavelengthEditor", "Sent"));
    sentState_->adjustSize();
    // The row labels, edits and marks are built here, between the column headings and the buttons.
    assignE82Value();

    receiveButton_ = new QPushButton(this);
    receiveButton_->setObjectName(controls::kReceive);
    receiveButton_->setGeometry(30, 340, 90, 25);
    texts_.text(receiveButton_, QT_TRANSLATE_NOOP("WavelengthEditor", "&Receive"));
    sendButton_ = new QPushButton(this);
    sendButton_->setObjectName(controls::kSend);
    sendButton_->setGeometry(140, 340, 90, 25);
    texts_.text(sendButton_, QT_TRANSLATE_NOOP("WavelengthEditor", "&Send"));
    mq::noDefaultButton(this);
    connect(receiveButton_, &QPushButton::clicked, this, &WavelengthEditor::onReceive);
    connect(sendButton_, &QPushButton::clicked, this, &WavelengthEditor::onSend);

    // With no primary screen the window keeps the position Qt gives it.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
}

void WavelengthEditor::assignE82Value() {
    for (int i = 0; i < mq::kWavelengthRows; ++i) {
        // Row 0 starts at 66 and row 3 at 66 + 81 = 147; the label sits 3 pixels lower and the
        // mark 2 pixels higher, so all three line up with the edit.
        const int top = 66 + 27 * i;
        // Alt and the row's digit reach its field.
        rowLabels_[i] = new QLabel("&" + QString::number(i), this);
        rowLabels_[i]->setObjectName(controls::kRowLabelPrefix + QString::number(i));
        rowLabels_[i]->move(16, top + 3);
        edits_[i] = new QLineEdit(this);
        edits_[i]->setObjectName(controls::kRowEditPrefix + QString::number(i));
        edits_[i]->setGeometry(40, top, 90, 21);
        rowLabels_[i]->setBuddy(edits_[i]);
        // Only textEdited (typing) sets these flags; showReceived's setText does not, so filling
        // the rows from the instrument never counts as an unsent edit.
        connect(edits_[i], &QLineEdit::textEdited, this, [this, i] {
            unsentEdits_ = true;
            typedSinceAsked_[size_t(i)] = true;
        });
        texts_.accessibleDescription(
            edits_[i], QT_TRANSLATE_NOOP("WavelengthEditor",
                                         "A whole number of nanometres; empty rows are not sent"));
        sentMarks_[i] = new QLabel(this);
        // The mark's name counts from 1 while the label and edit count from 0: row 0's mark ends
        // in 1.
        sentMarks_[i]->setObjectName(controls::kSentMarkPrefix + QString::number(i + 1));
        sentMarks_[i]->setGeometry(170, top - 2, 25, 25);
    }
    // Kept apart from the loop so changeEvent can rename the rows after a language change without
    // rebuilding them.
    nameRows();
}

void WavelengthEditor::nameRows() {
    for (int i = 0; i < mq::kWavelengthRows; ++i) {
        // tr is called again on each pass, so the name follows the language loaded now.
        edits_[i]->setAccessibleName(tr("Wavelength %1").arg(i));
    }
}

void WavelengthEditor::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        texts_.apply();
        nameRows();
    }
    QDialog::changeEvent(event);
}

void WavelengthEditor::showEvent(QShowEvent* event) {
    // The base handler runs first; formShow may then start a read.
    QDialog::showEvent(event);
    // Restoring the minimised window brings a spontaneous show event too; reading the list
    // then would throw away edits not sent yet. Only an opening of the window reads it.
    if (!event->spontaneous()) {
        formShow();
    }
}

// The list is read only when a callback is set and it reports the instrument connected; with no
// callback nothing is read.
void WavelengthEditor::formShow() {
    if (connectedShown_ && connectedShown_()) {
        onReceive();
    }
}

void WavelengthEditor::onReceive() {
    // Without an answer the edits keep what they hold: emptying them would throw away values
    // typed and not sent yet, and show an instrument's list as empty.
    auto values = std::make_shared<std::optional<std::vector<int>>>();
    // The flags are cleared per request, so only rows typed after this request are kept when the
    // answer arrives.
    typedSinceAsked_.fill(false);
    // Both lambdas share values: the first stores the instrument's answer in it, and the second
    // hands that answer to showReceived after onReceive has returned.
    mq::postExchange(
        jobs_, context_.link, [this, values] { *values = mq::receiveWavelengths(context_.link); },
        [this, values] { showReceived(*values); });
}

void WavelengthEditor::showReceived(const std::optional<std::vector<int>>& values) {
    // No answer: the edits and unsentEdits_ stay as they were.
    if (!values) {
        return;
    }
    // The user may type while the instrument answers (the list is read as the window opens):
    // those rows are the user's and stay unsent edits.
    unsentEdits_ = false;
    for (size_t i = 0; i < edits_.size(); ++i) {
        if (typedSinceAsked_[i]) {
            unsentEdits_ = true;
            continue;
        }
        // Rows past the end of the list are emptied. With a list of 3 values, rows 0–2 show them,
        // and every later row that was not typed into is cleared.
        edits_[i]->setText(i < values->size() ? QString::number((*values)[i]) : QString());
    }
}

void WavelengthEditor::onSend() {
    // While an update is booked on the link or the unit is busy, nothing is sent and no mark
    // changes.
    if (context_.link.updateBooked() || jobs_.unitBusy()) {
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
        // A row that wavelengthValue accepts keeps its value and gets the tick. A rejected row, or
        // any row when ok.bmp did not load, is emptied in rows and gets the cross.
        rows[i] = mq::wavelengthValue(edits_[i]->text().toStdString());
        if (rows[i] && okLoads) {
            sentMarks_[i]->setPixmap(ok);
            continue;
        }
        rows[i].reset();
        // The cross is loaded only once, at the first row that needs it. If it cannot be loaded,
        // the method returns without sending, and marks already set on earlier rows stay.
        if (!badLoaded && !mq::loadServicePicture(context_, "bad.bmp", bad)) {
            return;
        }
        badLoaded = true;
        sentMarks_[i]->setPixmap(bad);
    }
    // The report is built from rows when the lambda is created, so edits typed afterwards do not
    // change what is sent.
    const bool queued =
        mq::postExchange(jobs_, context_.link, [this, report = mq::wavelengthReport(rows)] {
            mq::sendWavelengths(context_.link, report);
        });
    // unsentEdits_ is cleared only when the exchange was queued.
    if (queued) {
        unsentEdits_ = false;
    }
}

void WavelengthEditor::reject() {
    // A hidden window closes without asking.
    if (unsentEdits_ && isVisible()) {
        const mq::CloseAnswer answer = mq::askBeforeClosing(
            this,
            tr("Wavelengths were typed and not sent to the instrument. Send them first? The next "
               "opening of the editor reads the instrument's list over them."),
            tr("&Send"), tr("Close &anyway"));
        // Stay returns before QDialog::reject, so the window stays open.
        if (answer == mq::CloseAnswer::Stay) {
            return;
        }
        if (answer == mq::CloseAnswer::SendFirst) {
            onSend();
        }
    }
    QDialog::reject();
}

void WavelengthEditor::keyPressEvent(QKeyEvent* event) {
    // When the helper handled the key, QDialog never sees it, so Enter does not trigger a default
    // button.
    if (!mq::enterPressesFocusedButtonOnly(this, event)) {
        QDialog::keyPressEvent(event);
    }
}
