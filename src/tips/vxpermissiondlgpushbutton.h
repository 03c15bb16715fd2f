#pragma once
// OK and Cancel buttons of the classic tips: flat boxes, blue when primary.

#include <QPushButton>

class VxPermissionDlgPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit VxPermissionDlgPushButton(QWidget *parent = nullptr);

    void setPrimary(bool primary);
    bool isPrimary() const { return m_primary; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_primary = false;
};
