#pragma once

#include "TrText.h"
#include "UserRecord.h"

#include <QString>

// Captions and lines the users book shows.
namespace pendrake::book {
inline constexpr TrText kMakeNew{"pendrake::Book",
                                 QT_TRANSLATE_NOOP("pendrake::Book", "Make New User")};
inline constexpr TrText kFinished{"pendrake::Book",
                                  QT_TRANSLATE_NOOP("pendrake::Book", "Finished/Save")};
inline constexpr TrText kView{"pendrake::Book",
                              QT_TRANSLATE_NOOP("pendrake::Book", "View User Records")};
inline constexpr TrText kStopView{"pendrake::Book",
                                  QT_TRANSLATE_NOOP("pendrake::Book", "Stop View")};
inline constexpr TrText kPhonePrompt{
    "pendrake::Book", QT_TRANSLATE_NOOP("pendrake::Book", "Click here to enter phone number")};
inline constexpr TrText kBegin{
    "pendrake::Book", QT_TRANSLATE_NOOP("pendrake::Book", "Click 'Make...' or 'View..' to Begin")};
inline constexpr TrText kAddMode{"pendrake::Book",
                                 QT_TRANSLATE_NOOP("pendrake::Book", "Add User Mode")};
inline constexpr TrText kAdding{"pendrake::Book",
                                QT_TRANSLATE_NOOP("pendrake::Book", "Adding New Record!")};
inline constexpr TrText kNoUsers{"pendrake::Book", QT_TRANSLATE_NOOP("pendrake::Book", "No Users")};
inline constexpr TrText kNoUsersPosition{"pendrake::Book",
                                         QT_TRANSLATE_NOOP("pendrake::Book", "No Users!")};
inline const QString& kBookFile = UserRecord::kFileName;
inline const QString kBookTemp = QStringLiteral("book.tem");
} // namespace pendrake::book
