#pragma once

#include "UserRecord.h"

#include <QString>

// Captions and lines the users book shows.
namespace pendrake::book {
inline const QString kMakeNew = QStringLiteral("Make New User");
inline const QString kFinished = QStringLiteral("Finished/Save");
inline const QString kView = QStringLiteral("View User Records");
inline const QString kStopView = QStringLiteral("Stop View");
inline const QString kPhonePrompt = QStringLiteral("Click here to enter phone number");
inline const QString kBegin = QStringLiteral("Click 'Make...' or 'View..' to Begin");
inline const QString kAddMode = QStringLiteral("Add User Mode");
inline const QString kAdding = QStringLiteral("Adding New Record!");
inline const QString kNoUsers = QStringLiteral("No Users");
inline const QString kNoUsersPosition = QStringLiteral("No Users!");
inline const QString kBookTemp = QStringLiteral("book.tem");
} // namespace pendrake::book
