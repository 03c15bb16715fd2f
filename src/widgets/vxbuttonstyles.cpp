#include "widgets/vxbuttonstyles.h"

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

} // namespace vxbuttonstyle
