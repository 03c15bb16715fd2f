#pragma once
// The scrolling page of the security center's sections, with grey lines between them.

#include <QWidget>

class QHBoxLayout;

class VxDocumentSecurityCenterDlgSettings : public QWidget
{
    Q_OBJECT

public:
    explicit VxDocumentSecurityCenterDlgSettings(QWidget *parent);
    ~VxDocumentSecurityCenterDlgSettings() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A row holding one grey horizontal line, indented like the sections.
QHBoxLayout *createSeparatorRow(QWidget *parent);
