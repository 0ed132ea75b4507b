// The About window of this program, "About MQ-418 Updater": the maker's logo, the product
// and version, the maker's contact block, the licence and the versions of Qt, hidapi and the
// system, which support asks for first. Shown modally from the Help menu.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QWidget;

class AboutUpdaterDialog : public QDialog {
    Q_OBJECT
  public:
    AboutUpdaterDialog();

    // The details block: version, licence, Qt and hidapi as loaded, the system.
    static QString detailsText();

  public slots:
    // Closes the window, which ends its modal showing; it can be shown again.
    void onOk();

  protected:
    // A language was loaded: the window's texts are said again in it.
    void changeEvent(QEvent* event) override;

  private:
    void retranslate();
    // The controls; tests and tools find them by their object names.
    QWidget* panel_;
    QLabel* logo_;
    QLabel* productCaption_;
    QLabel* productName_;
    QLabel* details_;
    QPushButton* okButton_;
};
