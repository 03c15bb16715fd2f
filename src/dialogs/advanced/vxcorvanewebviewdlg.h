#pragma once
// A modal, frameless window with one permission web view; a page opens it through the
// bridge and gets back what the child page left with setRetData.

#include <QDialog>
#include <QString>
#include <QVariant>

#include <memory>

#include "dialogs/advanced/ipermissionwebviewnotify.h"

namespace Ui {
class DlgWebviewDocSecurity;
}
class VShadowBorder;
class VxPermissionWebView;
class VxCorvaneTitleWidget;

class VxCorvaneWebviewDlg : public QDialog, public IPermissionWebViewNotify
{
    Q_OBJECT

public:
    explicit VxCorvaneWebviewDlg(QWidget *parent = nullptr);
    ~VxCorvaneWebviewDlg() override;

    // Puts the view into the dialog and makes the dialog its owner.
    void setWebView(VxPermissionWebView *view);
    VxPermissionWebView *webView() const { return m_view; }
    VxCorvaneTitleWidget *titleWidget() const;

    // Both close the dialog.
    void accept() override;
    void reject() override;
    void addInspector(QWidget *inspector) override;

    // The bridge's child window: url with the page parameters; the child page's retData,
    // or an invalid value (nothing opened) for an empty url. Sizes <= 0 keep the defaults.
    static QVariant openUrlWindow(const QString &url, bool showTitleBar, int width, int height,
                                  const QString &paramData);
    // The rights server's principal page with the page parameters; its retData.
    static QVariant openPrincipalPage(const QString &paramData);

public slots:
    void onCloseBnt();

private:
    static QWidget *openerWindow();

    std::unique_ptr<Ui::DlgWebviewDocSecurity> m_ui;
    VShadowBorder *m_shadowBorder = nullptr;
    VxPermissionWebView *m_view = nullptr;
};
