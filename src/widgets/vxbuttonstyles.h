#pragma once
// The push-button looks the kit's pages and pop-ups share.

#include <QString>

namespace vxbuttonstyle {

// White button with a grey border.
QString secondary();
// Blue button with white text.
QString primary();
// The dialogs' close button: its normal, hover and pressed pictures as the border image.
QString dialogClose();
// A borderless close button with the three pictures named in `format`, centred as
// `property` ("background-image" or "border-image").
QString centredClose(const QString &format, const QString &normal, const QString &hover, const QString &pressed,
                     const QString &property);

} // namespace vxbuttonstyle
