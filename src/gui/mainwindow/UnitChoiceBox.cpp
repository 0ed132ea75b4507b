// Entries of the choice of unit, rebuilt at every refresh from what it found.
#include "mainwindow/UnitChoiceBox.h"

#include <QAbstractItemView>
#include <QEvent>
#include <cstddef>

#include "mainwindow/PlainText.h"
#include "update/LinkFaultText.h"

namespace mq {

namespace {
// The port as the user knows it: from the root hub on ("usb1/1-2", "usb1/1-2/1-2.4" on Linux,
// "USBROOT(0)#USB(2)" on Windows), not the controller's bus address before it, which the box
// has no room for; the entry's tooltip gives the whole.
QString shortPort(const std::string& port) {
    const size_t linuxHub = port.find("/usb");
    if (linuxHub != std::string::npos) {
        return QString::fromStdString(port.substr(linuxHub + 1));
    }
    const size_t windowsHub = port.find("USBROOT(");
    if (windowsHub != std::string::npos) {
        return QString::fromStdString(port.substr(windowsHub));
    }
    return QString::fromStdString(port);
}

}  // namespace

UnitChoiceBox::UnitChoiceBox(QWidget* parent) : QComboBox(parent) {
    retranslate();
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    hide();
    connect(this, qOverload<int>(&QComboBox::activated), this, &UnitChoiceBox::onActivated);
}

void UnitChoiceBox::retranslate() {
    const QString tip =
        tr("Several MQ-418s are connected: the panel, both Steps and the service "
           "windows work with the one chosen here.");
    setToolTip(tip);
    // A screen reader names the box by what it chooses, not by the entry shown in it.
    setAccessibleName(tr("MQ-418 to work with"));
    setAccessibleDescription(tip);
}

void UnitChoiceBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        if (!units_.empty()) {
            fill();
        }
    }
    QComboBox::changeEvent(event);
}

QString UnitChoiceBox::entryText(const BusUnit& unit, bool present) {
    const HidDeviceInfo& device = unit.device;
    // The serial number in the unit's EEPROM (8-bit text) where it was read, else what the USB
    // descriptor says, else the node; the unit's texts and the holder's name shown inert, so an
    // entry stays one line.
    QString name = !unit.serial.empty()     ? unitText(unit.serial)
                   : !device.serial.empty() ? inertText(device.serial)
                                            : inertText(device.path);
    if (!device.port.empty()) {
        name += "  " + shortPort(device.port);
    } else if (!unit.serial.empty() || !device.serial.empty()) {
        name += "  " + inertText(device.path);
    }
    if (!present) {
        return tr("%1  (not connected)").arg(name);
    }
    if (unit.busy) {
        const std::string holder = holderName(unit.holder);
        return holder.empty() ? tr("%1  (in use by another program)").arg(name)
                              : tr("%1  (in use by %2)").arg(name, inertText(holder));
    }
    return name;
}

void UnitChoiceBox::showBus(const std::vector<BusUnit>& units, const HidDeviceInfo* shown,
                            const std::string& shownSerial) {
    std::vector<BusUnit> entries = units;
    std::vector<bool> present(entries.size(), true);
    bool chosenListed = false;
    for (BusUnit& unit : entries) {
        if (shown != nullptr && sameUnit(unit.device, *shown) && unit.device.path == shown->path) {
            // The panel has just read it: its serial number is the freshest there is.
            unit.serial = shownSerial;
            unit.serialRead = true;
        }
        if (chosen_ && !chosenListed && sameUnit(unit.device, *chosen_)) {
            // Back from a restart under a new node: the choice follows it there.
            chosen_ = unit.device;
            chosenListed = true;
        }
    }
    if (chosen_ && !chosenListed) {
        // Off the bus: restarting, or unplugged. It stays, and stays chosen, until another is.
        for (size_t i = 0; i < units_.size(); ++i) {
            if (sameUnit(units_[i].device, *chosen_)) {
                entries.push_back(units_[i]);
                present.push_back(false);
                break;
            }
        }
    }
    if (!chosen_ && entries.size() > 1) {
        // Several units and no choice yet: the one the panel found is the one it shows.
        chosen_ = shown != nullptr ? *shown : entries.front().device;
    }
    units_ = std::move(entries);
    present_ = std::move(present);
    fill();
}

void UnitChoiceBox::fill() {
    const QSignalBlocker quiet(this);
    clear();
    int current = -1;
    for (size_t i = 0; i < units_.size(); ++i) {
        addItem(entryText(units_[i], present_[i]));
        const HidDeviceInfo& device = units_[i].device;
        setItemData(int(i),
                    device.port.empty() ? QString::fromStdString(device.path)
                                        : tr("%1, port %2")
                                              .arg(QString::fromStdString(device.path),
                                                   QString::fromStdString(device.port)),
                    Qt::ToolTipRole);
        if (chosen_ && current < 0 && sameUnit(units_[i].device, *chosen_)) {
            current = int(i);
        }
    }
    setCurrentIndex(current);
    // The list opens as wide as its longest entry ("in use by …" with its holder), even where
    // the closed box shows less of it.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 2 * view()->frameWidth());
    setVisible(units_.size() > 1);
}

void UnitChoiceBox::showChosenSerial(const std::string& serial) {
    const int index = currentIndex();
    if (index < 0 || size_t(index) >= units_.size() || !present_[size_t(index)]) {
        return;
    }
    BusUnit& unit = units_[size_t(index)];
    unit.serial = serial;
    unit.serialRead = true;
    setItemText(index, entryText(unit, true));
}

std::optional<UnitIdentity> UnitChoiceBox::chosen() const {
    if (!chosen_) {
        return std::nullopt;
    }
    return identityOf(*chosen_);
}

bool UnitChoiceBox::chosenBusy() const {
    const int index = currentIndex();
    return index >= 0 && size_t(index) < units_.size() && present_[size_t(index)] &&
           units_[size_t(index)].busy;
}

void UnitChoiceBox::onActivated(int index) {
    if (index < 0 || size_t(index) >= units_.size()) {
        return;
    }
    const HidDeviceInfo& device = units_[size_t(index)].device;
    if (chosen_ && sameUnit(device, *chosen_)) {
        return;
    }
    chosen_ = device;
    // A unit that was chosen and is gone leaves the list with the choice.
    for (size_t i = units_.size(); i-- > 0;) {
        if (!present_[i]) {
            units_.erase(units_.begin() + std::ptrdiff_t(i));
            present_.erase(present_.begin() + std::ptrdiff_t(i));
        }
    }
    fill();
    emit unitChosen();
}

}  // namespace mq
