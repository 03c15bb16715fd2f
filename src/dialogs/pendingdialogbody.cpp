/*
 * Fills a dialog with a title, a word-wrapped text and a right-aligned Close button that rejects
 * it.
 */
#include "dialogs/pendingdialogbody.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void buildPendingDialogBody(QDialog *dialog, const QString &title, const QString &purpose)
{
    if (!dialog)
        return;
    dialog->setWindowTitle(title);
    // Becomes the dialog's own layout, so the dialog must not have one yet; call this once per
    // dialog.
    auto *layout = new QVBoxLayout(dialog);
    auto *label = new QLabel(purpose, dialog);
    label->setObjectName(QStringLiteral("labelPurpose"));
    label->setWordWrap(true);
    layout->addWidget(label);
    auto *row = new QHBoxLayout;
    row->addStretch();
    auto *close = new QPushButton(QDialog::tr("Close"), dialog);
    close->setObjectName(QStringLiteral("btnClose"));
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
    row->addWidget(close);
    layout->addLayout(row);
}
