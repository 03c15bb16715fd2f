#include "textfitreport.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

QString TextFitReport::defaultProbePath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/libzeltextfitprobe.so"));
}

bool TextFitReport::open(const QString &reportPath, const QString &probePath, QString *error)
{
    const QString absolute = QFileInfo(probePath).absoluteFilePath();
    if (!QFileInfo(absolute).isFile()) {
        *error = QStringLiteral("the text-fit probe %1 is not there").arg(absolute);
        return false;
    }
    m_probe.setFileName(absolute);
    if (!m_probe.load()) {
        *error = QStringLiteral("cannot load the text-fit probe: %1").arg(m_probe.errorString());
        return false;
    }
    m_check = reinterpret_cast<Check>(m_probe.resolve("zelTextFitClippedTexts"));
    if (!m_check) {
        *error = QStringLiteral("the text-fit probe %1 has no check").arg(absolute);
        return false;
    }
    m_file.setFileName(reportPath);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        *error = QStringLiteral("cannot write the text-fit report %1").arg(reportPath);
        m_check = nullptr;
        return false;
    }
    return true;
}

bool TextFitReport::judge(const QString &picture)
{
    if (!m_check)
        return false;
    QStringList lines;
    int windows = 0;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (const QWidget *top : tops) {
        if (!top->isVisible())
            continue;
        ++windows;
        QStringList clipped;
        m_check(top, &clipped);
        const QString window = top->objectName().isEmpty() ? QLatin1String(top->metaObject()->className())
                                                           : top->objectName();
        for (QString entry : qAsConst(clipped))
            lines.append(QStringLiteral("cut %1 [%2]: %3").arg(picture, window, entry.replace(QLatin1Char('\n'), QLatin1String("\\n"))));
    }
    lines.prepend(QStringLiteral("checked %1: %2 windows").arg(picture).arg(windows));
    const QByteArray text = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    return m_file.write(text) == text.size() && m_file.flush();
}
