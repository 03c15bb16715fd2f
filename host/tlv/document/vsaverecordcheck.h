#pragma once
// The save-parameter records a save of the suite's applications is made with: a record the
// module hands to saveWithParams is held against the rows its application knows.

#include <QString>

// Empty when the record (ZelSaveParams for "zel" and "pdf", VokSaveParams for "vok",
// UxSaveParams for "ux") is one of the application's rows; otherwise which fields differ
// from the nearest row, e.g. "nearest row: the PDF protection save; field 3 is 0, not 1".
QString saveRecordProblem(const QString &app, const void *params);
