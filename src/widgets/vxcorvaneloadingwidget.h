#pragma once
// Full-area page with the loading animation and a wait text, on white.

#include <QWidget>

class QLabel;
class QMovie;

class VxCorvaneLoadingWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VxCorvaneLoadingWidget(QWidget *parent = nullptr);

    QMovie *movie() const { return m_movie; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_animationLabel;
    QLabel *m_textLabel;
    QMovie *m_movie;
};
