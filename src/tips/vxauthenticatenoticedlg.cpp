/*
 * Presents numbered terms with an agreement link, and lets the check box control the OK button.
 * The first note goes into the base class's message label and the others into labels added below
 * it, all wrapped by the same helper that the classic tips use. At the end the constructor
 * connects the check box and the link to the two slots, which hold the rest of the behaviour.
 */
#include "tips/vxauthenticatenoticedlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/vxcorvaneutils.h"
#include "core/webaddresses.h"
#include "tips/vxcorvanetipdlg.h"
#include "widgets/userlinelinklabel.h"
#include "widgets/vxwidgetscale.h"

namespace {

// Built once per process, in the context QObject.
const QStringList &authenticationNotes()
{
    // The translated texts are fixed at the first call, so the translator must be installed before
    // then; a language change later in the process does not reach them.
    static const QStringList notes = {
        QStringLiteral("1.")
            + QCoreApplication::translate("QObject", "After authentication, the document can be opened for private "
                                                     "protection. Log in to my ZEL account to view or edit the "
                                                     "document."),
        QStringLiteral("2.")
            + QCoreApplication::translate("QObject", "After the designated person is added, the designated person "
                                                     "can view and edit the document."),
        QStringLiteral("3.") + QCoreApplication::translate("QObject", "Document authentication support format: dox, docx."),
        QStringLiteral("4.") + QCoreApplication::translate("QObject", "This feature is free now."),
    };
    return notes;
}

} // namespace

VxAuthenticateNoticeDlg::VxAuthenticateNoticeDlg(QWidget *parent)
    : VxPermissionNewWebTipDlg(parent)
{
    setObjectName(QStringLiteral("VxAuthenticateNoticeDlg"));
    setFixedSize(VZELStyle::dpiScaledSize(QSize(560, 280)));
    mainLayout()->setContentsMargins(VZELStyle::dpiScaledMargins(QMargins(32, 10, 32, 32)));
    setOnlyOk(true);
    setTitleText(tr("Authentication Notice"));
    setOkButtonText(tr("i know"));
    checkBox()->setText(tr("has read and agree"));
    checkBox()->show();

    m_agreementLink = new UserLineLinkLabel(this);
    m_agreementLink->setObjectName(QStringLiteral("labelAgreement"));
    // The text stands in angle brackets; plain text format keeps Qt from taking it for a markup
    // tag and hiding it.
    m_agreementLink->setTextFormat(Qt::PlainText);
    m_agreementLink->setText(tr("<The ZEL Office document certification service agreement>"));
    m_agreementLink->setStyleSheet(QStringLiteral("color:#417FF9;font-family:'微软雅黑';"));
    m_agreementLink->setUnderline(false);
    QFont linkFont = m_agreementLink->font();
    linkFont.setPixelSize(vxscale::px(14));
    m_agreementLink->setFont(linkFont);
    m_agreementLink->setWordWrap(true);
    // Index 1 puts the link straight after the row's first item. The label has its font by now,
    // which the measuring that follows depends on.
    buttonRow()->insertWidget(1, m_agreementLink);
    // Beside the check box and the button the link wraps when the row is short of room.
    VxCorvaneTipDlg::placeWrappedText(m_agreementLink, m_agreementLink->text());
    // Halves the width placeWrappedText() has just set: a text longer than a limit of 310 got 310
    // and may now shrink to 155. It must follow that call, which would otherwise overwrite it.
    m_agreementLink->setMinimumWidth(m_agreementLink->minimumWidth() / 2);

    const QStringList &notes = authenticationNotes();
    setContentText(notes.at(0));
    // Starts at 1 because note 0 already fills the message label. Object names count from one, so
    // these labels are labelNote2 to labelNote4.
    for (int i = 1; i < notes.size(); ++i) {
        auto *note = new QLabel(notes.at(i), this);
        note->setObjectName(QStringLiteral("labelNote%1").arg(i + 1));
        note->setTextFormat(Qt::PlainText);
        note->setStyleSheet(contentStyleSheet());
        QFont font = note->font();
        font.setPixelSize(vxscale::px(14));
        // Set before placeWrappedText(), which derives the minimum width from this font.
        note->setFont(font);
        note->setWordWrap(true);
        contentLayout()->addWidget(note);
        VxCorvaneTipDlg::placeWrappedText(note, notes.at(i));
    }

    connect(checkBox(), &QCheckBox::stateChanged, this, &VxAuthenticateNoticeDlg::onCheckBoxStateHChanged);
    connect(m_agreementLink, &UserLineLinkLabel::labelClicked, this, &VxAuthenticateNoticeDlg::onLinkClicked);
}

// The service base is looked up at each click rather than stored. When it is empty the click has
// no effect, since a bare path would not make a usable address.
void VxAuthenticateNoticeDlg::onLinkClicked()
{
    const QString base = corvane::deploymentServiceBase(corvane::kServiceEvidence);
    if (!base.isEmpty())
        openUrlInBrowser(base + QStringLiteral("/bc/privacy"));
}

void VxAuthenticateNoticeDlg::onCheckBoxStateHChanged(int state)
{
    // Only a full tick counts as agreement; the unchecked and partially checked states both
    // disable the button.
    setOkButtonEnabled(state == Qt::Checked);
}
