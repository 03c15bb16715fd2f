/*
 * Adds to the base protection command a switch that decides whether a click first puts the page
 * back to Account.
 */
#pragma once
// The account-encryption button: the protection command opened on the page "Account".

#include "core/vxcorvanecommand.h"

class VxCorvaneCommand_AccountEncyption : public VxCorvaneCommand
{
    Q_OBJECT
    Q_PROPERTY(bool fixedPage READ fixedPage WRITE setFixedPage)

public:
    VxCorvaneCommand_AccountEncyption(QObject *host, QObject *parent);
    ~VxCorvaneCommand_AccountEncyption() override;

    bool fixedPage() const { return m_fixedPage; }
    void setFixedPage(bool fixed) { m_fixedPage = fixed; }

    VCommand *clone(QObject *host, QObject *parent) override;
    void onTriggered() override;

private:
    // True by default, so a page set through defaultPage lasts until the next click.
    bool m_fixedPage = true;
};
