<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en">
<!-- The English texts that differ from the source texts: the login types as the products spell
     them, and the login word with the space English puts before it. -->
<context>
    <name>QObject</name>
    <message>
        <source>qq</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>wechat</source>
        <translation>WeChat</translation>
    </message>
    <message>
        <source>weibo</source>
        <translation>Weibo</translation>
    </message>
    <message>
        <source>xiaomi</source>
        <translation>Xiaomi</translation>
    </message>
    <message>
        <source>huawei</source>
        <translation>Huawei</translation>
    </message>
    <message>
        <source>login</source>
        <translation> login</translation>
    </message>
</context>
</TS>
