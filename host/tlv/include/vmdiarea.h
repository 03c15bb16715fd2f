#pragma once
// The main window's area of document windows, one sub-window per document.

#include <QMdiArea>

class VxSubWindow;
class VHostDocument;

class VMdiArea : public QMdiArea
{
    Q_OBJECT

public:
    explicit VMdiArea(QWidget *parent = nullptr);

    // The document window of the current sub-window; null without one.
    VxSubWindow *currentDocumentWindow() const;
    VxSubWindow *documentWindow(VHostDocument *doc) const;
    QList<VxSubWindow *> documentWindows() const;
};
