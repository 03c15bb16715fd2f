#pragma once
// Base of the flat tips: a frameless modal box with a title row, a message, an optional check
// box and one or two buttons at the lower right.

#include <QString>

#include "widgets/vxpermissiontitlebasedlg.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class VShadowBorder;

class VxPermissionNewWebTipDlg : public VxPermissionTitleBaseDlg
{
    Q_OBJECT

public:
    explicit VxPermissionNewWebTipDlg(QWidget *parent = nullptr);
    ~VxPermissionNewWebTipDlg() override;

    // Elided at the tip text width limit; empty hides the title.
    void setTitleText(const QString &text);
    // Wrapped at the tip text width limit; empty hides the message.
    void setContentText(const QString &text);
    void setOkButtonText(const QString &text);
    // Hides the Cancel button when true.
    void setOnlyOk(bool onlyOk);
    bool isOnlyOk() const { return m_onlyOk; }
    // Red title, trash icon and red OK button when true.
    void setDeleteStyle(bool isDelete);
    bool isDeleteStyle() const { return m_deleteStyle; }

    void setCheckBoxChecked(bool checked);
    bool isCheckBoxChecked() const;
    void setOkButtonEnabled(bool enabled);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *iconLabel() const { return m_iconLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QPushButton *closeButton() const { return m_closeButton; }
    QCheckBox *checkBox() const { return m_checkBox; }
    QWidget *titleRow() const { return m_titleRow; }
    QVBoxLayout *mainLayout() const { return m_mainLayout; }
    QVBoxLayout *contentLayout() const { return m_contentLayout; }
    QHBoxLayout *buttonRow() const { return m_buttonRow; }
    int cancelResult() const { return m_cancelResult; }
    void setCancelResult(int result) { m_cancelResult = result; }

    // Style sheet of the message label, for extra rows that subclasses add.
    static QString contentStyleSheet();

public slots:
    void accept() override;
    virtual void onOKButtonClicked();
    virtual void onCancelButtonClicked();
    virtual void onCloseButtonClicked();

protected:
    // Grows the tip to fit its texts before it shows.
    void showEvent(QShowEvent *event) override;

private:
    void buildTitle();
    void buildBody();
    void buildButtons();

    bool m_onlyOk = false;
    bool m_deleteStyle = false;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_closeButton = nullptr;
    QCheckBox *m_checkBox = nullptr;
    QWidget *m_titleRow = nullptr;
    QVBoxLayout *m_mainLayout = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    QHBoxLayout *m_buttonRow = nullptr;
    int m_cancelResult = 0;
    VShadowBorder *m_shadowBorder = nullptr;
};
