#include "vxwebview.h"

VxWebView::VxWebView(QWidget *parent)
    : QWebView(parent)
{
}
