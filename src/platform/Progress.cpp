// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Progress.h"

#include "Platform.h"
#include "RecordLines.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QProgressDialog>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>

namespace pendrake {

namespace {
int showDelay = 500;
// How often the event loop runs, and the dialog shows the progress, during the work.
constexpr int kEventsEveryMs = 50;
constexpr int kSteps = 1000;
bool printing = false;
} // namespace

int Progress::showDelayMs() {
    return showDelay;
}

void Progress::setShowDelayMs(int ms) {
    showDelay = ms;
}

Progress::Progress(QWidget* window) : window_(window) {
    started_.start();
    sinceEvents_.start();
}

Progress::~Progress() {
    delete dialog_;
    // Clicks and keys held back are taken once the command has returned.
    if (QAbstractEventDispatcher* events = QAbstractEventDispatcher::instance()) events->wakeUp();
}

bool Progress::step(const QString& label, double share) {
    cancelled_ = cancelled_ || !window_;
    if (cancelled_) return false;
    const bool showNow = !dialog_ && started_.elapsed() >= showDelay && window_;
    // Slices come far more often than a person can see: the dialog is brought up
    // to date and the event loop run a few times a second, not after each.
    if (!showNow && sinceEvents_.elapsed() < kEventsEveryMs) return true;
    if (showNow) {
        dialog_ = new QProgressDialog(
            label, QCoreApplication::translate("pendrake::Progress", "Cancel"), 0, kSteps, window_);
        dialog_->setObjectName(QStringLiteral("progress"));
        dialog_->setWindowTitle(window_->windowTitle());
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setMinimumDuration(0);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->show();
    }
    if (dialog_) {
        dialog_->setLabelText(label);
        dialog_->setValue(std::clamp(int(share * kSteps), 0, kSteps));
    }
    // Until the dialog shows (and blocks the window), clicks and keys wait for the end of
    // the command, so they cannot start another one in the middle of it.
    QCoreApplication::processEvents(dialog_ ? QEventLoop::AllEvents
                                            : QEventLoop::ExcludeUserInputEvents);
    sinceEvents_.restart();
    cancelled_ = !window_ || (dialog_ && dialog_->wasCanceled());
    return !cancelled_;
}

bool Progress::runAside(const QString& label,
                        const std::function<void(const Report& report)>& work) {
    std::atomic<double> share = 0;
    std::atomic<bool> stop = false;
    const Report report = [&](double s) {
        share.store(s, std::memory_order_relaxed);
        return !stop.load(std::memory_order_relaxed);
    };
    // The future's end waits for the thread, whichever way this returns.
    std::future<void> done = std::async(std::launch::async, [&] { work(report); });
    constexpr auto kWait = std::chrono::milliseconds(kEventsEveryMs / 5);
    do {
        if (!step(label, share.load(std::memory_order_relaxed))) {
            stop.store(true, std::memory_order_relaxed);
            done.get();
            return false;
        }
    } while (done.wait_for(kWait) != std::future_status::ready);
    done.get();
    return true;
}

PrintEnd printDocument(QWidget* window, Platform& platform, const QString& docName,
                       RecordLines& lines, const QString& readFailure) {
    // The event loop runs between slices: a print started from another window
    // meanwhile must not add its lines to this document.
    if (printing) {
        platform.dialogs.message(QCoreApplication::translate(
            "pendrake::Progress",
            "Another document is being printed. Print again when it is done."));
        return PrintEnd::Busy;
    }
    Printer& printer = platform.printer;
    printing = true;
    struct Done {
        ~Done() { printing = false; }
    } done;
    printer.setDocName(docName);
    Progress progress(window);
    QStringList slice;
    while (lines.next(slice)) {
        for (const QString& line : std::as_const(slice)) {
            printer.print(line);
            if (printer.failed()) break;
        }
        slice.clear();
        if (printer.failed()) {
            printer.endDoc();
            return PrintEnd::Failed;
        }
        const QString label =
            QCoreApplication::translate("pendrake::Progress", "Printing\u2026 page %1")
                .arg(printer.page());
        if (!progress.step(label, lines.share())) {
            printer.abort();
            return PrintEnd::Cancelled;
        }
    }
    if (lines.failed()) {
        printer.abort();
        platform.dialogs.message(readFailure + lines.errorString());
        return PrintEnd::ReadFailed;
    }
    return printer.endDoc() ? PrintEnd::Printed : PrintEnd::Failed;
}

} // namespace pendrake
