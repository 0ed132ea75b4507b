// Building blocks of the About windows.
#include "mainwindow/AboutContent.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QUrl>
#include <algorithm>

#include "ControlNames.h"
#include "mainwindow/Artwork.h"
#include "mainwindow/WidgetColours.h"
#include "program/Version.h"

namespace controls = mq::names::aboutControls;

namespace mq::about {

namespace {
constexpr int kLineHeight = 16;
const QColor kLogoText(0, 0, 128);

// The maker's contact block: what the package and the metainfo also name. The maker's postal
// address and telephone are not the updater's to print; the web site carries them. Its host
// alone fits the block's width.
struct ContactLine {
    const char* name;
    QString text;
};
QList<ContactLine> contactLines() {
    return {
        {controls::kMakerName, mq::kMakerName},
        {controls::kMakerMail,
         QCoreApplication::translate("AboutWindow", "E-mail: %1").arg(mq::kSupportMail)},
        {controls::kMakerWeb,
         QCoreApplication::translate("AboutWindow", "Web: %1").arg(QUrl(mq::kHomePage).host())}};
}
}  // namespace

QWidget* makePanel(QDialog* window, int left, int top, int width, int height) {
    const QPalette system = QApplication::palette();
    mq::setBackground(window, system.color(QPalette::Active, QPalette::Highlight));
    auto* panel = new QWidget(window);
    panel->setObjectName(controls::kPanel);
    panel->setGeometry(left, top, width, height);
    // The platform's inactive-caption colour has no Qt role; the inactive button face is the
    // light neutral that stands for it.
    mq::setBackground(panel, system.color(QPalette::Inactive, QPalette::Button));
    return panel;
}

QLabel* makeLabel(QWidget* parent, const char* name, int left, int top, const QString& text,
                  bool bold) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    label->move(left, top);
    label->adjustSize();
    return label;
}

QLabel* makeLogo(QWidget* parent, int left, int top) {
    auto* logo = new QLabel(parent);
    logo->setObjectName(controls::kLogo);
    logo->setGeometry(left, top, 294, 49);
    logo->setPixmap(artwork::Logo(294, 49, kLogoText));
    return logo;
}

QLabel* makeContactBlock(QWidget* parent, int left, int top, int detailsWidth) {
    for (const ContactLine& line : contactLines()) {
        makeLabel(parent, line.name, left, top, line.text);
        top += kLineHeight;
    }
    QLabel* details = makeLabel(parent, controls::kDetails, left, top + kLineHeight / 2, QString());
    details->setTextFormat(Qt::PlainText);
    details->setWordWrap(true);
    details->setFixedWidth(detailsWidth);
    return details;
}

void retranslateContactBlock(QWidget* panel) {
    for (const ContactLine& line : contactLines()) {
        if (auto* label = panel->findChild<QLabel*>(line.name)) {
            label->setText(line.text);
            label->adjustSize();
        }
    }
}

void fitToContents(QDialog* window, QWidget* panel, QPushButton* ok) {
    // A longer line in another language widens the panel and the window with it.
    int right = panel->width();
    for (QWidget* child : panel->findChildren<QWidget*>()) {
        if (!child->isHidden()) {
            right = std::max(right, child->geometry().right() + 1 + 8);
        }
    }
    if (right > panel->width()) {
        window->setFixedWidth(window->width() + right - panel->width());
        panel->resize(right, panel->height());
    }
    int bottom = panel->height();
    for (QWidget* child : panel->findChildren<QWidget*>()) {
        // A wrapped label is as tall as its text needs at its width.
        auto* label = qobject_cast<QLabel*>(child);
        if (label != nullptr && label->wordWrap()) {
            label->resize(label->width(), label->heightForWidth(label->width()));
        }
        if (!child->isHidden()) {
            bottom = std::max(bottom, child->geometry().bottom() + 1 + 8);
        }
    }
    const int grown = bottom - panel->height();
    panel->resize(panel->width(), bottom);
    ok->move(ok->x(), ok->y() + grown);
    window->setFixedSize(window->width(), window->height() + grown);
}

QPushButton* makeOkButton(QDialog* window, int left, int top) {
    auto* button = new QPushButton(QCoreApplication::translate("AboutWindow", "&OK"), window);
    button->setObjectName(controls::kOk);
    button->setGeometry(left, top, 129, 25);
    button->setDefault(true);
    return button;
}

}  // namespace mq::about
