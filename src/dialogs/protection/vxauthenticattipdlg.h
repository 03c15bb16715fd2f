#pragma once
// The authentication feature's notice box: title, close button, message, an optional check
// box that enables OK, OK, an optional Cancel and an optional agreement line. Close and
// Cancel reject, OK accepts; Escape does not close it.

#include <memory>

#include <QString>

#include "dialogs/protection/qstyledialog.h"

class Ui_authenticatTipDlg;

class VxAuthenticatTipDlg : public QStyleDialog
{
    Q_OBJECT

public:
    explicit VxAuthenticatTipDlg(QWidget *parent);
    ~VxAuthenticatTipDlg() override;

    void setTitleText(const QString &text);
    void setContentText(const QString &text);
    // Margin of dpiScaled(10), font size of dpiScaled(px) pixels, colour #666666.
    void setContentFontSize(int px);
    void setOkButtonText(const QString &text);
    void setOkButtonEnabled(bool enabled);
    void setCheckBoxVisible(bool visible);
    void setCheckBoxText(const QString &text);
    void setCheckState(Qt::CheckState state);
    Qt::CheckState checkBoxState() const;
    void setLinkRowVisible(bool visible);
    void setContentTopSpacing(int height);

public slots:
    void onlinkLabelClicked();
    void onStateChanged(int state);

private:
    std::unique_ptr<Ui_authenticatTipDlg> ui;
};

// The authentication notice box with the text; true when it was accepted. parent must not be null.
bool simpleTipDialog(QWidget *parent, const QString &text);
