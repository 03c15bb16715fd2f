/*
 * Shows in the status bar whether the current document is protected and opens the protection
 * command on a click. update() reduces the document to a small kind number and redraws the label
 * when that number changes; trigger() uses the same number to choose what is reported. The label's
 * widget also serves the module instance as the anchor of the protection bubble, which update()
 * requests or closes as the kind changes.
 */
#include "core/vstatuspermissionlabelcommand2.h"

#include <QColor>

#include "core/statuslabelvisibility.h"
#include "core/vxcorvanecommand.h"
#include "core/vxcorvaneinstance.h"
#include "core/vxcorvanetelemetry.h"
#include "core/vxcorvaneusage.h"
#include "vapplication.h"
#include "vdrawhelpfunc.h"

namespace {
const QString kLabelId = QStringLiteral("StatusPermissionLabelCommand");

// Each channel takes two digits, padded with a zero: red 5, green 160 and blue 255 give "#05a0ff".
QString hexColor(const QColor &color)
{
    return QStringLiteral("#%1%2%3")
        .arg(color.red(), 2, 16, QLatin1Char('0'))
        .arg(color.green(), 2, 16, QLatin1Char('0'))
        .arg(color.blue(), 2, 16, QLatin1Char('0'));
}
} // namespace

VStatusPermissionLabelCommand2::VStatusPermissionLabelCommand2(QObject *host, QObject *parent)
    : VStatusPermissionLabelCommand(host, parent)
{
}

VStatusPermissionLabelCommand2::~VStatusPermissionLabelCommand2() = default;

QWidget *VStatusPermissionLabelCommand2::createPocketWidget(QWidget *parent)
{
    QWidget *widget = VStatusPermissionLabelCommand::createPocketWidget(parent);
    // Commands of this class with another id do not replace the anchor.
    if (id() == kLabelId) {
        if (VxCorvaneInstance *instance = VxCorvaneInstance::instance())
            instance->setStatusLabelAnchor(widget);
    }
    return widget;
}

void VStatusPermissionLabelCommand2::update()
{
    // Read before the first redraw overwrites them: the protected look puts this colour and icon
    // back after an unprotected one.
    if (m_firstUpdate && m_text.isEmpty()) {
        m_text = text();
        m_textColor = textColor();
        m_icon = icon();
        m_detail = detail();
    }

    IVDocument *doc = getCurrentDocment();
    // Security gives 1, a password 2 and both 3, while hardware encryption replaces the sum with
    // 4. The look tests the lowest bit, so 1 and 3 appear as protected and 0, 2 and 4 as
    // unprotected.
    int kind = 0;
    if (isFileSecurityDoc(doc))
        kind += 1;
    if (isFilePasswordEncrypt(doc))
        kind += 2;
    if (isFileHardwareEncrypt(doc))
        kind = 4;

    // Stands when there is no document, so the label stays visible then.
    bool visible = true;
    if (doc)
        statusLabelVisibility(doc, &visible, nullptr);

    // The first update draws whatever kind is stored; later ones draw only on a change, while
    // visibility is compared every time.
    const bool refresh = m_firstUpdate || kind != m_lastKind;
    if (refresh) {
        m_firstUpdate = false;
        VxCorvaneInstance *instance = VxCorvaneInstance::instance();
        if (kind & 1) {
            setText(tr("Document protected"));
            setDetail(tr("The document is protected. The current account and authorized account can open the document"));
            setTextColor(m_textColor);
            setIcon(m_icon);
            // The anchor comes from createPocketWidget(); until that has run there is no place for
            // the bubble.
            if (instance && instance->statusLabelAnchor())
                instance->ensureDocProtectionBubble();
        } else {
            setText(tr("Unprotected document"));
            setDetail(tr("Click to open the document protect. The current account and authorized account can open the document"));
            setTextColor(hexColor(VDrawHelpFunc::getCommonTextColor()));
            setIcon(VApplication::loadIcon(QStringLiteral("StateBar_UnPermissionsProtection")));
            if (instance)
                instance->closeDocProtectionBubble();
        }
    }
    m_lastKind = kind;
    if (isVisible() != visible) {
        setVisible(visible);
        notify();
    }
    if (refresh)
        on_command_changed();
}

void VStatusPermissionLabelCommand2::trigger()
{
    // Kinds 2, 3 and 4 report nothing here but open the command all the same.
    if (m_lastKind == 0) {
        sendUsageEventArgs(6, 81, QString(), QString());
        postStatusBarEvent(1, 1, false);
    } else if (m_lastKind == 1) {
        sendUsageEventArgs(6, 103, QString(), QString());
        postStatusBarEvent(0, 1, false);
    }
    // Has to precede the base call, so that the entrance is in place while the command runs.
    setProperty(corvane::kEntranceFlagProperty, QStringLiteral("bottom_statebar_button"));
    VStatusPermissionLabelCommand::trigger();
}
