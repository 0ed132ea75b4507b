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

    QWidget* Panel1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Foto;
    QLabel* Image1;
    QPushButton* Button1;

  public slots:
    // Closes the window, which ends its modal showing; it can be shown again.
    void onOk();
};
