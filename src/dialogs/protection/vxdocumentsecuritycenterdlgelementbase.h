#pragma once
// Base of the document card and of every section of the security center: finds its dialog,
// registers with it and grows or shrinks step by step when its texts change.

#include <QWidget>

class VxDocumentSecurityCenterDlg;

class VxDocumentSecurityCenterDlgElementBase : public QWidget
{
    Q_OBJECT

public:
    explicit VxDocumentSecurityCenterDlgElementBase(QWidget *parent);
    ~VxDocumentSecurityCenterDlgElementBase() override;

    // The dialog that holds this part; null outside one. Cached after the first hit.
    VxDocumentSecurityCenterDlg *securityCenterDialog();
    // The dialog goes away before its children: the part no longer reaches back into it.
    void detachDialog() { m_dialog = nullptr; m_detached = true; }
    // Queues updateLayoutSlot(w).
    void requestLayoutUpdate(QWidget *w);

signals:
    // The part's action ran.
    void doneSwitch();

public slots:
    // Gives w the height it needs at this part's width, then does the same for its parents
    // up to the scroll area.
    void updateLayoutSlot(QWidget *w);

private:
    VxDocumentSecurityCenterDlg *m_dialog = nullptr;
    bool m_detached = false;
};
