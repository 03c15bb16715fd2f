#pragma once
// The security center's document card: name, creation date, size and folder of the active
// document above the scrolling page of sections.

#include "dialogs/protection/vxdocumentsecuritycenterdlgelementbase.h"

class QLabel;
class QScrollArea;

class VxDocumentSecurityCenterDlgChildPage : public VxDocumentSecurityCenterDlgElementBase
{
    Q_OBJECT

public:
    explicit VxDocumentSecurityCenterDlgChildPage(QWidget *parent);
    ~VxDocumentSecurityCenterDlgChildPage() override;

public slots:
    void updateContent();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_headerHeight;
    int m_roundness = 4;
    int m_scrollGap;
    QScrollArea *m_scrollArea = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_createdLabel = nullptr;
    QLabel *m_sizeLabel = nullptr;
    QLabel *m_locationLabel = nullptr;
};
