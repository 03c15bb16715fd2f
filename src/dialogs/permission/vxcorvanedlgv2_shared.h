// Helpers the files of the second-generation permission dialog share.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

struct IVDocument;
class QLabel;

namespace corvanedlgv2 {

int scaled(double length);
bool onlyAddPermissionMode();
int securityCenterEntry();
void setHideEncryptButton(bool on);
QString fileNameOf(IVDocument *document);
void setElidedName(QLabel *label, QString name, int threshold);
QPixmap scaledTo(const QString &path, const QSize &size);
QString pixmapNamed(const QString &name);
int &cachedEvidenceTip();

} // namespace corvanedlgv2

bool isCurrentUserDocumentCreator(IVDocument *document);
void reportTabShown(int page);
bool grantCurrentUserFullControl(IVDocument *document, int rights);
