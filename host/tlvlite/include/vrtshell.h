#pragma once
// Opening web addresses for the user through the desktop shell.

#include <QString>
#include <QStringList>

namespace vrt {
namespace shell {

// Opens an http or https address in the user's browser; false for another scheme, an
// invalid address or a failed launch. While the host runs a script, the address is
// only recorded (in memory and in the records file "shell-open") and true is returned.
bool openUrl(const QString &url);

void setScripted(bool scripted);
bool isScripted();

// Addresses recorded in this process while scripted, oldest first.
QStringList openedUrls();
void clearOpenedUrls();

} // namespace shell
} // namespace vrt
