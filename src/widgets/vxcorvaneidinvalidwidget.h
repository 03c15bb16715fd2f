#pragma once
// Page shown when an account lookup found no account.

#include <QWidget>

class QLabel;

class VxCorvaneIdInvalidWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VxCorvaneIdInvalidWidget(QWidget *parent = nullptr);

private:
    QLabel *m_pictureLabel;
    QLabel *m_textLabel;
};
