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

// The signed-in account may change the active document's rights: it holds the manage right
// (any account on a document without protection) or created the document.
bool mayManageActiveDocumentRights();
// The signed-in account may save the active document as an unprotected copy: the save-as
// right, or its creator.
bool maySaveActiveDocumentAsCopy();
// Saves the active document as an unprotected copy in the word processor, the presentation
// program and the spreadsheet; nothing elsewhere.
void saveActiveDocumentAsNormal();
