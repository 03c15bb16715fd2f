#pragma once
// The host's pop-ups: a frame around one content widget, run modally below an anchor.

#include <QPointer>
#include <QWidget>

class QEventLoop;
class QVBoxLayout;

class VPopupWidget : public QWidget
{
    Q_OBJECT

public:
    VPopupWidget(QWidget *parent, int popupType, Qt::WindowFlags flags = Qt::Popup);
    ~VPopupWidget() override;

    int popupType() const { return m_popupType; }

    // The pop-up takes the widget into its layout (and into its ownership).
    void setContentWidget(QWidget *widget);
    QWidget *contentWidget() const { return m_content; }

    // Shows the pop-up at `globalPos` and returns once it is hidden.
    void exec(QWidget *anchor, const QPoint &globalPos);

    static QPoint getWidgetGlobalBottomLeftPos(QWidget *widget);

signals:
    void popupHidden();

protected:
    void hideEvent(QHideEvent *event) override;
    virtual QPoint placement(QWidget *anchor, const QPoint &globalPos) const;

private:
    int m_popupType;
    QVBoxLayout *m_layout;
    QPointer<QWidget> m_content;
    QEventLoop *m_loop = nullptr;
};

// A pop-up that stays on the anchor's screen: it opens above the anchor when there is no
// room below and is pushed inside the work area sideways.
class VPopupWidgetEx : public VPopupWidget
{
    Q_OBJECT

public:
    VPopupWidgetEx(QWidget *parent, int popupType, Qt::WindowFlags flags = Qt::Popup);

protected:
    QPoint placement(QWidget *anchor, const QPoint &globalPos) const override;
};
