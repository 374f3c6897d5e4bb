// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Devices.h"

#include "Dialogs.h"
#include "Version.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <utility>

#include <dlfcn.h>

namespace pendrake {

QStringList DeviceModule::defaultPaths() {
    const QString here = QCoreApplication::applicationDirPath();
    const QString name = QStringLiteral("/pendrake-devices.so");
    return {here + name, here + QStringLiteral("/../" PENDRAKE_MODULE_DIR) + name,
            QStringLiteral(PENDRAKE_MODULE_INSTALL_DIR) + name};
}

DeviceModule::DeviceModule(QStringList paths) : paths_(std::move(paths)) {}

void* DeviceModule::function(const char* name) {
    if (!tried_) {
        // Set before the search, so a failed load is not tried again: later calls return null and
        // why_ keeps the reason.
        tried_ = true;
        QString missing;
        for (const QString& path : std::as_const(paths_)) {
            if (!QFile::exists(path)) {
                // Only the first missing path is kept, to be named if none of them exists.
                if (missing.isEmpty()) missing = path;
                continue;
            }
            // RTLD_NOW resolves the module's functions here, so one that is lacking shows up as a
            // failed load and not in the middle of a print job.
            handle_ = ::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
            if (!handle_) {
                // A file that exists but does not load ends the search; the paths after it are not
                // tried.
                why_ = QString::fromLocal8Bit(::dlerror());
                return nullptr;
            }
            // One from another version (the package upgraded under a running program)
            // would not fit this program's classes.
            using Version = const char* (*)();
            const auto version =
                reinterpret_cast<Version>(::dlsym(handle_, "pendrake_devices_version"));
            // The text is compared, not the pointer, as program and module each hold their own
            // copy of it.
            if (!version || std::strcmp(version(), kVersion) != 0) {
                why_ = QCoreApplication::translate("pendrake::DeviceModule",
                                                   "%1: not the module of Pendrake %2")
                           .arg(path, QLatin1String(kVersion));
                ::dlclose(handle_);
                // Without this, later calls would go on to use the closed handle.
                handle_ = nullptr;
                return nullptr;
            }
            why_.clear();
            break;
        }
        // Reached without a handle only when no path existed, since the other failures return
        // above.
        if (!handle_ && why_.isEmpty())
            why_ = missing + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(ENOENT));
    }
    if (!handle_) return nullptr;
    void* found = ::dlsym(handle_, name);
    // A name that is not found leaves the module loaded, so its other functions can still be had.
    if (!found) why_ = QString::fromLocal8Bit(::dlerror());
    return found;
}

LazyPrinter::LazyPrinter(DeviceModule& module, Dialogs& dialogs)
    : module_(module), dialogs_(dialogs) {}

LazyPrinter::~LazyPrinter() = default;

Printer* LazyPrinter::real() {
    if (!real_) {
        using Make = Printer* (*)(Dialogs*);
        if (const auto make = reinterpret_cast<Make>(module_.function("pendrake_make_printer"))) {
            real_.reset(make(&dialogs_));
            // Hands over a name that was set before the printer existed.
            real_->setDocName(docName_);
        }
    }
    if (!real_ && !told_) {
        // Set before the box is shown, so a call that arrives while it is open does not bring up a
        // second one.
        told_ = true;
        dialogs_.message(QCoreApplication::translate("pendrake::QtPrinter", "Printing failed: ") +
                             module_.why(),
                         kDefaultTitle, Buttons::Ok, Icon::Warning);
    }
    return real_.get();
}

void LazyPrinter::print(const QString& line) {
    if (Printer* p = real()) p->print(line);
}
void LazyPrinter::newPage() {
    if (Printer* p = real()) p->newPage();
}
void LazyPrinter::printImage(const QImage& image) {
    if (Printer* p = real()) p->printImage(image);
}
bool LazyPrinter::endDoc() {
    Printer* p = real();
    // Cleared after real(), not before: a document whose first call is endDoc() still gets its
    // message, and the next document gets one of its own.
    told_ = false;
    return p && p->endDoc();
}
void LazyPrinter::setDocName(const QString& name) {
    // Kept even when a printer exists; asking for a name alone does not load the module.
    docName_ = name;
    if (real_) real_->setDocName(name);
}
void LazyPrinter::abort() {
    told_ = false;
    if (real_) real_->abort();
}
int LazyPrinter::page() const {
    return real_ ? real_->page() : 1;
}
bool LazyPrinter::failed() const {
    // Without a printer, the document counts as failed once the person has been told, and not
    // before.
    return real_ ? real_->failed() : told_;
}

LazySerialPort::LazySerialPort(DeviceModule& module, SettingsStore& settings)
    : module_(module), settings_(settings) {}

LazySerialPort::~LazySerialPort() = default;

// Const because portNumber() and choices() may be the first to need the port; that is why real_
// and tried_ are mutable. The port is asked for only once.
SerialPort* LazySerialPort::real() const {
    if (!tried_) {
        tried_ = true;
        using Make = SerialPort* (*)(SettingsStore*);
        if (const auto make =
                reinterpret_cast<Make>(module_.function("pendrake_make_serial_port"))) {
            real_.reset(make(&settings_));
            // By name: the module has its own copy of the class's description.
            auto* self = const_cast<LazySerialPort*>(this);
            connect(real_.get(), SIGNAL(readyRead()), self, SIGNAL(readyRead()));
            connect(real_.get(), SIGNAL(lineLost()), self, SIGNAL(lineLost()));
            if (number_ != 1) real_->setPortNumber(number_, nullptr);
        }
    }
    return real_.get();
}

bool LazySerialPort::setPortNumber(int n, QString* error) {
    if (SerialPort* p = real()) return p->setPortNumber(n, error);
    // Without the module the number is accepted and given back by portNumber(); the failure is
    // reported by open().
    number_ = n;
    return true;
}
int LazySerialPort::portNumber() const {
    const SerialPort* p = real();
    return p ? p->portNumber() : number_;
}
bool LazySerialPort::open(QString* error) {
    if (SerialPort* p = real()) return p->open(error);
    if (error) *error = module_.why();
    return false;
}
bool LazySerialPort::isOpen() const {
    // Looks at real_ and not real(): a port that was never made cannot be open, so there is no
    // reason to load the module.
    return real_ && real_->isOpen();
}
void LazySerialPort::close() {
    if (real_) real_->close();
}
void LazySerialPort::discardInput() {
    if (real_) real_->discardInput();
}
qint64 LazySerialPort::bytesWaiting() {
    return real_ ? real_->bytesWaiting() : 0;
}
QByteArray LazySerialPort::readAll() {
    return real_ ? real_->readAll() : QByteArray();
}
bool LazySerialPort::write(const QByteArray& bytes) {
    SerialPort* p = real();
    return p && p->write(bytes);
}
std::vector<SerialPort::Choice> LazySerialPort::choices() const {
    const SerialPort* p = real();
    return p ? p->choices() : std::vector<Choice>();
}

} // namespace pendrake
