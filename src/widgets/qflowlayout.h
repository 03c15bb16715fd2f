#pragma once
// A layout that places its items left to right and wraps onto new lines, like words.

#include <QLayout>
#include <QList>
#include <QStyle>

class QFlowLayout : public QLayout
{
public:
    // Spacings of -1 are taken from the parent widget's or layout's style.
    explicit QFlowLayout(QWidget *parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~QFlowLayout() override;

    void addItem(QLayoutItem *item) override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    int count() const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect &rect) override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

private:
    int placeItems(const QRect &rect, bool testOnly) const;
    int resolvedHorizontalSpacing(QLayoutItem *item) const;
    int resolvedVerticalSpacing(QLayoutItem *item) const;
    int styleSpacing(QStyle::PixelMetric metric) const;

    QList<QLayoutItem *> m_items;
    int m_hSpacing;
    int m_vSpacing;
};
