// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TrText.h"
#include "UserRecord.h"

#include <QString>

// Captions and lines the users book shows.
namespace pendrake::book {
// Holds the texts that the window code and the commands share, so that both set and compare the
// same ones. QT_TRANSLATE_NOOP only marks a string for the translators, under the context named
// beside it.
inline const TrText kMakeNew{"pendrake::Book",
                             QT_TRANSLATE_NOOP("pendrake::Book", "Make New User")};
inline const TrText kFinished{"pendrake::Book",
                              QT_TRANSLATE_NOOP("pendrake::Book", "Finished/Save")};
inline const TrText kView{"pendrake::Book",
                          QT_TRANSLATE_NOOP("pendrake::Book", "View User Records")};
inline const TrText kStopView{"pendrake::Book", QT_TRANSLATE_NOOP("pendrake::Book", "Stop View")};
// Also serves as a state: saveUserChanges() compares the phone label with it to learn that no
// number has been entered, so the label must be set from this constant.
inline const TrText kPhonePrompt{
    "pendrake::Book", QT_TRANSLATE_NOOP("pendrake::Book", "Click here to enter phone number")};
inline const TrText kBegin{
    "pendrake::Book", QT_TRANSLATE_NOOP("pendrake::Book", "Click 'Make...' or 'View..' to Begin")};
inline const TrText kAddMode{"pendrake::Book",
                             QT_TRANSLATE_NOOP("pendrake::Book", "Add User Mode")};
inline const TrText kAdding{"pendrake::Book",
                            QT_TRANSLATE_NOOP("pendrake::Book", "Adding New Record!")};
inline const TrText kNoUsers{"pendrake::Book", QT_TRANSLATE_NOOP("pendrake::Book", "No Users")};
inline const TrText kNoUsersPosition{"pendrake::Book",
                                     QT_TRANSLATE_NOOP("pendrake::Book", "No Users!")};
// Not shown as a caption but handed to deleteRecord() and replaceAll(), so it is not translated.
inline const QString kBookTemp = QStringLiteral("book.tem");
} // namespace pendrake::book
