<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Show Memo</source>
        <translation>Notiz anzeigen</translation>
    </message>
</context>
<context>
    <name>Phonelst</name>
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
</context>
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
    <name>pendrake::Phonelst</name>
    <message>
        <source>&amp;International Prefix...</source>
        <translation>&amp;Auslandsvorwahl...</translation>
    </message>
</context>
</TS>
