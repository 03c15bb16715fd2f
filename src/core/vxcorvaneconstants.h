#pragma once
// Constants shared by the module's units: icon-path formats, settings keys and paths,
// requester names, file-type icon lookup names, member list colours and the bubble size.
//
// They are inline variables: any static object of a unit that includes this header is
// initialised after them, so they are ready for everything that runs while the module loads.

#include <QColor>
#include <QSize>
#include <QString>

namespace corvane {

// Icon-path formats; %1 is the icon's name.
inline const QString kPngPathFormat = QStringLiteral(":/corvane/pixmap/%1.png");
inline const QString kPngHighPathFormat = QStringLiteral(":/corvane/pixmap/high/%1.png");
inline const QString kPixmapFilePathFormat = QStringLiteral(":/corvane/pixmap/%1");
inline const QString kSvgPathFormat = QStringLiteral(":/corvane/pixmap/svg/%1.svg");
inline const QString kSvgHighPathFormat = QStringLiteral(":/corvane/pixmap/svg/high/%1.svg");

// Settings group of the module; also the folder of the member history files.
inline const QString kSettingsGroup = QStringLiteral("corvane");
// File extension of the member history files.
inline const QString kHistoryFileSuffix = QStringLiteral("dat");

// Settings keys.
inline const QString kKeyShowEvidenceTip = QStringLiteral("isShowEvidenceTip");
inline const QString kKeyAutoEncrypt = QStringLiteral("autoEncrypt");
inline const QString kKeyAutoEncryptSaveTipIgnore = QStringLiteral("autoEncrypt_savetip_ignore");
inline const QString kKeyDontRemind = QStringLiteral("dontremind");
inline const QString kKeyAllowOpenV3Dlg = QStringLiteral("isAllowOpenV3dlg");
inline const QString kKeyAllowOpenNewPwDlg = QStringLiteral("isAllowOpenNewPwDlg");
inline const QString kKeyAllowOpenNewAuthentDlg = QStringLiteral("isAllowOpenNewAuthentDlg");

// Native settings path of the file-usage recorder.
inline const QString kFileUsingRegPath =
    QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Lumivard\\Office\\6.0\\plugins\\corvane\\user_file_count");

// Requester names of apply-for-more-rights requests.
inline const QString kRequesterNoAuthDlg = QStringLiteral("noauth_dlg_apply_permission_task");
inline const QString kRequesterNoPermissionTip = QStringLiteral("NoPermissionTipDlgTask");
inline const QString kRequesterApplyForMoreDlg = QStringLiteral("ApplyForMorePermissionDlgTask");

// File-type icon lookup under HKEY_CLASSES_ROOT.
inline const QString kClsidKey = QStringLiteral("CLSID");
inline const QString kDefaultIconKey = QStringLiteral("DefaultIcon");
inline const QString kFallbackIconLocation = QStringLiteral("%windir%/system32/SHELL32.dll,0");
inline const QString kIconFileSuffix = QStringLiteral(".ico");

// Member list item colours.
inline const QColor kMemberItemBackground = QColor(0xf2, 0xf2, 0xf2);
inline const QColor kMemberItemHoverBackground = QColor(0xe6, 0xe6, 0xe6);
inline const QColor kMemberItemSelectedBackground = QColor(0xff, 0xff, 0xff);
inline const QColor kMemberItemSelectedMarker = QColor(0x7d, 0xb4, 0xec);
// Width of the selection marker bar before DPI scaling.
inline constexpr int kMemberItemMarkerWidth = 5;

// Starting size of the fading permission bubble, before DPI scaling.
inline constexpr QSize kPermissionBubbleSize = QSize(200, 60);

} // namespace corvane
