#pragma once
// Sets the application property "VxCorvane_hideEncryptBtn" for the life of a protect action.

class HideEncryptButtonScope
{
public:
    HideEncryptButtonScope();
    ~HideEncryptButtonScope();
    HideEncryptButtonScope(const HideEncryptButtonScope &) = delete;
    HideEncryptButtonScope &operator=(const HideEncryptButtonScope &) = delete;
};
