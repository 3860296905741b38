<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KAppOfflineDlg</name>
    <message><source>I See</source><translation>Got it</translation></message>
    <message><source>offline title</source><translation>This app is being retired</translation></message>
</context>
<context>
    <name>KAppRemovalManager</name>
    <message><source>Please install the new version of Ruv</source><translation>Please install the new version of Ruv</translation></message>
    <message><source>Ruv currently does not support this application. Please download and install the new version of Ruv and try again.</source><translation>Ruv currently does not support this application. Please download and install the new version of Ruv and try again.</translation></message>
    <message><source>download new version</source><translation>Download the new version</translation></message>
</context>
<context>
    <name>KAppRemovalWidget</name>
    <message><source>Known</source><translation>Got it</translation></message>
</context>
<context>
    <name>KAppRunnerImpl</name>
    <message><source>Chinese serial comma</source><translation> or </translation></message>
    <message><source>combination account</source><translation>a combined account</translation></message>
    <message><source>company account</source><translation>a company account</translation></message>
    <message><source>personal account</source><translation>a personal account</translation></message>
    <message><source>recommended to switch accounts</source><translation>Switch accounts to continue</translation></message>
    <message><source>switch accounts</source><translation>Switch accounts</translation></message>
    <message><source>this app can not work with current account, please switch to another one</source><translation>This app does not work with your current account. Please switch to another one.</translation></message>
    <message><source>this app require %1, please switch to correct account</source><translation>This app needs %1. Please switch to such an account.</translation></message>
</context>
</TS>
