#pragma once
// Base of the classic tips: a frameless modal notice with a title bar, an icon, a heading or
// a wrapped message, optional check box and radio buttons, and one or two centred buttons.

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QRadioButton;
class QVBoxLayout;
class VxPermissionCloseButton;
class VxPermissionDlgPushButton;
class VxPermissionDlgTitleBar;

class VxCorvaneTipDlg : public QDialog
{
    Q_OBJECT

public:
    // cancelPrimary: the Cancel button gets the blue look instead of the OK button.
    explicit VxCorvaneTipDlg(QWidget *parent = nullptr, bool cancelPrimary = false);
    ~VxCorvaneTipDlg() override;

    // Blur radius of the shadow and transparent margin around the box; not scaled.
    static constexpr int shadowWidth() { return 22; }
    // Width, before scaling, at which headings are elided and messages wrap; shared with the
    // web tips. Default 310.
    static int tipTextWidthLimit();
    static void setTipTextWidthLimit(int limit);
    // tipTextWidthLimit() scaled for the display.
    static int scaledTipTextWidthLimit();
    // The text on one line of the label, elided at the scaled limit with the whole text as tool
    // tip; empty hides the label.
    static void placeElidedText(QLabel *label, const QString &text);
    // The text wrapped in the label, at most as wide as the scaled limit; empty hides it.
    static void placeWrappedText(QLabel *label, const QString &text);

    // One line, elided at the limit; empty hides the heading.
    void setTitleText(const QString &text);
    // Wrapped at the limit; empty hides the message.
    void setContentText(const QString &text);
    // A heading when it fits the limit in the heading's font, else a wrapped message.
    void setMessageText(const QString &text);

    void setRadioButtonsVisible(bool visible);
    // 1, 2 or 3 for the first checked radio button; 0 when none is.
    int checkedRadioIndex() const;
    void initIndicatorStyle();

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *headingLabel() const { return m_headingLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }
    QLabel *iconLabel() const { return m_iconLabel; }
    QCheckBox *checkBox() const { return m_checkBox; }
    QRadioButton *radioButton(int index) const;
    VxPermissionDlgPushButton *okButton() const { return m_okButton; }
    VxPermissionDlgPushButton *cancelButton() const { return m_cancelButton; }
    VxPermissionCloseButton *closeButton() const { return m_closeButton; }
    VxPermissionDlgTitleBar *titleBar() const { return m_titleBar; }

    int cancelResult() const { return m_cancelResult; }
    void setCancelResult(int result) { m_cancelResult = result; }
    // Ctrl+Alt+I puts this text on the clipboard; empty: the key does nothing.
    QString copyText() const { return m_copyText; }
    void setCopyText(const QString &text) { m_copyText = text; }

    // Sets the named icon (a PNG of the module) on the icon label.
    void setIconName(const QString &name);

public slots:
    void accept() override;
    virtual void onOKButtonClicked();
    virtual void onCancelButtonClicked();
    virtual void onCloseButtonClicked();

protected:
    // Grows the tip to fit its texts before it shows.
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildTitle();
    void buildBody();
    void buildButtons(bool cancelPrimary);

    QVBoxLayout *m_mainLayout = nullptr;
    VxPermissionDlgTitleBar *m_titleBar = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_headingLabel = nullptr;
    QLabel *m_iconLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QRadioButton *m_radio1 = nullptr;
    QRadioButton *m_radio2 = nullptr;
    QRadioButton *m_radio3 = nullptr;
    QCheckBox *m_checkBox = nullptr;
    VxPermissionDlgPushButton *m_okButton = nullptr;
    VxPermissionDlgPushButton *m_cancelButton = nullptr;
    VxPermissionCloseButton *m_closeButton = nullptr;
    int m_cancelResult = 0;
    QString m_copyText;
};
