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
    <name>Startup</name>
    <message>
        <source>Pendrake is busy; it will take the link when it is free.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendrake is busy; it will come to the front when it is free.</source>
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
    <name>pendrake::Book</name>
    <message>
        <source>Users Information Book</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update  Delete    Sort       Find      Undo  Password          Help    Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>City/State/Zip:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country/Other:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click, or press Space, to enter the phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Users&apos; Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo Present Record Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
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
        <source>The users file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make New User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished/Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View User Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to enter phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Make...&apos; or &apos;View..&apos; to Begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add User Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding New Record!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Users</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Users!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The users book is full: it holds at most 32767 users, so no new user can be added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient information in the present record, it will not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most recent &apos;Add&apos; record failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient information in the present record, it will not be saved/changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most recent change record failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update cancelled, only possible while Viewing User Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User info in this record updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter New Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Number!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid phone number, try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not adding or viewing records, delete not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No records yet, so no Delete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The user could not be deleted: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorting only possible while viewing user records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorting Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The users could not be sorted: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users sorted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Text for which to search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Text for search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The users could not be read: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User found,  Find next?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No users found containing the Text &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Matching Users Found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No further users found containing the Text &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Further Matching Users Found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only available while viewing records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not viewing or adding a user, so no user for which to set password!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Existing Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect Password, Access Denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter New Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ReEnter Password to Verify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification Failed, Password not changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verification Failed, Password not set!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The users could not be read for printing: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users Information Book Help</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::BookLogic</name>
    <message>
        <source>User No. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 0f </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displayed is User Record Number </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> containing the Text &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to find the next user containing this Text?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Records/Pendrake v%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address:   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed with Pendrake v%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password not changed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password not set!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password holds characters that cannot be stored, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password too long, at most 10 characters, </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::PasswordCheck</name>
    <message>
        <source>Input Password for &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The users file could not be read, so the password cannot be checked: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Password</source>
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
<context>
    <name>pendrake::QtSerialPort</name>
    <message>
        <source>Add your account to the &apos;dialout&apos; group (then log in again).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another program is using it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It is not connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use by a dial already under way.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
