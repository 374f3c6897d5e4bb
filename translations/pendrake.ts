<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
<context>
    <name>DesktopNotifier</name>
    <message>
        <source>Show Memo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Phonelst</name>
    <message>
        <source>The present international prefix is %1   Enter the digits your telephone line dials before a country code, in place of the &quot;+&quot; of an international number (00 in most countries, 011 in North America).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set International Prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid prefix International Prefix not changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad International Prefix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>International Prefix Setting Updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prefix Updated</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::About</name>
    <message>
        <source>About the Pendrake Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendrake v%1<byte value="xd"/>
This program is an easy to use phone dialer, address and note database.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::PendMain</name>
    <message>
        <source>Pendrake Main Form Help</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendrake/MemoPad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>        Click The Appropriate Button to Enter        The Desired Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Dialer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addresses / Phone Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MemoPad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone &amp;Dialer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    &amp;Addresses / Phone Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;MemoPad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone &amp;Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;User Info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back Up All Data Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Restore Backed Up Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Basic Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitting Pendrake! Are You Sure You Want to Quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::PhoneLink</name>
    <message>
        <source>The phone link &quot;%1&quot; cannot be dialed: &quot;%2&quot; is not a digit, and the dialer takes only digits, blanks, brackets and dashes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The phone link &quot;%1&quot; holds no number to dial.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::Phonelst</name>
    <message>
        <source>&amp;International Prefix...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
