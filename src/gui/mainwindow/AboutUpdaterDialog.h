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

  public slots:
    // Closes the window, which ends its modal showing; it can be shown again.
    void onOk();

  private:
    // The controls; tests and tools find them by their object names.
    QWidget* panel_;
    QLabel* logo_;
    QLabel* productCaption_;
    QLabel* productName_;
    QPushButton* okButton_;
};
