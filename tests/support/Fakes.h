// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ActivationTracker.h"
#include "Platform.h"
#include "ScriptedDialogs.h"

#include <QImage>
#include <QMap>
#include <QStringList>

#include <functional>
#include <memory>

namespace pendrake::test {

class FakeClock final : public Clock {
public:
    QDateTime now() const override { return now_; }
    void set(const QDateTime& t) { now_ = t; }
    void advance(qint64 seconds) { now_ = now_.addSecs(seconds); }

private:
    QDateTime now_{QDate(1996, 3, 5), QTime(10, 15, 22)};
};

// Settings kept in memory, keyed "app/section/key".
class MemorySettings final : public SettingsStore {
public:
    QString read(const QString& app, const QString& section, const QString& key,
                 const QString& defaultValue) const override {
        return values.value(app + '|' + section + '|' + key, defaultValue);
    }
    void write(const QString& app, const QString& section, const QString& key,
               const QString& value) override {
        values.insert(app + '|' + section + '|' + key, value);
    }
    QMap<QString, QString> values;
};

// Keeps every document printed: its print lines, as given, in order.
class RecordingPrinter final : public Printer {
public:
    void print(const QString& line) override { current_ << line; }
    void newPage() override { current_ << QStringLiteral("<new page>"); }
    void printImage(const QImage& image) override {
        images << image;
        current_ << QStringLiteral("<image>");
    }
    bool endDoc() override {
        documents << current_;
        docNames << docName_;
        current_.clear();
        docName_.clear();
        return !failEnd;
    }
    void setDocName(const QString& name) override { docName_ = name; }
    void abort() override {
        ++aborted;
        current_.clear();
        docName_.clear();
    }
    bool failed() const override { return failing; }
    QStringList pending() const { return current_; }

    QList<QStringList> documents;
    bool failing = false; // as a printer that has failed and said so
    QStringList docNames; // one for each document
    int aborted = 0;
    QList<QImage> images;
    bool failEnd = false;

private:
    QStringList current_;
    QString docName_;
};

class FakeClipboard final : public Clipboard {
public:
    void clear() override { text_.clear(); }
    void setText(const QString& text) override { text_ = text; }
    QString text() const override { return text_; }

private:
    QString text_;
};

class CountingBeeper final : public Beeper {
public:
    void beep() override { ++beeps; }
    int beeps = 0;
};

// A serial port with nothing behind it: every open fails.
class NullSerialPort final : public SerialPort {
public:
    bool setPortNumber(int n, QString*) override {
        port_ = n;
        return true;
    }
    int portNumber() const override { return port_; }
    bool open(QString* error) override {
        // No device, so no reason to tell.
        if (error) error->clear();
        return false;
    }
    bool isOpen() const override { return false; }
    void close() override {}
    void discardInput() override {}
    qint64 bytesWaiting() override { return 0; }
    QByteArray readAll() override { return {}; }
    bool write(const QByteArray&) override { return false; }

private:
    int port_ = 1;
};

// Records which windows were asked for and the values handed to them; runs a
// handler when one is set (a value handler gives the window's answer).
class RecordingOpener final : public WindowOpener {
public:
    QVariant open(const QString& name, const QVariant& value = QVariant()) override {
        opened << name;
        values << value;
        if (auto it = handlers.find(name); it != handlers.end()) it.value()();
        if (auto it = valueHandlers.find(name); it != valueHandlers.end()) return it.value()(value);
        return QVariant();
    }
    bool has(const QString& name) const override { return !missing.contains(name); }
    bool isOpen(const QString& name) const override { return openNow.contains(name); }

    QStringList opened;
    QVariantList values;
    QStringList missing;
    QStringList openNow;
    QMap<QString, std::function<void()>> handlers;
    QMap<QString, std::function<QVariant(const QVariant&)>> valueHandlers;
};

// Keeps every notification posted, as "title|body", with the tags of those that can
// be clicked (numbered from 1 for withdraw()); click() plays the person's click.
class RecordingNotifier final : public Notifier {
public:
    void notify(const QString& title, const QString& body) override {
        posted << title + '|' + body;
    }
    quint32 post(const QString& title, const QString& body, const QVariant& tag) override {
        notify(title, body);
        tags << tag;
        return quint32(tags.size());
    }
    void withdraw(quint32 n) override { withdrawn << n; }
    void click(const QVariant& tag) const { clicked(tag); }
    QStringList posted;
    QVariantList tags;
    QList<quint32> withdrawn;
};

// Every fake, bundled; platform() hands out their references as the Platform a
// window is built with.
struct PlatformFakes {
    ScriptedDialogs dialogs;
    FakeClock clock;
    MemorySettings settings;
    RecordingPrinter printer;
    FakeClipboard clipboard;
    CountingBeeper beeper;
    NullSerialPort nullSerial;
    RecordingOpener windows;
    ActivationTracker activation;
    RecordingNotifier notifier;

    // Real or test-made services in the place of fakes: a PDF printer, a serial port
    // on a pseudo-terminal, the window registry, boxes that answer by themselves.
    struct Instead {
        Dialogs* dialogs = nullptr;
        Clock* clock = nullptr;
        Printer* printer = nullptr;
        SerialPort* serial = nullptr;
        WindowOpener* windows = nullptr;
    };
    Platform platform() { return platform(Instead{}); }
    Platform platform(const Instead& instead) {
        return Platform{instead.dialogs ? *instead.dialogs : dialogs,
                        instead.clock ? *instead.clock : clock,
                        settings,
                        instead.printer ? *instead.printer : printer,
                        clipboard,
                        beeper,
                        instead.serial ? *instead.serial : nullSerial,
                        instead.windows ? *instead.windows : windows,
                        activation,
                        notifier};
    }
};

} // namespace pendrake::test
