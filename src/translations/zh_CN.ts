<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KAppOfflineDlg</name>
    <message><source>I See</source><translation>我知道了</translation></message>
    <message><source>offline title</source><translation>下线公告</translation></message>
</context>
<context>
    <name>KAppRemovalManager</name>
    <message><source>Please install the new version of Ruv</source><translation>请安装新版 Ruv</translation></message>
    <message><source>Ruv currently does not support this application. Please download and install the new version of Ruv and try again.</source><translation>当前版本的 Ruv 暂不支持此应用，请下载并安装新版 Ruv 后重试。</translation></message>
    <message><source>download new version</source><translation>下载新版本</translation></message>
</context>
<context>
    <name>KAppRemovalWidget</name>
    <message><source>Known</source><translation>知道了</translation></message>
</context>
<context>
    <name>KAppRunnerImpl</name>
    <message><source>Chinese serial comma</source><translation>、</translation></message>
    <message><source>combination account</source><translation>融合账号</translation></message>
    <message><source>company account</source><translation>企业账号</translation></message>
    <message><source>personal account</source><translation>个人账号</translation></message>
    <message><source>recommended to switch accounts</source><translation>建议切换账号</translation></message>
    <message><source>switch accounts</source><translation>切换账号</translation></message>
    <message><source>this app can not work with current account, please switch to another one</source><translation>当前账号无法使用此应用，请切换到其他账号。</translation></message>
    <message><source>this app require %1, please switch to correct account</source><translation>此应用仅支持%1，请切换到相应的账号。</translation></message>
</context>
</TS>
