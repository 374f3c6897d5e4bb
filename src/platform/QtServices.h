#pragma once

#include "Clipboard.h"
#include "Dialogs.h"
#include "Printer.h"
#include "SettingsStore.h"

#include <QPainter>
#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;

namespace pendrake {

// Message and input boxes over QMessageBox and QInputDialog, parented to the
// active window. Texts are shown as plain text, so record contents never turn
// into markup; CR LF, LF CR and lone CR or LF are line breaks.
class QtDialogs final : public Dialogs {
public:
    // The same defaults as Dialogs, for callers holding a QtDialogs.
    Answer message(const QString& text, const QString& title = kDefaultTitle,
                   Buttons buttons = Buttons::Ok, Icon icon = Icon::None) override;
    QString input(const QString& prompt, const QString& title = kDefaultTitle,
                  const QString& defaultText = QString(), bool hidden = false) override;
    // QFileDialog, starting where the last file was chosen (at first the
    // documents folder), never in the data files' working directory by chance.
    QString openFileName(const QString& title, const QString& filter) override;
    QString saveFileName(const QString& title, const QString& suggestedName,
                         const QString& filter) override;

    // The text as a box shows it.
    static QString lineBreaks(const QString& text);

private:
    QString startDirectory() const;
    QString lastDirectory_;
};

// QSettings in INI format, one file per application ("<app>.ini") in the user's
// configuration folder, or in the given folder.
class QtSettingsStore final : public SettingsStore {
public:
    explicit QtSettingsStore(const QString& directory = QString());

    QString read(const QString& app, const QString& section, const QString& key,
                 const QString& defaultValue) const override;
    void write(const QString& app, const QString& section, const QString& key,
               const QString& value) override;

    QString fileFor(const QString& app) const;

private:
    QString directory_;
};

// The default printer, in its default font. When the system has no printer the
// document goes to a PDF file in the user's documents folder, and one message
// says where. setPdfOutput() or the environment variable PENDRAKE_PDF_OUTPUT
// send every document to a PDF file instead (the first to that name, later ones
// to "<name>-2.pdf", "<name>-3.pdf" ...).
class QtPrinter final : public Printer {
public:
    explicit QtPrinter(Dialogs& dialogs);
    ~QtPrinter() override;

    void print(const QString& line) override;
    void newPage() override;
    void printImage(const QImage& image) override;
    bool endDoc() override;

    void setPdfOutput(const QString& path) { pdfOutput_ = path; }
    // Where documents go when the system has no printer (default: the user's
    // documents folder).
    void setFallbackDirectory(const QString& directory) { fallbackDirectory_ = directory; }
    // Every PDF file written so far, in order.
    const QStringList& pdfFiles() const { return pdfFiles_; }

private:
    bool begin();
    bool ensurePage();
    void fail();
    QString forcedPdfPath() const;
    QString nextForcedPath(const QString& base) const;
    QString fallbackPdfPath() const;

    Dialogs& dialogs_;
    QString pdfOutput_;
    QString fallbackDirectory_;
    QStringList pdfFiles_;

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    bool begun_ = false;
    bool failed_ = false;
    bool pageUsed_ = false;   // something is on the current page
    bool pageClosed_ = false; // the current page holds an image: nothing more on it
    QString pendingFallback_; // where a document without a printer is going
    bool fallbackTold_ = false;
    qreal y_ = 0;
};

class QtClipboard final : public Clipboard {
public:
    void clear() override;
    void setText(const QString& text) override;
    QString text() const override;
};

class QtBeeper final : public Beeper {
public:
    void beep() override;
};

} // namespace pendrake
