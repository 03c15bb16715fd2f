#pragma once
// A frameless one-line message on a dark rounded background, without buttons.

#include <QDialog>

class QLabel;

class ApplyPermissionResultWidget : public QDialog
{
    Q_OBJECT

public:
    explicit ApplyPermissionResultWidget(QWidget *parent = nullptr);
    ~ApplyPermissionResultWidget() override;

    void setText(const QString &text);

private:
    QLabel *m_textLabel;
};
