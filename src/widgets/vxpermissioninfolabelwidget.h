#pragma once
// A row of labels and link widgets that wraps onto further lines.

#include <QVector>
#include <QWidget>

class QFlowLayout;

class VxPermissionInfoLabelWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VxPermissionInfoLabelWidget(QWidget *parent = nullptr);
    ~VxPermissionInfoLabelWidget() override;

    // The text is shown as plain text.
    void addTextLabel(const QString &text, const QString &styleSheet);
    // Takes the widget over: it is deleted by clear() and by the destructor.
    void addWidget(QWidget *widget);
    void clear();
    int count() const;

private:
    QFlowLayout *m_flowLayout;
    QVector<QWidget *> m_widgets;
};
