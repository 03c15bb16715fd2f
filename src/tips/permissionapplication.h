#pragma once
// What the tips that apply to a document's owner for rights share: the operation-id bits of
// rights, the held rights of the active document, and the tip that reports an answer.

#include <QString>

#include "core/rightsmask.h"

class QPushButton;
class QWidget;

// Bit (1 << server operation id) for each right of the mask (read, edit, copy, print, save
// as, auth); other bits are dropped.
unsigned int applicationOperationBits(RightsMask rights);
// The signed-in account's rights on the active document; 0 without a rights object or entry.
RightsMask activeDocumentHeldRights();

// Widens the button when its text is longer than the button.
void fitButtonToText(QPushButton *button);
// Lets a tip grow past its drawn size when its texts need it: buttons and check boxes as wide
// as their texts, then the tip as wide as its rows need, then as tall as its wrapped texts
// need, never past the screen it is on. Its drawn size stays the minimum.
void fitTipToContent(QWidget *tip);

// Texts of the tip that reports an application's answer (result 1 sent, 2 already applied,
// anything else failed), translated in the asking tip's context.
struct ApplicationResultTexts
{
    QString title;
    QString lastLine;
    QString okText;
    int telemetryAction = 0;  // 2 sent, 3 already applied, 4 failed
    bool retryOffered = false; // a first failure: OK reads "apply again"
    bool failed = false;
};
ApplicationResultTexts applicationResultTexts(const char *context, int result, int failureCount);

// Builds the answer tip over `over` (its parent), shows the account and the rights asked
// for, runs it and returns its result. A cut account text has the whole one (accountWhole) as
// the content's tool tip.
int execApplicationResultTip(QWidget *over, const char *context, const ApplicationResultTexts &texts,
                             const QString &accountText, const QString &rightsText,
                             const QString &accountWhole = QString());
