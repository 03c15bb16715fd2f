#pragma once
// The push-button looks the kit's pages and pop-ups share.

#include <QString>

namespace vxbuttonstyle {

// White button with a grey border.
QString secondary();
// Blue button with white text.
QString primary();

} // namespace vxbuttonstyle
