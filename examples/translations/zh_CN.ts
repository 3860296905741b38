<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KAppObj</name>
    <message><source>approvals.description</source><translation>发起文档审批</translation></message>
    <message><source>approvals.name</source><translation>审批</translation></message>
    <message><source>calendar.description</source><translation>安排会议和截止日期</translation></message>
    <message><source>calendar.name</source><translation>日历</translation></message>
    <message><source>calendar.summary</source><translation>记下会议和截止日期</translation></message>
    <message><source>category.office</source><translation>办公</translation></message>
    <message><source>category.visuals</source><translation>图形</translation></message>
    <message><source>category.writing</source><translation>写作</translation></message>
    <message><source>charts.description</source><translation>为数据挑选现成的图表</translation></message>
    <message><source>charts.name</source><translation>图表库</translation></message>
    <message><source>dotnet.button</source><translation>下载</translation></message>
    <message><source>dotnet.content</source><translation>扫描仪需要 .NET Framework 4.7.2 或更高版本，请安装后重试。</translation></message>
    <message><source>dotnet.title</source><translation>需要 .NET Framework</translation></message>
    <message><source>faxsender.announcement</source><translation>传真将于 2027 年 6 月 30 日下线。&lt;a href="https://help.example.com/fax"&gt;了解替代方案&lt;/a&gt;。</translation></message>
    <message><source>faxsender.description</source><translation>以传真发送文档</translation></message>
    <message><source>faxsender.name</source><translation>传真</translation></message>
    <message><source>mindmap.description</source><translation>把大纲变成导图</translation></message>
    <message><source>mindmap.name</source><translation>思维导图</translation></message>
    <message><source>notes.builtin</source><translation>便笺（内置）</translation></message>
    <message><source>notes.description</source><translation>在文档旁随手记录想法</translation></message>
    <message><source>notes.name</source><translation>便笺</translation></message>
    <message><source>notes.new</source><translation>新建便笺</translation></message>
    <message><source>proofreader.description</source><translation>查找拼写和语法错误</translation></message>
    <message><source>proofreader.name</source><translation>文档校对</translation></message>
    <message><source>scanner.description</source><translation>把纸质文件扫描成可编辑的文字</translation></message>
    <message><source>scanner.name</source><translation>扫描仪</translation></message>
    <message><source>system.button</source><translation>知道了</translation></message>
    <message><source>system.content</source><translation>语音输入需要更高版本的 Windows。</translation></message>
    <message><source>system.title</source><translation>Windows 版本过低</translation></message>
    <message><source>voicetyping.description</source><translation>用说话代替打字</translation></message>
    <message><source>voicetyping.name</source><translation>语音输入</translation></message>
</context>
</TS>
