// Help's "Update history…": every update attempt of both programs as a table, newest first,
// read from the history file each time the window opens; where the file is; the lines that
// could not be read. The selected rows (all when none is selected) copy as tab-separated text.
#pragma once

#include <QDialog>
#include <QString>
#include <QtGlobal>
#include <string>

class QLabel;
class QPushButton;
class QTableWidget;

class HistoryDialog : public QDialog {
    Q_OBJECT
  public:
    // The most attempts the table shows, the newest; the rest stay in the file.
    static constexpr int kMostRows = 5000;
    // The most of the file read, its end: some 8000 attempts.
    static constexpr qint64 kMostBytes = 8 * 1024 * 1024;

    // `path`: the history file.
    explicit HistoryDialog(std::string path, QWidget* parent = nullptr);

    // Reads the file again and fills the table.
    void reload();
    // The selected rows, or every row when none is selected, as tab-separated lines after a
    // header line; the file column holds the whole path.
    QString copiedText() const;

  public slots:
    void copyRows();

  protected:
    // Ctrl+C on the table copies the rows, not only the cell the view would copy.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A language was loaded: the window's texts are said again in it.
    void changeEvent(QEvent* event) override;

  private:
    // Says the window's fixed texts in the language spoken now.
    void retranslate();

    std::string path_;
    bool reloaded_ = false;  // reload() has filled the window once
    QLabel* where_;
    QLabel* warnings_;
    QLabel* empty_;
    QTableWidget* table_;
    QPushButton* copy_;
    QPushButton* close_;
};
