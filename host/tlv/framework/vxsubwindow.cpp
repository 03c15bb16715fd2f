/*
 * Shows a document's text in a plain editor and keeps the two equal in both directions. Each
 * direction sets m_syncing while it writes, so the change signal it causes does not start the
 * opposite copy. The title follows the document's name and modified state.
 */
#include "vxsubwindow.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "vhostdocument.h"

VxSubWindow::VxSubWindow(VHostDocument *doc, QWidget *parent)
    : QWidget(parent)
    , m_doc(doc)
    , m_editor(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("documentWindow"));
    m_editor->setObjectName(QStringLiteral("documentEditor"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_editor);

    if (doc) {
        // Filled before textChanged is connected, so the first load is not written back as an
        // edit.
        m_editor->setPlainText(doc->content());
        connect(doc, &VHostDocument::contentChanged, this, [this] {
            // Equal text is left alone because setPlainText would reset the cursor and the undo
            // history.
            if (m_syncing || !m_doc || m_editor->toPlainText() == m_doc->content())
                return;
            m_syncing = true;
            m_editor->setPlainText(m_doc->content());
            m_syncing = false;
        });
        connect(doc, &VHostDocument::modifiedChanged, this, &VxSubWindow::updateTitle);
        // Save-as moves the document without necessarily touching its modified flag.
        connect(doc, &VHostDocument::filePathChanged, this, &VxSubWindow::updateTitle);
        connect(m_editor, &QPlainTextEdit::textChanged, this, [this] {
            if (m_syncing || !m_doc)
                return;
            m_syncing = true;
            m_doc->setContent(m_editor->toPlainText());
            m_syncing = false;
        });
    }
    updateTitle();
}

VxSubWindow::~VxSubWindow() = default;

IVDocument *VxSubWindow::comDocument() const
{
    return m_doc ? m_doc->comDocument() : nullptr;
}

void VxSubWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A show event comes again after each hide, but firstShown is emitted for the first one only.
    if (!m_shown) {
        m_shown = true;
        emit firstShown(m_doc);
    }
}

void VxSubWindow::updateTitle()
{
    if (!m_doc) {
        setWindowTitle(tr("Closed document"));
        return;
    }
    // A modified document without a file name shows as "Untitled *", a saved a.txt as "a.txt".
    const QString name = m_doc->fileName().isEmpty() ? tr("Untitled") : m_doc->fileName();
    //: %1 is the file name; the star marks unsaved changes.
    setWindowTitle(m_doc->isModified() ? tr("%1 *").arg(name) : name);
}
