#pragma once
// What a reader sees of a tool tip or a label: markup rendered the way Qt renders it, so a test
// can tell a name shown as written from one read as markup.

#include <QLabel>
#include <QTextDocument>

inline QString renderedText(const QString &text, Qt::TextFormat format)
{
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// A tool tip is shown in the automatic format.
inline QString shownToolTip(const QString &toolTip)
{
    return renderedText(toolTip, Qt::AutoText);
}

inline QString shownLabelText(const QLabel *label)
{
    return label ? renderedText(label->text(), label->textFormat()) : QString();
}
