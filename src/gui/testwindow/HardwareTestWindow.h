// The hardware test window "Proves": sixteen test signals of IC21 and of IC41 as two check
// lists and the attenuator as a spin box. Every change goes to the instrument at once; the
// window keeps no state beyond its controls. Created hidden; nothing in the program opens it.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "language/WindowTexts.h"
#include "testmode/TestCommands.h"

class QLabel;
class QListWidget;
class AttenuatorBox;

namespace mq {
struct AppContext;
class JobRunner;
}  // namespace mq

class HardwareTestWindow : public QDialog {
    Q_OBJECT
  public:
    // `jobs`: where the window's exchanges with the instrument run.
    HardwareTestWindow(mq::AppContext& context, mq::JobRunner& jobs);
    ~HardwareTestWindow() override;

  public slots:
    void onIC21SignalToggled();
    void onIC41SignalToggled();
    // The attenuator field's text became `text`: sends it when it differs from the text last
    // handled, or resets a field that holds no whole number.
    void onAttenuatorEdited(const QString& text);
    // The attenuator field is left (focus gone, or Enter): sends the value the field brought
    // into range, if that differs from the value last sent.
    void onAttenuatorLeft();

  protected:
    // A language was loaded: the window's texts are said again in it.
    void changeEvent(QEvent* event) override;

  private:
    // The window's fixed texts, said again when a language is loaded.
    mq::WindowTexts texts_{"HardwareTestWindow"};
    // The controls; tests and tools find them by their object names.
    QLabel* ic21Heading_;
    QLabel* ic41Heading_;
    QLabel* attenuatorHeading_;
    QListWidget* ic21Signals_;
    QListWidget* ic41Signals_;
    AttenuatorBox* attenuator_;

    // Queues commands of the window as one exchange: each goes out once the one before it was
    // taken; a refused one ends the exchange after message 210.
    void send(std::vector<std::string> commands);
    // The chip's preparatory command, then its signals as `list` shows them.
    void sendSignals(mq::testmode::Chip chip, const QListWidget* list);

    // The attenuator text last handled: a change is sent once, whichever signal brings it.
    QString atenText_;
    // The value that text stood for.
    int atenValue_ = 0;
    // Exchanges of this window queued and not done: a command on its way, or its refusal box up.
    int sending_ = 0;
    // Places the three columns side by side, each as wide as its heading needs.
    void layOutColumns();
    QListWidget* makeList(const char* name, int left, const std::array<const char*, 16>& items);
    static uint16_t bits(const QListWidget* list);

    mq::AppContext& context_;
    mq::JobRunner& jobs_;
};
