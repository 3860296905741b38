<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KAppLoadWidget</name>
    <message><source>%1 could not be loaded</source><translation>%1加载失败</translation></message>
    <message><source>Cancel</source><translation>取消</translation></message>
    <message><source>Close</source><translation>关闭</translation></message>
    <message><source>Loading... %1%</source><translation>正在加载… %1%</translation></message>
    <message><source>The app could not be loaded. Check your network and try again.</source><translation>应用加载失败，请检查网络后重试。</translation></message>
</context>
<context>
    <name>KCoreApplication</name>
    <message><source>Accept or discard the AI preview first.</source><translation>请先接受或放弃 AI 预览。</translation></message>
</context>
<context>
    <name>KLiteButton</name>
    <message><source>Close</source><translation>关闭</translation></message>
    <message><source>OK</source><translation>确定</translation></message>
</context>
</TS>
