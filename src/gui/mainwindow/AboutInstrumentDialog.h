// The About window of the instrument, "About MQ-418": product name, an empty photo frame, the
// maker's logo and contact block. Shown modally from the Help menu; nothing in it changes.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

class AboutInstrumentDialog : public QDialog {
    Q_OBJECT
  public:
    AboutInstrumentDialog();

  public slots:
    // Closes the window, which ends its modal showing; it can be shown again.
    void onOk();

  private:
    // The controls; tests and tools find them by their object names.
    QWidget* panel_;
    QLabel* productCaption_;
    QLabel* productName_;
    QLabel* photo_;
    QLabel* logo_;
    QPushButton* okButton_;
};
