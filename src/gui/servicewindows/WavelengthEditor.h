// The wavelength editor "WLEditor": ten rows of one wavelength each, read from and sent to the
// LUMETRA-82 with their own two opcodes (no EEPROM grid). Opened modally by the service
// window's "EDIT" button; each opening reads the list when the instrument is connected.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "language/WindowTexts.h"
#include "service/Wavelengths.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace mq {
struct AppContext;
class JobRunner;
}  // namespace mq

class WavelengthEditor : public QDialog {
    Q_OBJECT
  public:
    // `jobs`: where the window's exchanges with the instrument run.
    WavelengthEditor(mq::AppContext& context, mq::JobRunner& jobs);

  public slots:
    void formShow();
    void onReceive();
    void onSend();

    // Whether the main window's panel shows the instrument connected; unset: not connected.
    void setConnectedShown(std::function<bool()> shown) { connectedShown_ = std::move(shown); }
    // Escape and the close box: with values typed and not sent the window asks first (send,
    // close anyway, or stay), as its next opening reads the instrument's list over them.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    // Enter clicks the focused button and nothing else.
    void keyPressEvent(QKeyEvent* event) override;
    // A language was loaded: the window's texts are said again in it.
    void changeEvent(QEvent* event) override;

  private:
    // Each row's field's spoken name, with its number, in the language spoken now.
    void nameRows();
    // The window's fixed texts, said again when a language is loaded.
    mq::WindowTexts texts_{"WavelengthEditor"};
    // The controls; tests and tools find them by their object names.
    QWidget* headerPanel_;
    QLabel* title_;
    QLabel* columnHeading_;
    QLabel* sentState_;
    QPushButton* receiveButton_;
    QPushButton* sendButton_;
    // Row i: label w<i>, edit WL<i>, image v<i+1>.
    std::array<QLabel*, mq::kWavelengthRows> rowLabels_;
    std::array<QLineEdit*, mq::kWavelengthRows> edits_;
    std::array<QLabel*, mq::kWavelengthRows> sentMarks_;

    std::function<bool()> connectedShown_;
    // Builds the tables of edits and images that address row i by index.
    void assignE82Value();
    // The list read from the instrument into the edits; nothing read leaves them as they are,
    // and a row typed into while the list was being read keeps what was typed.
    void showReceived(const std::optional<std::vector<int>>& values);

    mq::AppContext& context_;
    mq::JobRunner& jobs_;
    // A value was typed since the list was last received or sent.
    bool unsentEdits_ = false;
    // The rows typed into since the list was last asked for.
    std::array<bool, mq::kWavelengthRows> typedSinceAsked_{};
};
