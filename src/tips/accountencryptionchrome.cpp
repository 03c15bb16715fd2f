/*
 * Builds the style sheets and window settings that give the dialogs a common look. Font sizes pass
 * through the host's DPI scaling and are cut to whole pixels, so a scaled 17.5 becomes 17.
 */
#include "tips/accountencryptionchrome.h"

#include <QDialog>
#include <QPushButton>
#include <QStyle>

#include "core/vxcorvaneutils.h"
#include "vshadowborder.h"
#include "widgets/vxbuttonstyles.h"
#include "widgets/vxwidgetscale.h"

namespace {

// The host style's hint for a darker shadow.
constexpr int kDarkShadowStyleHint = static_cast<int>(0xFC000023u);

// A run of declarations without a selector, meant to be placed inside a style block.
QString buttonFont(bool rounded)
{
    return QStringLiteral("%1font-family:'微软雅黑'; font-size:%2px; padding-top: -1px;")
        .arg(rounded ? QStringLiteral("border-radius: 4px; ") : QString())
        .arg(static_cast<int>(VZELStyle::dpiScaled(14)));
}

} // namespace

VShadowBorder *addAccountEncryptionShadow(QDialog *dialog)
{
    auto *border = new VShadowBorder(dialog, dialog, false, 22);
    // The hint is a host extension outside Qt's own list, hence the cast; an answer of 0 keeps the
    // border's normal colour.
    if (dialog->style()->styleHint(static_cast<QStyle::StyleHint>(kDarkShadowStyleHint)) != 0)
        border->setColorMultiplier(2.0f);
    // Qt hides a visible widget when its window flags change, so call this before the dialog is
    // shown.
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    return border;
}

void styleCloseButton(QPushButton *button)
{
    if (!button)
        return;
    button->setFlat(true);
    // Keeps the Enter key in the dialog from pressing the close button.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(vxbuttonstyle::dialogClose());
}

QString accountEncryptionLabelStyle(int fontSize)
{
    return QStringLiteral("QLabel {color: #424242; font-size:%1px; font-family:'微软雅黑';}")
        .arg(static_cast<int>(VZELStyle::dpiScaled(fontSize)));
}

// One arg() call fills all three %1 places, so the hover and pressed states keep the same font and
// radius as the normal one.
QString accountEncryptionPrimaryButtonStyle(bool rounded)
{
    return QStringLiteral("QPushButton{background-color:#5083ec; border:none; color:#ffffff; %1}"
                          "QPushButton:hover{background-color:#6796f9; %1}"
                          "QPushButton:pressed{background-color:#4072d8; %1}")
        .arg(buttonFont(rounded));
}

// Each state sets its own border colour at the same width of 1px, so the button does not change
// size under the mouse.
QString accountEncryptionCancelButtonStyle()
{
    return QStringLiteral("QPushButton{background-color:#ffffff; border:1px solid #cccccc; color:#575c64; %1}"
                          "QPushButton:hover{background-color:#f4f8fe; border:1px solid #9ebbf8; %1}"
                          "QPushButton:pressed{background-color:#dce5f3; border:1px solid #6c97ee; %1}")
        .arg(buttonFont(true));
}
