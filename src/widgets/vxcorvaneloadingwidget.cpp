#include "widgets/vxcorvaneloadingwidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QVBoxLayout>

#include "widgets/vxpagerows.h"

VxCorvaneLoadingWidget::VxCorvaneLoadingWidget(QWidget *parent)
    : QWidget(parent)
    , m_animationLabel(new QLabel(this))
    , m_textLabel(new QLabel(this))
    , m_movie(new QMovie(QStringLiteral(":/corvane/gif/loading.gif"), QByteArray(), this))
{
    m_animationLabel->setObjectName(QStringLiteral("animationLabel"));
    m_textLabel->setObjectName(QStringLiteral("textLabel"));
    m_animationLabel->setMovie(m_movie);

    m_textLabel->setText(tr("Loading. Please wait..."));
    setWindowTextColor(m_textLabel, QStringLiteral("#666666"));

    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addLayout(centredRow(m_animationLabel));
    layout->addLayout(centredRow(m_textLabel));
    layout->addStretch();
    m_movie->start();
}

void VxCorvaneLoadingWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}
