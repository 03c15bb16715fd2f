<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>VxCorvaneInstance</name>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
</context>
<context>
    <name>VxStatusCorvaneCommand</name>
    <message>
        <source>Account-Encrypted</source>
        <translation>账号加密</translation>
    </message>
    <message>
        <source>Click to open &quot;Account Encryption&quot; dialog box.</source>
        <translation>单击打开“账号加密”对话框。</translation>
    </message>
</context>
</TS>
