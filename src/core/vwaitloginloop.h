#pragma once
// The bounded wait for a sign-in: an event loop that ends as soon as an account is signed in.

#include <QEventLoop>

class VWaitLoginLoop : public QEventLoop
{
    Q_OBJECT

public:
    // How long the first sign-in tip waits for the host's automatic sign-in.
    static constexpr int kWaitMs = 1500;

    using QEventLoop::QEventLoop;

public slots:
    // 1: an account is signed in.
    void onUserInfoChange(int state)
    {
        if (state == 1)
            quit();
    }
};
