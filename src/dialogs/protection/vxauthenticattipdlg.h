#pragma once
// The authentication feature's notice box: title, close button, message, an optional check
// box, OK and Cancel, and a link row. Close and Cancel reject, OK accepts.

#include <QString>

#include "widgets/vxpermissiontitlebasedlg.h"

class QCheckBox;
class QLabel;
class QPushButton;

class VxAuthenticatTipDlg : public VxPermissionTitleBaseDlg
{
    Q_OBJECT

public:
    explicit VxAuthenticatTipDlg(QWidget *parent);
    ~VxAuthenticatTipDlg() override;

    void setTitleText(const QString &text);
    void setContentText(const QString &text);
    void setOkButtonText(const QString &text);
    // Margin of dpiScaled(10), font size of dpiScaled(px) pixels, colour #666666.
    void setContentFontSize(int px);

    QLabel *titleLabel() const { return m_title; }
    QLabel *contentLabel() const { return m_content; }
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }
    QPushButton *closeButton() const { return m_close; }
    QCheckBox *checkBox() const { return m_checkBox; }
    QLabel *linkLabel() const { return m_link; }

private:
    QLabel *m_title;
    QPushButton *m_close;
    QLabel *m_content;
    QCheckBox *m_checkBox;
    QLabel *m_link;
    QPushButton *m_ok;
    QPushButton *m_cancel;
};
