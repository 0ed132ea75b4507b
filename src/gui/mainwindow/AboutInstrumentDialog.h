// The About window of the instrument, "About MQ-418": product name, an empty photo frame, the
// maker's logo and contact block, and the facts of the unit connected when it is shown (model,
// serial number, interface version). Shown modally from the Help menu.
#pragma once

#include <QDialog>

namespace mq {
struct ConnectionFacts;
}
class QLabel;
class QPushButton;
class QWidget;

class AboutInstrumentDialog : public QDialog {
    Q_OBJECT
  public:
    AboutInstrumentDialog();

    // The unit the connection panel shows (null or not found: none is connected).
    void showUnit(const mq::ConnectionFacts* facts);

  public slots:
    // Closes the window, which ends its modal showing; it can be shown again.
    void onOk();

  protected:
    // A language was loaded: the window's texts are said again in it.
    void changeEvent(QEvent* event) override;

  private:
    void retranslate();
    // The unit last shown, to say it again in another language.
    bool unitFound_ = false;
    QString unitModel_;
    QString unitSerial_;
    QString unitVersion_;
    // The controls; tests and tools find them by their object names.
    QWidget* panel_;
    QLabel* productCaption_;
    QLabel* productName_;
    QLabel* photo_;
    QLabel* logo_;
    QLabel* unit_;
    QPushButton* okButton_;
};
