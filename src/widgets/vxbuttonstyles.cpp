#include "widgets/vxbuttonstyles.h"

#include "core/vxcorvaneutils.h"

namespace vxbuttonstyle {

QString secondary()
{
    return QStringLiteral("QPushButton { background-color: #ffffff; border: 1px solid #bbbbbb; color: #666666; }"
                          "QPushButton:hover { background-color: #eeeeee; }"
                          "QPushButton:pressed { background-color: #d1d1d1; }"
                          "QPushButton:disabled { background-color: #dddddd; border: 1px solid #cdcdcd; color: #bababa; }");
}

QString primary()
{
    return QStringLiteral("QPushButton { background-color: #4586d8; border: none; color: #ffffff; }"
                          "QPushButton:hover { background-color: #5f9ce9; }"
                          "QPushButton:pressed { background-color: #3e7dcd; }"
                          "QPushButton:disabled { background-color: #cccccc; border: none; color: #bbbbbb; }");
}

QString dialogClose()
{
    const QString svg = svgPathFormat(false);
    return QStringLiteral("QPushButton{border-image:url(%1);}QPushButton:hover{border-image:url(%2);}"
                          "QPushButton:pressed{border-image:url(%3);}")
        .arg(svg.arg(QStringLiteral("dialog_close_normal")), svg.arg(QStringLiteral("dialog_close_hover")),
             svg.arg(QStringLiteral("dialog_close_click")));
}

QString centredClose(const QString &format, const QString &normal, const QString &hover, const QString &pressed,
                     const QString &property)
{
    return QStringLiteral("QPushButton { border: none; %4: url(%1); background-position: center; "
                          "background-repeat: no-repeat; }"
                          "QPushButton:hover { %4: url(%2); }"
                          "QPushButton:pressed { %4: url(%3); }")
        .arg(format.arg(normal), format.arg(hover), format.arg(pressed), property);
}

} // namespace vxbuttonstyle
