// Each item shows its window without a modal loop of its own: the service window opens the
// wavelength editor modally as always, but from here it is one more window beside the others.
#include "mainwindow/ServiceMenu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "ControlNames.h"

namespace controls = mq::names::mainControls;

namespace mq {

namespace {
void addItem(QMenu* menu, const char* objectName, const char* text, QWidget& window) {
    QAction* item = menu->addAction(text);
    item->setObjectName(objectName);
    QObject::connect(item, &QAction::triggered, &window, [&window] {
        window.show();
        window.raise();
        window.activateWindow();
    });
}
}  // namespace

QMenu* addServiceMenu(QMainWindow& main, QWidget& serviceWindow, QWidget& wavelengthEditor,
                      QWidget& hardwareTest) {
    QMenuBar* bar = main.menuBar();
    auto* menu = new QMenu("&Service", bar);
    menu->setObjectName(controls::kServiceMenu);
    addItem(menu, controls::kOpenServiceWindow, "&LUMETRA-82 service window", serviceWindow);
    addItem(menu, controls::kOpenWavelengthEditor, "&Wavelength editor", wavelengthEditor);
    addItem(menu, controls::kOpenHardwareTest, "&Hardware test window", hardwareTest);
    const auto* help = main.findChild<QMenu*>("Ayuda1");
    if (help != nullptr) {
        bar->insertMenu(help->menuAction(), menu);
    } else {
        bar->addMenu(menu);
    }
    return menu;
}

}  // namespace mq
