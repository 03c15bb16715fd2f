#include "widgets/plaintooltip.h"

#include <QTextDocument>

QString plainToolTip(const QString &text)
{
    if (text.isEmpty())
        return text;
    // Escaped markup: the tip's automatic format sees a rich text whose only content is text.
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}
