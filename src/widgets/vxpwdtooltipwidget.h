#pragma once
// The balloon that a password field shows next to its text cursor (Caps Lock, copy refused).

#include <QColor>
#include <QPoint>
#include <QWidget>

class QGridLayout;
class QLabel;
class QSpacerItem;
class QTimer;

class VxPwdToolTipWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VxPwdToolTipWidget(QWidget *parent = nullptr);

    void setIcon(const QPixmap &pixmap);
    void setTitle(const QString &title);
    void setTitleColor(const QColor &color);
    void setTitleFont(const QFont &font);
    void setText(const QString &text);
    void setBorderColor(const QColor &color);
    QColor borderColor() const { return m_borderColor; }

    // Milliseconds the next show stays up.
    void setTimeout(int ms) { m_timeout = ms; }
    int timeout() const { return m_timeout; }

    // Places the balloon so that its arrow points at anchor (global) and shows it; the
    // screen is the one that holds lineEdit.
    void showAt(const QPoint &anchor, QWidget *lineEdit);

    // 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
    int arrowCorner() const { return m_arrowCorner; }
    QPoint arrowTip() const { return m_arrowTip; }
    bool isTimerActive() const;

    // The placement rule alone: the balloon's top-left corner and arrow corner for a
    // balloon of `size` anchored at anchor on a screen of geometry `screen`.
    static QPoint placement(const QPoint &anchor, const QSize &size, const QRect &screen, int arrowOffset,
                            int *arrowCorner);

public slots:
    void timeoutslot();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_titleLabel;
    QLabel *m_textLabel;
    QLabel *m_iconLabel;
    QGridLayout *m_layout;
    QSpacerItem *m_iconSpacer;
    int m_arrowOffset;
    QPoint m_arrowTip;
    int m_arrowCorner;
    QTimer *m_hideTimer;
    int m_timeout;
    QColor m_borderColor;
};
