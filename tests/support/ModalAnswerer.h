// Answers the program's real modal dialogs without a person: each expectation waits for a
// modal window of a given object name to come up (the file dialog CarregarHex, the
// confirmation ConfUpgr, ...) and then acts on it as a user would.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <functional>

#include "ControlNames.h"

namespace mq::test {

class ModalAnswerer : public QObject {
  public:
    using Action = std::function<void(QWidget*)>;
    // Acts on the window and says whether it could; false leaves the expectation in place to
    // try again at the next poll (a file dialog still loading its folder, for example).
    using Attempt = std::function<bool(QWidget*)>;

    ModalAnswerer() {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, &ModalAnswerer::poll);
        timer_.start();
    }

    void expect(const QString& objectName, Action action) {
        expected_.push_back({objectName, [action](QWidget* w) {
                                 action(w);
                                 return true;
                             }});
    }
    void Try(const QString& objectName, Attempt attempt) {
        expected_.push_back({objectName, std::move(attempt)});
    }
    // Picks `path` in the file dialog and accepts it.
    void chooseFile(const QString& path) {
        Try(names::mainControls::kFileDialog, [path](QWidget* w) {
            auto* dialog = static_cast<QFileDialog*>(w);
            // Types the full name into the dialog's file-name box, as a user may do. The
            // dialog loads its folder in the background and may still replace what was
            // typed; accept only once the file is really what the dialog would return.
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            if (name == nullptr) {
                return false;
            }
            name->setText(path);
            if (dialog->selectedFiles() != QStringList{path}) {
                return false;
            }
            static_cast<QDialog*>(dialog)->accept();  // as the Open button does
            return true;
        });
    }
    void cancelFile() {
        expect(names::mainControls::kFileDialog,
               [](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    }
    // Clicks the named button of the confirmation dialog ("SI" or "NO"), after letting the
    // test look at the dialog as shown.
    void answer(const QString& button, Action look = {}) {
        expect(names::confirmControls::kWindow, [button, look](QWidget* w) {
            if (look) {
                look(w);
            }
            w->findChild<QPushButton*>(button)->click();
        });
    }

    // Expectations not met yet.
    int pending() const { return static_cast<int>(expected_.size()); }
    // Object names of modal windows that came up with nothing expected of them, and of those
    // an attempt kept failing on until the answerer gave up ("gave up on CarregarHex").
    QStringList unexpected;

    // How long attempts may keep failing on one window before it is rejected: a test that
    // cannot act fails with a reason instead of hanging until CTest kills it.
    static constexpr qint64 kGiveUpMs = 30000;

  private:
    struct Expectation {
        QString objectName;
        Attempt action;
    };

    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || modal == handled_) {
            return;
        }
        if (expected_.empty() || modal->objectName() != expected_.front().objectName) {
            unexpected << modal->objectName();
            handled_ = modal;
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();  // never leave a test waiting for a person
            }
            return;
        }
        if (busy_) {
            return;  // an action that opened a nested event loop is still running
        }
        if (attempting_ != modal) {
            attempting_ = modal;
            attemptingFor_.start();
        }
        busy_ = true;
        Attempt action = expected_.front().action;
        const bool done = action(modal);
        busy_ = false;
        if (done) {
            expected_.pop_front();
            handled_ = nullptr;
            attempting_ = nullptr;
        } else if (attemptingFor_.hasExpired(kGiveUpMs)) {
            unexpected << "gave up on " + modal->objectName();
            expected_.pop_front();
            handled_ = modal;
            attempting_ = nullptr;
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            }
        }
    }

    QTimer timer_;
    std::deque<Expectation> expected_;
    QWidget* handled_ = nullptr;
    QWidget* attempting_ = nullptr;  // the window the front expectation is being tried on
    QElapsedTimer attemptingFor_;
    bool busy_ = false;
};

}  // namespace mq::test
