// The history's table: one row per attempt, its cells as the user reads them (the start in local
// time, the file by its name with the whole path in its tooltip), and the copy of its rows.
#include "mainwindow/HistoryDialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ControlNames.h"
#include "HistoryFile.h"
#include "history/HistoryLog.h"
#include "mainwindow/PlainText.h"

namespace controls = mq::names::historyControls;

namespace {

enum Column {
    kStarted,
    kProgram,
    kSerial,
    kUsbSerial,
    kPort,
    kStep,
    kVersionBefore,
    kVersionAfter,
    kOutcome,
    kReason,
    kFile,
    kSize,
    kSha256,
    kDuration,
    kColumns
};

const char* const kTitles[kColumns] = {QT_TRANSLATE_NOOP("HistoryDialog", "Started"),
                                       QT_TRANSLATE_NOOP("HistoryDialog", "Program"),
                                       QT_TRANSLATE_NOOP("HistoryDialog", "Serial number"),
                                       QT_TRANSLATE_NOOP("HistoryDialog", "USB serial"),
                                       QT_TRANSLATE_NOOP("HistoryDialog", "Port"),
                                       QT_TRANSLATE_NOOP("HistoryDialog", "Step"),
                                       QT_TRANSLATE_NOOP("HistoryDialog", "Version before"),
                                       QT_TRANSLATE_NOOP("HistoryDialog", "Version after"),
                                       QT_TRANSLATE_NOOP("HistoryDialog", "Outcome"),
                                       QT_TRANSLATE_NOOP("HistoryDialog", "Reason"),
                                       QT_TRANSLATE_NOOP("HistoryDialog", "File"),
                                       QT_TRANSLATE_NOOP("HistoryDialog", "Size (bytes)"),
                                       QT_TRANSLATE_NOOP("HistoryDialog", "SHA-256"),
                                       QT_TRANSLATE_NOOP("HistoryDialog", "Duration (s)")};

QString text(const std::string& value) {
    return QString::fromStdString(value);
}

// The start in local time, in the format of the user's own locale (the program's default locale
// is C, for its numbers): the date short, the time to the second. A stamp that is not the
// history's own form is shown as written.
QString localStart(const std::string& utc) {
    QDateTime moment = QDateTime::fromString(text(utc), Qt::ISODateWithMs);
    if (!moment.isValid()) {
        return text(utc);
    }
    moment = moment.toLocalTime();
    const QLocale locale = QLocale::system();
    QString time = locale.timeFormat(QLocale::LongFormat);
    // The long time format may name the zone; the table's times are all local.
    time.remove(QLatin1Char('t')).replace(QLatin1String("  "), QLatin1String(" "));
    return locale.toString(moment.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
           locale.toString(moment.time(), time.trimmed());
}

struct Cell {
    QString shown;
    QString tip;     // empty: none
    QString copied;  // what the copy holds: the shown text, or the whole of it
};

// A cell shown and copied as it is, without a tooltip.
Cell plain(const QString& shown) {
    return {shown, {}, shown};
}

Cell cellOf(const mq::UpdateRecord& attempt, int column) {
    switch (column) {
        case kStarted: {
            const QString shown = localStart(attempt.started);
            return {shown, text(attempt.started), shown};
        }
        case kProgram:
            return plain(text(attempt.program));
        case kSerial:
            return plain(text(attempt.serial));
        case kUsbSerial:
            return plain(text(attempt.usbSerial));
        case kPort:
            return plain(text(attempt.port));
        case kStep:
            return plain(text(attempt.step));
        case kVersionBefore:
            return plain(text(attempt.versionBefore));
        case kVersionAfter:
            return plain(text(attempt.versionAfter));
        case kOutcome:
            return plain(QString::fromLatin1(mq::outcomeText(attempt.outcome)));
        case kReason:
            return {text(attempt.reason), text(attempt.reason), text(attempt.reason)};
        case kFile: {
            const QString whole = text(attempt.file);
            // The history names a file by its whole path, written on either system.
            const QString name = whole.mid(std::max(whole.lastIndexOf(QLatin1Char('/')),
                                                    whole.lastIndexOf(QLatin1Char('\\'))) +
                                           1);
            return {name, whole, whole};
        }
        case kSize: {
            if (attempt.fileSize < 0) {
                return {};
            }
            return plain(QString::number(attempt.fileSize));
        }
        case kSha256:
            return plain(text(attempt.fileSha256));
        case kDuration: {
            if (attempt.durationMs < 0) {
                return {};
            }
            const double seconds = double(attempt.durationMs) / 1000.0;
            return {QString::number(seconds, 'f', 1), {}, QString::number(seconds, 'f', 3)};
        }
        default:
            return {};
    }
}

// A cell of copied text keeps its row whole: tabs and line breaks become spaces.
QString oneLine(QString text) {
    for (QChar& c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            c = QLatin1Char(' ');
        }
    }
    return text;
}

constexpr int kCopiedRole = Qt::UserRole + 1;

// The history as the window reads it: the whole file, or of a longer file its last
// kMostBytes from their first whole line on, so the window opens at once however long the
// history has grown. `cut` says which.
mq::HistoryReading readHistoryFile(const std::string& path, bool& cut) {
    QFile file(QString::fromStdString(path));
    cut = file.size() > HistoryDialog::kMostBytes;
    if (cut && file.open(QIODevice::ReadOnly) &&
        file.seek(file.size() - HistoryDialog::kMostBytes)) {
        const QByteArray tail = file.read(HistoryDialog::kMostBytes);
        const qsizetype firstLine = tail.indexOf('\n') + 1;
        return mq::readHistory(tail.mid(firstLine).toStdString());
    }
    cut = false;
    mq::HistoryFile store(path);
    mq::HistoryLog log(store);
    return log.read();
}

}  // namespace

HistoryDialog::HistoryDialog(std::string path, QWidget* parent)
    : QDialog(parent), path_(std::move(path)) {
    setObjectName(controls::kWindow);
    // Every fixed text comes with the others (retranslate).
    auto* layout = new QVBoxLayout(this);

    where_ = mq::plainLabel(new QLabel(this));
    where_->setObjectName(controls::kWhere);
    where_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    where_->setWordWrap(true);
    layout->addWidget(where_);

    warnings_ = mq::plainLabel(new QLabel(this));
    warnings_->setObjectName(controls::kWarnings);
    warnings_->setWordWrap(true);
    layout->addWidget(warnings_);

    empty_ = mq::plainLabel(new QLabel(this));
    empty_->setObjectName(controls::kEmpty);
    layout->addWidget(empty_);

    table_ = new QTableWidget(0, kColumns, this);
    table_->setObjectName(controls::kTable);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->verticalHeader()->setVisible(false);
    table_->setWordWrap(false);
    table_->installEventFilter(this);
    layout->addWidget(table_, 1);

    // Ctrl+C in the window copies the rows, as the button does.
    auto* copyAction = new QAction(this);
    copyAction->setShortcut(QKeySequence::Copy);
    copyAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copyAction, &QAction::triggered, this, &HistoryDialog::copyRows);
    addAction(copyAction);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    copy_ = new QPushButton(this);
    copy_->setObjectName(controls::kCopy);
    copy_->setAutoDefault(false);
    connect(copy_, &QPushButton::clicked, this, &HistoryDialog::copyRows);
    buttons->addWidget(copy_);
    close_ = new QPushButton(this);
    close_->setObjectName(controls::kClose);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    buttons->addWidget(close_);
    layout->addLayout(buttons);
    resize(1000, 420);
    retranslate();
}

void HistoryDialog::retranslate() {
    setWindowTitle(tr("Update history"));
    empty_->setText(tr("No update has been attempted yet."));
    table_->setAccessibleName(tr("Update attempts, newest first"));
    QStringList titles;
    for (const char* title : kTitles) {
        titles << tr(title);
    }
    table_->setHorizontalHeaderLabels(titles);
    copy_->setText(tr("Copy"));
    copy_->setAccessibleName(tr("Copy the selected attempts, or all of them"));
    close_->setText(tr("Close"));
    close_->setAccessibleName(tr("Close the update history"));
}

void HistoryDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        // The file's place and what was read of it, in the new words.
        if (reloaded_) {
            reload();
        }
    }
    QDialog::changeEvent(event);
}

void HistoryDialog::reload() {
    bool cut = false;
    mq::HistoryReading reading = readHistoryFile(path_, cut);
    std::vector<mq::UpdateRecord>& attempts = reading.attempts;
    // Newest first; the stamps are all UTC in one form, so their text sorts as they do. Of two
    // started in the same millisecond the one written later comes first.
    std::reverse(attempts.begin(), attempts.end());
    std::stable_sort(
        attempts.begin(), attempts.end(),
        [](const mq::UpdateRecord& a, const mq::UpdateRecord& b) { return a.started > b.started; });
    reloaded_ = true;
    QString where = tr("The update history is kept in %1.").arg(text(path_));
    if (cut) {
        where += ' ' + tr("It is larger than %1 MB: its last %1 MB are read, and line numbers "
                          "count from there.")
                           .arg(kMostBytes / (1024 * 1024));
    }
    if (attempts.size() > size_t(kMostRows)) {
        where += ' ' + tr("The newest %1 of its %2 attempts are shown.")
                           .arg(kMostRows)
                           .arg(qulonglong(attempts.size()));
        attempts.resize(kMostRows);
    }
    where_->setText(where);
    QStringList warnings;
    for (const std::string& warning : reading.warnings) {
        warnings << mq::inertText(warning);
    }
    warnings_->setText(warnings.join(QLatin1Char('\n')));
    warnings_->setVisible(!warnings.isEmpty());
    empty_->setVisible(attempts.empty() && reading.readable);

    table_->clearContents();
    table_->setRowCount(int(attempts.size()));
    for (int row = 0; row < int(attempts.size()); ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const Cell cell = cellOf(attempts[size_t(row)], column);
            // The history's cells are data a unit or another program wrote: each shown on its
            // one line, inert; the copy keeps them as written.
            auto* item = new QTableWidgetItem(mq::inertText(cell.shown));
            if (!cell.tip.isEmpty()) {
                item->setToolTip(mq::plainToolTip(mq::inertText(cell.tip)));
            }
            item->setData(kCopiedRole, cell.copied);
            table_->setItem(row, column, item);
        }
    }
    table_->resizeColumnsToContents();
}

QString HistoryDialog::copiedText() const {
    QList<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) {
        rows << index.row();
    }
    std::sort(rows.begin(), rows.end());
    if (rows.isEmpty()) {
        for (int row = 0; row < table_->rowCount(); ++row) {
            rows << row;
        }
    }
    QStringList lines;
    QStringList header;
    // The copied header stays in English, as the history file's own names do: the lines go to
    // support and to other programs.
    for (const char* title : kTitles) {
        header << QString::fromLatin1(title);
    }
    lines << header.join(QLatin1Char('\t'));
    for (int row : rows) {
        QStringList cells;
        for (int column = 0; column < kColumns; ++column) {
            const QTableWidgetItem* item = table_->item(row, column);
            cells << oneLine(item != nullptr ? item->data(kCopiedRole).toString() : QString());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool HistoryDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == table_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        copyRows();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void HistoryDialog::copyRows() {
    QApplication::clipboard()->setText(copiedText());
}
