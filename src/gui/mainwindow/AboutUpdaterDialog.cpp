// Layout of the program's About window, and its details: version, licence, the libraries
// loaded and the system.
#include "mainwindow/AboutUpdaterDialog.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QtGlobal>

#include "ControlNames.h"
#include "LibraryVersions.h"
#include "mainwindow/AboutContent.h"
#include "program/Version.h"

namespace controls = mq::names::aboutControls;

// The controls sit at fixed places in a 601 × 129 panel, with the OK button below it. Their texts
// are left to retranslate, which runs last, so the first showing and each language change take the
// same path.
AboutUpdaterDialog::AboutUpdaterDialog() {
    setObjectName(controls::kUpdaterWindow);
    panel_ = mq::about::makePanel(this, 8, 8, 601, 129);
    logo_ = mq::about::makeLogo(panel_, 15, 24);
    productCaption_ =
        mq::about::makeLabel(panel_, controls::kProductCaption, 16, 84, QString(), true);
    productName_ =
        mq::about::makeLabel(panel_, controls::kProductName, 16, 104, mq::kProgramCaption);
    details_ = mq::about::makeContactBlock(panel_, 330, 8, 261);
    okButton_ = mq::about::makeOkButton(this, 240, 144);
    connect(okButton_, &QPushButton::clicked, this, &AboutUpdaterDialog::onOk);
    setFixedSize(623, 212);
    retranslate();
}

void AboutUpdaterDialog::retranslate() {
    setWindowTitle(tr("About MQ-418 Updater"));
    productCaption_->setText(tr("Product"));
    productCaption_->adjustSize();
    mq::about::retranslateContactBlock(panel_);
    details_->setText(detailsText());
    okButton_->setText(tr("&OK"));
    // This runs after every text is set, so it works with the texts of the language loaded now.
    mq::about::fitToContents(this, panel_, okButton_);
}

void AboutUpdaterDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    // The base class still gets every event, including the language change handled above.
    QDialog::changeEvent(event);
}

QString AboutUpdaterDialog::detailsText() {
    const QString qtLoaded = qVersion();
    // If the Qt library loaded at run time differs from the one the program was built with, both
    // versions are named. If they match, one is named.
    const QString qt = qtLoaded == QT_VERSION_STR
                           ? "Qt " + qtLoaded
                           : tr("Qt %1 (built with %2)").arg(qtLoaded, QT_VERSION_STR);
    const QString hidapi = QString::fromStdString(mq::hidapiVersion());
    // The eight arguments fill %1 to %8 in order. An empty hidapi version is shown as "(unknown)"
    // rather than leaving a blank.
    return tr("Version %1\nLicence: %2\n%3, hidapi %4\nSystem: %5, %6 %7 (%8)")
        .arg(mq::kProgramVersion, mq::kLicenceSummary, qt,
             hidapi.isEmpty() ? tr("(unknown)") : hidapi, QSysInfo::prettyProductName(),
             QSysInfo::kernelType(), QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture());
}

void AboutUpdaterDialog::onOk() {
    close();
}
