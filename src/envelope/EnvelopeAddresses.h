// SPDX-FileCopyrightText: 2026 The Pendrake developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMetaType>
#include <QStringList>

namespace pendrake {

// What the records window hands the envelope window when it opens it: the user's
// return address and the shown record's mailing address, four lines each, as read
// (untrimmed). The return address is empty for the shared user "All".
struct EnvelopeAddresses {
    QStringList returnAddress;
    QStringList mailingAddress;
};

// The print items of one envelope, one Printer::print call each: the return
// address, then the mailing address after five (business) or three (personal) tabs.
QStringList envelopeLines(const QStringList& returnAddress, const QStringList& mailingAddress,
                          bool business);

} // namespace pendrake

Q_DECLARE_METATYPE(pendrake::EnvelopeAddresses)
