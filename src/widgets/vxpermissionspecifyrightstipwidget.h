#pragma once
// The list balloon of the rights summary: principals with avatar and name under a header.

#include <QVector>

#include "service/avataritem.h"
#include "widgets/docsecbubblewidget.h"

class QLabel;
class QListWidget;

class VxPermissionSpecifyRightsTipWidget : public DocSecBubbleWidget
{
    Q_OBJECT

public:
    explicit VxPermissionSpecifyRightsTipWidget(QWidget *parent = nullptr);

    void setItems(const QVector<AvatarItem> &items, bool hasMore);
    // Names of 148 pixels or more are cut with an ellipsis.
    void setElidedText(QLabel *label, const QString &text);

    QLabel *headerLabel() const { return m_headerLabel; }
    QLabel *moreLabel() const { return m_moreLabel; }
    QListWidget *listWidget() const { return m_list; }

signals:
    void tipsWidgetActive(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *m_headerLabel;
    QLabel *m_moreLabel;
    QListWidget *m_list;
};
