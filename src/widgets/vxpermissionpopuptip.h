#pragma once
// One-line hint that loading all users failed, with a refresh link and a close cross.

#include <QWidget>

class VClickLabel;
class VxLinkLabel;

class VxPermissionPopupTip : public QWidget
{
    Q_OBJECT

public:
    explicit VxPermissionPopupTip(QWidget *parent = nullptr);

    VxLinkLabel *linkLabel() const { return m_linkLabel; }
    VClickLabel *closeLabel() const { return m_closeLabel; }

signals:
    // The user asked to load again.
    void clicked();

public slots:
    void onLinkClicked();
    void closeLabelClick();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VxLinkLabel *m_linkLabel;
    VClickLabel *m_closeLabel;
};
