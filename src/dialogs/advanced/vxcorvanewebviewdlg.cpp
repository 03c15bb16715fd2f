#include "dialogs/advanced/vxcorvanewebviewdlg.h"

#include <QApplication>
#include <QStyle>
#include <QVBoxLayout>

#include "core/vxcorvaneusage.h"
#include "core/vxcorvaneutils.h"
#include "dialogs/advanced/vxpermissionwebview.h"
#include "ui_webviewdocsecurity.h"
#include "vsecdocserverhelper.h"
#include "vshadowborder.h"
#include "vxapplication.h"
#include "vxmainwindow.h"
#include "vzelstyle.h"
#include "widgets/vxcorvanetitlewidget.h"

namespace {

// The host style's hint for a darker shadow.
constexpr int kDarkShadowStyleHint = static_cast<int>(0xFC000023u);
constexpr int kInspectorHeight = 400;

int scaled(int length)
{
    return static_cast<int>(VZELStyle::dpiScaled(length));
}

} // namespace

VxCorvaneWebviewDlg::VxCorvaneWebviewDlg(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui::DlgWebviewDocSecurity)
{
    m_ui->setupUi(this);
    m_shadowBorder = new VShadowBorder(this, this, false, 6);
    if (style()->styleHint(static_cast<QStyle::StyleHint>(kDarkShadowStyleHint)) != 0)
        m_shadowBorder->setColorMultiplier(2.0f);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    m_ui->titleWidget->setTitle(tr("My Right List"));
    m_ui->titleWidget->setIcon(
        QIcon(pixmapPathFormat().arg(QStringLiteral("logo_%1").arg(QCoreApplication::applicationName()))));

    const QSize minimum(scaled(minimumWidth()), scaled(minimumHeight()));
    // The form's fixed size, scaled as a whole so that the limits stay consistent.
    setMaximumSize(minimum);
    setMinimumSize(minimum);
    resize(minimum);
    m_ui->titleWidget->setMinimumHeight(scaled(m_ui->titleWidget->minimumHeight()));
    m_ui->titleWidget->setMaximumHeight(scaled(m_ui->titleWidget->maximumHeight()));

    connect(m_ui->titleWidget, &VxCorvaneTitleWidget::closeBtnPressed, this, &VxCorvaneWebviewDlg::onCloseBnt);
}

VxCorvaneWebviewDlg::~VxCorvaneWebviewDlg()
{
    if (m_view)
        m_view->setNotify(nullptr);
}

VxCorvaneTitleWidget *VxCorvaneWebviewDlg::titleWidget() const
{
    return m_ui->titleWidget;
}

void VxCorvaneWebviewDlg::setWebView(VxPermissionWebView *view)
{
    if (!view)
        return;
    auto *layout = new QVBoxLayout(m_ui->webviewWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    view->setNotify(this);
    m_view = view;
}

void VxCorvaneWebviewDlg::accept()
{
    QDialog::accept();
}

void VxCorvaneWebviewDlg::reject()
{
    QDialog::reject();
}

void VxCorvaneWebviewDlg::addInspector(QWidget *inspector)
{
    if (!inspector)
        return;
    setMaximumHeight(QWIDGETSIZE_MAX);
    setGeometry(geometry().adjusted(0, 0, 0, kInspectorHeight));
    inspector->resize(width(), kInspectorHeight);
    m_ui->verticalLayout->addWidget(inspector);
}

void VxCorvaneWebviewDlg::onCloseBnt()
{
    sendUsageEventArgs(8, 24, QString(), QString());
    close();
}

QWidget *VxCorvaneWebviewDlg::openerWindow()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    return VxApplication::currentMainWindow();
}

QVariant VxCorvaneWebviewDlg::openUrlWindow(const QString &url, bool showTitleBar, int width, int height,
                                            const QString &paramData)
{
    if (url.isEmpty())
        return QVariant();
    QWidget *parent = openerWindow();
    VxCorvaneWebviewDlg dialog(parent);
    dialog.setMaximumSize(scaled(dialog.minimumWidth()), scaled(dialog.minimumHeight()));
    const int titleHeight = dialog.m_ui->titleWidget->minimumHeight();
    if (!showTitleBar)
        dialog.m_ui->titleWidget->hide();

    auto *view = new VxPermissionWebView(&dialog);
    view->setParamData(paramData);
    view->setTitleAreaDraggable(!showTitleBar);
    view->loadUrl(url);
    dialog.setWebView(view);
    view->show();
    dialog.setModal(true);

    if (height > 0) {
        // The page's height, plus the title bar when it is shown.
        const int windowHeight = scaled(height) + (showTitleBar ? titleHeight : 0);
        dialog.setMinimumHeight(qMin(dialog.minimumHeight(), windowHeight));
        dialog.setMaximumHeight(windowHeight);
    }
    if (width > 0)
        dialog.setFixedWidth(scaled(width));
    if (parent) {
        const QRect frame = parent->geometry();
        dialog.move(frame.x() + (frame.width() - dialog.width()) / 2,
                    frame.y() + (frame.height() - dialog.height()) / 2);
    }
    dialog.exec();
    return QVariant(view->getRetData());
}

QVariant VxCorvaneWebviewDlg::openPrincipalPage(const QString &paramData)
{
    QWidget *parent = openerWindow();
    VxCorvaneWebviewDlg dialog(parent);
    auto *view = new VxPermissionWebView(&dialog);
    view->setParamData(paramData);
    dialog.setWebView(view);
    view->loadUrl(SecDocServerHelper::getDomain() + QStringLiteral("/webdlg/index.html"));
    view->show();
    dialog.setModal(true);
    if (parent && parent->objectName() == QLatin1String("DlgDocSecurity"))
        dialog.move(parent->pos());
    dialog.exec();
    return QVariant(view->getRetData());
}
