#pragma once
// A search field with an icon at the left, a clear button at the right and a typing pause signal.

#include <QLineEdit>
#include <QTimer>

class QHBoxLayout;
class QLabel;
class QPushButton;

class VxIconLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit VxIconLineEdit(QWidget *parent = nullptr);
    ~VxIconLineEdit() override;

    void setIconName(const QString &name);

    QLabel *iconLabel() const { return m_iconLabel; }
    QPushButton *clearButton() const { return m_clearButton; }

    static constexpr int kStopEditDelayMs = 1000;

signals:
    // The user paused typing for a second, or cleared the field with the clear button.
    void stopEdited();

private slots:
    void onStopEdit();
    void onTextEdit();
    void onTextChanged();
    void onClearText();

private:
    QHBoxLayout *m_layout;
    QLabel *m_iconLabel;
    QPushButton *m_clearButton;
    QTimer m_editTimer;
};
