#pragma once
// Bodies shared by the bridge objects' page slots.

#include <QString>
#include <QVariant>

// A text slot of the bridge: the value's text replaces *target unless it is empty.
void keepNonEmptyBridgeText(QString *target, const QVariant &value);
// nativeMsgbox(...): -1 without a title, a message, an OK text, or a cancel text when one
// is asked for; otherwise the box's answer.
QVariant bridgeNativeMsgbox(const QVariant &title, const QVariant &msg, const QVariant &onlyOk, const QVariant &okText,
                            const QVariant &cancelText, const QVariant &isDelete);
