#pragma once
// Help icon of the document-authentication dialog: a hover image, a delayed "Help" tool tip
// and a menu whose two entries are reported by signals of their own.

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QTimer;

class VxAuthenticationHelpWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VxAuthenticationHelpWidget(QWidget *parent = nullptr);
    ~VxAuthenticationHelpWidget() override;

    QMenu *menu() const { return m_menu; }
    QTimer *toolTipTimer() const { return m_toolTipTimer; }
    QLabel *iconLabel() const { return m_iconLabel; }
    // Where the menu opens: just below the icon, left-aligned with it.
    QPoint menuPosition() const;

signals:
    void sig_ShowAuthenticationNotice();
    void sig_ShowAuthenticationSecret();
    void sig_Clicked();

public slots:
    void onMenuTriggered(QAction *action);
    void onPopUpMenu();
    void onTimer();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void buildUi();
    void showIcon(const QString &name);

    QLabel *m_iconLabel = nullptr;
    QMenu *m_menu = nullptr;
    QTimer *m_toolTipTimer = nullptr;
};
