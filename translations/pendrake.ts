<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1">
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
    <name>pendrake::AddressText</name>
    <message>
        <source>Address/Phone Records/Pendrake v%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records for: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:      </source>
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
        <source>Printed with Pendrake(R) v%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendrake Address Book Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update: Update changes to the presently viewed record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete: Deletes the current address record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort: Alphabetize all records by name &amp; if necessary number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find: Find a specified text string from the &apos;User&apos;s&apos; address records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo: Restore a record to its state gefore changing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope: Starts the envelope printer.  Present record supplies envelope addresses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit: Quits the Address/Phone records module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make New Record: Enables users to add records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished/Save: Saves the &apos;New Record&apos;. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Address/Phone Records: Click this to traverse saved records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop View: Stop viewing records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User: Supplied by user info book. Select the one for which to view or leave records.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The boxes supplied for info are self explanatory. The info in them supplies information for the other program modules (Phone Dialer, etc.).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::Alarm</name>
    <message>
        <source>Invalid time setting, try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Alarm Help</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Alarm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Alarm</source>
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
        <source>       OK   No Alarm   Help       Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today/Next occurrence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Everyday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other (Specify Below)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid time!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm not set yet!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid date setting, try again!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::AlarmSetting</name>
    <message>
        <source> Now: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incoming Alarm Memo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is an Alarm Memo for </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::Backup</name>
    <message>
        <source>One or more of the files do not exist, so backup cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File backup cancelled because one or more of the data files are in use.  Close all Pendrake modules, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File backup cancelled: &apos;%1&apos; could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File backup cancelled: &apos;%1&apos; could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BackUp Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BackUp Complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not All of the Backup files exist, so restore cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File restore cancelled because one or more of the data files are in use.  Close all Pendrake modules, then try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File restore cancelled: &apos;%1&apos; could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File restore cancelled: &apos;%1&apos; could not be written: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Complete</source>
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
    <message>
        <source>The users book is full: it holds at most %1 users, so no new user can be added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendrake – Users</source>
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
    <name>pendrake::CallLog</name>
    <message>
        <source>Phone Log/Pendrake v%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>			Phone Log for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Printed with Pendrake v%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::CallTimer</name>
    <message>
        <source>Timer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Cost:$</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, Phone Dialer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Dialer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::DesktopNotifier</name>
    <message>
        <source>Show Memo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::DeviceModule</name>
    <message>
        <source>%1: not the module of Pendrake %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::DialerList</name>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost($)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
		Phone Records/Pendrake v%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>			     All Phone Records for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index Name		       Phone Number		 Rate      /Period<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
Printed with Pendrake v%1<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The big grid here lists all stored names and phone numbers. Click on a record to select it. The current record is darkened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dial: Select a number from the grid or enter it in the &apos;Number to Dial&apos; box, push &apos;Dial&apos;, and pick up your phone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hang Up: Cancels the dialing by hanging up the modem. This will only hang up the modem, not your phone. You need only do this to cancel the &apos;Dial&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start: Starts/restarts the timer and rate calculator.These automatically start on dialing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop: Stops the timer and rate calculator.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort: Alphabetize all records by name &amp; if necessary number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The boxes at the bottom can be filled with independent info, or they will fill with an item selected in the grid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These boxes are used for the phone log info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Dialer Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::Dialogs</name>
    <message>
        <source> could not be opened: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::Envelope</name>
    <message>
        <source>Print Envelope Help</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Envelope Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Business/Big  (9-12)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personal/Small (Under 9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Return address line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number to Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mailing Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mailing address line %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> envelope/s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make sure envelopes are inserted in printer and then push </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;OK&apos; or push &apos;Cancel&apos; to quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendrake – Envelope</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::MemoLogic</name>
    <message>
        <source>Memo No. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 0f </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> For </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (To All)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo to: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo From/About: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message to: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From/About: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed with Pendrake v%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::ModemDialer</name>
    <message>
        <source>COMM Port is not available. Change the Communications Port to another port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please pick up the phone and Click OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This program is already set for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Dialing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to set your Modem for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Dialing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The present communication port is </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Enter the new/correct port number to which your modem is attached (an integer, usually from 1 to 4).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Comm Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid number Port not changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bad Port Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no port </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; ports are numbered 1 to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port not changed. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comm Port Setting Updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port Updated</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::NotePad</name>
    <message>
        <source>Make New Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished/Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Memos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Not Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Make New Memo&apos; to leave a memo.<byte value="xd"/>
Click &apos;View Memos&apos; to view existing memos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memo file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memos.dat holds %1 memos; the memo pad lists those among the first %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MemoPad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      Update  Delete     Print      Find      Alarm     Help     Exit</source>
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
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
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
        <source>Memo to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From/About:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo Time And Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Memo Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print This Memo (Text Only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print This Memo(&amp;Graphic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t from Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste to Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Memos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Make/Finish Making New Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View Memos</source>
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
        <source>Alarm: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding New Memo Number </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Alarm&apos; to set an alarm for this Memo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> New Memos!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient information in the present Memo, it will not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo Time and Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most recent &apos;Add&apos; record failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Memos to this user!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message Time And Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Memos Yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Entering a Memo or Viewing Memos, thus can not attach an alarm!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm not set!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect password, Click OK then enter the correct password when prompted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Alarm Memo for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> can not be shown because of an incorrect password!<byte value="xd"/>
  Switching back to Memo Input Mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm memo not shown!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Alarm Memo is displayed, Click OK when done viewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alarm Memo Displayed!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is an invalid alarm in memo number </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> fix as soon as possible!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Alarm</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update cancelled, only possible while Viewing Memos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient information in the present record, it will not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most recent change record failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo updated!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t delete unless Viewing Memos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this memo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Memos yet, so no Delete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Memos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This memo was left to &apos;All&apos; users, not &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;, delete it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Your Memo, Delete Anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memo could not be deleted: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can only &apos;Find&apos; while Viewing Memos</source>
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
        <source>Displayed is Memo number </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> containing the Text &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;
<byte value="xd"/>Would you like to find the next memo containing this Text?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo found,  Find next?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No records found containing the Text &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Records Found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No further memos found containing the Text &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Further Memos Found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many copies do you want to print?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MemoPad Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you wish to quit MemoPad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quitting MemoPad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Memo is being added, do you wish to save it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Memo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The memo file &quot;Memos.dat&quot; could not be read, so the alarm of memo number %1 cannot be shown.<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memo File Not Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendrake – Memos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendrake – Memo Picture</source>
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
    <name>pendrake::PendRecs</name>
    <message>
        <source>Stop View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Address/Phone Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished/Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &apos;Make...&apos; or &apos;View..&apos; to Begin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address/phone records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone.dat holds %1 records; the list holds those among the first %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addresses/Phone Records</source>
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
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update  Delete     Sort       Find     Undo     Envelope        Help      Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make New Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change User Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to enter phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RatePeriod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address/phone record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print This User&apos;s Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print an Envelope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import vCards...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expor&amp;t vCards...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;dit</source>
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
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort</source>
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
        <source>Add Address Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Address/Phone Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding a New Record!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record No. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 0f </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> For </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Records for </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient information in the present record, it will not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Address/Phone Number Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding New Record!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Phone Number for the previously added record, one will now be requested</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most recent &apos;Add&apos; record failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update cancelled, only possible while Viewing Address/Phone Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The most recent change record failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to cancel the &apos;Add&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Add?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not undo, no current record!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any changes to the present record are now undone!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not viewing a record or adding so delete is cancelled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Address/Phone Records yet, so no Delete!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Memos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this address record?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This record was entered for &apos;All&apos; users, not &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;, delete it anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Your Address/Phone Record, Delete Anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Address/Phone Record could not be deleted, nothing was changed.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address/Phone Record deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter New Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Number</source>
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
        <source>Enter Rate in $ / Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Rate in $ / Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid rate given, try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only sort while viewing records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort failed, the Address/Phone Records were not changed.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only Find while viewing records</source>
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
        <source>Displayed is Address Record Number </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> containing the Text &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would you like to find the next address containing this Text?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address found,  Find next?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No addresses found containing the Text &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Address Records Found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No further addresses found containing the Text &apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Further Addresses Found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import vCards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export vCards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vCard files (*.vcf *.vcard);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no vCards; nothing was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The vCards could not be added; the Address/Phone Records were not changed.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Address/Phone Records could not be read.<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Address/Phone Records for &apos;%1&apos;, nothing to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a data file in use by Pendrake; the vCards were not written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of &apos;%1&apos; exported to &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendrake – Address Records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting vCards… %1 records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other vCards are being imported. Import again when that is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing vCards…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Address/Phone Records were changed while the vCards were being added; nothing was added. Import the vCards again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading vCards…</source>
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
    <name>pendrake::PhoneLog</name>
    <message>
        <source>Phone Log</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The phone log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log.dat holds %1 calls; the phone log lists those among the first %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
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
        <source>Delete    Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Help      Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Log:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Logged calls</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Phone Log for this User</source>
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
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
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
        <source>No records yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No records!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to Delete the selected record?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No record selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No record!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Log Record Selected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Log Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How Many copies do you want to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid setting, try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone Log Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendrake – Phone Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The phone log could not be read: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::Phonelst</name>
    <message>
        <source>&amp;International Prefix...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The address/phone records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The phone records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone.dat holds %1 records; the dialer lists those among the first %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HangUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MemoPad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addresses</source>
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
        <source>  Dial  HangUp  Start    Stop      Sort       MemoPad      Addresses     PhoneLog    Help       Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Addresses/Phone Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Prefix (Area Code) Phone Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>           Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number to Dial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call Expense:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate Period</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Call rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to enter the call rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print Phone Records for this User</source>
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
        <source>&amp;Copy from Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sort Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add/Change Addresses/Phone Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Comm &amp;Port Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone/Pulse Phone Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Dial/HangUp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Phone &amp;Log</source>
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
        <source>No number selected or entered in the &apos;Number to Dial&apos; box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Number!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No phone number, try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a valid phone number, try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dialing: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer Started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Would like like to reset the Call Duration &amp; Expense back to 0?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Rate in $ / Minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Rate in $ / Hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid rate given, try again!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The records could not be sorted: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort completed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Successful</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendrake – Dialer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The call log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The call could not be logged: </source>
        <translation type="unfinished"></translation>
    </message>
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
    <name>pendrake::Progress</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another document is being printed. Print again when it is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing… page %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::QtPrinter</name>
    <message>
        <source>the file </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> could not be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No printer is set up on this computer, so the document was saved as a PDF file:<byte value="xd"/>
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/>
Later documents are saved in the same folder.</source>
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
    <message>
        <source>There is no port %1; ports are numbered 1 to %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The port cannot be changed while a dial is under way.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::RecordFile</name>
    <message>
        <source>Cannot finish writing %1 from %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid temporary file name &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot replace %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing prepared to replace %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (it is finished when the file is next opened)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file name given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid record length %1 for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record %1 is not in %2 (%3 records)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record %1 of %2 is incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A record of %1 is %2 bytes, not %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record %1 cannot be written to %2 (%3 records)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write record %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large to be read at once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 bytes are not whole records of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed since it was counted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid order of the records of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed while it was being rewritten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file to reopen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1 again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::SingleInstance</name>
    <message>
        <source>permission denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another Pendrake</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendrake (process %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pendrake (process %1 on %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no lock file can be made in &quot;%1&quot; (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, and the directory cannot be looked at</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no lock file can be made in the data directory &quot;%1&quot; nor as &quot;%2&quot; (%3), so another Pendrake on the same files would not be noticed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is already running on the data directory &quot;%2&quot;, but it cannot be reached: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there is no runtime directory (XDG_RUNTIME_DIR) to meet it in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its socket &quot;%1&quot; is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its socket &quot;%1&quot; refuses the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its socket &quot;%1&quot; is not open to this user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it did not take the arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it did not answer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::Startup</name>
    <message>
        <source>Pendrake is busy; it will quit when it is free.</source>
        <translation type="unfinished"></translation>
    </message>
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
    <name>pendrake::UserBoxList</name>
    <message>
        <source>Book.dat holds %1 users; the user box lists the first %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::UserRecordList</name>
    <message>
        <source>The users file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> could not be read: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pendrake::VCard</name>
    <message>
        <source>The vCards could not be written to &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
