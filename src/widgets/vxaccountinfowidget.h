#pragma once
// The signed-in account in a title bar: round avatar, name and a drop-down arrow with the
// account's menu; signed out, a click asks to sign in.

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

// A label centred in a widget that takes the text's width, capped and elided.
class VxCenterLabel : public QWidget
{
    Q_OBJECT

public:
    explicit VxCenterLabel(QWidget *parent);

    // The text elided at the right to maxWidth (0: no cap); the widget takes its width.
    void setText(const QString &text, int maxWidth);
    QString text() const;
    QLabel *label() const { return m_label; }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *m_label;
};

class VxAccountInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VxAccountInfoWidget(QWidget *parent);
    ~VxAccountInfoWidget() override;

    QMenu *menu() const { return m_menu; }
    QTimer *hoverTimer() const { return m_hoverTimer; }
    // The picture painted as the avatar; re-read at every paint.
    QString avatarPath() const;
    // The user-center page: the account service with "/center/"; empty when not deployed.
    static QString userCenterPageUrl();

public slots:
    void onUpdateUserInfo();
    void onMenuTriggered(QAction *action);
    void onPopUpMenu();
    void onTimer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateName();

    bool m_initialised = false;
    VxCenterLabel *m_nameLabel = nullptr;
    QMenu *m_menu = nullptr;
    QPushButton *m_arrowButton = nullptr;
    QTimer *m_hoverTimer = nullptr;
};
