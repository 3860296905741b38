<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KAppObj</name>
    <message><source>approvals.description</source><translation>Send a document round for approval</translation></message>
    <message><source>approvals.name</source><translation>Approvals</translation></message>
    <message><source>calendar.description</source><translation>Plan meetings and deadlines</translation></message>
    <message><source>calendar.name</source><translation>Calendar</translation></message>
    <message><source>calendar.summary</source><translation>Note down meetings and deadlines</translation></message>
    <message><source>category.office</source><translation>Office</translation></message>
    <message><source>category.visuals</source><translation>Visuals</translation></message>
    <message><source>category.writing</source><translation>Writing</translation></message>
    <message><source>charts.description</source><translation>Ready-made charts for your data</translation></message>
    <message><source>charts.name</source><translation>Chart Gallery</translation></message>
    <message><source>dotnet.button</source><translation>Download</translation></message>
    <message><source>dotnet.content</source><translation>Scanner needs .NET Framework 4.7.2 or later. Install it and try again.</translation></message>
    <message><source>dotnet.title</source><translation>.NET Framework is needed</translation></message>
    <message><source>faxsender.announcement</source><translation>Fax Sender closes on 30 June 2027. &lt;a href="https://help.example.com/fax"&gt;See what replaces it&lt;/a&gt;.</translation></message>
    <message><source>faxsender.description</source><translation>Send a document as a fax</translation></message>
    <message><source>faxsender.name</source><translation>Fax Sender</translation></message>
    <message><source>mindmap.description</source><translation>Turn an outline into a diagram</translation></message>
    <message><source>mindmap.name</source><translation>Mind Map</translation></message>
    <message><source>notes.builtin</source><translation>Notes (built in)</translation></message>
    <message><source>notes.description</source><translation>Jot down ideas beside your document</translation></message>
    <message><source>notes.name</source><translation>Notes</translation></message>
    <message><source>notes.new</source><translation>New note</translation></message>
    <message><source>proofreader.description</source><translation>Find slips of spelling and grammar</translation></message>
    <message><source>proofreader.name</source><translation>Proofreader</translation></message>
    <message><source>scanner.description</source><translation>Scan paper into editable text</translation></message>
    <message><source>scanner.name</source><translation>Scanner</translation></message>
    <message><source>system.button</source><translation>OK</translation></message>
    <message><source>system.content</source><translation>Voice Typing needs a newer version of Windows.</translation></message>
    <message><source>system.title</source><translation>This version of Windows is too old</translation></message>
    <message><source>voicetyping.description</source><translation>Dictate instead of typing</translation></message>
    <message><source>voicetyping.name</source><translation>Voice Typing</translation></message>
</context>
</TS>
