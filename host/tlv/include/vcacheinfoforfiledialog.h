#pragma once
// Parameters of the host's save-as dialog, kept so that a flow that asked for it can pick
// up what the user chose.

#include <QObject>
#include <QString>

class VCacheInfoForFileDialog : public QObject
{
    Q_OBJECT

public:
    static VCacheInfoForFileDialog &instance();

    // The next save-as records its parameters in the cache.
    void activateSaveAsCache();
    bool isSaveAsCacheActive() const { return m_active; }
    bool hasSaveAsCache() const { return m_hasCache; }
    QString saveAsPath() const { return m_path; }
    int saveAsFormat() const { return m_format; }

    // Called by the host's save-as: records the parameters when the cache is active.
    void recordSaveAs(const QString &path, int formatCode);
    // Forgets the cache and its activation.
    void resetParams();

signals:
    void saveAsCacheUpdated();
    void paramsReset();

private:
    VCacheInfoForFileDialog() = default;

    bool m_active = false;
    bool m_hasCache = false;
    QString m_path;
    int m_format = -1;
};
