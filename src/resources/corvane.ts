<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AccountEncryptionBubble</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Unprotected</source>
        <translation>未保护</translation>
    </message>
    <message>
        <source>Open Protection</source>
        <translation>开启保护</translation>
    </message>
    <message>
        <source>Private Documents, Controlling the Distribution Range</source>
        <translation>私密文档，掌控文档的传播范围</translation>
    </message>
    <message>
        <source>Converting to Private Documents, log in to my account and open it</source>
        <translation>转为私密文档，登录我的账号即可打开</translation>
    </message>
    <message>
        <source>You could specifiy person can edit or view documents,and recovery right in realtime</source>
        <translation>可指定人员查看或编辑文档，并可随时收回权限</translation>
    </message>
    <message>
        <source>Never remind again</source>
        <translation>不再提醒</translation>
    </message>
    <message>
        <source>Converting to Private Documents</source>
        <translation>转为私密文档</translation>
    </message>
    <message>
        <source>You have not logged in yet, you can log in to experience account encryption.</source>
        <translation>您尚未登录，登录后即可体验账号加密。</translation>
    </message>
</context>
<context>
    <name>ApplyForMorePermissionDlg</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
    <message>
        <source>Apply More Permissions</source>
        <translation>申请更多权限</translation>
    </message>
    <message>
        <source>read</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>auth</source>
        <translation>授权</translation>
    </message>
    <message>
        <source>apply</source>
        <translation>申请</translation>
    </message>
</context>
<context>
    <name>CorvaneDlgV3</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>+</source>
        <translation>+</translation>
    </message>
</context>
<context>
    <name>CurrentDocRightDataHandler</name>
    <message>
        <source>Others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>ZEL Person Account</source>
        <translation>ZEL 个人账号</translation>
    </message>
    <message>
        <source>No Permission To View</source>
        <translation>没有查看权限</translation>
    </message>
</context>
<context>
    <name>DlgAdvancedPermission</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
</context>
<context>
    <name>DlgDocSecurity</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Go to Security Center</source>
        <translation>前往安全中心</translation>
    </message>
    <message>
        <source>Encrypt by Account</source>
        <translation>账号加密</translation>
    </message>
    <message>
        <source>Account Encryption</source>
        <translation>账号加密</translation>
    </message>
    <message>
        <source>With Accont Encryption, only accounts in the list are permitted to manage the document.</source>
        <translation>使用账号加密后，只有列表中的账号才能操作文档。</translation>
    </message>
    <message>
        <source>AutoEncypt</source>
        <translation>自动加密</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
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
        <source>SaveAs</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>FullControl</source>
        <translation>完全控制</translation>
    </message>
    <message>
        <source>Cancel Account Encryption</source>
        <translation>取消账号加密</translation>
    </message>
    <message>
        <source>Add/Delete Accounts</source>
        <translation>添加/删除账号</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Please sign in to use full features.</source>
        <translation>请登录以使用全部功能。</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>This document has been hardware encrypted and cannot be account encrypted.</source>
        <translation>此文档已使用硬件加密，无法再进行账号加密。</translation>
    </message>
    <message>
        <source>To make the latter possible, please %1 remove hardware encryption %2.</source>
        <translation>如需进行账号加密，请先%1解除硬件加密%2。</translation>
    </message>
    <message>
        <source>You are not the author of the document.
Please change the account and try again.</source>
        <translation>您不是此文档的创建者。
请切换账号后重试。</translation>
    </message>
    <message>
        <source>This document is now being shared.
Please disable share and try again.</source>
        <translation>此文档正在共享。
请关闭共享后重试。</translation>
    </message>
    <message>
        <source>Encrypt by Password</source>
        <translation>密码加密</translation>
    </message>
    <message>
        <source>Password Encryption</source>
        <translation>密码加密</translation>
    </message>
    <message>
        <source>Set different levels of password protection for your document. Click %1 Advanced %2 to choose among different encryption types.</source>
        <translation>为文档设置不同级别的密码保护。单击%1高级%2可选择不同的加密类型。</translation>
    </message>
    <message>
        <source>Permission to Open:</source>
        <translation>打开权限：</translation>
    </message>
    <message>
        <source>Password to open:</source>
        <translation>打开密码：</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>Password Hint:</source>
        <translation>密码提示：</translation>
    </message>
    <message>
        <source>Permission to Edit:</source>
        <translation>编辑权限：</translation>
    </message>
    <message>
        <source>Password to edit:</source>
        <translation>编辑密码：</translation>
    </message>
    <message>
        <source>This document has been hardware encrypted and cannot be encrypted with a password.</source>
        <translation>此文档已使用硬件加密，无法再用密码加密。</translation>
    </message>
    <message>
        <source>Encrypt by Hardware</source>
        <translation>硬件加密</translation>
    </message>
    <message>
        <source>Hardware Encryption</source>
        <translation>硬件加密</translation>
    </message>
    <message>
        <source>Plug in a USB Key to hardware encrypt the file.</source>
        <translation>插入 USB Key，即可对文件进行硬件加密。</translation>
    </message>
    <message>
        <source>Password protection and account encryption will no longer work.</source>
        <translation>密码保护和账号加密将不再生效。</translation>
    </message>
    <message>
        <source>Apply for Hardware</source>
        <translation>申请硬件</translation>
    </message>
    <message>
        <source>Start detection</source>
        <translation>开始检测</translation>
    </message>
    <message>
        <source>Redetect</source>
        <translation>重新检测</translation>
    </message>
    <message>
        <source>Choose User</source>
        <translation>选择用户</translation>
    </message>
    <message>
        <source>Added User</source>
        <translation>已添加用户</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>DlgDocSecurityV2</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Security Settings</source>
        <translation>安全设置</translation>
    </message>
    <message>
        <source>ZEL account encryption</source>
        <translation>ZEL 账号加密</translation>
    </message>
    <message>
        <source>Documents encrypted with the ZEL account can be opened only by the encryptor or authorized user, and others will not be able to open it. Encrypting a document at the same time only allows the encrypter to deactivate the encryption.</source>
        <translation>使用 ZEL 账号加密的文档，只有加密者或已授权的用户才能打开，其他人将无法打开。同时，只有加密者才能解除文档的加密。</translation>
    </message>
    <message>
        <source>xxx.doc</source>
        <translation>xxx.doc</translation>
    </message>
    <message>
        <source>Encryptor:</source>
        <translation>加密者：</translation>
    </message>
    <message>
        <source>2011-11-11 17:19</source>
        <translation>2011-11-11 17:19</translation>
    </message>
    <message>
        <source>Encrypt by zel account</source>
        <translation>ZEL 账号加密</translation>
    </message>
    <message>
        <source>Document is encrypted.</source>
        <translation>文档已加密。</translation>
    </message>
    <message>
        <source>This document is now being shared.
Please disable share and try again.</source>
        <translation>此文档正在共享。
请关闭共享后重试。</translation>
    </message>
    <message>
        <source>Please login to ZEL account before you can use document account encryption</source>
        <translation>请先登录 ZEL 账号，再使用文档账号加密</translation>
    </message>
    <message>
        <source>Sign in zel account</source>
        <translation>登录 ZEL 账号</translation>
    </message>
    <message>
        <source>This document has been hardware encrypted and cannot be account encrypted.</source>
        <translation>此文档已使用硬件加密，无法再进行账号加密。</translation>
    </message>
    <message>
        <source>To make the latter possible, please %1 remove hardware encryption %2.</source>
        <translation>如需进行账号加密，请先%1解除硬件加密%2。</translation>
    </message>
    <message>
        <source>Encrypt by Password</source>
        <translation>密码加密</translation>
    </message>
    <message>
        <source>Password Encryption</source>
        <translation>密码加密</translation>
    </message>
    <message>
        <source>Set different levels of password protection for your document. Click %1 Advanced %2 to choose among different encryption types.</source>
        <translation>为文档设置不同级别的密码保护。单击%1高级%2可选择不同的加密类型。</translation>
    </message>
    <message>
        <source>Permission to Open:</source>
        <translation>打开权限：</translation>
    </message>
    <message>
        <source>Password to open:</source>
        <translation>打开密码：</translation>
    </message>
    <message>
        <source>Confirm password:</source>
        <translation>确认密码：</translation>
    </message>
    <message>
        <source>Password Hint:</source>
        <translation>密码提示：</translation>
    </message>
    <message>
        <source>Permission to Edit:</source>
        <translation>编辑权限：</translation>
    </message>
    <message>
        <source>Password to edit:</source>
        <translation>编辑密码：</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>This document has been hardware encrypted and cannot be encrypted with a password.</source>
        <translation>此文档已使用硬件加密，无法再用密码加密。</translation>
    </message>
    <message>
        <source>Docment Authenticate</source>
        <translation>文档认证</translation>
    </message>
    <message>
        <source>document authentication</source>
        <translation>文档认证</translation>
    </message>
    <message>
        <source>Use the ZEL account certification documents, document for protection,</source>
        <translation>使用 ZEL 账号认证文档，为文档提供保护，</translation>
    </message>
    <message>
        <source>authenticate notice</source>
        <translation>认证须知</translation>
    </message>
    <message>
        <source>authenticate secret</source>
        <translation>认证隐私说明</translation>
    </message>
    <message>
        <source>Start authenticate</source>
        <translation>开始认证</translation>
    </message>
    <message>
        <source>document authentication info</source>
        <translation>文档认证信息</translation>
    </message>
    <message>
        <source>To prevent tampering with others, to protect document</source>
        <translation>防止他人篡改，保护文档</translation>
    </message>
    <message>
        <source>document name:</source>
        <translation>文档名称：</translation>
    </message>
    <message>
        <source>authenticate time:</source>
        <translation>认证时间：</translation>
    </message>
    <message>
        <source>document DNA:</source>
        <translation>文档DNA：</translation>
    </message>
    <message>
        <source>copy DNA</source>
        <translation>复制DNA</translation>
    </message>
    <message>
        <source>Encrypt by Hardware</source>
        <translation>硬件加密</translation>
    </message>
    <message>
        <source>Hardware Encryption</source>
        <translation>硬件加密</translation>
    </message>
    <message>
        <source>Plug in a USB Key to hardware encrypt the file.</source>
        <translation>插入 USB Key，即可对文件进行硬件加密。</translation>
    </message>
    <message>
        <source>Account encryption and password protection will no longer work.</source>
        <translation>账号加密和密码保护将不再生效。</translation>
    </message>
    <message>
        <source>Apply for Hardware</source>
        <translation>申请硬件</translation>
    </message>
    <message>
        <source>Start detection</source>
        <translation>开始检测</translation>
    </message>
    <message>
        <source>Redetect</source>
        <translation>重新检测</translation>
    </message>
    <message>
        <source>Decrypt current document</source>
        <translation>解密当前文档</translation>
    </message>
</context>
<context>
    <name>DlgWebviewDocSecurity</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
</context>
<context>
    <name>DocAuthenticateDlg</name>
    <message>
        <source>doc authenticate</source>
        <translation>文档认证</translation>
    </message>
    <message>
        <source>authenticating ...</source>
        <translation>正在认证...</translation>
    </message>
    <message>
        <source>Ongoing document authentication, please wait for a moment.</source>
        <translation>正在认证文档，请稍候。</translation>
    </message>
    <message>
        <source>authenticate success</source>
        <translation>认证成功</translation>
    </message>
    <message>
        <source>To prevent tampering with others, to protect document</source>
        <translation>防止他人篡改，保护文档</translation>
    </message>
    <message>
        <source>document name:</source>
        <translation>文档名称：</translation>
    </message>
    <message>
        <source>authenticate time:</source>
        <translation>认证时间：</translation>
    </message>
    <message>
        <source>document DNA:</source>
        <translation>文档DNA：</translation>
    </message>
    <message>
        <source>copy DNA</source>
        <translation>复制DNA</translation>
    </message>
    <message>
        <source>Not to network, please check your network Settings</source>
        <translation>未连接网络，请检查网络设置</translation>
    </message>
    <message>
        <source>You can try</source>
        <translation>您可以尝试</translation>
    </message>
    <message>
        <source>Refresh the page</source>
        <translation>刷新页面</translation>
    </message>
</context>
<context>
    <name>DocProtectionBubble</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Grant to others</source>
        <translation>授权给他人</translation>
    </message>
    <message>
        <source>more</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>The document</source>
        <translation>该文档由</translation>
    </message>
    <message>
        <source>open protecion</source>
        <translation>开启保护</translation>
    </message>
    <message>
        <source>My account</source>
        <translation>我的账号</translation>
    </message>
    <message>
        <source>Only</source>
        <translation>仅</translation>
    </message>
    <message>
        <source>can view or edit document</source>
        <translation>可查看或编辑文档</translation>
    </message>
    <message>
        <source>My account have</source>
        <translation>我的账号拥有</translation>
    </message>
    <message>
        <source>rights</source>
        <translation>权限</translation>
    </message>
    <message>
        <source>Granted for </source>
        <translation>已授权给</translation>
    </message>
    <message>
        <source>,can</source>
        <translation>，可</translation>
    </message>
    <message>
        <source>,</source>
        <translation>，</translation>
    </message>
    <message>
        <source>can</source>
        <translation>可</translation>
    </message>
    <message>
        <source>modify permission</source>
        <translation>修改权限</translation>
    </message>
    <message>
        <source>or</source>
        <translation>或</translation>
    </message>
    <message>
        <source>apply for more permissions</source>
        <translation>申请更多权限</translation>
    </message>
    <message>
        <source>Editable</source>
        <translation>可编辑</translation>
    </message>
    <message>
        <source>Readable</source>
        <translation>可查看</translation>
    </message>
    <message>
        <source>%1 group</source>
        <translation>%1个群组</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>%1个群组</translation>
    </message>
    <message>
        <source>%1 person</source>
        <translation>%1人</translation>
    </message>
    <message>
        <source>%1 persons</source>
        <translation>%1人</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1和%2</translation>
    </message>
</context>
<context>
    <name>DocumentAuthenticateDlg</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Document Authentication</source>
        <translation>文档认证</translation>
    </message>
    <message>
        <source>Start authenticate</source>
        <translation>开始认证</translation>
    </message>
    <message>
        <source>copy DNA</source>
        <translation>复制DNA</translation>
    </message>
    <message>
        <source>Authenticate again</source>
        <translation>重新认证</translation>
    </message>
    <message>
        <source>Cancel authenticate</source>
        <translation>取消认证</translation>
    </message>
    <message>
        <source>Document Authenting, please wait...</source>
        <translation>正在认证文档，请稍候...</translation>
    </message>
    <message>
        <source>Network exception, can not authenticate document, please check your network setting, </source>
        <translation>网络异常，无法认证文档，请检查网络设置，</translation>
    </message>
    <message>
        <source>you can try</source>
        <translation>您可以尝试</translation>
    </message>
    <message>
        <source>reflash page</source>
        <translation>刷新页面</translation>
    </message>
</context>
<context>
    <name>DocumentSecurityChange</name>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The document was saved protected, but the rights server did not receive its rights. Check your network and set the document&apos;s rights again.</source>
        <translation>文档已以保护形式保存，但权限服务器未收到其权限。请检查网络后重新设置文档权限。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>A protected copy was saved as %1.</source>
        <translation>已将受保护的副本另存为 %1。</translation>
    </message>
</context>
<context>
    <name>GetRightsRun</name>
    <message>
        <source>read</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>saveas</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>authorize</source>
        <translation>授权</translation>
    </message>
    <message>
        <source>offline</source>
        <translation>离线</translation>
    </message>
</context>
<context>
    <name>MemberWidget</name>
    <message>
        <source>No member</source>
        <translation>暂无成员</translation>
    </message>
    <message>
        <source>Add contact in the following ways</source>
        <translation>可通过以下方式添加联系人</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Enter a ZEL account, bound cellphone number, or bound email to add a contact.</source>
        <translation>输入 ZEL 账号、绑定的手机号或绑定的邮箱，即可添加联系人。</translation>
    </message>
    <message>
        <source>Join Team.</source>
        <translation>加入团队。</translation>
    </message>
    <message>
        <source>Auto add team members to your contact list.</source>
        <translation>自动将团队成员添加到您的联系人列表。</translation>
    </message>
</context>
<context>
    <name>PasswordEncryDlg</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Password Enrcy</source>
        <translation>密码加密</translation>
    </message>
    <message>
        <source>click</source>
        <translation>单击</translation>
    </message>
    <message>
        <source>advance</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>can select different encry type, for setting different level password encry.</source>
        <translation>可选择不同的加密类型，设置不同级别的密码加密。</translation>
    </message>
    <message>
        <source>open permission</source>
        <translation>打开权限</translation>
    </message>
    <message>
        <source>Document passw&amp;ord:</source>
        <translation>文档密码(&amp;O)：</translation>
    </message>
    <message>
        <source>Reenter &amp;password:</source>
        <translation>再次输入密码(&amp;P)：</translation>
    </message>
    <message>
        <source>Password &amp;hint:</source>
        <translation>密码提示(&amp;H)：</translation>
    </message>
    <message>
        <source>edit permission</source>
        <translation>编辑权限</translation>
    </message>
    <message>
        <source>Password to &amp;modify:</source>
        <translation>编辑密码(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;Reenter password:</source>
        <translation>再次输入密码(&amp;R)：</translation>
    </message>
    <message>
        <source>Two password inconsistencies</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>Converting to Private Documents</source>
        <translation>转为私密文档</translation>
    </message>
    <message>
        <source>,Log on to the specified account and open it.</source>
        <translation>，登录指定账号即可打开。</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>PermissionWidget</name>
    <message>
        <source>Users with open permission.</source>
        <translation>拥有打开权限的用户。</translation>
    </message>
    <message>
        <source>Add more members from the left side.</source>
        <translation>可从左侧添加更多成员。</translation>
    </message>
</context>
<context>
    <name>QDialog</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>qq</source>
        <translation>QQ</translation>
    </message>
    <message>
        <source>wechat</source>
        <translation>微信</translation>
    </message>
    <message>
        <source>email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <source>weibo</source>
        <translation>微博</translation>
    </message>
    <message>
        <source>ding</source>
        <translation>钉钉</translation>
    </message>
    <message>
        <source>xiaomi</source>
        <translation>小米</translation>
    </message>
    <message>
        <source>phone</source>
        <translation>手机</translation>
    </message>
    <message>
        <source>company</source>
        <translation>企业</translation>
    </message>
    <message>
        <source>zel</source>
        <translation>ZEL</translation>
    </message>
    <message>
        <source>school</source>
        <translation>学校</translation>
    </message>
    <message>
        <source>huawei</source>
        <translation>华为</translation>
    </message>
    <message>
        <source>login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>read</source>
        <translation>查看</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>saveas</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>auth</source>
        <translation>授权</translation>
    </message>
    <message>
        <source>No save permission</source>
        <translation>没有保存权限</translation>
    </message>
    <message>
        <source>Logon status is abnormal and cannot be saved</source>
        <translation>登录状态异常，无法保存</translation>
    </message>
    <message>
        <source>Failed to save secure document backup</source>
        <translation>安全文档备份保存失败</translation>
    </message>
    <message>
        <source>After the document is certified, it will become your own document. Others cannot be authenticated and can be authorized to view it.</source>
        <translation>文档认证后将归属于您本人，其他人无法再认证此文档，但可经授权查看。</translation>
    </message>
    <message>
        <source>Document authentication only support doc, docx format.</source>
        <translation>文档认证仅支持 doc、docx 格式。</translation>
    </message>
    <message>
        <source>To protect your privacy, automatically transfer the encrypted document and log in to the ZEL account to view it.</source>
        <translation>为保护您的隐私，文档将自动转为加密文档，登录 ZEL 账号即可查看。</translation>
    </message>
    <message>
        <source>This information is no longer prompted during document authentication</source>
        <translation>文档认证时不再提示此信息</translation>
    </message>
    <message>
        <source>i know</source>
        <translation>我知道了</translation>
    </message>
    <message>
        <source>authenticate notice</source>
        <translation>认证须知</translation>
    </message>
    <message>
        <source>tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The current account does not match the identity of the document author and cannot be re-certified</source>
        <translation>当前账号与文档创建者的身份不符，无法重新认证</translation>
    </message>
    <message>
        <source>I&apos;m sorry, but you are not the founder of the current document, unable to authenticate</source>
        <translation>抱歉，您不是当前文档的创建者，无法认证</translation>
    </message>
    <message>
        <source>security rank low</source>
        <translation>安全等级低</translation>
    </message>
    <message>
        <source>security rank normal</source>
        <translation>安全等级一般</translation>
    </message>
    <message>
        <source>security rank safe</source>
        <translation>安全等级高</translation>
    </message>
    <message>
        <source>security rank perfect</source>
        <translation>安全等级极高</translation>
    </message>
    <message>
        <source>open account encryption for safety</source>
        <translation>开启账号加密，提升安全等级</translation>
    </message>
    <message>
        <source>open backup to cloud for safety</source>
        <translation>开启云端备份，提升安全等级</translation>
    </message>
    <message>
        <source>After authentication, the document can be opened for private protection. Log in to my ZEL account to view or edit the document.</source>
        <translation>认证后可为文档开启私密保护，登录我的 ZEL 账号即可查看或编辑文档。</translation>
    </message>
    <message>
        <source>After the designated person is added, the designated person can view and edit the document.</source>
        <translation>添加指定人员后，指定人员可以查看和编辑文档。</translation>
    </message>
    <message>
        <source>Document authentication support format: dox, docx.</source>
        <translation>文档认证支持的格式：doc、docx。</translation>
    </message>
    <message>
        <source>This feature is free now.</source>
        <translation>此功能目前免费。</translation>
    </message>
    <message>
        <source>Person Account</source>
        <translation>个人账号</translation>
    </message>
</context>
<context>
    <name>VStatusAuthenticateLabelCommand</name>
    <message>
        <source>document tampered</source>
        <translation>文档已被篡改</translation>
    </message>
    <message>
        <source>Document content has been modified.</source>
        <translation>文档内容已被修改。</translation>
    </message>
    <message>
        <source>No authentication status</source>
        <translation>未认证</translation>
    </message>
    <message>
        <source>document authenticated</source>
        <translation>文档已认证</translation>
    </message>
    <message>
        <source>Document authenticated, document modification will be marked with tamper mark.</source>
        <translation>文档已认证，修改文档将留下篡改标记。</translation>
    </message>
    <message>
        <source>document authenticating</source>
        <translation>文档认证中</translation>
    </message>
    <message>
        <source>authentication not verified</source>
        <translation>认证未核实</translation>
    </message>
    <message>
        <source>The evidence service could not be asked; the authentication of this document is not verified.</source>
        <translation>无法连接存证服务，此文档的认证未能核实。</translation>
    </message>
    <message>
        <source>i know</source>
        <translation>我知道了</translation>
    </message>
    <message>
        <source>again authenticate</source>
        <translation>重新认证</translation>
    </message>
    <message>
        <source>The current document already through the authentication, edited certification will be failure</source>
        <translation>当前文档已通过认证，编辑后认证将失效</translation>
    </message>
    <message>
        <source>to authenticate again</source>
        <translation>重新认证</translation>
    </message>
</context>
<context>
    <name>VStatusPermissionLabelCommand2</name>
    <message>
        <source>Document protected</source>
        <translation>文档已保护</translation>
    </message>
    <message>
        <source>The document is protected. The current account and authorized account can open the document</source>
        <translation>文档已保护，当前账号和已授权的账号可以打开文档</translation>
    </message>
    <message>
        <source>Unprotected document</source>
        <translation>文档未保护</translation>
    </message>
    <message>
        <source>Click to open the document protect. The current account and authorized account can open the document</source>
        <translation>单击开启文档保护，开启后当前账号和已授权的账号可以打开文档</translation>
    </message>
</context>
<context>
    <name>VxAccountInfoWidget</name>
    <message>
        <source>User Center</source>
        <translation>个人中心</translation>
    </message>
    <message>
        <source>Unlogin</source>
        <translation>未登录</translation>
    </message>
</context>
<context>
    <name>VxAdvancedPermissionDlg</name>
    <message>
        <source>Add Specify Person</source>
        <translation>添加指定人员</translation>
    </message>
    <message>
        <source>Document Permission</source>
        <translation>文档权限</translation>
    </message>
    <message>
        <source>My Permissions</source>
        <translation>我的权限</translation>
    </message>
    <message>
        <source>My Right List</source>
        <translation>我的权限列表</translation>
    </message>
</context>
<context>
    <name>VxApplyForMorePermissionDlg</name>
    <message>
        <source>Apply permissions from owner %1:</source>
        <translation>向所有者 %1 申请权限：</translation>
    </message>
    <message>
        <source>Request sent</source>
        <translation>申请已发送</translation>
    </message>
    <message>
        <source>Submited, do not apply again</source>
        <translation>已提交，请勿重复申请</translation>
    </message>
    <message>
        <source>Application exception, Please try it again</source>
        <translation>申请异常，请重试</translation>
    </message>
    <message>
        <source>Application exception, Please try it later</source>
        <translation>申请异常，请稍后再试</translation>
    </message>
</context>
<context>
    <name>VxAskDecryptDlg</name>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>After closing the protection of private documents, there is a risk that documents will leak privacy. Confirm closure?</source>
        <translation>关闭私密文档保护后，文档存在泄露隐私的风险。确定关闭吗？</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>VxAskPwToAccountEncryTipDlg</name>
    <message>
        <source>Worried about forgetting passwords?</source>
        <translation>担心忘记密码？</translation>
    </message>
    <message>
        <source>Converting to Private Documents</source>
        <translation>转为私密文档</translation>
    </message>
    <message>
        <source>Converting to Private Documents, log in to my account and open it</source>
        <translation>转为私密文档，登录我的账号即可打开</translation>
    </message>
    <message>
        <source>You could specifiy person can edit or view documents,and recovery right in realtime</source>
        <translation>可指定人员查看或编辑文档，并可随时收回权限</translation>
    </message>
</context>
<context>
    <name>VxAuthenticatTipDlg</name>
    <message>
        <source>i know</source>
        <translation>我知道了</translation>
    </message>
    <message>
        <source>tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The document is currently shared. Please close the shared workbook and try again.</source>
        <translation>文档正在共享，请关闭共享工作簿后重试。</translation>
    </message>
</context>
<context>
    <name>VxAuthenticateNoticeDlg</name>
    <message>
        <source>Authentication Notice</source>
        <translation>认证须知</translation>
    </message>
    <message>
        <source>i know</source>
        <translation>我知道了</translation>
    </message>
    <message>
        <source>has read and agree</source>
        <translation>我已阅读并同意</translation>
    </message>
    <message>
        <source>&lt;The ZEL Office document certification service agreement&gt;</source>
        <translation>《ZEL Office 文档认证服务协议》</translation>
    </message>
</context>
<context>
    <name>VxAuthenticationHelpWidget</name>
    <message>
        <source>Authentication Notice</source>
        <translation>认证须知</translation>
    </message>
    <message>
        <source>Authentication Secret</source>
        <translation>认证隐私说明</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
</context>
<context>
    <name>VxAuthorizationTipDlg</name>
    <message>
        <source>I can authorize the team.</source>
        <translation>我可以为团队授权。</translation>
    </message>
    <message>
        <source>I know</source>
        <translation>我知道了</translation>
    </message>
</context>
<context>
    <name>VxCorvaneClearWidget</name>
    <message>
        <source>Permissions cannot be retrieved after revoked. Sure to revoke?</source>
        <translation>权限收回后将无法恢复，确定收回吗？</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>VxCorvaneDlg</name>
    <message>
        <source>Document Encryption</source>
        <translation>文档加密</translation>
    </message>
    <message>
        <source>Search or Add by phone number/email</source>
        <translation>通过手机号/邮箱搜索或添加</translation>
    </message>
    <message>
        <source>Belong to sensitive permission, please grant carefully</source>
        <translation>属于敏感权限，请谨慎授予</translation>
    </message>
    <message>
        <source>Users who have permission can save the current encrypted document as a normal document</source>
        <translation>拥有此权限的用户可以将当前加密文档另存为普通文档</translation>
    </message>
    <message>
        <source>Click this to save a file without encryption.</source>
        <translation>单击此处可保存不加密的文件。</translation>
    </message>
    <message>
        <source>Be cautious to use this.</source>
        <translation>请谨慎使用。</translation>
    </message>
    <message>
        <source>If enabled, files created will be automatically encrypted, and can only be opened by the author.</source>
        <translation>开启后，新建的文件将自动加密，且只有创建者才能打开。</translation>
    </message>
    <message>
        <source>Limited permissions</source>
        <translation>受限权限</translation>
    </message>
    <message>
        <source>User Management</source>
        <translation>用户管理</translation>
    </message>
    <message>
        <source>Refresh List</source>
        <translation>刷新列表</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>清空列表</translation>
    </message>
    <message>
        <source>Specified number is over limit</source>
        <translation>指定人数超出上限</translation>
    </message>
    <message>
        <source>Permission setup for more than 400 users are not supported.</source>
        <translation>不支持为超过 400 位用户设置权限。</translation>
    </message>
    <message>
        <source>Return to Modify</source>
        <translation>返回修改</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>最近</translation>
    </message>
    <message>
        <source>The document&apos;s permission list cannot be changed. Please save the document and try again.</source>
        <translation>无法更改文档的权限列表，请保存文档后重试。</translation>
    </message>
    <message>
        <source>The permissions could not be written into the document.</source>
        <translation>无法将权限写入文档。</translation>
    </message>
    <message>
        <source>My Permissions</source>
        <translation>我的权限</translation>
    </message>
    <message>
        <source>My Right List</source>
        <translation>我的权限列表</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Setup finished</source>
        <translation>设置完成</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>不允许</translation>
    </message>
    <message>
        <source>The encryption algorithm you chose requires a password of 15 characters or shorter.</source>
        <translation>您选择的加密算法要求密码不超过 15 个字符。</translation>
    </message>
    <message>
        <source>Confirm password does not match.</source>
        <translation>确认密码不一致。</translation>
    </message>
    <message>
        <source>unApply</source>
        <translation>解除</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Encrypted</source>
        <translation>已加密</translation>
    </message>
    <message>
        <source>Encryption removed</source>
        <translation>已解除加密</translation>
    </message>
</context>
<context>
    <name>VxCorvaneDlgV2</name>
    <message>
        <source>Document Security</source>
        <translation>文档安全</translation>
    </message>
    <message>
        <source>Encrypt by Account</source>
        <translation>账号加密</translation>
    </message>
    <message>
        <source>Encrypt by Password</source>
        <translation>密码加密</translation>
    </message>
    <message>
        <source>Docment Authenticate</source>
        <translation>文档认证</translation>
    </message>
    <message>
        <source>Advanced permission</source>
        <translation>高级权限</translation>
    </message>
    <message>
        <source>Wechat permission</source>
        <translation>微信权限</translation>
    </message>
    <message>
        <source>ZEL account decryption</source>
        <translation>ZEL 账号解密</translation>
    </message>
    <message>
        <source>For documents encrypted with ZEL account, only the encrypter can have permission to release the encryption status of the current document.</source>
        <translation>对于使用 ZEL 账号加密的文档，只有加密者才有权限解除当前文档的加密状态。</translation>
    </message>
    <message>
        <source>update time: </source>
        <translation>更新时间：</translation>
    </message>
    <message>
        <source>(Set Encrypted)</source>
        <translation>（已设置加密）</translation>
    </message>
    <message>
        <source>(Encrypted)</source>
        <translation>（已加密）</translation>
    </message>
    <message>
        <source>(Unencrypted)</source>
        <translation>（未加密）</translation>
    </message>
    <message>
        <source>Security team documentation</source>
        <translation>安全团队文档</translation>
    </message>
    <message>
        <source>Prohibition of decryption, the team turned on automatic document encryption</source>
        <translation>禁止解密，团队已开启文档自动加密</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>No permission for decryption</source>
        <translation>没有解密权限</translation>
    </message>
    <message>
        <source>You are not the writer of the document and cannot decrypt it.</source>
        <translation>您不是此文档的创建者，无法解密。</translation>
    </message>
    <message>
        <source>function usage tips</source>
        <translation>功能使用提示</translation>
    </message>
    <message>
        <source>The current file is read-only, does not support account encryption, requires a copy of the file to be encrypted.</source>
        <translation>当前文件为只读文件，不支持账号加密，需要为文件创建副本后再加密。</translation>
    </message>
    <message>
        <source>Current file format does not support account encryption. For non-supported encryption formats, you need to make a copy of the file for encryption.</source>
        <translation>当前文件格式不支持账号加密。对于不支持加密的格式，需要为文件创建副本后再加密。</translation>
    </message>
    <message>
        <source>I already know</source>
        <translation>我知道了</translation>
    </message>
    <message>
        <source>Please enter open/edit file password</source>
        <translation>请输入文件的打开/编辑密码</translation>
    </message>
    <message>
        <source>Inconsistent password input twice</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>Not Allowed</source>
        <translation>不允许</translation>
    </message>
    <message>
        <source>The encryption algorithm you chose requires a password of 15 characters or shorter.</source>
        <translation>您选择的加密算法要求密码不超过 15 个字符。</translation>
    </message>
    <message>
        <source>unApply</source>
        <translation>解除</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>(unauthorized)</source>
        <translation>（未认证）</translation>
    </message>
    <message>
        <source>(Has been tampered with)</source>
        <translation>（已被篡改）</translation>
    </message>
    <message>
        <source>Detect the document has been modified, suggest to certification, to protect the document.</source>
        <translation>检测到文档已被修改，建议进行认证以保护文档。</translation>
    </message>
    <message>
        <source>Use the ZEL account certification documents, document for protection.</source>
        <translation>使用 ZEL 账号认证文档，为文档提供保护。</translation>
    </message>
    <message>
        <source>Effectively prevent tampering with others, according to time back out of the original author.</source>
        <translation>有效防止他人篡改，并可按时间追溯文档的原作者。</translation>
    </message>
    <message>
        <source>again authenticate</source>
        <translation>重新认证</translation>
    </message>
    <message>
        <source>Start authenticate</source>
        <translation>开始认证</translation>
    </message>
    <message>
        <source>document authors : %1</source>
        <translation>文档创建者：%1</translation>
    </message>
    <message>
        <source>The authenticate time : %1</source>
        <translation>认证时间：%1</translation>
    </message>
    <message>
        <source>The update time : %1</source>
        <translation>更新时间：%1</translation>
    </message>
    <message>
        <source>authenticating</source>
        <translation>认证中</translation>
    </message>
    <message>
        <source>replicated</source>
        <translation>已复制</translation>
    </message>
    <message>
        <source>(not verified)</source>
        <translation>（未核实）</translation>
    </message>
    <message>
        <source>The evidence service could not confirm this document&apos;s authentication. Check your network, or authenticate the document again.</source>
        <translation>存证服务未能确认此文档的认证。请检查网络，或重新认证文档。</translation>
    </message>
</context>
<context>
    <name>VxCorvaneDlgV3</name>
    <message>
        <source>After opening, only your own ZEL account can view or edit documents</source>
        <translation>开启后，只有您自己的 ZEL 账号可以查看或编辑文档</translation>
    </message>
    <message>
        <source>Once added, only the specified person can view or edit the documents</source>
        <translation>添加后，只有指定人员可以查看或编辑文档</translation>
    </message>
    <message>
        <source>Document Permission</source>
        <translation>文档权限</translation>
    </message>
    <message>
        <source>Current Account:</source>
        <translation>当前账号：</translation>
    </message>
    <message>
        <source>Private Document Protection</source>
        <translation>私密文档保护</translation>
    </message>
    <message>
        <source>Specify person</source>
        <translation>指定人员</translation>
    </message>
    <message>
        <source>Unlogined</source>
        <translation>未登录</translation>
    </message>
    <message>
        <source>apply for more permission</source>
        <translation>申请更多权限</translation>
    </message>
    <message>
        <source>Mofidy permission</source>
        <translation>修改权限</translation>
    </message>
    <message>
        <source>If you have many accounts, please remember the current protected account</source>
        <translation>如果您有多个账号，请记住当前保护文档的账号</translation>
    </message>
    <message>
        <source>,</source>
        <translation>，</translation>
    </message>
    <message>
        <source>documents cannot be opened by other accounts</source>
        <translation>其他账号无法打开文档</translation>
    </message>
    <message>
        <source>My account</source>
        <translation>我的账号</translation>
    </message>
    <message>
        <source>Only</source>
        <translation>仅</translation>
    </message>
    <message>
        <source>can view or edit document</source>
        <translation>可查看或编辑文档</translation>
    </message>
    <message>
        <source>Not specify else can view or edit document</source>
        <translation>未指定其他人查看或编辑文档</translation>
    </message>
    <message>
        <source>the document specified</source>
        <translation>文档已指定</translation>
    </message>
    <message>
        <source>can read or edit document</source>
        <translation>可查看或编辑文档</translation>
    </message>
    <message>
        <source>Document Owner</source>
        <translation>文档所有者</translation>
    </message>
    <message>
        <source>have opened document protection</source>
        <translation>已开启文档保护</translation>
    </message>
    <message>
        <source>you can</source>
        <translation>您可以</translation>
    </message>
    <message>
        <source>add specify person</source>
        <translation>添加指定人员</translation>
    </message>
    <message>
        <source>modify specify person</source>
        <translation>修改指定人员</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The team has opened protection, not allow to decry the document.</source>
        <translation>团队已开启保护，不允许解密文档。</translation>
    </message>
    <message>
        <source>Please save as to team without protection or local if you want to decry.</source>
        <translation>如需解密，请将文档另存到未开启保护的团队或本地。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>No permission for decryption</source>
        <translation>没有解密权限</translation>
    </message>
    <message>
        <source>You are not the writer of the document and cannot decrypt it.</source>
        <translation>您不是此文档的创建者，无法解密。</translation>
    </message>
    <message>
        <source>The current file is read-only, We will save it as a protected document for you.</source>
        <translation>当前文件为只读文件，我们将为您另存为受保护的文档。</translation>
    </message>
    <message>
        <source>Current document format does not support protection,We will save it as a protected document for you.</source>
        <translation>当前文档格式不支持保护，我们将为您另存为受保护的文档。</translation>
    </message>
    <message>
        <source>If you have many accounts, please remember the current protected account, documents cannot be opened by other accounts</source>
        <translation>如果您有多个账号，请记住当前保护文档的账号，其他账号无法打开文档</translation>
    </message>
    <message>
        <source>If you have many accounts, please remember the current protected account %1, documents cannot be opened by other accounts</source>
        <translation>如果您有多个账号，请记住当前保护文档的账号%1，其他账号无法打开文档</translation>
    </message>
    <message>
        <source>have %1 permission</source>
        <translation>拥有%1权限</translation>
    </message>
    <message>
        <source>(%1)</source>
        <extracomment>The login type after the account name; full-width brackets in Chinese.</extracomment>
        <translation>（%1）</translation>
    </message>
</context>
<context>
    <name>VxCorvaneIdInvalidWidget</name>
    <message>
        <source>Account does not exist. Please reenter</source>
        <translation>账号不存在，请重新输入</translation>
    </message>
</context>
<context>
    <name>VxCorvaneInstance</name>
    <message>
        <source>Document</source>
        <translation>文档</translation>
    </message>
</context>
<context>
    <name>VxCorvaneLoadErrWidget</name>
    <message>
        <source>refresh the page</source>
        <translation>刷新页面</translation>
    </message>
    <message>
        <source>Because of network connection exception, you can not add specific person, please check you network and try again.</source>
        <translation>由于网络连接异常，无法添加指定人员，请检查网络后重试。</translation>
    </message>
    <message>
        <source>Because of server connection exception, you can not add specific person, please try it latter.</source>
        <translation>由于服务器连接异常，无法添加指定人员，请稍后再试。</translation>
    </message>
    <message>
        <source>The document had opened private document protecion</source>
        <translation>文档已开启私密文档保护</translation>
    </message>
</context>
<context>
    <name>VxCorvaneLoadingWidget</name>
    <message>
        <source>Loading. Please wait...</source>
        <translation>正在加载，请稍候...</translation>
    </message>
</context>
<context>
    <name>VxCorvaneNoResultWidget</name>
    <message>
        <source>Cannot find account in contact list</source>
        <translation>联系人列表中未找到该账号</translation>
    </message>
    <message>
        <source>Detect account</source>
        <translation>查找账号</translation>
    </message>
    <message>
        <source>You can add an account if it exists</source>
        <translation>账号存在时即可添加</translation>
    </message>
</context>
<context>
    <name>VxCorvaneTipDlg</name>
    <message>
        <source>Save failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>Document Save Reminder</source>
        <translation>文档保存提醒</translation>
    </message>
    <message>
        <source>The author of the document might have changed its permission settings and you can no longer open it. You can save as a new document without permission.</source>
        <translation>文档创建者可能已更改权限设置，您将无法再打开此文档。您可以另存为不带权限的新文档。</translation>
    </message>
    <message>
        <source>Continue saving</source>
        <translation>继续保存</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>Save and don&apos;t remind me again</source>
        <translation>保存且不再提醒</translation>
    </message>
    <message>
        <source>Network Error</source>
        <translation>网络错误</translation>
    </message>
    <message>
        <source>Network not found. Please check your network settings and try again.</source>
        <translation>未连接网络，请检查网络设置后重试。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Failed to create object</source>
        <translation>创建对象失败</translation>
    </message>
    <message>
        <source>Cannot create object. The inserted document has security permission.</source>
        <translation>无法创建对象，插入的文档带有安全权限。</translation>
    </message>
    <message>
        <source>After clearing, you can no longer control the document&apos;s permissions.</source>
        <translation>清除后，您将无法再控制文档的权限。</translation>
    </message>
    <message>
        <source>Confirm Clear</source>
        <translation>确认清除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The login status is abnormal and the security document cannot be saved. You can resume or resume reading after the network is restored.</source>
        <translation>登录状态异常，无法保存安全文档。网络恢复后可继续保存，也可以继续阅读。</translation>
    </message>
    <message>
        <source>continue reading</source>
        <translation>继续阅读</translation>
    </message>
    <message>
        <source>The login status is abnormal and the security document cannot be saved. You can save as a non-permissioned document for editing or continue reading.</source>
        <translation>登录状态异常，无法保存安全文档。您可以另存为不带权限的文档继续编辑，或继续阅读。</translation>
    </message>
    <message>
        <source>Saved as</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>The login status is abnormal and the security document cannot be saved. You can log in again to save</source>
        <translation>登录状态异常，无法保存安全文档。您可以重新登录后保存</translation>
    </message>
    <message>
        <source>relogin</source>
        <translation>重新登录</translation>
    </message>
    <message>
        <source>Dear enterprise user, in order to provide you with better services, please use the secuirty document functions in the security tab.</source>
        <translation>尊敬的企业用户，为了给您提供更好的服务，请使用“安全”选项卡中的安全文档功能。</translation>
    </message>
    <message>
        <source>Sorry, your ZEL account is not a member of the company. Please log in to your account and try again.</source>
        <translation>抱歉，您的 ZEL 账号不是该企业的成员，请登录您的账号后重试。</translation>
    </message>
    <message>
        <source>No, thanks</source>
        <translation>不用了，谢谢</translation>
    </message>
    <message>
        <source>Do not remind again</source>
        <translation>不再提醒</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>The document had opened private document protecion,</source>
        <translation>文档已开启私密文档保护，</translation>
    </message>
    <message>
        <source>Cannot open this document</source>
        <translation>无法打开此文档</translation>
    </message>
    <message>
        <source>The author has set permissions for the document. Sign in to verify your permissions.</source>
        <translation>文档创建者已为此文档设置权限，请登录以验证您的权限。</translation>
    </message>
    <message>
        <source>Sign in now</source>
        <translation>立即登录</translation>
    </message>
    <message>
        <source>Failed to save as security document</source>
        <translation>另存为安全文档失败</translation>
    </message>
    <message>
        <source>Failed to save security document</source>
        <translation>保存安全文档失败</translation>
    </message>
    <message>
        <source>Save as to normal document</source>
        <translation>另存为普通文档</translation>
    </message>
    <message>
        <source>Sign in exception. Save failed. You can save as a new document without permission, or sign in again.</source>
        <translation>登录异常，保存失败。您可以另存为不带权限的新文档，或重新登录。</translation>
    </message>
    <message>
        <source>Sign in exception. Save failed. You can sign in again.</source>
        <translation>登录异常，保存失败。您可以重新登录。</translation>
    </message>
    <message>
        <source>Sign in again</source>
        <translation>重新登录</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>You have already modified the permission, save changes?</source>
        <translation>您已修改权限，是否保存更改？</translation>
    </message>
    <message>
        <source>After authorization, users not in the list will not be able to open this document.</source>
        <translation>授权后，不在列表中的用户将无法打开此文档。</translation>
    </message>
    <message>
        <source>Please confirm</source>
        <translation>请确认</translation>
    </message>
    <message>
        <source>After hardware encryption, password and account encryptions will no longer work.</source>
        <translation>使用硬件加密后，密码加密和账号加密将不再生效。</translation>
    </message>
    <message>
        <source>Confirm Encryption</source>
        <translation>确认加密</translation>
    </message>
    <message>
        <source>You are using an old version ZEL Office. Please open the file with the downloaded version to verify permissions.</source>
        <translation>您使用的 ZEL Office 版本过旧，请下载新版本后打开文件以验证权限。</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>立即下载</translation>
    </message>
    <message>
        <source>Close the document</source>
        <translation>关闭文档</translation>
    </message>
    <message>
        <source>Because of</source>
        <translation>由于</translation>
    </message>
    <message>
        <source>network connection exception</source>
        <translation>网络连接异常</translation>
    </message>
    <message>
        <source>server connection exception</source>
        <translation>服务器连接异常</translation>
    </message>
    <message>
        <source>please check you network and try</source>
        <translation>请检查网络后重试</translation>
    </message>
    <message>
        <source>please try it later</source>
        <translation>请稍后再试</translation>
    </message>
    <message>
        <source>document can not be opened</source>
        <translation>无法打开文档</translation>
    </message>
    <message>
        <source>can not open document protection</source>
        <translation>无法开启文档保护</translation>
    </message>
    <message>
        <source>can not add specifiy person</source>
        <translation>无法添加指定人员</translation>
    </message>
    <message>
        <source>can not be saved as security document</source>
        <translation>无法另存为安全文档</translation>
    </message>
    <message>
        <source>security document can not be saved</source>
        <translation>无法保存安全文档</translation>
    </message>
    <message>
        <source>Failed to open document</source>
        <translation>打开文档失败</translation>
    </message>
    <message>
        <source>Open document protection failed</source>
        <translation>开启文档保护失败</translation>
    </message>
    <message>
        <source>Add specific person failed</source>
        <translation>添加指定人员失败</translation>
    </message>
</context>
<context>
    <name>VxCorvaneWebviewDlg</name>
    <message>
        <source>My Right List</source>
        <translation>我的权限列表</translation>
    </message>
</context>
<context>
    <name>VxDocAuthenticateDlg</name>
    <message>
        <source>cannot authenticate</source>
        <translation>无法认证</translation>
    </message>
    <message>
        <source>There is no protected document to authenticate.</source>
        <translation>没有可认证的受保护文档。</translation>
    </message>
    <message>
        <source>replicated</source>
        <translation>已复制</translation>
    </message>
</context>
<context>
    <name>VxDocumentAuthenticateDlg</name>
    <message>
        <source>i know</source>
        <translation>我知道了</translation>
    </message>
    <message>
        <source>tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Current Account:</source>
        <translation>当前账号：</translation>
    </message>
    <message>
        <source>After opening, log in to your account, and trace the documents according to time to see whether the documents have been tampered.</source>
        <translation>开启后登录您的账号，即可按时间追溯文档，查看文档是否被篡改。</translation>
    </message>
    <message>
        <source>Unlogined</source>
        <translation>未登录</translation>
    </message>
    <message>
        <source>The authenticate time : %1</source>
        <translation>认证时间：%1</translation>
    </message>
    <message>
        <source>Start authenticate</source>
        <translation>开始认证</translation>
    </message>
    <message>
        <source>Document DNA:</source>
        <translation>文档DNA：</translation>
    </message>
    <message>
        <source>This document has been tampered with. After recertification, it can be seen whether the document continues to be tampered with in the future.</source>
        <translation>此文档已被篡改。重新认证后，可以查看文档今后是否再被篡改。</translation>
    </message>
    <message>
        <source>The evidence service could not confirm this document&apos;s authentication.</source>
        <translation>存证服务无法确认此文档的认证。</translation>
    </message>
    <message>
        <source>Check your network and open the dialog again, or authenticate the document again.</source>
        <translation>请检查网络后重新打开对话框，或重新认证文档。</translation>
    </message>
    <message>
        <source>Protect for your department</source>
        <translation>为您的部门开启保护</translation>
    </message>
    <message>
        <source>Only protected documents can be authenticated. Authenticating this document also protects it: the members of your department may read and edit it. Continue?</source>
        <translation>只有受保护的文档才能认证。认证此文档的同时也会保护它：您所在部门的成员可以查看和编辑该文档。是否继续？</translation>
    </message>
    <message>
        <source>Can not cancel authentication</source>
        <translation>无法取消认证</translation>
    </message>
    <message>
        <source>The document is a document of security team, can not be caneled authentication.</source>
        <translation>此文档属于安全团队，无法取消认证。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Close Authenticate</source>
        <translation>关闭认证</translation>
    </message>
    <message>
        <source>After the authentication is closed, the document tampered by others will no longer be prompted. Confirm to close?</source>
        <translation>关闭认证后，文档被他人篡改时将不再提示。确定关闭吗？</translation>
    </message>
    <message>
        <source>The current account does not match the identity of the document author and cannot be re-certified</source>
        <translation>当前账号与文档创建者的身份不符，无法重新认证</translation>
    </message>
    <message>
        <source>I&apos;m sorry, but you are not the founder of the current document, unable to authenticate</source>
        <translation>抱歉，您不是当前文档的创建者，无法认证</translation>
    </message>
    <message>
        <source>replicated</source>
        <translation>已复制</translation>
    </message>
</context>
<context>
    <name>VxDocumentSecurityCenterDlgAccountEncryptSetting</name>
    <message>
        <source>ZEL document encryption</source>
        <translation>ZEL 文档加密</translation>
    </message>
    <message>
        <source>writer</source>
        <translation>创建者</translation>
    </message>
    <message>
        <source>already doc encryption</source>
        <translation>文档已加密</translation>
    </message>
    <message>
        <source>has permission object,checking...</source>
        <translation>有权限的对象：正在检查...</translation>
    </message>
    <message>
        <source>add or remove friends</source>
        <translation>添加或移除好友</translation>
    </message>
    <message>
        <source>checking in process</source>
        <translation>正在检查</translation>
    </message>
    <message>
        <source>my permissions,checking...</source>
        <translation>我的权限：正在检查...</translation>
    </message>
    <message>
        <source>apply permissions</source>
        <translation>申请权限</translation>
    </message>
    <message>
        <source>no need to remember password,manage friends and check</source>
        <translation>无需记住密码，管理好友并查看</translation>
    </message>
    <message>
        <source>go to doc encrytion</source>
        <translation>前往文档加密</translation>
    </message>
    <message>
        <source>has permissions objects</source>
        <translation>有权限的对象</translation>
    </message>
    <message>
        <source>ZEL all users</source>
        <translation>ZEL 全部用户</translation>
    </message>
    <message>
        <source>department</source>
        <translation>部门</translation>
    </message>
    <message>
        <source>member group</source>
        <translation>成员群组</translation>
    </message>
    <message>
        <source>permissions teamplates</source>
        <translation>权限模板</translation>
    </message>
    <message>
        <source>my permissions</source>
        <translation>我的权限</translation>
    </message>
    <message>
        <source>need to open doc again after apply permission</source>
        <translation>申请权限后需重新打开文档</translation>
    </message>
    <message>
        <source>already apply</source>
        <translation>已申请</translation>
    </message>
</context>
<context>
    <name>VxDocumentSecurityCenterDlgAuthenticateSetting</name>
    <message>
        <source>document authrorized</source>
        <translation>文档认证</translation>
    </message>
    <message>
        <source>already authorize</source>
        <translation>已认证</translation>
    </message>
    <message>
        <source>check authorize code</source>
        <translation>查看认证码</translation>
    </message>
    <message>
        <source>already modify</source>
        <translation>已修改</translation>
    </message>
    <message>
        <source>authorize again</source>
        <translation>重新认证</translation>
    </message>
    <message>
        <source>update document status</source>
        <translation>更新文档状态</translation>
    </message>
    <message>
        <source>go authorize</source>
        <translation>前往认证</translation>
    </message>
</context>
<context>
    <name>VxDocumentSecurityCenterDlgBackupSetting</name>
    <message>
        <source>new doc or edited doc open</source>
        <translation>新建或编辑的文档开启</translation>
    </message>
    <message>
        <source>backup to cloud</source>
        <translation>备份到云</translation>
    </message>
    <message>
        <source>already to cloud</source>
        <translation>已备份到云</translation>
    </message>
    <message>
        <source>mutiple device check and edit</source>
        <translation>多设备查看和编辑</translation>
    </message>
</context>
<context>
    <name>VxDocumentSecurityCenterDlgChildPage</name>
    <message>
        <source>doc created time:</source>
        <translation>文档创建时间：</translation>
    </message>
    <message>
        <source>file size:</source>
        <translation>文件大小：</translation>
    </message>
    <message>
        <source>location:</source>
        <translation>位置：</translation>
    </message>
</context>
<context>
    <name>VxDocumentSecurityCenterDlgPasswordEncryptSetting</name>
    <message>
        <source>document encryption</source>
        <translation>文档加密</translation>
    </message>
    <message>
        <source>already doc encryption</source>
        <translation>文档已加密</translation>
    </message>
    <message>
        <source>modify password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <source>open password:</source>
        <translation>打开密码：</translation>
    </message>
    <message>
        <source>edit password:</source>
        <translation>编辑密码：</translation>
    </message>
    <message>
        <source>set open or edited password</source>
        <translation>设置打开或编辑密码</translation>
    </message>
    <message>
        <source>go to setting</source>
        <translation>前往设置</translation>
    </message>
</context>
<context>
    <name>VxDocumentSecurityCenterDlgTitle</name>
    <message>
        <source>Document security Center</source>
        <translation>文档安全中心</translation>
    </message>
</context>
<context>
    <name>VxFeedbackWidget</name>
    <message>
        <source>feedback</source>
        <translation>反馈</translation>
    </message>
</context>
<context>
    <name>VxHardwareEncryptionWidgetV2</name>
    <message>
        <source>Plug in a USB Key to hardware encrypt the file&apos;s open access. 
Password protection and document permissions will become invalid.</source>
        <translation>插入 USB Key，即可用硬件加密文件的打开权限。
密码保护和文档权限将失效。</translation>
    </message>
    <message>
        <source>Apply for hardware.</source>
        <translation>申请硬件。</translation>
    </message>
</context>
<context>
    <name>VxLoginGuideDlg</name>
    <message>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>If you have not logged in, you can login successfully to convert the account to the encrypted document.</source>
        <translation>您尚未登录，登录成功后即可将文档转为账号加密文档。</translation>
    </message>
    <message>
        <source>log in immediately</source>
        <translation>立即登录</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>VxMemberItemSearchWidget</name>
    <message>
        <source>Contact list search result.</source>
        <translation>联系人列表搜索结果。</translation>
    </message>
    <message>
        <source>Valid accounts found and can be added.</source>
        <translation>找到可添加的有效账号。</translation>
    </message>
</context>
<context>
    <name>VxNoPermissionTipDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Permission Applycation Submitted</source>
        <translation>权限申请已提交</translation>
    </message>
    <message>
        <source>Please waiting for agreement of document owner.</source>
        <translation>请等待文档所有者同意。</translation>
    </message>
    <message>
        <source>Do not apply permission repeatedly</source>
        <translation>请勿重复申请权限</translation>
    </message>
    <message>
        <source>Submitted, please do not apply repeatedly.</source>
        <translation>已提交，请勿重复申请。</translation>
    </message>
    <message>
        <source>Permission Application Exception</source>
        <translation>权限申请异常</translation>
    </message>
    <message>
        <source>Please apply again.</source>
        <translation>请重新申请。</translation>
    </message>
    <message>
        <source>Please tiy it later.</source>
        <translation>请稍后再试。</translation>
    </message>
    <message>
        <source>apply again</source>
        <translation>重新申请</translation>
    </message>
    <message>
        <source>Your current logined account:</source>
        <translation>您当前登录的账号：</translation>
    </message>
    <message>
        <source>Your applying Permission:</source>
        <translation>您申请的权限：</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>saveas</source>
        <translation>另存为</translation>
    </message>
    <message>
        <source>copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Can&apos;t %1 document</source>
        <translation>无法%1文档</translation>
    </message>
    <message>
        <source>If you want to %1, please contact document creator for permission.</source>
        <translation>如需%1，请联系文档创建者获取权限。</translation>
    </message>
    <message>
        <source>Apply Permission</source>
        <translation>申请权限</translation>
    </message>
    <message>
        <source>You haven&apos;t %1 right or permission was reclyed by document owner.</source>
        <translation>您没有%1权限，或权限已被文档所有者收回。</translation>
    </message>
    <message>
        <source>You haven&apos;t %1 right, can&apos;t %1 document.</source>
        <translation>您没有%1权限，无法%1文档。</translation>
    </message>
</context>
<context>
    <name>VxPasswordEncryDlg</name>
    <message>
        <source>Please keep the password properly, once forgotten, it can not be restored.</source>
        <translation>请妥善保管密码，一旦忘记将无法找回。</translation>
    </message>
    <message>
        <source>Worried about</source>
        <translation>担心</translation>
    </message>
    <message>
        <source>forgetting passwords?</source>
        <translation>忘记密码？</translation>
    </message>
    <message>
        <source>The encryption algorithm you chose requires a password of 15 characters or shorter.</source>
        <translation>您选择的加密算法要求密码不超过 15 个字符。</translation>
    </message>
    <message>
        <source>No password</source>
        <extracomment>A password field of a document that has that password; typing replaces it.</extracomment>
        <translation>无密码</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>未更改</translation>
    </message>
    <message>
        <source>Please enter open/edit file password</source>
        <translation>请输入文件的打开/编辑密码</translation>
    </message>
    <message>
        <source>Two password inconsistencies</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <source>All passwords will be removed and anyone can open and edit the document. Remove them?</source>
        <translation>将删除所有密码，任何人都可以打开和编辑文档。确定删除吗？</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The passwords could not be set on the document. Check whether it can be edited and try again.</source>
        <translation>无法为文档设置密码，请检查文档是否可以编辑后重试。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>VxPermissionDocStatTagWidget</name>
    <message>
        <source>Protected</source>
        <translation>已保护</translation>
    </message>
    <message>
        <source>Unprotected</source>
        <translation>未保护</translation>
    </message>
    <message>
        <source>UnEvidence</source>
        <translation>未认证</translation>
    </message>
    <message>
        <source>Evidenced</source>
        <translation>已认证</translation>
    </message>
    <message>
        <source>HasBeenTampered</source>
        <translation>已篡改</translation>
    </message>
    <message>
        <source>Not verified</source>
        <translation>未核实</translation>
    </message>
</context>
<context>
    <name>VxPermissionNewWebTipDlg</name>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>VxPermissionPopupTip</name>
    <message>
        <source>Failed to load all users. Click to refresh.</source>
        <translation>全部用户加载失败，单击刷新。</translation>
    </message>
</context>
<context>
    <name>VxPermissionSpecifyRightsWidget</name>
    <message>
        <source>%1 person</source>
        <translation>%1人</translation>
    </message>
    <message>
        <source>%1 persons</source>
        <translation>%1人</translation>
    </message>
    <message>
        <source>%1 group</source>
        <translation>%1个群组</translation>
    </message>
    <message>
        <source>%1 groups</source>
        <translation>%1个群组</translation>
    </message>
    <message>
        <source>%1 user</source>
        <translation>%1位用户</translation>
    </message>
    <message>
        <source>%1 users</source>
        <translation>%1位用户</translation>
    </message>
</context>
<context>
    <name>VxPermissionTeamSaveTip</name>
    <message>
        <source>Not change</source>
        <translation>不更改</translation>
    </message>
    <message>
        <source>View Only</source>
        <translation>仅查看</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>This file has been encrypted. Allow team members to</source>
        <translation>此文件已加密，允许团队成员</translation>
    </message>
    <message>
        <source>Authorizing team members...</source>
        <translation>正在为团队成员授权...</translation>
    </message>
    <message>
        <source>Cannot get member information. Try again?</source>
        <translation>无法获取成员信息，是否重试？</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>The file has exceeded %1 members and cannot be authorized to view encrypted files. Please cancel the account encryption of the file and then save it to team folder.</source>
        <translation>文件的成员已超过 %1 人，无法授权查看加密文件。请取消文件的账号加密后再保存到团队文件夹。</translation>
    </message>
    <message>
        <source>Cannot authorize the team. Try again?</source>
        <translation>无法为团队授权，是否重试？</translation>
    </message>
</context>
<context>
    <name>VxPermissonNotAuthTipV3</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Permission Applycation Submitted</source>
        <translation>权限申请已提交</translation>
    </message>
    <message>
        <source>Please waiting for agreement of document owner.</source>
        <translation>请等待文档所有者同意。</translation>
    </message>
    <message>
        <source>Do not apply permission repeatedly</source>
        <translation>请勿重复申请权限</translation>
    </message>
    <message>
        <source>Submitted, please do not apply repeatedly.</source>
        <translation>已提交，请勿重复申请。</translation>
    </message>
    <message>
        <source>Permission Application Exception</source>
        <translation>权限申请异常</translation>
    </message>
    <message>
        <source>Please apply again.</source>
        <translation>请重新申请。</translation>
    </message>
    <message>
        <source>Please tiy it later.</source>
        <translation>请稍后再试。</translation>
    </message>
    <message>
        <source>apply again</source>
        <translation>重新申请</translation>
    </message>
    <message>
        <source>Your current logined account:</source>
        <translation>您当前登录的账号：</translation>
    </message>
    <message>
        <source>Your applying Permission:</source>
        <translation>您申请的权限：</translation>
    </message>
    <message>
        <source>My account can not open the document</source>
        <translation>我的账号无法打开文档</translation>
    </message>
    <message>
        <source>The account permission has been reclaimed, can not open the document.</source>
        <translation>账号权限已被收回，无法打开文档。</translation>
    </message>
    <message>
        <source>My account</source>
        <translation>我的账号</translation>
    </message>
    <message>
        <source>If you have other account, you can try to change another account</source>
        <translation>如果您有其他账号，可以尝试切换账号</translation>
    </message>
    <message>
        <source>Change Account</source>
        <translation>切换账号</translation>
    </message>
    <message>
        <source>Way First :</source>
        <translation>方法一：</translation>
    </message>
    <message>
        <source>you can apply permission from document owner</source>
        <translation>您可以向文档所有者申请权限</translation>
    </message>
    <message>
        <source>Apply Permission</source>
        <translation>申请权限</translation>
    </message>
    <message>
        <source>Way Second :</source>
        <translation>方法二：</translation>
    </message>
    <message>
        <source>If you have question, please click</source>
        <translation>如有疑问，请单击</translation>
    </message>
    <message>
        <source>help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Encryptors is</source>
        <translation>加密者为</translation>
    </message>
    <message>
        <source>Can contact TA for authorization</source>
        <translation>可联系 TA 获取授权</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Please close all documents opened by the current user before signing out.</source>
        <translation>退出登录前，请关闭当前用户打开的所有文档。</translation>
    </message>
</context>
<context>
    <name>VxPwdLineEdit</name>
    <message>
        <source>Caps Lock is on.</source>
        <translation>大写锁定已打开。</translation>
    </message>
    <message>
        <source>Having Caps Lock on may cause you to enter your password incorrectly. </source>
        <translation>大写锁定打开时，可能导致密码输入错误。</translation>
    </message>
    <message>
        <source>You should press Caps Lock to turn it off before entering your password.</source>
        <translation>请先按 Caps Lock 键关闭大写锁定，再输入密码。</translation>
    </message>
    <message>
        <source>Not Allowed.</source>
        <translation>不允许。</translation>
    </message>
    <message>
        <source>You cannot copy from the password.</source>
        <translation>不能复制密码。</translation>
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
<context>
    <name>authenticatTipDlg</name>
    <message>
        <source>authenticateTipDlg</source>
        <translation>认证提示</translation>
    </message>
    <message>
        <source>5.Using document authentication has agreed to by default</source>
        <translation>5.使用文档认证即默认已同意</translation>
    </message>
    <message>
        <source>&lt;The ZEL Office document certification service agreement&gt;</source>
        <translation>《ZEL Office 文档认证服务协议》</translation>
    </message>
</context>
</TS>
