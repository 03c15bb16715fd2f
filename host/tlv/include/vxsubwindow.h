#pragma once
// The window of one document inside the MDI area: an editor of its content.

#include <QPointer>
#include <QWidget>

#include "vhostdocument.h"

struct IVDocument;
class QPlainTextEdit;

class VxSubWindow : public QWidget
{
    Q_OBJECT

public:
    explicit VxSubWindow(VHostDocument *doc, QWidget *parent = nullptr);
    ~VxSubWindow() override;

    VHostDocument *document() const { return m_doc; }
    // Borrowed; null once the document is closed.
    IVDocument *comDocument() const;
    QPlainTextEdit *editor() const { return m_editor; }
    bool wasShown() const { return m_shown; }

signals:
    // Emitted once, when the window is shown for the first time.
    void firstShown(VHostDocument *doc);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void updateTitle();

    QPointer<VHostDocument> m_doc;
    QPlainTextEdit *m_editor;
    bool m_shown = false;
    bool m_syncing = false;
};
