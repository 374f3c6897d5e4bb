// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TrText.h"

#include <QByteArray>
#include <QString>

namespace pendrake {

class Dialogs;
class RecordFile;

// Which users-file record a chosen name is checked against.
enum class PasswordMatch {
    FirstWithPassword, // the first record of that name that has a password
    FirstRecord,       // the first record of that name, with or without one
};

enum class Access {
    Granted,  // the password was given, or the user has none
    Refused,  // "Invalid Password" (or why the users file could not be read) has been shown
    NoPrompt, // no matching record needed a password (no such user, or no password)
};

// The prompt the records window, call log and memo pad use.
QString passwordPromptFor(const QString& name);
inline constexpr TrText kDialerPasswordPrompt{
    "pendrake::PasswordCheck", QT_TRANSLATE_NOOP("pendrake::PasswordCheck", "Enter Password")};

// Whether a typed password opens a stored one: both trimmed of blanks, compared exactly.
bool passwordMatches(const QString& typed, const QString& stored);

// Looks the trimmed name up in the users file read through `book` and, when the
// matching record has a password, asks for it in a hidden input box. "All" is
// never checked. The caller decides what a refusal does to its user choice.
Access checkPassword(Dialogs& dialogs, const RecordFile& book, const QString& chosenName,
                     const QString& prompt, PasswordMatch match);

} // namespace pendrake
