#pragma once
// A small coloured tag with an optional icon and a word: protection or authentication state.

#include <QWidget>

class QLabel;

class VxPermissionDocStatTagWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VxPermissionDocStatTagWidget(QWidget *parent = nullptr);
    ~VxPermissionDocStatTagWidget() override;

    void setTextPixelSize(int px);
    void setProtected(bool protectedState);
    // 0 not authenticated, 1 authenticated, 2 tampered with, 4 not verified.
    void setEvidenceState(int state);

private:
    void setTextColor(const QString &color);
    void setIconName(const QString &name);

    QLabel *m_textLabel;
    QLabel *m_iconLabel;
};
