#pragma once
// Member, team and rights lookups of the module, through the host's cloud-account service.
//
// So far only its life: construction by the module instance and the stop at quit. The
// lookups come with the member service itself.

#include <atomic>

#include <QObject>

class VxCorvaneMemberService : public QObject
{
    Q_OBJECT

public:
    explicit VxCorvaneMemberService(QObject *parent = nullptr);
    ~VxCorvaneMemberService() override;

    // Called when the application is about to quit; answers arriving later are dropped.
    void stop();
    bool isStopped() const { return m_stopped.load(); }

private:
    std::atomic<bool> m_stopped{false};
};
