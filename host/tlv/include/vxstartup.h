#pragma once
// How the application was started: document-encryption start and the application mode.

#include <QObject>

class VxStartup : public QObject
{
    Q_OBJECT

public:
    explicit VxStartup(QObject *parent = nullptr);

    bool isDocEncryptStart() const { return m_docEncryptStart; }
    bool canNewInstance() const { return m_canNewInstance; }
    bool isQuitAfterCloseDocEncrypt() const { return m_quitAfterDocEncrypt; }
    void resetDocEncryptStartFlag() { m_docEncryptStart = false; }
    // The core application's mode bits (0x2, 0x4: quiet).
    int getAppMode() const;

    void setDocEncryptStart(bool on) { m_docEncryptStart = on; }
    void setCanNewInstance(bool on) { m_canNewInstance = on; }
    void setQuitAfterCloseDocEncrypt(bool on) { m_quitAfterDocEncrypt = on; }

private:
    bool m_docEncryptStart = false;
    bool m_canNewInstance = true;
    bool m_quitAfterDocEncrypt = false;
};
