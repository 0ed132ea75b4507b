// The connection panel's choice of unit when several MQ-418s are connected: one entry per unit
// ("serial  port"), the unit another program holds marked "in use by …", and the chosen unit
// kept while it is off the bus (restarting, or unplugged) until another is chosen. Hidden while
// there is one entry or none. It keeps what it knows of each unit for the next survey, so a unit
// that is not chosen is read once, not at every refresh.
#pragma once

#include <QComboBox>
#include <optional>
#include <vector>

#include "protocol/BusSurvey.h"
#include "protocol/UnitIdentity.h"

namespace mq {

class UnitChoiceBox : public QComboBox {
    Q_OBJECT
  public:
    explicit UnitChoiceBox(QWidget* parent);

    // What a refresh found: the units listed (surveyed when several), and the unit the panel's
    // facts were read from with the serial number it read (`shown` null when none was found).
    // With several units and no choice yet, the one shown becomes the choice.
    void showBus(const std::vector<BusUnit>& units, const HidDeviceInfo* shown,
                 const std::string& shownSerial);
    // The panel has read the chosen unit again within another job (a service window's write
    // may have changed its serial number): its entry says what was read.
    void showChosenSerial(const std::string& serial);
    // The unit chosen, as its pin names it; none while no choice was made.
    std::optional<UnitIdentity> chosen() const;
    // The chosen entry's unit is held by another program, as the last survey found it.
    bool chosenBusy() const;
    // What the last refresh knew of each unit, for the next survey.
    const std::vector<BusUnit>& known() const { return units_; }
    // The entries' texts, in order.
    static QString entryText(const BusUnit& unit, bool present);

  signals:
    // The user chose another unit.
    void unitChosen();

  protected:
    // A language was loaded: the tip, the names and the entries are said again in it.
    void changeEvent(QEvent* event) override;

  private:
    void retranslate();
    void onActivated(int index);
    void fill();

    std::vector<BusUnit> units_;  // the entries: the units listed, then the chosen one if gone
    std::vector<bool> present_;   // each entry's unit is listed now
    std::optional<HidDeviceInfo> chosen_;
};

}  // namespace mq
