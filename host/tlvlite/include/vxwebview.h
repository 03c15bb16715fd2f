#pragma once
// The host's web view base for the suite's embedded pages.

#include <QWebView>

class VxWebView : public QWebView
{
    Q_OBJECT
public:
    explicit VxWebView(QWidget *parent = nullptr);
};
