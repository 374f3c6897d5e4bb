// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>

#include <functional>

class QProgressDialog;
class QWidget;

namespace pendrake {

struct Platform;
class RecordLines;

// The progress of a long command that works in slices. Between two slices the
// event loop runs (so the window keeps repainting), and once the command has taken
// longer than showDelayMs() a progress dialog, window-modal to the window, shows
// how far it has got, with Cancel; until then clicks and keys wait.
class Progress {
public:
    explicit Progress(QWidget* window);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // Between two slices: `label` and `share` (0 to 1) say how far the command is.
    // False once Cancel has been pressed (or the window has gone).
    bool step(const QString& label, double share);

    // Runs `work` on a thread of its own while this thread runs the event loop
    // and shows `label` with the share that work reports, as step() does. The
    // report returns false once Cancel has been pressed, and work should then
    // return soon. Work touches nothing the windows use. False when cancelled;
    // either way work has ended when this returns.
    using Report = std::function<bool(double share)>;
    bool runAside(const QString& label, const std::function<void(const Report& report)>& work);

    // Half a second; tests show the dialog at once.
    static int showDelayMs();
    static void setShowDelayMs(int ms);

private:
    QPointer<QWidget> window_;
    // The window's child: gone with the window if that closes while this runs.
    QPointer<QProgressDialog> dialog_;
    QElapsedTimer started_, sinceEvents_;
    bool cancelled_ = false;
};

enum class PrintEnd {
    Printed,
    Cancelled,  // by the person: the job is dropped, nothing more said
    Failed,     // the printer failed and has said so
    ReadFailed, // the file could not be read: the job is dropped and that is said
    Busy,       // another document was being printed: that is said, this one not begun
};

// Prints one document from a file's records as `lines` hands them out, under the
// given name, with progress and Cancel for the window; lays out and sends each
// slice before the next is read. A failed read is told as `readFailure` followed
// by the reason.
PrintEnd printDocument(QWidget* window, Platform& platform, const QString& docName,
                       RecordLines& lines, const QString& readFailure);

} // namespace pendrake
