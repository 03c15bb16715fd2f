<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>VEncryptionTypeDialog</name>
    <message>
        <source>Encrypt document properties</source>
        <translation>加密文档属性</translation>
    </message>
    <message>
        <source>Encryption Type</source>
        <translation>加密类型</translation>
    </message>
    <message>
        <source>Choose an encryption type:</source>
        <translation>选择加密类型：</translation>
    </message>
    <message>
        <source>Compatible (passwords of at most 15 characters)</source>
        <translation>兼容（密码最多 15 个字符）</translation>
    </message>
    <message>
        <source>Standard: AES with a 128-bit key</source>
        <translation>标准：AES，128 位密钥</translation>
    </message>
    <message>
        <source>Strong: AES with a 256-bit key</source>
        <translation>高强度：AES，256 位密钥</translation>
    </message>
</context>
<context>
    <name>VRbTabWidget</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
</context>
<context>
    <name>VxDocSecurityTipHelper</name>
    <message>
        <source>Document protection</source>
        <translation>文档保护</translation>
    </message>
    <message>
        <source>The rights server cannot be reached. Protected documents can only be used offline for now.</source>
        <translation>无法连接权限服务器，受保护的文档暂时只能离线使用。</translation>
    </message>
    <message>
        <source>Please save the document as a protected document first.</source>
        <translation>请先将文档保存为受保护的文档。</translation>
    </message>
</context>
<context>
    <name>VxHardwareEncryptionInfoWidget</name>
    <message>
        <source>No USB key found.</source>
        <translation>未找到 USB Key。</translation>
    </message>
    <message>
        <source>Key of %1, valid until %2.</source>
        <translation>%1 的 USB Key，有效期至 %2。</translation>
    </message>
    <message>
        <source>Key of %1 expired on %2. &lt;a href=&quot;renew&quot;&gt;Renew&lt;/a&gt;</source>
        <translation>%1 的 USB Key 已于 %2 过期。&lt;a href=&quot;renew&quot;&gt;续期&lt;/a&gt;</translation>
    </message>
</context>
<context>
    <name>VxHardwareEncryptionWidget</name>
    <message>
        <source>Encrypt the document with a USB key. Insert the key and click Detect.</source>
        <translation>使用 USB Key 加密文档。请插入 USB Key，然后单击“检测”。</translation>
    </message>
    <message>
        <source>Apply for a USB key</source>
        <translation>申请 USB Key</translation>
    </message>
    <message>
        <source>Detect again</source>
        <translation>重新检测</translation>
    </message>
    <message>
        <source>Detect</source>
        <translation>检测</translation>
    </message>
</context>
<context>
    <name>VxMainWindow</name>
    <message>
        <source>My Permission</source>
        <translation>我的权限</translation>
    </message>
    <message>
        <source>Account Encryption</source>
        <translation>账号加密</translation>
    </message>
    <message>
        <source>Password Encryption</source>
        <translation>密码加密</translation>
    </message>
    <message>
        <source>Advanced Permission</source>
        <translation>高级权限</translation>
    </message>
    <message>
        <source>Document Authentication</source>
        <translation>文档认证</translation>
    </message>
    <message>
        <source>Security Center</source>
        <translation>安全中心</translation>
    </message>
    <message>
        <source>Document Encryption</source>
        <translation>文档加密</translation>
    </message>
    <message>
        <source>USB-Key Encryption</source>
        <translation>USB Key 加密</translation>
    </message>
    <message>
        <source>Document protected</source>
        <translation>文档已保护</translation>
    </message>
    <message>
        <source>No authentication status</source>
        <translation>未认证</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is protected by a password.</source>
        <translation>“%1”受密码保护。</translation>
    </message>
    <message>
        <source>Open password:</source>
        <translation>打开密码：</translation>
    </message>
    <message>
        <source>empty: read-only</source>
        <translation>留空：只读</translation>
    </message>
    <message>
        <source>Modify password:</source>
        <translation>修改密码：</translation>
    </message>
</context>
<context>
    <name>VxSignInDialog</name>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Sign in to your account.</source>
        <translation>请登录您的账号。</translation>
    </message>
    <message>
        <source>Account id</source>
        <translation>账号 ID</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>电子邮箱</translation>
    </message>
    <message>
        <source>Company id</source>
        <translation>企业 ID</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>VxSubWindow</name>
    <message>
        <source>Closed document</source>
        <translation>已关闭的文档</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>%1 *</source>
        <extracomment>%1 is the file name; the star marks unsaved changes.</extracomment>
        <translation>%1 *</translation>
    </message>
</context>
</TS>
