// Each item shows its window without a modal loop of its own: the service window opens the
// wavelength editor modally as always, but from here it is one more window beside the others.
#include "mainwindow/ServiceMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <utility>
#include <vector>

#include "ControlNames.h"

namespace controls = mq::names::mainControls;

namespace mq {

namespace {
// The menu says its title and items again when a language is loaded.
class ServiceMenu : public QMenu {
  public:
    using QMenu::QMenu;

    void addItem(const char* objectName, const char* text, QWidget& window) {
        QAction* item = addAction(QString());
        item->setObjectName(objectName);
        QObject::connect(item, &QAction::triggered, &window, [&window] {
            window.show();
            window.raise();
            window.activateWindow();
        });
        items_.push_back({item, text});
    }

    void retranslate() {
        setTitle(QCoreApplication::translate("ServiceMenu", "&Service"));
        for (const auto& [item, text] : items_) {
            item->setText(QCoreApplication::translate("ServiceMenu", text));
        }
    }

  protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) {
            retranslate();
        }
        QMenu::changeEvent(event);
    }

  private:
    std::vector<std::pair<QAction*, const char*>> items_;
};
}  // namespace

QMenu* addServiceMenu(QMainWindow& main, QWidget& serviceWindow, QWidget& wavelengthEditor,
                      QWidget& hardwareTest) {
    QMenuBar* bar = main.menuBar();
    auto* menu = new ServiceMenu(bar);
    menu->setObjectName(controls::kServiceMenu);
    menu->addItem(controls::kOpenServiceWindow,
                  QT_TRANSLATE_NOOP("ServiceMenu", "&LUMETRA-82 service window"), serviceWindow);
    menu->addItem(controls::kOpenWavelengthEditor,
                  QT_TRANSLATE_NOOP("ServiceMenu", "&Wavelength editor"), wavelengthEditor);
    menu->addItem(controls::kOpenHardwareTest,
                  QT_TRANSLATE_NOOP("ServiceMenu", "&Hardware test window"), hardwareTest);
    menu->retranslate();
    const auto* help = main.findChild<QMenu*>("Ayuda1");
    if (help != nullptr) {
        bar->insertMenu(help->menuAction(), menu);
    } else {
        bar->addMenu(menu);
    }
    return menu;
}

}  // namespace mq
