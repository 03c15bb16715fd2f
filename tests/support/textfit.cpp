#include "textfit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QToolButton>
#include <QWebFrame>
#include <QWebView>
#include <QtMath>

#include <climits>

#include "widgets/vxpaintedtext.h"

namespace {

// One pixel of slack for rounding between the layout's metrics and ours.
constexpr int Slack = 1;

QString describe(const QWidget *widget, const QString &text, const QSize &needs, const QSize &has)
{
    const QString name = widget->objectName().isEmpty() ? QStringLiteral("(no object name)")
                                                        : widget->objectName();
    return QStringLiteral("%1 (%2): \"%3\" needs %4x%5, has %6x%7")
        .arg(name, QString::fromLatin1(widget->metaObject()->className()), text)
        .arg(needs.width()).arg(needs.height()).arg(has.width()).arg(has.height());
}

bool fits(const QSize &needs, const QSize &has)
{
    return needs.width() <= has.width() + Slack && needs.height() <= has.height() + Slack;
}

// A text cut short on purpose: an ellipsis in what is shown, the whole text as tool tip.
bool deliberatelyElided(const QWidget *widget, const QString &shown)
{
    const bool elided = shown.contains(QChar(0x2026)) || shown.endsWith(QLatin1String("..."));
    return elided && !widget->toolTip().isEmpty() && widget->toolTip() != shown;
}

// Keeps at least the whole's first word, or six letters of a longer one (a wide character
// counts as two).
constexpr int StumpLength = 6;

// Columns a text takes: a wide (CJK) character counts as two letters.
int columns(const QString &text)
{
    int n = 0;
    for (const QChar c : text) {
        const QChar::Script script = c.script();
        n += script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana
                     || script == QChar::Script_Hangul
                 ? 2
                 : 1;
    }
    return n;
}

// What an elided text keeps of its whole: the part before the ellipsis, or after it when the
// text is cut at its front.
QString keptOfElided(const QString &shown)
{
    QString text = shown;
    text.replace(QLatin1String("..."), QString(QChar(0x2026)));
    const int at = text.indexOf(QChar(0x2026));
    if (at < 0)
        return text.trimmed();
    const QString before = text.left(at).trimmed();
    return before.isEmpty() ? text.mid(at + 1).trimmed() : before;
}

// A name or title shortened to less than its first word where its window could show that word.
bool elidedToStump(const QWidget *widget, const QFont &font, const QString &shown, const QString &whole,
                   QStringList *out)
{
    if (!shown.contains(QChar(0x2026)) && !shown.endsWith(QLatin1String("...")))
        return false;
    const QString firstWord = whole.trimmed().section(QRegularExpression(QStringLiteral("\\s+")), 0, 0);
    QString least;
    for (const QChar c : firstWord) {
        if (columns(least + c) > StumpLength)
            break;
        least += c;
    }
    const QString kept = keptOfElided(shown);
    if (columns(kept) >= columns(least))
        return false;
    // Neither its window nor the room its design fixes (a widget says so) is too narrow.
    const int needs = QFontMetrics(font).horizontalAdvance(least + QChar(0x2026));
    const int designed = widget->property("designTextWidth").toInt();
    if (needs > widget->window()->width() || (designed > 0 && needs > designed))
        return false;
    const QString name = widget->objectName().isEmpty() ? QStringLiteral("(no object name)") : widget->objectName();
    out->append(QStringLiteral("%1 (%2): \"%3\" is elided to a stump of \"%4\"")
                    .arg(name, QString::fromLatin1(widget->metaObject()->className()), shown, whole));
    return true;
}

QString withoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QString(QChar(0xE000)));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(0xE000), QLatin1Char('&'));
    return text;
}

// The part of widget's rectangle (in its own coordinates) that its ancestors up to top leave
// visible; what a scroll area's viewport hides is scrolled out of view on purpose.
QRect visibleRect(const QWidget *widget, const QWidget *top)
{
    QRect visible = widget->rect();
    QPoint offset; // widget's origin in the ancestor's coordinates
    const QWidget *child = widget;
    while (child != top && child->parentWidget() && !child->isWindow()) {
        offset += child->pos();
        const QWidget *parent = child->parentWidget();
        const auto *area = parent->parentWidget() ? qobject_cast<const QAbstractScrollArea *>(parent->parentWidget())
                                                  : nullptr;
        if (area && area->viewport() == parent)
            break;
        visible &= parent->rect().translated(-offset);
        child = parent;
    }
    return visible;
}

// Reports a text whose painted rectangle reaches past what the ancestors show.
void checkEdges(const QWidget *widget, const QWidget *top, const QString &text, const QRect &painted,
                QStringList *out)
{
    const QRect visible = visibleRect(widget, top).adjusted(-Slack, -Slack, Slack, Slack);
    if (!visible.contains(painted))
        out->append(describe(widget, text, painted.size(), (visible & painted).size())
                    + QStringLiteral(", cut at the edge of its parent"));
}

// Where the glyphs of a plain text laid out in block fall: block less the room above the
// tallest glyph of the first line and below the lowest of the last.
QRect inkRect(const QFont &font, const QString &text, const QRect &block)
{
    const QFontMetrics metrics(font);
    const QRect tight = metrics.tightBoundingRect(QString(text).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    const int above = qMax(0, metrics.ascent() + tight.top());
    const int below = qMax(0, metrics.descent() - tight.bottom());
    return block.adjusted(0, above, 0, -below);
}

QSize labelTextSize(const QLabel *label, int width)
{
    const QString text = label->text();
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        if (label->wordWrap()) {
            document.setTextWidth(width);
            // A word longer than the line still overflows sideways.
            return QSize(qCeil(qMax<qreal>(document.idealWidth(), 0)), qCeil(document.size().height()));
        }
        return QSize(qCeil(document.idealWidth()), qCeil(document.size().height()));
    }
    const QFontMetrics metrics(label->font());
    const int flags = (label->wordWrap() ? Qt::TextWordWrap : 0) | Qt::TextExpandTabs;
    const QRect bounds(0, 0, label->wordWrap() ? width : INT_MAX / 2, INT_MAX / 2);
    // A label with a buddy shows its '&' as the underlined shortcut letter.
    const QString shown = label->buddy() ? withoutMnemonic(text) : text;
    return metrics.boundingRect(bounds, flags, shown).size();
}

// A text shortened with an ellipsis must carry the whole text as its tool tip.
bool elidedWithoutWhole(const QWidget *widget, const QString &shown, QStringList *out)
{
    if (!shown.contains(QChar(0x2026)) || deliberatelyElided(widget, shown))
        return false;
    const QString name = widget->objectName().isEmpty() ? QStringLiteral("(no object name)") : widget->objectName();
    out->append(QStringLiteral("%1 (%2): \"%3\" is elided without the whole text as tool tip")
                    .arg(name, QString::fromLatin1(widget->metaObject()->className()), shown));
    return true;
}

void checkLabel(const QLabel *label, const QWidget *top, QStringList *out)
{
    const QString text = label->text();
    if (text.trimmed().isEmpty() || label->pixmap() || label->movie())
        return;
    if (deliberatelyElided(label, text)) {
        elidedToStump(label, label->font(), text, label->toolTip(), out);
        return;
    }
    if (elidedWithoutWhole(label, text, out))
        return;
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    if (label->indent() > 0) {
        const Qt::Alignment align = label->alignment();
        if (align & (Qt::AlignLeft | Qt::AlignRight))
            room.setWidth(room.width() - label->indent());
        if (align & (Qt::AlignTop | Qt::AlignBottom))
            room.setHeight(room.height() - label->indent());
    }
    const QSize needs = labelTextSize(label, room.width());
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    const QRect block = QStyle::alignedRect(label->layoutDirection(), align, needs, room);
    // Lines take the font's full height, more than its glyphs; a glyph is cut only when it
    // reaches past the label itself, which is what clips the painting.
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    const QRect ink = rich ? block : inkRect(label->font(), text, block);
    if (needs.width() > room.width() + Slack || !label->rect().adjusted(0, -Slack, 0, Slack).contains(ink)) {
        out->append(describe(label, text, needs, room.size()));
        return;
    }
    checkEdges(label, top, text, ink, out);
}

void checkButton(const QAbstractButton *button, const QWidget *top, QStringList *out)
{
    const QString text = withoutMnemonic(button->text());
    if (text.trimmed().isEmpty())
        return;
    if (deliberatelyElided(button, text)) {
        elidedToStump(button, button->font(), text, button->toolTip(), out);
        return;
    }
    if (elidedWithoutWhole(button, text, out))
        return;
    if (auto tool = qobject_cast<const QToolButton *>(button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return;
        const QSize hint = tool->sizeHint();
        if (!fits(QSize(hint.width() - 2 * Slack, 0), QSize(tool->width(), 0)))
            out->append(describe(tool, text, hint, tool->size()));
        return;
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(button)) {
        element = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<const QRadioButton *>(button)) {
        element = QStyle::SE_RadioButtonContents;
    } else if (auto push = qobject_cast<const QPushButton *>(button)) {
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
    } else {
        return; // custom buttons paint their own text
    }
    const QRect room = button->style()->subElementRect(element, &option, button);
    const QFontMetrics metrics(button->font());
    QSize needs = metrics.size(Qt::TextShowMnemonic, text);
    if (!option.icon.isNull() && element == QStyle::SE_PushButtonContents)
        needs.rwidth() += option.iconSize.width() + 4;
    // As with labels, the height is judged by the glyphs, which the button's own edge clips.
    const QRect block = QStyle::alignedRect(button->layoutDirection(), Qt::AlignCenter, needs, room);
    const QRect ink = inkRect(button->font(), text, block);
    if (needs.width() > room.width() + Slack || !button->rect().adjusted(0, -Slack, 0, Slack).contains(ink)) {
        out->append(describe(button, text, needs, room.size()));
        return;
    }
    checkEdges(button, top, text, ink, out);
}

// The object that names a painted surface: a view for its viewport.
const QWidget *namedWidget(const QWidget *surface)
{
    const QWidget *parent = surface->parentWidget();
    if (auto *area = parent ? qobject_cast<const QAbstractScrollArea *>(parent) : nullptr)
        if (area->viewport() == surface)
            return area;
    return surface;
}

bool isUnder(const QWidget *widget, const QWidget *top)
{
    for (const QWidget *w = widget; w; w = w->parentWidget())
        if (w == top)
            return true;
    return false;
}

// A text the module painted itself: it fits its room, or it is elided with the whole text in
// a tool tip. Rows a viewport scrolls out of sight are cut there on purpose, so only the
// sides of the room are held against the surface.
void checkPainted(const vxpaintedtext::Entry &entry, QStringList *out)
{
    const QWidget *named = namedWidget(entry.widget);
    if (entry.shown.trimmed().isEmpty())
        return;
    if (entry.shown != entry.whole) {
        if (entry.toolTip.contains(entry.whole)) {
            elidedToStump(named, entry.font, entry.shown, entry.whole, out);
            return;
        }
        const QString name = named->objectName().isEmpty() ? QStringLiteral("(no object name)") : named->objectName();
        out->append(QStringLiteral("%1 (%2): painted \"%3\" is elided without the whole text as tool tip")
                        .arg(name, QString::fromLatin1(named->metaObject()->className()), entry.shown));
        return;
    }
    const QFontMetrics metrics(entry.font);
    const bool wraps = entry.flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    const QRect bounds(0, 0, wraps ? entry.rect.width() : INT_MAX / 2, INT_MAX / 2);
    const QSize needs = metrics.boundingRect(bounds, entry.flags & ~int(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask), entry.shown).size();
    const QRect block = QStyle::alignedRect(Qt::LeftToRight, Qt::Alignment(entry.flags & int(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)), needs,
                                            entry.rect);
    const QRect ink = inkRect(entry.font, entry.shown, block);
    const QRect surface = entry.widget->rect();
    if (needs.width() > entry.rect.width() + Slack || ink.top() < entry.rect.top() - Slack
        || ink.bottom() > entry.rect.bottom() + Slack || ink.left() < surface.left() - Slack
        || ink.right() > surface.right() + Slack) {
        out->append(describe(named, entry.shown, needs, entry.rect.size()) + QStringLiteral(", painted"));
    }
}

bool isControl(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
        || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget);
}

// widget's rectangle in top's coordinates, less what its ancestors clip; null when widget
// lies in a window of its own.
QRect shownInTop(const QWidget *widget, const QWidget *top)
{
    QRect shown = widget->rect();
    QPoint offset;
    const QWidget *child = widget;
    while (child != top) {
        if (child->isWindow() || !child->parentWidget())
            return QRect();
        offset += child->pos();
        const QWidget *parent = child->parentWidget();
        shown &= parent->rect().translated(-offset);
        child = parent;
    }
    return shown.translated(offset);
}

bool isAncestor(const QWidget *ancestor, const QWidget *widget)
{
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget())
        if (w == ancestor)
            return true;
    return false;
}

QString nameOf(const QWidget *widget)
{
    const QString name = widget->objectName().isEmpty() ? QStringLiteral("(no object name)") : widget->objectName();
    return QStringLiteral("%1 (%2)").arg(name, QString::fromLatin1(widget->metaObject()->className()));
}

// A control whose frame its window or a parent cuts, and controls that lie over one another.
void checkControls(const QList<const QWidget *> &widgets, const QWidget *top, QStringList *out)
{
    QList<QPair<const QWidget *, QRect>> controls;
    for (const QWidget *widget : widgets) {
        if (!isControl(widget) || widget->width() <= 0 || widget->height() <= 0)
            continue;
        const QRect shown = shownInTop(widget, top);
        if (shown.isEmpty())
            continue;
        const QRect visible = visibleRect(widget, top).adjusted(-Slack, -Slack, Slack, Slack);
        if (!visible.contains(widget->rect()))
            out->append(QStringLiteral("%1: frame %2x%3 shows only %4x%5, cut by its window or a parent")
                            .arg(nameOf(widget))
                            .arg(widget->width()).arg(widget->height())
                            .arg((visible & widget->rect()).width()).arg((visible & widget->rect()).height()));
        controls.append({widget, shown});
    }
    for (int i = 0; i < controls.size(); ++i) {
        for (int j = i + 1; j < controls.size(); ++j) {
            const QWidget *a = controls.at(i).first;
            const QWidget *b = controls.at(j).first;
            if (isAncestor(a, b) || isAncestor(b, a))
                continue;
            const QRect both = controls.at(i).second & controls.at(j).second;
            if (both.width() > Slack && both.height() > Slack)
                out->append(QStringLiteral("%1 and %2 lie over one another (%3x%4)")
                                .arg(nameOf(a), nameOf(b)).arg(both.width()).arg(both.height()));
        }
    }
}

// Pictures a page shows as the engine's broken-image mark: loaded, nothing decoded, on screen.
void checkPageImages(const QWidget *top, QStringList *out)
{
    static const QString script = QStringLiteral(
        "(function() { var found = [];"
        " var images = document.images;"
        " for (var i = 0; i < images.length; ++i) {"
        "  var image = images[i]; var box = image.getBoundingClientRect();"
        "  if (image.getAttribute('src') && image.complete && image.naturalWidth === 0"
        "      && box.width > 0 && box.height > 0 && getComputedStyle(image).visibility !== 'hidden')"
        "   found.push(image.getAttribute('src'));"
        " }"
        " return found; })()");
    QList<QWebView *> views = top->findChildren<QWebView *>();
    if (auto self = qobject_cast<QWebView *>(const_cast<QWidget *>(top)))
        views.prepend(self);
    for (QWebView *view : qAsConst(views)) {
        if (!view->isVisible() || !view->page())
            continue;
        QList<QWebFrame *> frames{view->page()->mainFrame()};
        for (int i = 0; i < frames.size(); ++i) {
            frames += frames.at(i)->childFrames();
            const QStringList broken = frames.at(i)->evaluateJavaScript(script).toStringList();
            for (const QString &source : broken)
                out->append(QStringLiteral("%1: the picture \"%2\" shows as a broken image").arg(nameOf(view), source));
        }
    }
}

} // namespace

QStringList TextFit::clippedTexts(const QWidget *top)
{
    QStringList out;
    if (!top)
        return out;
    QList<const QWidget *> shown;
    for (const QWidget *widget : top->findChildren<const QWidget *>()) {
        if (widget->isVisibleTo(top) && (widget->isVisible() || !top->isVisible()))
            shown.append(widget);
    }
    shown.prepend(top);
    for (const QWidget *widget : qAsConst(shown)) {
        if (auto label = qobject_cast<const QLabel *>(widget))
            checkLabel(label, top, &out);
        else if (auto button = qobject_cast<const QAbstractButton *>(widget))
            checkButton(button, top, &out);
    }
    checkControls(shown, top, &out);
    checkPageImages(top, &out);
    // Texts the module's widgets paint themselves, heard while top paints once.
    QList<vxpaintedtext::Entry> painted;
    vxpaintedtext::setListener([&](const vxpaintedtext::Entry &entry) {
        if (entry.widget && isUnder(entry.widget, top) && entry.widget->isVisible())
            painted.append(entry);
    });
    (void)const_cast<QWidget *>(top)->grab();
    vxpaintedtext::setListener(nullptr);
    for (const vxpaintedtext::Entry &entry : qAsConst(painted))
        checkPainted(entry, &out);
    out.removeDuplicates();
    return out;
}

QString TextFit::report(const QWidget *top, const QString &name)
{
    const QStringList clipped = clippedTexts(top);
    return clipped.isEmpty() ? QString() : name + QStringLiteral(": ") + clipped.join(QStringLiteral("; "));
}
