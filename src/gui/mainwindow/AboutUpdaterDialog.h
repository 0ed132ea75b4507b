// The About window of this program, "About MQ-418 Updater": the maker's logo, the product
// and version, the maker's contact block. Shown modally from the Help menu.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

class AboutUpdaterDialog : public QDialog {
    Q_OBJECT
  public:
    AboutUpdaterDialog();

    QWidget* Panel1;
    QLabel* Image1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* Button1;

  public slots:
    // Closes the window, which ends its modal showing; it can be shown again.
    void onOk();
};
