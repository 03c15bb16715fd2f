#pragma once
// A push button that paints icon and text itself, with colours and images per state.

#include <QIcon>
#include <QPushButton>
#include <QStringList>

class VxIconButton : public QPushButton
{
    Q_OBJECT

public:
    enum IconStyle { TextOnly = 0, IconOnly = 1, IconBeforeText = 2, TextBeforeIcon = 3 };
    enum State { Normal = 0, Hover = 1, Press = 2, Disable = 3 };

    explicit VxIconButton(QWidget *parent = nullptr);

    void setIconStyle(int style);
    void setBorderWidth(const int &width);
    // "normal;hover;press;disable"; a missing part falls back to the palette's button text.
    void setTextColors(const QString &colors);
    // PNG icon names, one per state, added for the current icon size.
    void setIcons(const QString &normal, const QString &hover, const QString &press, const QString &disable);
    // SVG icon names rendered at the current icon size.
    void setIconPixmaps(const QString &normal, const QString &hover, const QString &press, const QString &disable);

    // The state the button paints in now.
    State currentState() const;
    QColor stateTextColor(State state) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void layoutContent(const QRect &content, QRect *textBox, QRect *iconBox) const;
    void stateColors(State state, QColor *background, QColor *text, QColor *border) const;
    void drawContent(QPainter *painter, const QRect &frame, const QRect &textBox, const QRect &iconBox);

    int m_iconStyle;
    int m_frameFlags;
    QStringList m_backgroundColors;
    QStringList m_textColors;
    QStringList m_borderColors;
    int m_borderWidth;
    int m_radius;
    int m_spacing;
};
