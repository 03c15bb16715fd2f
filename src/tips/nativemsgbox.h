#pragma once
// The module's own message box: a flat tip built from a record of texts and flags.

#include <QString>

class QWidget;

struct NativeMsgBoxParam
{
    QString title;
    QString msg;
    bool onlyOk = false;
    QString okText;
    QString cancelText;
    bool isDelete = false;
};

// Shows the box centred over parent; 1 for OK, 0 for Cancel, the close button or Esc.
int showNativeMsgBox(QWidget *parent, NativeMsgBoxParam param);
