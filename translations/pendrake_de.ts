<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>pendrake::About</name>
    <message>
        <source>About the Pendrake Program</source>
        <translation>Über das Programm Pendrake</translation>
    </message>
    <message>
        <source>Pendrake v%1<byte value="xd"/>
This program is an easy to use phone dialer, address and note database.</source>
        <translation>Pendrake v%1<byte value="xd"/>
Dieses Programm ist ein einfach zu bedienender Telefonwähler mit Adress- und Notizdatenbank.</translation>
    </message>
</context>
<context>
    <name>pendrake::AddressText</name>
    <message>
        <source>Address/Phone Records/Pendrake v%1</source>
        <translation>Adressen/Telefonnummern/Pendrake v%1</translation>
    </message>
    <message>
        <source>Records for: </source>
        <translation>Datensätze für: </translation>
    </message>
    <message>
        <source>Name:      </source>
        <translation>Name:      </translation>
    </message>
    <message>
        <source>Address:   </source>
        <translation>Adresse:   </translation>
    </message>
    <message>
        <source>Telephone: </source>
        <translation>Telefon:   </translation>
    </message>
    <message>
        <source>Printed with Pendrake(R) v%1</source>
        <translation>Gedruckt mit Pendrake(R) v%1</translation>
    </message>
    <message>
        <source>Pendrake Address Book Help</source>
        <translation>Hilfe zum Pendrake-Adressbuch</translation>
    </message>
    <message>
        <source>Update: Update changes to the presently viewed record.</source>
        <translation>Ändern: Speichert die Änderungen am angezeigten Datensatz.</translation>
    </message>
    <message>
        <source>Delete: Deletes the current address record.</source>
        <translation>Löschen: Löscht den aktuellen Adressdatensatz.</translation>
    </message>
    <message>
        <source>Sort: Alphabetize all records by name &amp; if necessary number.</source>
        <translation>Sortieren: Ordnet alle Datensätze alphabetisch nach Namen und bei Bedarf nach Nummer.</translation>
    </message>
    <message>
        <source>Find: Find a specified text string from the &apos;User&apos;s&apos; address records.</source>
        <translation>Suchen: Sucht einen Text in den Adressdatensätzen des &apos;Benutzers&apos;.</translation>
    </message>
    <message>
        <source>Undo: Restore a record to its state gefore changing.</source>
        <translation>Rückgängig: Stellt einen Datensatz so wieder her, wie er vor der Änderung war.</translation>
    </message>
    <message>
        <source>Envelope: Starts the envelope printer.  Present record supplies envelope addresses.</source>
        <translation>Umschlag: Startet den Umschlagdruck.  Der aktuelle Datensatz liefert die Adressen für den Umschlag.</translation>
    </message>
    <message>
        <source>Exit: Quits the Address/Phone records module.</source>
        <translation>Beenden: Schließt das Modul Adressen/Telefonnummern.</translation>
    </message>
    <message>
        <source>Make New Record: Enables users to add records.</source>
        <translation>Neuer Datensatz: Hier können Benutzer Datensätze hinzufügen.</translation>
    </message>
    <message>
        <source>Finished/Save: Saves the &apos;New Record&apos;. </source>
        <translation>Fertig/Speichern: Speichert den &apos;Neuen Datensatz&apos;. </translation>
    </message>
    <message>
        <source>View Address/Phone Records: Click this to traverse saved records.</source>
        <translation>Adressen anzeigen: Hiermit blättern Sie durch die gespeicherten Datensätze.</translation>
    </message>
    <message>
        <source>Stop View: Stop viewing records.</source>
        <translation>Anzeige beenden: Beendet das Anzeigen der Datensätze.</translation>
    </message>
    <message>
        <source>User: Supplied by user info book. Select the one for which to view or leave records.</source>
        <translation>Benutzer: Stammt aus dem Benutzerbuch. Wählen Sie den Benutzer, dessen Datensätze Sie ansehen oder anlegen möchten.</translation>
    </message>
    <message>
        <source>The boxes supplied for info are self explanatory. The info in them supplies information for the other program modules (Phone Dialer, etc.).</source>
        <translation>Die Eingabefelder erklären sich selbst. Ihr Inhalt liefert die Angaben für die anderen Module des Programms (Telefonwähler usw.).</translation>
    </message>
</context>
<context>
    <name>pendrake::Alarm</name>
    <message>
        <source>Invalid time setting, try again!</source>
        <translation>Ungültige Uhrzeit, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Set Alarm Help</source>
        <translation>Hilfe zum Wecker</translation>
    </message>
    <message>
        <source>Use this form to set an alarm for a memo.<byte value="xd"/>
<byte value="xd"/>
OK: Accepts the displayed alarm time and date settings.<byte value="xd"/>
No Alarm: Remove or set no alarm for the current memo.<byte value="xd"/>
Exit: Leaves the Set Alarm form,  no changes will be made.<byte value="xd"/>
Now: Displays the current date &amp; time for the computer.<byte value="xd"/>
Alarm Time: Shows the time for the alarm.<byte value="xd"/>
Alarm Date: Date options for the alarm.<byte value="xd"/>
Today/Next Occurrence: The alarm memo will appear the next time the &apos;Alarm Time&apos; happens.<byte value="xd"/>
Everyday: The alarm memo will display every day at the &apos;Alarm Time&apos;.<byte value="xd"/>
Other: Enter the desired date in the box on the bottom, the present date will be displayed as the default.  Use the same format.</source>
        <translation>In diesem Fenster stellen Sie einen Wecker für eine Notiz.<byte value="xd"/>
<byte value="xd"/>
OK: Übernimmt die angezeigte Weckzeit und das Weckdatum.<byte value="xd"/>
Kein Wecker: Entfernt den Wecker der aktuellen Notiz oder stellt keinen.<byte value="xd"/>
Beenden: Verlässt das Fenster, ohne etwas zu ändern.<byte value="xd"/>
Jetzt: Zeigt das aktuelle Datum und die Uhrzeit des Computers.<byte value="xd"/>
Weckzeit: Zeigt die Uhrzeit des Weckers.<byte value="xd"/>
Weckdatum: Die Möglichkeiten für das Datum des Weckers.<byte value="xd"/>
Heute/Nächstes Mal: Die Notiz erscheint, wenn die &apos;Weckzeit&apos; das nächste Mal erreicht ist.<byte value="xd"/>
Täglich: Die Notiz erscheint jeden Tag zur &apos;Weckzeit&apos;.<byte value="xd"/>
Andere: Geben Sie das gewünschte Datum in das Feld unten ein; vorgegeben ist das heutige Datum.  Verwenden Sie dieselbe Schreibweise.</translation>
    </message>
    <message>
        <source>Set Alarm</source>
        <translation>Wecker stellen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No Alarm</source>
        <translation>Kein Wecker</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>       OK   No Alarm   Help       Exit</source>
        <translation>       OK   Kein Wecker  Hilfe    Ende</translation>
    </message>
    <message>
        <source>Now:</source>
        <translation>Jetzt:</translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation>Weckzeit</translation>
    </message>
    <message>
        <source>Alarm Date</source>
        <translation>Weckdatum</translation>
    </message>
    <message>
        <source>Today/Next occurrence</source>
        <translation>Heute/Nächstes Mal</translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Other (Specify Below)</source>
        <translation>Anderes (unten angeben)</translation>
    </message>
    <message>
        <source>Alarm date</source>
        <translation>Weckdatum</translation>
    </message>
    <message>
        <source>Invalid time!</source>
        <translation>Ungültige Uhrzeit!</translation>
    </message>
    <message>
        <source>Alarm not set yet!</source>
        <translation>Wecker noch nicht gestellt!</translation>
    </message>
    <message>
        <source>Invalid date setting, try again!</source>
        <translation>Ungültiges Datum, bitte erneut versuchen!</translation>
    </message>
</context>
<context>
    <name>pendrake::AlarmSetting</name>
    <message>
        <source> Now: </source>
        <translation> Jetzt: </translation>
    </message>
    <message>
        <source>Incoming Alarm Memo!</source>
        <translation>Eingehende Wecker-Notiz!</translation>
    </message>
    <message>
        <source>There is an Alarm Memo for </source>
        <translation>Es gibt eine Wecker-Notiz für </translation>
    </message>
</context>
<context>
    <name>pendrake::Backup</name>
    <message>
        <source>One or more of the files do not exist, so backup cancelled</source>
        <translation>Eine oder mehrere Dateien fehlen, daher wurde die Sicherung abgebrochen</translation>
    </message>
    <message>
        <source>File backup cancelled because one or more of the data files are in use.  Close all Pendrake modules, then try again.</source>
        <translation>Die Sicherung wurde abgebrochen, weil eine oder mehrere Datendateien benutzt werden.  Schließen Sie alle Pendrake-Module und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>File backup cancelled: &apos;%1&apos; could not be read: %2</source>
        <translation>Sicherung abgebrochen: &apos;%1&apos; konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>File backup cancelled: &apos;%1&apos; could not be written: %2</source>
        <translation>Sicherung abgebrochen: &apos;%1&apos; konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Backup Cancelled</source>
        <translation>Sicherung abgebrochen</translation>
    </message>
    <message>
        <source>BackUp Successful</source>
        <translation>Sicherung erfolgreich</translation>
    </message>
    <message>
        <source>BackUp Complete</source>
        <translation>Sicherung abgeschlossen</translation>
    </message>
    <message>
        <source>Not All of the Backup files exist, so restore cancelled</source>
        <translation>Nicht alle Sicherungsdateien sind vorhanden, daher wurde die Wiederherstellung abgebrochen</translation>
    </message>
    <message>
        <source>File restore cancelled because one or more of the data files are in use.  Close all Pendrake modules, then try again.</source>
        <translation>Die Wiederherstellung wurde abgebrochen, weil eine oder mehrere Datendateien benutzt werden.  Schließen Sie alle Pendrake-Module und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>File restore cancelled: &apos;%1&apos; could not be read: %2</source>
        <translation>Wiederherstellung abgebrochen: &apos;%1&apos; konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>File restore cancelled: &apos;%1&apos; could not be written: %2</source>
        <translation>Wiederherstellung abgebrochen: &apos;%1&apos; konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Restore Cancelled</source>
        <translation>Wiederherstellung abgebrochen</translation>
    </message>
    <message>
        <source>Restore Successful</source>
        <translation>Wiederherstellung erfolgreich</translation>
    </message>
    <message>
        <source>Restore Complete</source>
        <translation>Wiederherstellung abgeschlossen</translation>
    </message>
</context>
<context>
    <name>pendrake::Book</name>
    <message>
        <source>Users Information Book</source>
        <translation>Benutzerbuch</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kennwort</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Update  Delete    Sort       Find      Undo  Password          Help    Exit</source>
        <translation>Ändern  Löschen Sortieren  Suchen  Zurück  Kennwort          Hilfe   Ende</translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation>Benutzername:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>City/State/Zip:</source>
        <translation>PLZ/Ort:</translation>
    </message>
    <message>
        <source>Country/Other:</source>
        <translation>Land/Sonstiges:</translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation>Telefonnummer:</translation>
    </message>
    <message>
        <source>Click, or press Space, to enter the phone number</source>
        <translation>Klicken oder Leertaste drücken, um die Telefonnummer einzugeben</translation>
    </message>
    <message>
        <source>Record Number</source>
        <translation>Datensatznummer</translation>
    </message>
    <message>
        <source>User record</source>
        <translation>Benutzerdatensatz</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Print Users&apos; Records</source>
        <translation>Benutzerdaten drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>Adresse &amp;kopieren</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>Daten&amp;sätze</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>&amp;Undo Present Record Changes</source>
        <translation>Änderungen am Datensatz &amp;rückgängig machen</translation>
    </message>
    <message>
        <source>Set &amp;Password</source>
        <translation>&amp;Kennwort festlegen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>&amp;Kurzhilfe</translation>
    </message>
    <message>
        <source>The users file</source>
        <translation>Die Benutzerdatei</translation>
    </message>
    <message>
        <source>Make New User</source>
        <translation>Neuer Benutzer</translation>
    </message>
    <message>
        <source>Finished/Save</source>
        <translation>Fertig/Speichern</translation>
    </message>
    <message>
        <source>View User Records</source>
        <translation>Benutzer anzeigen</translation>
    </message>
    <message>
        <source>Stop View</source>
        <translation>Anzeige beenden</translation>
    </message>
    <message>
        <source>Click here to enter phone number</source>
        <translation>Hier klicken, um die Telefonnummer einzugeben</translation>
    </message>
    <message>
        <source>Click &apos;Make...&apos; or &apos;View..&apos; to Begin</source>
        <translation>Zum Beginnen &apos;Neu...&apos; oder &apos;Anzeigen..&apos; klicken</translation>
    </message>
    <message>
        <source>Add User Mode</source>
        <translation>Benutzer hinzufügen</translation>
    </message>
    <message>
        <source>Adding New Record!</source>
        <translation>Neuer Datensatz wird angelegt!</translation>
    </message>
    <message>
        <source>No Users</source>
        <translation>Keine Benutzer</translation>
    </message>
    <message>
        <source>No Users!</source>
        <translation>Keine Benutzer!</translation>
    </message>
    <message>
        <source>Insufficient information in the present record, it will not be saved</source>
        <translation>Der aktuelle Datensatz enthält zu wenige Angaben und wird nicht gespeichert</translation>
    </message>
    <message>
        <source>The most recent &apos;Add&apos; record failed</source>
        <translation>Das letzte &apos;Hinzufügen&apos; ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Insufficient information in the present record, it will not be saved/changed</source>
        <translation>Der aktuelle Datensatz enthält zu wenige Angaben und wird nicht gespeichert/geändert</translation>
    </message>
    <message>
        <source>The most recent change record failed</source>
        <translation>Die letzte Änderung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Update cancelled, only possible while Viewing User Records</source>
        <translation>Ändern abgebrochen, nur beim Anzeigen der Benutzer möglich</translation>
    </message>
    <message>
        <source>User info in this record updated</source>
        <translation>Benutzerdaten in diesem Datensatz geändert</translation>
    </message>
    <message>
        <source>Enter New Number</source>
        <translation>Neue Nummer eingeben</translation>
    </message>
    <message>
        <source>No Number!</source>
        <translation>Keine Nummer!</translation>
    </message>
    <message>
        <source>Not a valid phone number, try again!</source>
        <translation>Keine gültige Telefonnummer, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Not adding or viewing records, delete not possible</source>
        <translation>Es werden keine Datensätze angelegt oder angezeigt, Löschen nicht möglich</translation>
    </message>
    <message>
        <source>No records yet, so no Delete!</source>
        <translation>Noch keine Datensätze, daher kein Löschen!</translation>
    </message>
    <message>
        <source>No Records</source>
        <translation>Keine Datensätze</translation>
    </message>
    <message>
        <source>The user could not be deleted: </source>
        <translation>Der Benutzer konnte nicht gelöscht werden: </translation>
    </message>
    <message>
        <source>User Deleted</source>
        <translation>Benutzer gelöscht</translation>
    </message>
    <message>
        <source>Sorting only possible while viewing user records</source>
        <translation>Sortieren ist nur beim Anzeigen der Benutzer möglich</translation>
    </message>
    <message>
        <source>Sorting Cancelled</source>
        <translation>Sortieren abgebrochen</translation>
    </message>
    <message>
        <source>The users could not be sorted: </source>
        <translation>Die Benutzer konnten nicht sortiert werden: </translation>
    </message>
    <message>
        <source>Users sorted</source>
        <translation>Benutzer sortiert</translation>
    </message>
    <message>
        <source>Enter Text for which to search.</source>
        <translation>Geben Sie den zu suchenden Text ein.</translation>
    </message>
    <message>
        <source>Enter Text for search</source>
        <translation>Suchtext eingeben</translation>
    </message>
    <message>
        <source>The users could not be read: </source>
        <translation>Die Benutzer konnten nicht gelesen werden: </translation>
    </message>
    <message>
        <source>User found,  Find next?</source>
        <translation>Benutzer gefunden,  weitersuchen?</translation>
    </message>
    <message>
        <source>No users found containing the Text &apos;</source>
        <translation>Keine Benutzer gefunden mit dem Text &apos;</translation>
    </message>
    <message>
        <source>No Matching Users Found.</source>
        <translation>Keine passenden Benutzer gefunden.</translation>
    </message>
    <message>
        <source>No further users found containing the Text &apos;</source>
        <translation>Keine weiteren Benutzer gefunden mit dem Text &apos;</translation>
    </message>
    <message>
        <source>No Further Matching Users Found.</source>
        <translation>Keine weiteren passenden Benutzer gefunden.</translation>
    </message>
    <message>
        <source>Only available while viewing records</source>
        <translation>Nur beim Anzeigen von Datensätzen möglich</translation>
    </message>
    <message>
        <source>No Undo</source>
        <translation>Kein Rückgängig</translation>
    </message>
    <message>
        <source>Not viewing or adding a user, so no user for which to set password!</source>
        <translation>Es wird kein Benutzer angezeigt oder angelegt, daher gibt es keinen Benutzer, für den ein Kennwort festgelegt werden kann!</translation>
    </message>
    <message>
        <source>Password Cancelled</source>
        <translation>Kennwort abgebrochen</translation>
    </message>
    <message>
        <source>Enter Existing Password</source>
        <translation>Bisheriges Kennwort eingeben</translation>
    </message>
    <message>
        <source>Incorrect Password, Access Denied</source>
        <translation>Falsches Kennwort, Zugriff verweigert</translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation>Falsches Kennwort</translation>
    </message>
    <message>
        <source>Enter New Password</source>
        <translation>Neues Kennwort eingeben</translation>
    </message>
    <message>
        <source>ReEnter Password to Verify</source>
        <translation>Kennwort zur Bestätigung erneut eingeben</translation>
    </message>
    <message>
        <source>Verification Failed, Password not changed!</source>
        <translation>Bestätigung fehlgeschlagen, Kennwort nicht geändert!</translation>
    </message>
    <message>
        <source>Verification Failed, Password not set!</source>
        <translation>Bestätigung fehlgeschlagen, Kennwort nicht festgelegt!</translation>
    </message>
    <message>
        <source>The users could not be read for printing: </source>
        <translation>Die Benutzer konnten zum Drucken nicht gelesen werden: </translation>
    </message>
    <message>
        <source>Users Information Book Help</source>
        <translation>Hilfe zum Benutzerbuch</translation>
    </message>
    <message>
        <source>This information is used to supply user names for the Phone Dialer user, Memopad user, Address Book User. For envelope printing the address here is printed as the return address.<byte value="xd"/>
Update: Updates info for a saved record.<byte value="xd"/>
Delete: Removes a user and all associated records.<byte value="xd"/>
Sort: Alphabetize all users by name &amp; if necessary address.<byte value="xd"/>
Undo: Undoes changes made to the current record.<byte value="xd"/>
Find: Finds a desired text string within the records.<byte value="xd"/>
Password: Allows a user to enter a unique password. This password will then be required to access their other records within the other program modules.<byte value="xd"/>
File Menu, Print: Prints all user records.<byte value="xd"/>
<byte value="xd"/>
The scroll bar at the bottom allows navigation through records.  It works like a cassette deck, forward arrow goes to next record, etc.The information boxes are self explanatory. Enter the appropriate info.</source>
        <translation>Diese Angaben liefern die Benutzernamen für den Telefonwähler, den Notizblock und das Adressbuch. Beim Drucken von Briefumschlägen wird die hier stehende Adresse als Absender gedruckt.<byte value="xd"/>
Ändern: Ändert die Angaben eines gespeicherten Datensatzes.<byte value="xd"/>
Löschen: Entfernt einen Benutzer und alle zugehörigen Datensätze.<byte value="xd"/>
Sortieren: Ordnet alle Benutzer alphabetisch nach Namen und bei Bedarf nach Adresse.<byte value="xd"/>
Rückgängig: Macht die Änderungen am aktuellen Datensatz rückgängig.<byte value="xd"/>
Suchen: Sucht einen Text in den Datensätzen.<byte value="xd"/>
Kennwort: Hier kann ein Benutzer ein eigenes Kennwort festlegen. Dieses Kennwort ist dann nötig, um in den anderen Modulen des Programms auf seine Datensätze zuzugreifen.<byte value="xd"/>
Menü Datei, Drucken: Druckt alle Benutzerdatensätze.<byte value="xd"/>
<byte value="xd"/>
Mit der Bildlaufleiste unten blättern Sie durch die Datensätze.  Sie funktioniert wie ein Kassettenrekorder: Der Pfeil nach vorn führt zum nächsten Datensatz usw. Die Eingabefelder erklären sich selbst. Geben Sie die passenden Angaben ein.</translation>
    </message>
    <message>
        <source>The users book is full: it holds at most %1 users, so no new user can be added</source>
        <translation>Das Benutzerbuch ist voll: Es fasst höchstens %1 Benutzer, daher kann kein neuer Benutzer hinzugefügt werden</translation>
    </message>
    <message>
        <source>Pendrake – Users</source>
        <translation>Pendrake – Benutzer</translation>
    </message>
</context>
<context>
    <name>pendrake::BookLogic</name>
    <message>
        <source>User No. </source>
        <translation>Benutzer Nr. </translation>
    </message>
    <message>
        <source> 0f </source>
        <translation> von </translation>
    </message>
    <message>
        <source>Displayed is User Record Number </source>
        <translation>Angezeigt wird Benutzerdatensatz Nummer </translation>
    </message>
    <message>
        <source> containing the Text &apos;</source>
        <translation> mit dem Text &apos;</translation>
    </message>
    <message>
        <source>Would you like to find the next user containing this Text?</source>
        <translation>Möchten Sie den nächsten Benutzer mit diesem Text suchen?</translation>
    </message>
    <message>
        <source>User Records/Pendrake v%1</source>
        <translation>Benutzerdaten/Pendrake v%1</translation>
    </message>
    <message>
        <source>User Records</source>
        <translation>Benutzerdaten</translation>
    </message>
    <message>
        <source>User Name: </source>
        <translation>Benutzername: </translation>
    </message>
    <message>
        <source>Address:   </source>
        <translation>Adresse:   </translation>
    </message>
    <message>
        <source>Telephone: </source>
        <translation>Telefon:   </translation>
    </message>
    <message>
        <source>Printed with Pendrake v%1</source>
        <translation>Gedruckt mit Pendrake v%1</translation>
    </message>
    <message>
        <source>Password not changed!</source>
        <translation>Kennwort nicht geändert!</translation>
    </message>
    <message>
        <source>Password not set!</source>
        <translation>Kennwort nicht festgelegt!</translation>
    </message>
    <message>
        <source>Password holds characters that cannot be stored, </source>
        <translation>Das Kennwort enthält Zeichen, die nicht gespeichert werden können, </translation>
    </message>
    <message>
        <source>Password too long, at most 10 characters, </source>
        <translation>Kennwort zu lang, höchstens 10 Zeichen, </translation>
    </message>
</context>
<context>
    <name>pendrake::CallLog</name>
    <message>
        <source>Phone Log/Pendrake v%1</source>
        <translation>Anrufliste/Pendrake v%1</translation>
    </message>
    <message>
        <source>			Phone Log for </source>
        <translation>			Anrufliste für </translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Call To</source>
        <translation>Angerufen</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Printed with Pendrake v%1</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Gedruckt mit Pendrake v%1</translation>
    </message>
</context>
<context>
    <name>pendrake::CallTimer</name>
    <message>
        <source>Timer:</source>
        <translation>Dauer:</translation>
    </message>
    <message>
        <source>, Cost:$</source>
        <translation>, Kosten:$</translation>
    </message>
    <message>
        <source>, Phone Dialer</source>
        <translation>, Telefonwähler</translation>
    </message>
    <message>
        <source>Phone Dialer</source>
        <translation>Telefonwähler</translation>
    </message>
</context>
<context>
    <name>pendrake::DesktopNotifier</name>
    <message>
        <source>Show Memo</source>
        <translation>Notiz anzeigen</translation>
    </message>
</context>
<context>
    <name>pendrake::DeviceModule</name>
    <message>
        <source>%1: not the module of Pendrake %2</source>
        <translation>%1: nicht das Modul von Pendrake %2</translation>
    </message>
</context>
<context>
    <name>pendrake::DialerList</name>
    <message>
        <source>Index</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Cost($)</source>
        <translation>Kosten($)</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>User Name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
		Phone Records/Pendrake v%1</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
		Telefonnummern/Pendrake v%1</translation>
    </message>
    <message>
        <source>			     All Phone Records for </source>
        <translation>			     Alle Telefonnummern für </translation>
    </message>
    <message>
        <source>Index Name		       Phone Number		 Rate      /Period<byte value="xd"/>
</source>
        <translation>Nr.   Name		       Telefonnummer		 Tarif     /Einheit<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Printed with Pendrake v%1<byte value="xd"/>
</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Gedruckt mit Pendrake v%1<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The big grid here lists all stored names and phone numbers. Click on a record to select it. The current record is darkened.</source>
        <translation>Die große Tabelle listet alle gespeicherten Namen und Telefonnummern. Klicken Sie auf einen Eintrag, um ihn auszuwählen. Der aktuelle Eintrag ist dunkel hinterlegt.</translation>
    </message>
    <message>
        <source>Dial: Select a number from the grid or enter it in the &apos;Number to Dial&apos; box, push &apos;Dial&apos;, and pick up your phone.</source>
        <translation>Wählen: Wählen Sie eine Nummer in der Tabelle oder geben Sie sie in das Feld &apos;Zu wählende Nummer&apos; ein, klicken Sie auf &apos;Wählen&apos; und nehmen Sie den Hörer ab.</translation>
    </message>
    <message>
        <source>Hang Up: Cancels the dialing by hanging up the modem. This will only hang up the modem, not your phone. You need only do this to cancel the &apos;Dial&apos;.</source>
        <translation>Auflegen: Bricht das Wählen ab, indem das Modem auflegt. Es legt nur das Modem auf, nicht Ihr Telefon. Das ist nur nötig, um das &apos;Wählen&apos; abzubrechen.</translation>
    </message>
    <message>
        <source>Start: Starts/restarts the timer and rate calculator.These automatically start on dialing.</source>
        <translation>Start: Startet die Zeitmessung und die Kostenberechnung (neu). Beide starten beim Wählen von selbst.</translation>
    </message>
    <message>
        <source>Stop: Stops the timer and rate calculator.</source>
        <translation>Stopp: Hält die Zeitmessung und die Kostenberechnung an.</translation>
    </message>
    <message>
        <source>Sort: Alphabetize all records by name &amp; if necessary number.</source>
        <translation>Sortieren: Ordnet alle Datensätze alphabetisch nach Namen und bei Bedarf nach Nummer.</translation>
    </message>
    <message>
        <source>The boxes at the bottom can be filled with independent info, or they will fill with an item selected in the grid.</source>
        <translation>Die Felder unten können Sie frei ausfüllen, oder sie füllen sich mit dem in der Tabelle gewählten Eintrag.</translation>
    </message>
    <message>
        <source>These boxes are used for the phone log info.</source>
        <translation>Diese Felder liefern die Angaben für die Anrufliste.</translation>
    </message>
    <message>
        <source>Phone Dialer Help</source>
        <translation>Hilfe zum Telefonwähler</translation>
    </message>
</context>
<context>
    <name>pendrake::Dialogs</name>
    <message>
        <source> could not be opened: </source>
        <translation> konnte nicht geöffnet werden: </translation>
    </message>
</context>
<context>
    <name>pendrake::Envelope</name>
    <message>
        <source>Print Envelope Help</source>
        <translation>Hilfe zum Umschlagdruck</translation>
    </message>
    <message>
        <source>Return Address: The return address for the envelope/s. Supplied by the &apos;User&apos; displayed in the Addresses/Phone Records form.<byte value="xd"/>
Mailing Address: The Mailing address for the envelope/s. Supplied by the record shown in the Addresses/Phone Records form.<byte value="xd"/>
This information can be changed by clicking the appropriate boxes and entering the desired information.<byte value="xd"/>
<byte value="xd"/>
Envelope Type: Select whether the envelope/s to be printed are Business (Sizes 9-12), or Personal (Sizes smaller than 9).<byte value="xd"/>
Number to Print: Use the arrow to increase or decrease the number of envelopes.<byte value="xd"/>
Print: Prints the envelope/s.<byte value="xd"/>
Cancel: Exits.<byte value="xd"/>
</source>
        <translation>Absender: Die Absenderadresse für den/die Umschläge. Sie stammt vom &apos;Benutzer&apos;, der im Fenster Adressen/Telefonnummern angezeigt wird.<byte value="xd"/>
Empfänger: Die Empfängeradresse für den/die Umschläge. Sie stammt vom Datensatz, der im Fenster Adressen/Telefonnummern angezeigt wird.<byte value="xd"/>
Sie können diese Angaben ändern, indem Sie in die passenden Felder klicken und das Gewünschte eingeben.<byte value="xd"/>
<byte value="xd"/>
Umschlagart: Wählen Sie, ob die Umschläge geschäftlich (Größen 9-12) oder privat (kleiner als 9) sind.<byte value="xd"/>
Anzahl: Mit dem Pfeil erhöhen oder verringern Sie die Zahl der Umschläge.<byte value="xd"/>
Drucken: Druckt den/die Umschläge.<byte value="xd"/>
Abbrechen: Schließt das Fenster.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Print Envelope</source>
        <translation>Umschlag drucken</translation>
    </message>
    <message>
        <source>Envelope Type</source>
        <translation>Umschlagart</translation>
    </message>
    <message>
        <source>Business/Big  (9-12)</source>
        <translation>Geschäftlich/Groß  (9-12)</translation>
    </message>
    <message>
        <source>Personal/Small (Under 9)</source>
        <translation>Privat/Klein (unter 9)</translation>
    </message>
    <message>
        <source>Return Address</source>
        <translation>Absender</translation>
    </message>
    <message>
        <source>Return address line %1</source>
        <translation>Absender, Zeile %1</translation>
    </message>
    <message>
        <source>Number to Print</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Mailing Address</source>
        <translation>Empfänger</translation>
    </message>
    <message>
        <source>Mailing address line %1</source>
        <translation>Empfänger, Zeile %1</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Printing </source>
        <translation>Es werden </translation>
    </message>
    <message>
        <source> envelope/s.</source>
        <translation> Umschläge gedruckt.</translation>
    </message>
    <message>
        <source>Make sure envelopes are inserted in printer and then push </source>
        <translation>Legen Sie die Umschläge in den Drucker ein und klicken Sie dann auf </translation>
    </message>
    <message>
        <source>&apos;OK&apos; or push &apos;Cancel&apos; to quit.</source>
        <translation>&apos;OK&apos;, oder auf &apos;Abbrechen&apos;, um aufzuhören.</translation>
    </message>
    <message>
        <source>Print?</source>
        <translation>Drucken?</translation>
    </message>
    <message>
        <source>Pendrake – Envelope</source>
        <translation>Pendrake – Umschlag</translation>
    </message>
</context>
<context>
    <name>pendrake::MemoLogic</name>
    <message>
        <source>Memo No. </source>
        <translation>Notiz Nr. </translation>
    </message>
    <message>
        <source> 0f </source>
        <translation> von </translation>
    </message>
    <message>
        <source> For </source>
        <translation> für </translation>
    </message>
    <message>
        <source> (To All)</source>
        <translation> (an alle)</translation>
    </message>
    <message>
        <source>Memo to: </source>
        <translation>Notiz an: </translation>
    </message>
    <message>
        <source>Memo From/About: </source>
        <translation>Notiz von/über: </translation>
    </message>
    <message>
        <source>Message to: </source>
        <translation>Nachricht an: </translation>
    </message>
    <message>
        <source>Date/Time:  </source>
        <translation>Datum/Zeit: </translation>
    </message>
    <message>
        <source>From/About: </source>
        <translation>Von/Über:   </translation>
    </message>
    <message>
        <source>Printed with Pendrake v%1</source>
        <translation>Gedruckt mit Pendrake v%1</translation>
    </message>
</context>
<context>
    <name>pendrake::ModemDialer</name>
    <message>
        <source>COMM Port is not available. Change the Communications Port to another port.</source>
        <translation>Die serielle Schnittstelle ist nicht verfügbar. Wählen Sie eine andere Schnittstelle.</translation>
    </message>
    <message>
        <source>Please pick up the phone and Click OK</source>
        <translation>Bitte nehmen Sie den Hörer ab und klicken Sie auf OK</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>This program is already set for </source>
        <translation>Das Programm ist bereits eingestellt auf </translation>
    </message>
    <message>
        <source> Dialing!</source>
        <translation>wahl!</translation>
    </message>
    <message>
        <source>Do you wish to set your Modem for </source>
        <translation>Möchten Sie Ihr Modem einstellen auf </translation>
    </message>
    <message>
        <source> Dialing?</source>
        <translation>wahl?</translation>
    </message>
    <message>
        <source>The present communication port is </source>
        <translation>Die serielle Schnittstelle ist zurzeit </translation>
    </message>
    <message>
        <source>   Enter the new/correct port number to which your modem is attached (an integer, usually from 1 to 4).</source>
        <translation>   Geben Sie die Nummer der Schnittstelle ein, an der Ihr Modem angeschlossen ist (eine ganze Zahl, meist von 1 bis 4).</translation>
    </message>
    <message>
        <source>Set Comm Port</source>
        <translation>Schnittstelle festlegen</translation>
    </message>
    <message>
        <source>Invalid number Port not changed</source>
        <translation>Ungültige Nummer – Schnittstelle nicht geändert</translation>
    </message>
    <message>
        <source>Bad Port Number</source>
        <translation>Falsche Schnittstellennummer</translation>
    </message>
    <message>
        <source>There is no port </source>
        <translation>Es gibt keine Schnittstelle </translation>
    </message>
    <message>
        <source>; ports are numbered 1 to </source>
        <translation>; die Schnittstellen sind nummeriert von 1 bis </translation>
    </message>
    <message>
        <source>Port not changed. </source>
        <translation>Schnittstelle nicht geändert. </translation>
    </message>
    <message>
        <source>Comm Port Setting Updated</source>
        <translation>Schnittstelle geändert</translation>
    </message>
    <message>
        <source>Port Updated</source>
        <translation>Schnittstelle geändert</translation>
    </message>
</context>
<context>
    <name>pendrake::NotePad</name>
    <message>
        <source>Make New Memo</source>
        <translation>Neue Notiz</translation>
    </message>
    <message>
        <source>Finished/Save</source>
        <translation>Fertig/Speichern</translation>
    </message>
    <message>
        <source>View Memos</source>
        <translation>Notizen anzeigen</translation>
    </message>
    <message>
        <source>Stop View</source>
        <translation>Anzeige beenden</translation>
    </message>
    <message>
        <source>Alarm Not Set</source>
        <translation>Kein Wecker gestellt</translation>
    </message>
    <message>
        <source>Click &apos;Make New Memo&apos; to leave a memo.<byte value="xd"/>
Click &apos;View Memos&apos; to view existing memos.</source>
        <translation>Klicken Sie auf &apos;Neue Notiz&apos;, um eine Notiz zu hinterlassen.<byte value="xd"/>
Klicken Sie auf &apos;Notizen anzeigen&apos;, um vorhandene Notizen anzusehen.</translation>
    </message>
    <message>
        <source>The memo file</source>
        <translation>Die Notizdatei</translation>
    </message>
    <message>
        <source>Memos.dat holds %1 memos; the memo pad lists those among the first %2.</source>
        <translation>Memos.dat enthält %1 Notizen; der Notizblock zeigt die unter den ersten %2.</translation>
    </message>
    <message>
        <source>MemoPad</source>
        <translation>Notizblock</translation>
    </message>
    <message>
        <source>      Update  Delete     Print      Find      Alarm     Help     Exit</source>
        <translation>      Ändern  Löschen   Drucken    Suchen    Wecker    Hilfe    Ende</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Memo to:</source>
        <translation>Notiz an:</translation>
    </message>
    <message>
        <source>From/About:</source>
        <translation>Von/Über:</translation>
    </message>
    <message>
        <source>Memo Time And Date</source>
        <translation>Datum und Uhrzeit der Notiz</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Add Memo Mode</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print This Memo (Text Only)</source>
        <translation>Diese Notiz &amp;drucken (nur Text)</translation>
    </message>
    <message>
        <source>Print This Memo(&amp;Graphic)</source>
        <translation>Diese Notiz drucken (&amp;Grafik)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Edit  </source>
        <translation>&amp;Bearbeiten  </translation>
    </message>
    <message>
        <source>Cu&amp;t from Memo</source>
        <translation>Aus der Notiz &amp;ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy Memo</source>
        <translation>Notiz &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste to Memo</source>
        <translation>In die Notiz &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Memos</source>
        <translation>&amp;Notizen</translation>
    </message>
    <message>
        <source>&amp;Make/Finish Making New Memo</source>
        <translation>Neue Notiz &amp;beginnen/abschließen</translation>
    </message>
    <message>
        <source>&amp;Delete Memo</source>
        <translation>Notiz &amp;löschen</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;View Memos</source>
        <translation>Notizen &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>&amp;Kurzhilfe</translation>
    </message>
    <message>
        <source>Alarm: </source>
        <translation>Wecker: </translation>
    </message>
    <message>
        <source>Adding New Memo Number </source>
        <translation>Neue Notiz Nummer </translation>
    </message>
    <message>
        <source>Click &apos;Alarm&apos; to set an alarm for this Memo</source>
        <translation>Klicken Sie auf &apos;Wecker&apos;, um für diese Notiz einen Wecker zu stellen</translation>
    </message>
    <message>
        <source> New Memos!</source>
        <translation> neue Notizen!</translation>
    </message>
    <message>
        <source>Insufficient information in the present Memo, it will not be saved</source>
        <translation>Die aktuelle Notiz enthält zu wenige Angaben und wird nicht gespeichert</translation>
    </message>
    <message>
        <source>Memo Time and Date</source>
        <translation>Datum und Uhrzeit der Notiz</translation>
    </message>
    <message>
        <source>The most recent &apos;Add&apos; record failed</source>
        <translation>Das letzte &apos;Hinzufügen&apos; ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>No Memos to this user!</source>
        <translation>Keine Notizen an diesen Benutzer!</translation>
    </message>
    <message>
        <source>Message Time And Date</source>
        <translation>Datum und Uhrzeit der Nachricht</translation>
    </message>
    <message>
        <source>No Memos Yet</source>
        <translation>Noch keine Notizen</translation>
    </message>
    <message>
        <source>Not Entering a Memo or Viewing Memos, thus can not attach an alarm!</source>
        <translation>Es wird keine Notiz eingegeben oder angezeigt, daher kann kein Wecker gestellt werden!</translation>
    </message>
    <message>
        <source>Alarm not set!</source>
        <translation>Wecker nicht gestellt!</translation>
    </message>
    <message>
        <source>Incorrect password, Click OK then enter the correct password when prompted</source>
        <translation>Falsches Kennwort. Klicken Sie auf OK und geben Sie dann bei der Abfrage das richtige Kennwort ein</translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation>Falsches Kennwort</translation>
    </message>
    <message>
        <source>The Alarm Memo for </source>
        <translation>Die Wecker-Notiz für </translation>
    </message>
    <message>
        <source> can not be shown because of an incorrect password!<byte value="xd"/>
  Switching back to Memo Input Mode.</source>
        <translation> kann wegen eines falschen Kennworts nicht gezeigt werden!<byte value="xd"/>
  Zurück zur Eingabe von Notizen.</translation>
    </message>
    <message>
        <source>Alarm memo not shown!</source>
        <translation>Wecker-Notiz nicht gezeigt!</translation>
    </message>
    <message>
        <source>The Alarm Memo is displayed, Click OK when done viewing</source>
        <translation>Die Wecker-Notiz wird angezeigt. Klicken Sie auf OK, wenn Sie sie gelesen haben</translation>
    </message>
    <message>
        <source>Alarm Memo Displayed!</source>
        <translation>Wecker-Notiz angezeigt!</translation>
    </message>
    <message>
        <source>There is an invalid alarm in memo number </source>
        <translation>Die Notiz Nummer </translation>
    </message>
    <message>
        <source> fix as soon as possible!</source>
        <translation> hat einen ungültigen Wecker, bitte bald korrigieren!</translation>
    </message>
    <message>
        <source>Invalid Alarm</source>
        <translation>Ungültiger Wecker</translation>
    </message>
    <message>
        <source>MemoPad: A powerful memo/note system. Displayed user is shown in the &apos;User/Memo to:&apos; box.<byte value="xd"/>
Update: Updates changes to the present memo during viewing.<byte value="xd"/>
Delete: Remove the current memo.<byte value="xd"/>
Print: Prints the current memo in text form.<byte value="xd"/>
Find: Search for specified text within the memos.<byte value="xd"/>
Alarm: Attach an alarm to the shown Memo.<byte value="xd"/>
Exit: Quit MemoPad.<byte value="xd"/>
Make New Memo: Set MemoPad to receive a new memo.<byte value="xd"/>
Finished Save: Saved the New Memo from above.<byte value="xd"/>
View Memos: Enter Memo Viewing mode.<byte value="xd"/>
Stop View: Leave Memo Viewing mode.<byte value="xd"/>
User/Memo to: The drop down list is supplied by the presently saved users.<byte value="xd"/>
From/About: Optional additional information for the memo.<byte value="xd"/>
The scroll bar at the bottom moves through the displayed user&apos;s memos while viewing.<byte value="xd"/>
Menu Options:<byte value="xd"/>
File: Text and full graphic {Print Memo(Graphic)} printing of memo.<byte value="xd"/>
Edit: Standard edit commands.<byte value="xd"/>
Memos: Menu versions of memo operations.<byte value="xd"/>
More help available in main help or &apos;MemoPad.txt&apos;.</source>
        <translation>Notizblock: Ein leistungsfähiges Notiz- und Memosystem. Der angezeigte Benutzer steht im Feld &apos;Benutzer/Notiz an:&apos;.<byte value="xd"/>
Ändern: Speichert beim Anzeigen die Änderungen an der aktuellen Notiz.<byte value="xd"/>
Löschen: Entfernt die aktuelle Notiz.<byte value="xd"/>
Drucken: Druckt die aktuelle Notiz als Text.<byte value="xd"/>
Suchen: Sucht einen Text in den Notizen.<byte value="xd"/>
Wecker: Stellt einen Wecker für die angezeigte Notiz.<byte value="xd"/>
Beenden: Schließt den Notizblock.<byte value="xd"/>
Neue Notiz: Bereitet den Notizblock auf eine neue Notiz vor.<byte value="xd"/>
Fertig/Speichern: Speichert die oben eingegebene neue Notiz.<byte value="xd"/>
Notizen anzeigen: Wechselt zum Anzeigen der Notizen.<byte value="xd"/>
Anzeige beenden: Beendet das Anzeigen der Notizen.<byte value="xd"/>
Benutzer/Notiz an: Die Auswahlliste enthält die gespeicherten Benutzer.<byte value="xd"/>
Von/Über: Zusätzliche Angaben zur Notiz, nach Wunsch.<byte value="xd"/>
Mit der Bildlaufleiste unten blättern Sie beim Anzeigen durch die Notizen des angezeigten Benutzers.<byte value="xd"/>
Menüs:<byte value="xd"/>
Datei: Druck der Notiz als Text oder als vollständige Grafik {Notiz drucken (Grafik)}.<byte value="xd"/>
Bearbeiten: Die üblichen Bearbeitungsbefehle.<byte value="xd"/>
Notizen: Die Notizbefehle als Menü.<byte value="xd"/>
Weitere Hilfe in der Hilfe des Hauptfensters oder in &apos;MemoPad.txt&apos;.</translation>
    </message>
    <message>
        <source>Update cancelled, only possible while Viewing Memos</source>
        <translation>Ändern abgebrochen, nur beim Anzeigen der Notizen möglich</translation>
    </message>
    <message>
        <source>Insufficient information in the present record, it will not be saved</source>
        <translation>Der aktuelle Datensatz enthält zu wenige Angaben und wird nicht gespeichert</translation>
    </message>
    <message>
        <source>The most recent change record failed</source>
        <translation>Die letzte Änderung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Memo updated!</source>
        <translation>Notiz geändert!</translation>
    </message>
    <message>
        <source>Update Successful</source>
        <translation>Änderung gespeichert</translation>
    </message>
    <message>
        <source>Can&apos;t delete unless Viewing Memos</source>
        <translation>Löschen nur beim Anzeigen der Notizen möglich</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this memo?</source>
        <translation>Wollen Sie diese Notiz wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Löschen?</translation>
    </message>
    <message>
        <source>No Memos yet, so no Delete!</source>
        <translation>Noch keine Notizen, daher kein Löschen!</translation>
    </message>
    <message>
        <source>No Memos</source>
        <translation>Keine Notizen</translation>
    </message>
    <message>
        <source>This memo was left to &apos;All&apos; users, not &apos;</source>
        <translation>Diese Notiz wurde für alle Benutzer (&apos;All&apos;) hinterlassen, nicht für &apos;</translation>
    </message>
    <message>
        <source>&apos;, delete it anyway?</source>
        <translation>&apos;, trotzdem löschen?</translation>
    </message>
    <message>
        <source>Not Your Memo, Delete Anyway?</source>
        <translation>Nicht Ihre Notiz, trotzdem löschen?</translation>
    </message>
    <message>
        <source>The memo could not be deleted: </source>
        <translation>Die Notiz konnte nicht gelöscht werden: </translation>
    </message>
    <message>
        <source>Can only &apos;Find&apos; while Viewing Memos</source>
        <translation>&apos;Suchen&apos; ist nur beim Anzeigen der Notizen möglich</translation>
    </message>
    <message>
        <source>Enter Text for which to search.</source>
        <translation>Geben Sie den zu suchenden Text ein.</translation>
    </message>
    <message>
        <source>Enter Text for search</source>
        <translation>Suchtext eingeben</translation>
    </message>
    <message>
        <source>Displayed is Memo number </source>
        <translation>Angezeigt wird Notiz Nummer </translation>
    </message>
    <message>
        <source> containing the Text &apos;</source>
        <translation> mit dem Text &apos;</translation>
    </message>
    <message>
        <source>&apos;
<byte value="xd"/>Would you like to find the next memo containing this Text?</source>
        <translation>&apos;
<byte value="xd"/>Möchten Sie die nächste Notiz mit diesem Text suchen?</translation>
    </message>
    <message>
        <source>Memo found,  Find next?</source>
        <translation>Notiz gefunden,  weitersuchen?</translation>
    </message>
    <message>
        <source>No records found containing the Text &apos;</source>
        <translation>Keine Einträge gefunden mit dem Text &apos;</translation>
    </message>
    <message>
        <source>No Records Found.</source>
        <translation>Keine Einträge gefunden.</translation>
    </message>
    <message>
        <source>No further memos found containing the Text &apos;</source>
        <translation>Keine weiteren Notizen gefunden mit dem Text &apos;</translation>
    </message>
    <message>
        <source>No Further Memos Found.</source>
        <translation>Keine weiteren Notizen gefunden.</translation>
    </message>
    <message>
        <source>How many copies do you want to print?</source>
        <translation>Wie viele Exemplare möchten Sie drucken?</translation>
    </message>
    <message>
        <source>MemoPad Help</source>
        <translation>Hilfe zum Notizblock</translation>
    </message>
    <message>
        <source>Do you wish to quit MemoPad</source>
        <translation>Möchten Sie den Notizblock schließen</translation>
    </message>
    <message>
        <source>Quitting MemoPad</source>
        <translation>Notizblock wird geschlossen</translation>
    </message>
    <message>
        <source>New Memo is being added, do you wish to save it?</source>
        <translation>Eine neue Notiz wird angelegt. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>Adding Memo?</source>
        <translation>Notiz speichern?</translation>
    </message>
    <message>
        <source>The memo file &quot;Memos.dat&quot; could not be read, so the alarm of memo number %1 cannot be shown.<byte value="xd"/>
%2</source>
        <translation>Die Notizdatei „Memos.dat“ konnte nicht gelesen werden, daher kann der Wecker der Notiz Nummer %1 nicht gezeigt werden.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Memo File Not Read</source>
        <translation>Notizdatei nicht gelesen</translation>
    </message>
    <message>
        <source>Pendrake – Memos</source>
        <translation>Pendrake – Notizen</translation>
    </message>
    <message>
        <source>Pendrake – Memo Picture</source>
        <translation>Pendrake – Notizbild</translation>
    </message>
</context>
<context>
    <name>pendrake::PasswordCheck</name>
    <message>
        <source>Input Password for &apos;</source>
        <translation>Kennwort eingeben für &apos;</translation>
    </message>
    <message>
        <source>The users file could not be read, so the password cannot be checked: </source>
        <translation>Die Benutzerdatei konnte nicht gelesen werden, daher kann das Kennwort nicht geprüft werden: </translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation>Ungültiges Kennwort</translation>
    </message>
    <message>
        <source>Enter Password</source>
        <translation>Kennwort eingeben</translation>
    </message>
</context>
<context>
    <name>pendrake::PendMain</name>
    <message>
        <source>Pendrake Main Form Help</source>
        <translation>Hilfe zum Pendrake-Hauptfenster</translation>
    </message>
    <message>
        <source>The main form here is used to access the integrated modules of the program. To run a module (such as the Phone Dialer) either click the appropriate picture or the appropriate button.<byte value="xd"/>
<byte value="xd"/>
This main screen also allows the user to make a backup copy of all the data files, and if necessary, restore these backup files through the &apos;File&apos; menu. Remember that the restored version will only be as current as the most recent backup.<byte value="xd"/>
<byte value="xd"/>
The separate modules are as follows:<byte value="xd"/>
Phone Dialer: This dials a phone number taken from an existing list, or entered separately, and makes a log file of calls.<byte value="xd"/>
MemoPad: A powerful memo/note system.<byte value="xd"/>
Address/Phone Records: An address storage database. This provides numbers for the Phone Dialer and allows envelope printing.<byte value="xd"/>
Phone Log: This displays a list of calls dialed by the &apos;Phone Dialer&apos;.<byte value="xd"/>
<byte value="xd"/>
User Info: Displays the user info form.<byte value="xd"/>
All modules have specific help. Win95/NT have a comprehensive help file which is duplicated in the &apos;Pendrake.txt&apos; file included with all versions.</source>
        <translation>Über dieses Hauptfenster erreichen Sie die Module des Programms. Um ein Modul (etwa den Telefonwähler) zu starten, klicken Sie auf das passende Bild oder die passende Schaltfläche.<byte value="xd"/>
<byte value="xd"/>
Im Menü &apos;Datei&apos; können Sie außerdem eine Sicherungskopie aller Datendateien anlegen und diese Sicherung bei Bedarf wiederherstellen. Denken Sie daran, dass die wiederhergestellten Daten nur so aktuell sind wie die letzte Sicherung.<byte value="xd"/>
<byte value="xd"/>
Die Module im Einzelnen:<byte value="xd"/>
Telefonwähler: Wählt eine Telefonnummer aus einer vorhandenen Liste oder eine eigens eingegebene und führt eine Anrufliste.<byte value="xd"/>
Notizblock: Ein leistungsfähiges Notiz- und Memosystem.<byte value="xd"/>
Adressen/Telefonnummern: Eine Adressdatenbank. Sie liefert die Nummern für den Telefonwähler und erlaubt das Drucken von Briefumschlägen.<byte value="xd"/>
Anrufliste: Zeigt die Anrufe, die der &apos;Telefonwähler&apos; gewählt hat.<byte value="xd"/>
<byte value="xd"/>
Benutzerinfo: Zeigt das Fenster mit den Benutzerdaten.<byte value="xd"/>
Jedes Modul hat seine eigene Hilfe. Unter Win95/NT gibt es eine ausführliche Hilfedatei, deren Inhalt auch in der Datei &apos;Pendrake.txt&apos; steht, die allen Versionen beiliegt.</translation>
    </message>
    <message>
        <source>The main form here is used to access the integrated modules of the program.  To run a module (such as the Phone Dialer) either click the appropriate picture or the appropriate button.<byte value="xd"/>
<byte value="xd"/>
This main screen also allows the user to make a backup copy of all the data files, and if necessary to restore these backup files.  Remember that the restored version will only be as current as the most recent backup.<byte value="xd"/>
<byte value="xd"/>
The separate modules are as follows:<byte value="xd"/>
Phone Dialer: This dials a phone number taken from an existing list, or entered separately, and makes a log file of calls.<byte value="xd"/>
MemoPad: A powerful memo/note system.<byte value="xd"/>
Address Book:  An address storage database.  This provides numbers for the Phone Dialer and allows envelope printing.<byte value="xd"/>
Phone Log:  This displays a list of calls dialed by the &apos;Phone Dialer&apos;.<byte value="xd"/>
</source>
        <translation>Über dieses Hauptfenster erreichen Sie die Module des Programms.  Um ein Modul (etwa den Telefonwähler) zu starten, klicken Sie auf das passende Bild oder die passende Schaltfläche.<byte value="xd"/>
<byte value="xd"/>
Hier können Sie außerdem eine Sicherungskopie aller Datendateien anlegen und diese Sicherung bei Bedarf wiederherstellen.  Denken Sie daran, dass die wiederhergestellten Daten nur so aktuell sind wie die letzte Sicherung.<byte value="xd"/>
<byte value="xd"/>
Die Module im Einzelnen:<byte value="xd"/>
Telefonwähler: Wählt eine Telefonnummer aus einer vorhandenen Liste oder eine eigens eingegebene und führt eine Anrufliste.<byte value="xd"/>
Notizblock: Ein leistungsfähiges Notiz- und Memosystem.<byte value="xd"/>
Adressbuch:  Eine Adressdatenbank.  Sie liefert die Nummern für den Telefonwähler und erlaubt das Drucken von Briefumschlägen.<byte value="xd"/>
Anrufliste:  Zeigt die Anrufe, die der &apos;Telefonwähler&apos; gewählt hat.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Pendrake/MemoPad</source>
        <translation>Pendrake/Notizblock</translation>
    </message>
    <message>
        <source>        Click The Appropriate Button to Enter        The Desired Application</source>
        <translation>        Klicken Sie auf die passende Schaltfläche,        um das gewünschte Modul zu öffnen</translation>
    </message>
    <message>
        <source>Phone Dialer</source>
        <translation>Telefonwähler</translation>
    </message>
    <message>
        <source>Addresses / Phone Records</source>
        <translation>Adressen / Telefonnummern</translation>
    </message>
    <message>
        <source>MemoPad</source>
        <translation>Notizblock</translation>
    </message>
    <message>
        <source>Phone Log</source>
        <translation>Anrufliste</translation>
    </message>
    <message>
        <source>User Info.</source>
        <translation>Benutzerinfo</translation>
    </message>
    <message>
        <source>Phone &amp;Dialer</source>
        <translation>Telefon&amp;wähler</translation>
    </message>
    <message>
        <source>    &amp;Addresses / Phone Records</source>
        <translation>    &amp;Adressen / Telefonnummern</translation>
    </message>
    <message>
        <source>&amp;MemoPad</source>
        <translation>&amp;Notizblock</translation>
    </message>
    <message>
        <source>Phone &amp;Log</source>
        <translation>Anruf&amp;liste</translation>
    </message>
    <message>
        <source>&amp;User Info.</source>
        <translation>&amp;Benutzerinfo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Back Up All Data Files</source>
        <translation>Alle Datendateien &amp;sichern</translation>
    </message>
    <message>
        <source>&amp;Restore Backed Up Files</source>
        <translation>Gesicherte Dateien &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>&amp;Kurzhilfe</translation>
    </message>
    <message>
        <source>Quitting Pendrake! Are You Sure You Want to Quit?</source>
        <translation>Pendrake wird beendet! Wollen Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>pendrake::PendRecs</name>
    <message>
        <source>Stop View</source>
        <translation>Anzeige beenden</translation>
    </message>
    <message>
        <source>View Address/Phone Records</source>
        <translation>Adressen anzeigen</translation>
    </message>
    <message>
        <source>Finished/Save</source>
        <translation>Fertig/Speichern</translation>
    </message>
    <message>
        <source>Click &apos;Make...&apos; or &apos;View..&apos; to Begin</source>
        <translation>Zum Beginnen &apos;Neu...&apos; oder &apos;Anzeigen..&apos; klicken</translation>
    </message>
    <message>
        <source>The address/phone records</source>
        <translation>Die Adressdatensätze</translation>
    </message>
    <message>
        <source>Phone.dat holds %1 records; the list holds those among the first %2.</source>
        <translation>Phone.dat enthält %1 Datensätze; die Liste enthält die unter den ersten %2.</translation>
    </message>
    <message>
        <source>Addresses/Phone Records</source>
        <translation>Adressen/Telefonnummern</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Update  Delete     Sort       Find     Undo     Envelope        Help      Exit</source>
        <translation>Ändern  Löschen Sortieren  Suchen  Zurück   Umschlag        Hilfe     Ende</translation>
    </message>
    <message>
        <source>Make New Record</source>
        <translation>Neuer Datensatz</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Change User Info</source>
        <translation>Benutzerdaten ändern</translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation>Telefon:</translation>
    </message>
    <message>
        <source>Click here to enter phone number</source>
        <translation>Hier klicken, um die Telefonnummer einzugeben</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>RatePeriod</source>
        <translation>Tarifeinheit</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Call rate</source>
        <translation>Gesprächstarif</translation>
    </message>
    <message>
        <source>Record Number</source>
        <translation>Datensatznummer</translation>
    </message>
    <message>
        <source>Address/phone record</source>
        <translation>Adressdatensatz</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print This User&apos;s Records</source>
        <translation>Datensätze dieses Benutzers &amp;drucken</translation>
    </message>
    <message>
        <source>Print an Envelope</source>
        <translation>Einen Umschlag drucken</translation>
    </message>
    <message>
        <source>&amp;Import vCards...</source>
        <translation>vCards &amp;importieren...</translation>
    </message>
    <message>
        <source>Expor&amp;t vCards...</source>
        <translation>vCards expor&amp;tieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>E&amp;dit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation>Adresse &amp;kopieren</translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation>Daten&amp;sätze</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation>&amp;Sortieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>&amp;Kurzhilfe</translation>
    </message>
    <message>
        <source>Add Address Mode</source>
        <translation>Adresse hinzufügen</translation>
    </message>
    <message>
        <source>No Address/Phone Records</source>
        <translation>Keine Adressdatensätze</translation>
    </message>
    <message>
        <source>Adding a New Record!</source>
        <translation>Neuer Datensatz wird angelegt!</translation>
    </message>
    <message>
        <source>Record No. </source>
        <translation>Datensatz Nr. </translation>
    </message>
    <message>
        <source> 0f </source>
        <translation> von </translation>
    </message>
    <message>
        <source> For </source>
        <translation> für </translation>
    </message>
    <message>
        <source>No Records for </source>
        <translation>Keine Datensätze für </translation>
    </message>
    <message>
        <source>Insufficient information in the present record, it will not be saved</source>
        <translation>Der aktuelle Datensatz enthält zu wenige Angaben und wird nicht gespeichert</translation>
    </message>
    <message>
        <source>Add Address/Phone Number Mode</source>
        <translation>Adresse/Telefonnummer hinzufügen</translation>
    </message>
    <message>
        <source>Adding New Record!</source>
        <translation>Neuer Datensatz wird angelegt!</translation>
    </message>
    <message>
        <source>No Phone Number for the previously added record, one will now be requested</source>
        <translation>Der zuletzt hinzugefügte Datensatz hat keine Telefonnummer; sie wird jetzt abgefragt</translation>
    </message>
    <message>
        <source>The most recent &apos;Add&apos; record failed</source>
        <translation>Das letzte &apos;Hinzufügen&apos; ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Update cancelled, only possible while Viewing Address/Phone Records</source>
        <translation>Ändern abgebrochen, nur beim Anzeigen der Adressen möglich</translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation>Änderung gespeichert</translation>
    </message>
    <message>
        <source>Record updated</source>
        <translation>Datensatz geändert</translation>
    </message>
    <message>
        <source>The most recent change record failed</source>
        <translation>Die letzte Änderung ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Do you want to cancel the &apos;Add&apos;</source>
        <translation>Möchten Sie das &apos;Hinzufügen&apos; abbrechen</translation>
    </message>
    <message>
        <source>Undo Add?</source>
        <translation>Hinzufügen rückgängig machen?</translation>
    </message>
    <message>
        <source>Can not undo, no current record!</source>
        <translation>Rückgängig nicht möglich, kein aktueller Datensatz!</translation>
    </message>
    <message>
        <source>No Undo</source>
        <translation>Kein Rückgängig</translation>
    </message>
    <message>
        <source>Any changes to the present record are now undone!</source>
        <translation>Alle Änderungen am aktuellen Datensatz sind rückgängig gemacht!</translation>
    </message>
    <message>
        <source>Undo successful</source>
        <translation>Rückgängig gemacht</translation>
    </message>
    <message>
        <source>Not viewing a record or adding so delete is cancelled</source>
        <translation>Es wird kein Datensatz angezeigt oder angelegt, daher ist Löschen abgebrochen</translation>
    </message>
    <message>
        <source>No Address/Phone Records yet, so no Delete!</source>
        <translation>Noch keine Adressdatensätze, daher kein Löschen!</translation>
    </message>
    <message>
        <source>No Memos</source>
        <translation>Keine Notizen</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this address record?</source>
        <translation>Wollen Sie diesen Adressdatensatz wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Löschen?</translation>
    </message>
    <message>
        <source>This record was entered for &apos;All&apos; users, not &apos;</source>
        <translation>Dieser Datensatz wurde für alle Benutzer (&apos;All&apos;) angelegt, nicht für &apos;</translation>
    </message>
    <message>
        <source>&apos;, delete it anyway?</source>
        <translation>&apos;, trotzdem löschen?</translation>
    </message>
    <message>
        <source>Not Your Address/Phone Record, Delete Anyway?</source>
        <translation>Nicht Ihr Adressdatensatz, trotzdem löschen?</translation>
    </message>
    <message>
        <source>The Address/Phone Record could not be deleted, nothing was changed.<byte value="xd"/>
</source>
        <translation>Der Adressdatensatz konnte nicht gelöscht werden, es wurde nichts geändert.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Address/Phone Record deleted</source>
        <translation>Adressdatensatz gelöscht</translation>
    </message>
    <message>
        <source>Enter New Number</source>
        <translation>Neue Nummer eingeben</translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>No Number!</source>
        <translation>Keine Nummer!</translation>
    </message>
    <message>
        <source>Not a valid phone number, try again!</source>
        <translation>Keine gültige Telefonnummer, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Enter Rate in $ / Minute</source>
        <translation>Tarif in $ / Minute eingeben</translation>
    </message>
    <message>
        <source>Enter Rate in $ / Hour</source>
        <translation>Tarif in $ / Stunde eingeben</translation>
    </message>
    <message>
        <source>Enter Rate</source>
        <translation>Tarif eingeben</translation>
    </message>
    <message>
        <source>Invalid rate given, try again!</source>
        <translation>Ungültiger Tarif, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Only sort while viewing records</source>
        <translation>Sortieren nur beim Anzeigen von Datensätzen</translation>
    </message>
    <message>
        <source>Sort failed, the Address/Phone Records were not changed.<byte value="xd"/>
</source>
        <translation>Sortieren fehlgeschlagen, die Adressdatensätze wurden nicht geändert.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Sort completed</source>
        <translation>Sortieren abgeschlossen</translation>
    </message>
    <message>
        <source>Only Find while viewing records</source>
        <translation>Suchen nur beim Anzeigen von Datensätzen</translation>
    </message>
    <message>
        <source>Enter Text for which to search.</source>
        <translation>Geben Sie den zu suchenden Text ein.</translation>
    </message>
    <message>
        <source>Enter Text for search</source>
        <translation>Suchtext eingeben</translation>
    </message>
    <message>
        <source>Displayed is Address Record Number </source>
        <translation>Angezeigt wird Adressdatensatz Nummer </translation>
    </message>
    <message>
        <source> containing the Text &apos;</source>
        <translation> mit dem Text &apos;</translation>
    </message>
    <message>
        <source>Would you like to find the next address containing this Text?</source>
        <translation>Möchten Sie die nächste Adresse mit diesem Text suchen?</translation>
    </message>
    <message>
        <source>Address found,  Find next?</source>
        <translation>Adresse gefunden,  weitersuchen?</translation>
    </message>
    <message>
        <source>No addresses found containing the Text &apos;</source>
        <translation>Keine Adressen gefunden mit dem Text &apos;</translation>
    </message>
    <message>
        <source>No Address Records Found.</source>
        <translation>Keine Adressdatensätze gefunden.</translation>
    </message>
    <message>
        <source>No further addresses found containing the Text &apos;</source>
        <translation>Keine weiteren Adressen gefunden mit dem Text &apos;</translation>
    </message>
    <message>
        <source>No Further Addresses Found.</source>
        <translation>Keine weiteren Adressen gefunden.</translation>
    </message>
    <message>
        <source>Import vCards</source>
        <translation>vCards importieren</translation>
    </message>
    <message>
        <source>Export vCards</source>
        <translation>vCards exportieren</translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard);;All files (*)</source>
        <translation>vCard-Dateien (*.vcf *.vcard);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no vCards; nothing was added.</source>
        <translation>&apos;%1&apos; enthält keine vCards; es wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>The vCards could not be added; the Address/Phone Records were not changed.<byte value="xd"/>
</source>
        <translation>Die vCards konnten nicht hinzugefügt werden; die Adressdatensätze wurden nicht geändert.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>The Address/Phone Records could not be read.<byte value="xd"/>
</source>
        <translation>Die Adressdatensätze konnten nicht gelesen werden.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>No Address/Phone Records for &apos;%1&apos;, nothing to export.</source>
        <translation>Keine Adressdatensätze für &apos;%1&apos;, nichts zu exportieren.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a data file in use by Pendrake; the vCards were not written.</source>
        <translation>&apos;%1&apos; ist eine Datendatei, die Pendrake benutzt; die vCards wurden nicht geschrieben.</translation>
    </message>
    <message>
        <source> of &apos;%1&apos; exported to &apos;%2&apos;.</source>
        <translation> von &apos;%1&apos; nach &apos;%2&apos; exportiert.</translation>
    </message>
    <message>
        <source>Pendrake – Address Records</source>
        <translation>Pendrake – Adressen</translation>
    </message>
    <message>
        <source>Exporting vCards… %1 records</source>
        <translation>vCards werden exportiert… %1 Datensätze</translation>
    </message>
    <message>
        <source>Other vCards are being imported. Import again when that is done.</source>
        <translation>Es werden gerade andere vCards importiert. Importieren Sie erneut, wenn das beendet ist.</translation>
    </message>
    <message>
        <source>Importing vCards…</source>
        <translation>vCards werden importiert…</translation>
    </message>
    <message>
        <source>The Address/Phone Records were changed while the vCards were being added; nothing was added. Import the vCards again.</source>
        <translation>Die Adressdatensätze wurden geändert, während die vCards hinzugefügt wurden; es wurde nichts hinzugefügt. Importieren Sie die vCards erneut.</translation>
    </message>
    <message>
        <source>Reading vCards…</source>
        <translation>vCards werden gelesen…</translation>
    </message>
</context>
<context>
    <name>pendrake::PhoneLink</name>
    <message>
        <source>The phone link &quot;%1&quot; cannot be dialed: &quot;%2&quot; is not a digit, and the dialer takes only digits, blanks, brackets and dashes.</source>
        <translation>Der Telefon-Link „%1“ kann nicht gewählt werden: „%2“ ist keine Ziffer, und der Wähler nimmt nur Ziffern, Leerzeichen, Klammern und Bindestriche.</translation>
    </message>
    <message>
        <source>The phone link &quot;%1&quot; holds no number to dial.</source>
        <translation>Der Telefon-Link „%1“ enthält keine Nummer zum Wählen.</translation>
    </message>
</context>
<context>
    <name>pendrake::PhoneLog</name>
    <message>
        <source>Phone Log</source>
        <translation>Anrufliste</translation>
    </message>
    <message>
        <source>The big grid here lists all logged phone calls for the User displayed in the &apos;User Log:&apos; box.  The current record is darkened.<byte value="xd"/>
<byte value="xd"/>
To change &apos;User&apos; select the desired one from the drop down list box.<byte value="xd"/>
Delete: Deletes the currently selected (darkened in the grid) log record.<byte value="xd"/>
Print: Prints the log file for the selected user.<byte value="xd"/>
File Menu: Allows user to print one or all log records.<byte value="xd"/>
<byte value="xd"/>
User Log: This allows a choice of users and their respective phone log files.</source>
        <translation>Die große Tabelle listet alle aufgezeichneten Anrufe des Benutzers im Feld &apos;Anrufe von:&apos;.  Der aktuelle Eintrag ist dunkel hinterlegt.<byte value="xd"/>
<byte value="xd"/>
Um den &apos;Benutzer&apos; zu wechseln, wählen Sie ihn in der Auswahlliste.<byte value="xd"/>
Löschen: Löscht den ausgewählten (in der Tabelle dunkel hinterlegten) Eintrag.<byte value="xd"/>
Drucken: Druckt die Anrufliste des gewählten Benutzers.<byte value="xd"/>
Menü Datei: Druckt einen oder alle Einträge.<byte value="xd"/>
<byte value="xd"/>
Anrufe von: Hier wählen Sie den Benutzer und seine Anrufliste.</translation>
    </message>
    <message>
        <source>The phone log</source>
        <translation>Die Anrufliste</translation>
    </message>
    <message>
        <source>Log.dat holds %1 calls; the phone log lists those among the first %2.</source>
        <translation>Log.dat enthält %1 Anrufe; die Anrufliste zeigt die unter den ersten %2.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Delete    Print</source>
        <translation>Löschen   Drucken</translation>
    </message>
    <message>
        <source>  Help      Exit</source>
        <translation>  Hilfe     Ende</translation>
    </message>
    <message>
        <source>User Log:</source>
        <translation>Anrufe von:</translation>
    </message>
    <message>
        <source>Logged calls</source>
        <translation>Aufgezeichnete Anrufe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print Phone Log for this User</source>
        <translation>Anrufliste dieses Benutzers &amp;drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>&amp;Kurzhilfe</translation>
    </message>
    <message>
        <source>No records yet</source>
        <translation>Noch keine Einträge</translation>
    </message>
    <message>
        <source>No records!</source>
        <translation>Keine Einträge!</translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the selected record?</source>
        <translation>Wollen Sie den ausgewählten Eintrag wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Löschen?</translation>
    </message>
    <message>
        <source>No record selected</source>
        <translation>Kein Eintrag ausgewählt</translation>
    </message>
    <message>
        <source>No record!</source>
        <translation>Kein Eintrag!</translation>
    </message>
    <message>
        <source>No Log Record Selected!</source>
        <translation>Kein Eintrag der Anrufliste ausgewählt!</translation>
    </message>
    <message>
        <source>No Log Selected</source>
        <translation>Kein Eintrag ausgewählt</translation>
    </message>
    <message>
        <source>How Many copies do you want to print</source>
        <translation>Wie viele Exemplare möchten Sie drucken</translation>
    </message>
    <message>
        <source>Invalid setting, try again</source>
        <translation>Ungültige Angabe, bitte erneut versuchen</translation>
    </message>
    <message>
        <source>Phone Log Help</source>
        <translation>Hilfe zur Anrufliste</translation>
    </message>
    <message>
        <source>Pendrake – Phone Log</source>
        <translation>Pendrake – Anrufliste</translation>
    </message>
    <message>
        <source>The phone log could not be read: </source>
        <translation>Die Anrufliste konnte nicht gelesen werden: </translation>
    </message>
</context>
<context>
    <name>pendrake::Phonelst</name>
    <message>
        <source>The present international prefix is %1   Enter the digits your telephone line dials before a country code, in place of the &quot;+&quot; of an international number (00 in most countries, 011 in North America).</source>
        <translation>Die Auslandsvorwahl ist zurzeit %1   Geben Sie die Ziffern ein, die Ihr Telefonanschluss vor einer Landesvorwahl wählt, anstelle des „+“ einer internationalen Nummer (00 in den meisten Ländern, 011 in Nordamerika).</translation>
    </message>
    <message>
        <source>Set International Prefix</source>
        <translation>Auslandsvorwahl festlegen</translation>
    </message>
    <message>
        <source>Invalid prefix International Prefix not changed</source>
        <translation>Ungültige Vorwahl – Auslandsvorwahl nicht geändert</translation>
    </message>
    <message>
        <source>Bad International Prefix</source>
        <translation>Falsche Auslandsvorwahl</translation>
    </message>
    <message>
        <source>International Prefix Setting Updated</source>
        <translation>Auslandsvorwahl geändert</translation>
    </message>
    <message>
        <source>Prefix Updated</source>
        <translation>Vorwahl geändert</translation>
    </message>
    <message>
        <source>The call log</source>
        <translation>Die Anrufliste</translation>
    </message>
    <message>
        <source>The call could not be logged: </source>
        <translation>Der Anruf konnte nicht in die Anrufliste eingetragen werden: </translation>
    </message>
    <message>
        <source>&amp;International Prefix...</source>
        <translation>&amp;Auslandsvorwahl...</translation>
    </message>
    <message>
        <source>The address/phone records</source>
        <translation>Die Adressdatensätze</translation>
    </message>
    <message>
        <source>The phone records</source>
        <translation>Die Telefonnummern</translation>
    </message>
    <message>
        <source>Phone.dat holds %1 records; the dialer lists those among the first %2.</source>
        <translation>Phone.dat enthält %1 Datensätze; der Wähler zeigt die unter den ersten %2.</translation>
    </message>
    <message>
        <source>Dial</source>
        <translation>Wählen</translation>
    </message>
    <message>
        <source>HangUp</source>
        <translation>Auflegen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>MemoPad</source>
        <translation>Notizblock</translation>
    </message>
    <message>
        <source>Addresses</source>
        <translation>Adressen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>  Dial  HangUp  Start    Stop      Sort       MemoPad      Addresses     PhoneLog    Help       Exit</source>
        <translation> Wählen Auflegen Start   Stopp  Sortieren  Notizblock    Adressen    Anrufliste   Hilfe      Ende</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>User Info.</source>
        <translation>Benutzerinfo</translation>
    </message>
    <message>
        <source>Addresses/Phone Numbers</source>
        <translation>Adressen/Telefonnummern</translation>
    </message>
    <message>
        <source>Phone records</source>
        <translation>Telefonnummern</translation>
    </message>
    <message>
        <source> Prefix (Area Code) Phone Number</source>
        <translation> Vorwahl  Telefonnummer</translation>
    </message>
    <message>
        <source>           Name</source>
        <translation>           Name</translation>
    </message>
    <message>
        <source>Number to Dial:</source>
        <translation>Zu wählende Nummer:</translation>
    </message>
    <message>
        <source>Call Duration:</source>
        <translation>Gesprächsdauer:</translation>
    </message>
    <message>
        <source>Call Expense:</source>
        <translation>Gesprächskosten:</translation>
    </message>
    <message>
        <source>Rate Period</source>
        <translation>Tarifeinheit</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Call rate</source>
        <translation>Gesprächstarif</translation>
    </message>
    <message>
        <source>Click to enter the call rate</source>
        <translation>Klicken, um den Gesprächstarif einzugeben</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print Phone Records for this User</source>
        <translation>Telefonnummern dieses Benutzers &amp;drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy from Grid</source>
        <translation>Aus der Tabelle &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Number</source>
        <translation>Nummer &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Sort Names</source>
        <translation>Namen &amp;sortieren</translation>
    </message>
    <message>
        <source>&amp;Add/Change Addresses/Phone Numbers</source>
        <translation>Adressen/Telefonnummern &amp;hinzufügen/ändern</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Change Comm &amp;Port Setting</source>
        <translation>Serielle &amp;Schnittstelle ändern</translation>
    </message>
    <message>
        <source>Tone/Pulse Phone Line</source>
        <translation>Ton-/Pulswahl</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation>Puls</translation>
    </message>
    <message>
        <source>&amp;Operations</source>
        <translation>&amp;Aktionen</translation>
    </message>
    <message>
        <source>Cancel Dial/HangUp</source>
        <translation>Wählen abbrechen/Auflegen</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Zeitmessung starten</translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation>Zeitmessung anhalten</translation>
    </message>
    <message>
        <source>View Phone &amp;Log</source>
        <translation>Anruf&amp;liste anzeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation>&amp;Kurzhilfe</translation>
    </message>
    <message>
        <source>No number selected or entered in the &apos;Number to Dial&apos; box</source>
        <translation>Keine Nummer ausgewählt oder im Feld &apos;Zu wählende Nummer&apos; eingegeben</translation>
    </message>
    <message>
        <source>No Number!</source>
        <translation>Keine Nummer!</translation>
    </message>
    <message>
        <source>No phone number, try again!</source>
        <translation>Keine Telefonnummer, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Not a valid phone number, try again!</source>
        <translation>Keine gültige Telefonnummer, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>Dialing: </source>
        <translation>Wähle: </translation>
    </message>
    <message>
        <source>Timer Started</source>
        <translation>Zeitmessung gestartet</translation>
    </message>
    <message>
        <source>Timer started</source>
        <translation>Zeitmessung gestartet</translation>
    </message>
    <message>
        <source>Would like like to reset the Call Duration &amp; Expense back to 0?</source>
        <translation>Möchten Sie Gesprächsdauer und -kosten auf 0 zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset values</source>
        <translation>Werte zurücksetzen</translation>
    </message>
    <message>
        <source>Enter Rate in $ / Minute</source>
        <translation>Tarif in $ / Minute eingeben</translation>
    </message>
    <message>
        <source>Enter Rate in $ / Hour</source>
        <translation>Tarif in $ / Stunde eingeben</translation>
    </message>
    <message>
        <source>Enter Rate</source>
        <translation>Tarif eingeben</translation>
    </message>
    <message>
        <source>Invalid rate given, try again!</source>
        <translation>Ungültiger Tarif, bitte erneut versuchen!</translation>
    </message>
    <message>
        <source>The records could not be sorted: </source>
        <translation>Die Datensätze konnten nicht sortiert werden: </translation>
    </message>
    <message>
        <source>Sort Failed</source>
        <translation>Sortieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Sort completed</source>
        <translation>Sortieren abgeschlossen</translation>
    </message>
    <message>
        <source>Sort Successful</source>
        <translation>Sortieren erfolgreich</translation>
    </message>
    <message>
        <source>Pendrake – Dialer</source>
        <translation>Pendrake – Telefonwähler</translation>
    </message>
</context>
<context>
    <name>pendrake::Progress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Another document is being printed. Print again when it is done.</source>
        <translation>Es wird bereits ein anderes Dokument gedruckt. Drucken Sie erneut, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>Printing… page %1</source>
        <translation>Drucke… Seite %1</translation>
    </message>
</context>
<context>
    <name>pendrake::QtPrinter</name>
    <message>
        <source>the file </source>
        <translation>die Datei </translation>
    </message>
    <message>
        <source> could not be written.</source>
        <translation> konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>the printer could not be started.</source>
        <translation>der Drucker konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Printing failed: </source>
        <translation>Drucken fehlgeschlagen: </translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the document was saved as a PDF file:<byte value="xd"/>
</source>
        <translation>Auf diesem Computer ist kein Drucker eingerichtet, daher wurde das Dokument als PDF-Datei gespeichert:<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Later documents are saved in the same folder.</source>
        <translation><byte value="xd"/>
Weitere Dokumente werden im selben Ordner gespeichert.</translation>
    </message>
</context>
<context>
    <name>pendrake::QtSerialPort</name>
    <message>
        <source>Add your account to the &apos;dialout&apos; group (then log in again).</source>
        <translation>Fügen Sie Ihr Benutzerkonto der Gruppe &apos;dialout&apos; hinzu (und melden Sie sich danach neu an).</translation>
    </message>
    <message>
        <source>Another program is using it.</source>
        <translation>Ein anderes Programm benutzt ihn.</translation>
    </message>
    <message>
        <source>It is not connected.</source>
        <translation>Er ist nicht angeschlossen.</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation>%1 kann nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>%1 is in use by a dial already under way.</source>
        <translation>%1 wird von einem laufenden Wählvorgang benutzt.</translation>
    </message>
    <message>
        <source>There is no port %1; ports are numbered 1 to %2.</source>
        <translation>Es gibt keine Schnittstelle %1; die Schnittstellen sind von 1 bis %2 nummeriert.</translation>
    </message>
    <message>
        <source>The port cannot be changed while a dial is under way.</source>
        <translation>Die Schnittstelle kann während eines Wählvorgangs nicht geändert werden.</translation>
    </message>
</context>
<context>
    <name>pendrake::RecordFile</name>
    <message>
        <source>Cannot finish writing %1 from %2: %3</source>
        <translation>%1 kann aus %2 nicht fertig geschrieben werden: %3</translation>
    </message>
    <message>
        <source>Invalid temporary file name &quot;%1&quot;</source>
        <translation>Ungültiger Name einer temporären Datei „%1“</translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Nothing prepared to replace %1</source>
        <translation>Nichts vorbereitet, um %1 zu ersetzen</translation>
    </message>
    <message>
        <source> (it is finished when the file is next opened)</source>
        <translation> (das wird beim nächsten Öffnen der Datei abgeschlossen)</translation>
    </message>
    <message>
        <source>%1 is in use</source>
        <translation>%1 wird benutzt</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>No file name given</source>
        <translation>Kein Dateiname angegeben</translation>
    </message>
    <message>
        <source>Invalid record length %1 for %2</source>
        <translation>Ungültige Datensatzlänge %1 für %2</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 is not open</source>
        <translation>%1 ist nicht geöffnet</translation>
    </message>
    <message>
        <source>Record %1 is not in %2 (%3 records)</source>
        <translation>Datensatz %1 ist nicht in %2 (%3 Datensätze)</translation>
    </message>
    <message>
        <source>Record %1 of %2 is incomplete</source>
        <translation>Datensatz %1 von %2 ist unvollständig</translation>
    </message>
    <message>
        <source>A record of %1 is %2 bytes, not %3</source>
        <translation>Ein Datensatz von %1 hat %2 Bytes, nicht %3</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Record %1 cannot be written to %2 (%3 records)</source>
        <translation>Datensatz %1 kann nicht in %2 geschrieben werden (%3 Datensätze)</translation>
    </message>
    <message>
        <source>Cannot write record %1 of %2</source>
        <translation>Datensatz %1 von %2 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 is too large to be read at once</source>
        <translation>%1 ist zu groß, um auf einmal gelesen zu werden</translation>
    </message>
    <message>
        <source>%1 bytes are not whole records of %2</source>
        <translation>%1 Bytes sind keine ganzen Datensätze von %2</translation>
    </message>
    <message>
        <source>%1 changed since it was counted</source>
        <translation>%1 hat sich seit dem Zählen geändert</translation>
    </message>
    <message>
        <source>Invalid order of the records of %1</source>
        <translation>Ungültige Reihenfolge der Datensätze von %1</translation>
    </message>
    <message>
        <source>%1 changed while it was being rewritten</source>
        <translation>%1 hat sich während des Neuschreibens geändert</translation>
    </message>
    <message>
        <source>No file to reopen</source>
        <translation>Keine Datei zum erneuten Öffnen</translation>
    </message>
    <message>
        <source>Cannot open %1 again</source>
        <translation>%1 kann nicht erneut geöffnet werden</translation>
    </message>
</context>
<context>
    <name>pendrake::SingleInstance</name>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation>sie kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>another Pendrake</source>
        <translation>ein anderes Pendrake</translation>
    </message>
    <message>
        <source>Pendrake (process %1)</source>
        <translation>Pendrake (Prozess %1)</translation>
    </message>
    <message>
        <source>Pendrake (process %1 on %2)</source>
        <translation>Pendrake (Prozess %1 auf %2)</translation>
    </message>
    <message>
        <source>no lock file can be made in &quot;%1&quot; (%2)</source>
        <translation>in „%1“ kann keine Sperrdatei angelegt werden (%2)</translation>
    </message>
    <message>
        <source>, and the directory cannot be looked at</source>
        <translation>, und das Verzeichnis kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>no lock file can be made in the data directory &quot;%1&quot; nor as &quot;%2&quot; (%3), so another Pendrake on the same files would not be noticed</source>
        <translation>weder im Datenverzeichnis „%1“ noch als „%2“ kann eine Sperrdatei angelegt werden (%3), daher bliebe ein weiteres Pendrake auf denselben Dateien unbemerkt</translation>
    </message>
    <message>
        <source>%1 is already running on the data directory &quot;%2&quot;, but it cannot be reached: %3</source>
        <translation>%1 läuft bereits auf dem Datenverzeichnis „%2“, ist aber nicht erreichbar: %3</translation>
    </message>
    <message>
        <source>there is no runtime directory (XDG_RUNTIME_DIR) to meet it in</source>
        <translation>es gibt kein Laufzeitverzeichnis (XDG_RUNTIME_DIR), über das es erreichbar wäre</translation>
    </message>
    <message>
        <source>its socket &quot;%1&quot; is missing</source>
        <translation>sein Socket „%1“ fehlt</translation>
    </message>
    <message>
        <source>its socket &quot;%1&quot; refuses the connection</source>
        <translation>sein Socket „%1“ lehnt die Verbindung ab</translation>
    </message>
    <message>
        <source>its socket &quot;%1&quot; is not open to this user</source>
        <translation>sein Socket „%1“ ist für diesen Benutzer nicht zugänglich</translation>
    </message>
    <message>
        <source>it did not take the arguments</source>
        <translation>es hat die Argumente nicht angenommen</translation>
    </message>
    <message>
        <source>it did not answer</source>
        <translation>es hat nicht geantwortet</translation>
    </message>
</context>
<context>
    <name>pendrake::Startup</name>
    <message>
        <source>Pendrake is busy; it will take the link when it is free.</source>
        <translation>Pendrake ist beschäftigt; es übernimmt den Link, sobald es frei ist.</translation>
    </message>
    <message>
        <source>Pendrake is busy; it will come to the front when it is free.</source>
        <translation>Pendrake ist beschäftigt; es kommt nach vorn, sobald es frei ist.</translation>
    </message>
    <message>
        <source>Pendrake is busy; it will quit when it is free.</source>
        <translation>Pendrake ist beschäftigt; es wird beendet, sobald es frei ist.</translation>
    </message>
</context>
<context>
    <name>pendrake::UserBoxList</name>
    <message>
        <source>Book.dat holds %1 users; the user box lists the first %2.</source>
        <translation>Book.dat enthält %1 Benutzer; die Auswahlliste zeigt die ersten %2.</translation>
    </message>
</context>
<context>
    <name>pendrake::UserRecordList</name>
    <message>
        <source>The users file</source>
        <translation>Die Benutzerdatei</translation>
    </message>
    <message>
        <source> could not be read: </source>
        <translation> konnte nicht gelesen werden: </translation>
    </message>
</context>
<context>
    <name>pendrake::VCard</name>
    <message>
        <source>The vCards could not be written to &apos;%1&apos;: %2</source>
        <translation>Die vCards konnten nicht nach &apos;%1&apos; geschrieben werden: %2</translation>
    </message>
</context>
</TS>
