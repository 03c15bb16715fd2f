#pragma once
// The core library's shadow frame of frameless dialogs and tips.

#include "vliteshadowborder.h"

// Adds to the runtime library's shadow the legacy look (a thin outline along the framed
// edge) and the choice whether the frame may change its stacking among the parent's children.
class VShadowBorder : public VLiteShadowBorder
{
    Q_OBJECT

public:
    VShadowBorder(QWidget *target, QWidget *parent, bool aboveContent, int width);

    void setLegacyDrawingStyle(bool legacy);
    bool isLegacyDrawingStyle() const { return m_legacy; }
    // false keeps the frame where it is in the stacking order of the parent's children.
    void setChangeZOrder(bool change);
    bool changesZOrder() const { return m_changeZOrder; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_legacy = false;
    bool m_changeZOrder = true;
};
