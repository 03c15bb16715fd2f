/*
 * Declares a widget that callers fill through its setters and that can bring up a separate tip
 * widget. Flags record whether tips are allowed and whether one counts as shown, and two slots ask
 * for the tip to appear or go. The getters hand out the member pointers themselves, so a caller
 * works on the widget's own labels.
 */
#pragma once
// Summary of who may use the document: a count, up to three avatars and a "more" mark.

#include <QVector>
#include <QWidget>

#include "service/avataritem.h"

class QLabel;
class QHBoxLayout;
class VxPermissionSpecifyRightsTipWidget;

class VxPermissionSpecifyRightsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VxPermissionSpecifyRightsWidget(QWidget *parent = nullptr);

    void setPersonsMode(bool persons);
    void setCounts(int count);
    void setAvatars(const QVector<AvatarItem> &items);
    bool isTipsShown() const { return m_tipsShown; }
    // Only stores the flag; a tip already on screen is not touched by this call.
    void setTipsEnabled(bool enabled) { m_tipsEnabled = enabled; }

    QLabel *countLabel() const { return m_countLabel; }
    QWidget *avatarStrip() const { return m_avatarStrip; }
    QVector<QLabel *> avatarLabels() const { return m_avatarLabels; }
    VxPermissionSpecifyRightsTipWidget *tipsWidget() const { return m_tips; }

signals:
    void tipsWidgetActived(const QString &text);

public slots:
    void onTipsWidgetActived(const QString &text);
    void onShowTips();
    void onHideTips();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setCountColor(const QString &color);

    // Neither these flags nor the pointers below have a default here, so the constructor must set
    // them before they are read.
    bool m_tipsEnabled;
    bool m_hovered;
    bool m_hidePending;
    bool m_personsMode;
    bool m_tipsShown;
    QLabel *m_countLabel;
    QWidget *m_avatarStrip;
    QVector<QLabel *> m_avatarLabels;
    QHBoxLayout *m_layout;
    VxPermissionSpecifyRightsTipWidget *m_tips;
};
