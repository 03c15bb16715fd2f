#pragma once
// One row of the second-generation dialog's left page list: icon and text on grey, with a
// rounded selection and no hover effect.

#include "widgets/vlistitemwidget.h"

class VListItemWidgetV2 : public VListRowWidget
{
    Q_OBJECT

public:
    // item: the row's entry in the owning list widget, not owned; may be null.
    VListItemWidgetV2(QWidget *parent, const QString &text, QListWidgetItem *item, const QString &iconPath);
    ~VListItemWidgetV2() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
