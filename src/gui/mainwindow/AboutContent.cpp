// Building blocks of the About windows.
#include "mainwindow/AboutContent.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include "mainwindow/Artwork.h"
#include "mainwindow/WidgetColours.h"

namespace mq::about {

namespace {
constexpr int kLineHeight = 16;
const QColor kLogoText(0, 0, 128);

// Wording of the contact block: a placeholder standing for the maker's own.
struct ContactLine {
    const char* name;
    const char* text;
};
constexpr ContactLine kContact[] = {
    {"ContactName", "Instrument maker (placeholder)"},
    {"ContactAddress", "Street, postcode, town, country"},
    {"ContactPhone", "Tel. +00 000 000 000"},
    {"ContactFax", "Fax +00 000 000 001"},
    {"ContactMail", "E-mail: support@example.com"},
    {"ContactWeb", "Web: www.example.com"},
};
}  // namespace

QWidget* makePanel(QDialog* window, int left, int top, int width, int height) {
    const QPalette system = QApplication::palette();
    mq::setBackground(window, system.color(QPalette::Active, QPalette::Highlight));
    auto* panel = new QWidget(window);
    panel->setObjectName("Panel1");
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
    logo->setObjectName("Image1");
    logo->setGeometry(left, top, 294, 49);
    logo->setPixmap(artwork::Logo(294, 49, kLogoText));
    return logo;
}

void makeContactBlock(QWidget* parent, int left, int top) {
    for (const ContactLine& line : kContact) {
        makeLabel(parent, line.name, left, top, line.text);
        top += kLineHeight;
    }
    QLabel* version = makeLabel(parent, "Version", left, top, QString());
    version->resize(200, kLineHeight);
}

QPushButton* makeOkButton(QDialog* window, int left, int top) {
    auto* button = new QPushButton("OK", window);
    button->setObjectName("Button1");
    button->setGeometry(left, top, 129, 25);
    button->setDefault(true);
    return button;
}

}  // namespace mq::about
