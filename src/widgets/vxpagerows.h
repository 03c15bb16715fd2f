#pragma once
// Layout pieces shared by the status and hint pages.

#include <QString>

class QHBoxLayout;
class QWidget;

// A row holding a stretch, the widget and a stretch.
QHBoxLayout *centredRow(QWidget *widget);
// Sets the palette's window-text colour of the widget.
void setWindowTextColor(QWidget *widget, const QString &color);
