// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

namespace pendrake {

// The launcher's help boxes, in English (PendMain shows them through tr()); lines
// end in CR LF, a blank line is one more.
inline constexpr char kMainHelpTitle[] =
    QT_TRANSLATE_NOOP("pendrake::PendMain", "Pendrake Main Form Help");

// The pieces are joined with nothing between them, so one that stops inside a sentence has to end
// in a space. The whole joined text is the key by which tr() finds its translation: changing a
// single character, even a space, leaves the existing translations unmatched, and the box shows
// the English until they are updated.
inline constexpr char kMainHelpText[] = QT_TRANSLATE_NOOP(
    "pendrake::PendMain",
    "The main form here is used to access the integrated modules of the program. To run a module "
    "(such as the Phone Dialer) either click the appropriate picture or the appropriate button."
    "\r\n\r\n"
    "This main screen also allows the user to make a backup copy of all the data files, and if "
    "necessary, restore these backup files through the 'File' menu. Remember that the restored "
    "version will only be as current as the most recent backup."
    "\r\n\r\n"
    "The separate modules are as follows:\r\n"
    "Phone Dialer: This dials a phone number taken from an existing list, or entered separately, "
    "and makes a log file of calls.\r\n"
    "MemoPad: A powerful memo/note system.\r\n"
    "Address/Phone Records: An address storage database. This provides numbers for the Phone "
    "Dialer and allows envelope printing.\r\n"
    "Phone Log: This displays a list of calls dialed by the 'Phone Dialer'."
    "\r\n\r\n"
    "User Info: Displays the user info form.\r\n"
    "All modules have specific help. Win95/NT have a comprehensive help file which is duplicated "
    "in the 'Pendrake.txt' file included with all versions.");

// A separate key for translation, not a part of the text above, so a change to wording the two
// share has to be made in both. They differ in small ways that count for the lookup: this one has
// two spaces between sentences, says "Address Book", leaves out the 'File' menu and the User Info
// entry, and ends in CR LF where the other ends without one.
inline constexpr char kBriefHelpText[] = QT_TRANSLATE_NOOP(
    "pendrake::PendMain",
    "The main form here is used to access the integrated modules of the program.  To run a module "
    "(such as the Phone Dialer) either click the appropriate picture or the appropriate button."
    "\r\n\r\n"
    "This main screen also allows the user to make a backup copy of all the data files, and if "
    "necessary to restore these backup files.  Remember that the restored version will only be as "
    "current as the most recent backup."
    "\r\n\r\n"
    "The separate modules are as follows:\r\n"
    "Phone Dialer: This dials a phone number taken from an existing list, or entered separately, "
    "and makes a log file of calls.\r\n"
    "MemoPad: A powerful memo/note system.\r\n"
    "Address Book:  An address storage database.  This provides numbers for the Phone Dialer and "
    "allows envelope printing.\r\n"
    "Phone Log:  This displays a list of calls dialed by the 'Phone Dialer'.\r\n");

} // namespace pendrake
