#pragma once
// Registration of hover widgets with the host application's mouse watch.

class QWidget;

// The host then posts events of type 32770 to the widget while the cursor moves.
void registerWithMouseWatch(QWidget *widget);

constexpr int kMouseWatchEventType = 32770;
