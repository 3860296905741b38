<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>KAppLoadWidget</name>
    <message><source>%1 could not be loaded</source><translation>%1 could not be loaded</translation></message>
    <message><source>Cancel</source><translation>Cancel</translation></message>
    <message><source>Close</source><translation>Close</translation></message>
    <message><source>Loading... %1%</source><translation>Loading… %1%</translation></message>
    <message><source>The app could not be loaded. Check your network and try again.</source><translation>The app could not be loaded. Check your network and try again.</translation></message>
</context>
<context>
    <name>KCoreApplication</name>
    <message><source>Accept or discard the AI preview first.</source><translation>Accept or discard the AI preview first.</translation></message>
</context>
<context>
    <name>KLiteButton</name>
    <message><source>Close</source><translation>Close</translation></message>
    <message><source>OK</source><translation>OK</translation></message>
</context>
</TS>
