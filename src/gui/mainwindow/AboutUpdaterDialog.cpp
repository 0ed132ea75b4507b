// Layout of the program's About window, and its details: version, licence, the libraries
// loaded and the system.
#include "mainwindow/AboutUpdaterDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QtGlobal>

#include "ControlNames.h"
#include "LibraryVersions.h"
#include "mainwindow/AboutContent.h"
#include "program/Version.h"

namespace controls = mq::names::aboutControls;

AboutUpdaterDialog::AboutUpdaterDialog() {
    setObjectName(controls::kUpdaterWindow);
    setWindowTitle("About MQ-418 Updater");
    panel_ = mq::about::makePanel(this, 8, 8, 601, 129);
    logo_ = mq::about::makeLogo(panel_, 15, 24);
    productCaption_ =
        mq::about::makeLabel(panel_, controls::kProductCaption, 16, 84, "Product", true);
    productName_ =
        mq::about::makeLabel(panel_, controls::kProductName, 16, 104, mq::kProgramCaption);
    details_ = mq::about::makeContactBlock(panel_, 330, 8, 261);
    details_->setText(detailsText());
    okButton_ = mq::about::makeOkButton(this, 240, 144);
    connect(okButton_, &QPushButton::clicked, this, &AboutUpdaterDialog::onOk);
    setFixedSize(623, 212);
    mq::about::fitToContents(this, panel_, okButton_);
}

QString AboutUpdaterDialog::detailsText() {
    const QString qtLoaded = qVersion();
    const QString qt = qtLoaded == QT_VERSION_STR
                           ? "Qt " + qtLoaded
                           : "Qt " + qtLoaded + " (built with " + QT_VERSION_STR + ")";
    const QString hidapi = QString::fromStdString(mq::hidapiVersion());
    return QString("Version %1\nLicence: %2\n%3, hidapi %4\nSystem: %5, %6 %7 (%8)")
        .arg(mq::kProgramVersion, mq::kLicenceSummary, qt,
             hidapi.isEmpty() ? QString("(unknown)") : hidapi, QSysInfo::prettyProductName(),
             QSysInfo::kernelType(), QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture());
}

void AboutUpdaterDialog::onOk() {
    close();
}
