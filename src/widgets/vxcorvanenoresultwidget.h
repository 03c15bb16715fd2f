#pragma once
// Page shown when a member search found nothing, offering to look the account up.

#include <QWidget>

class QLabel;
class QPushButton;

class VxCorvaneNoResultWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VxCorvaneNoResultWidget(QWidget *parent = nullptr);

signals:
    void detectBtnClicked();

private:
    QLabel *m_pictureLabel;
    QLabel *m_titleLabel;
    QLabel *m_hintLabel;
    QPushButton *m_detectButton;
};
