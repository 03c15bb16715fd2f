#pragma once
// Page shown for an empty contact list, with the ways to add contacts.

#include <QWidget>

class MemberWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MemberWidget(QWidget *parent = nullptr);
};
