#pragma once
// Judges zelhost's pictures: at each one, the text-fit probe plug-in looks at every shown
// window, and what it finds cut is written to a report file.

#include <QFile>
#include <QLibrary>
#include <QString>
#include <QStringList>

class QWidget;

class TextFitReport
{
public:
    // The probe beside the build's lib folder.
    static QString defaultProbePath();

    // Loads the probe and starts the report at reportPath (emptied); false with *error.
    bool open(const QString &reportPath, const QString &probePath, QString *error);
    bool isOpen() const { return m_check != nullptr; }

    // Writes "checked PICTURE: N windows" and a "cut PICTURE [window]: entry" line for each
    // text cut in a shown top-level window; false when the report cannot be written.
    bool judge(const QString &picture);

private:
    using Check = void (*)(const QWidget *top, QStringList *clipped);

    QLibrary m_probe;
    Check m_check = nullptr;
    QFile m_file;
};
