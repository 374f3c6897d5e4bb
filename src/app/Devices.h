// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Printer.h"
#include "SerialPort.h"

#include <QStringList>

#include <memory>

namespace pendrake {

class Dialogs;
class SettingsStore;

// The program's printer and serial line live in a module loaded when one of them is
// first used, so that start-up maps neither Qt's print support nor its serial port
// library (nor udev, which that one brings).
class DeviceModule {
public:
    // Where the module is looked for, in order: beside the program (the build tree),
    // then where it is installed.
    static QStringList defaultPaths();
    explicit DeviceModule(QStringList paths = defaultPaths());

    // A function of the module; null when the module cannot be loaded, with why() set.
    void* function(const char* name);
    // Why the module cannot be loaded, in one line.
    QString why() const { return why_; }

private:
    QStringList paths_;
    void* handle_ = nullptr;
    bool tried_ = false;
    QString why_;
};

// The default printer, made at the first line of the first document. Where the module
// is missing, every document fails with one message saying why.
class LazyPrinter final : public Printer {
public:
    LazyPrinter(DeviceModule& module, Dialogs& dialogs);
    ~LazyPrinter() override;

    void print(const QString& line) override;
    void newPage() override;
    void printImage(const QImage& image) override;
    bool endDoc() override;
    void setDocName(const QString& name) override;
    void abort() override;
    int page() const override;
    bool failed() const override;

private:
    // The printer, or null (the person told once per document) when there is none.
    Printer* real();

    DeviceModule& module_;
    Dialogs& dialogs_;
    std::unique_ptr<Printer> real_;
    QString docName_;
    bool told_ = false;
};

// The serial line, made when it is first asked for anything. Where the module is
// missing, no port opens, and the reason is the error.
class LazySerialPort final : public SerialPort {
public:
    LazySerialPort(DeviceModule& module, SettingsStore& settings);
    ~LazySerialPort() override;

    bool setPortNumber(int n, QString* error) override;
    int portNumber() const override;
    bool open(QString* error) override;
    bool isOpen() const override;
    void close() override;
    void discardInput() override;
    qint64 bytesWaiting() override;
    QByteArray readAll() override;
    bool write(const QByteArray& bytes) override;
    std::vector<Choice> choices() const override;

private:
    SerialPort* real() const;

    DeviceModule& module_;
    SettingsStore& settings_;
    mutable std::unique_ptr<SerialPort> real_;
    mutable bool tried_ = false;
    int number_ = 1;
};

} // namespace pendrake
