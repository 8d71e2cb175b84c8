// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHeaderView>
#include <QList>

namespace platform {

// A list's column headings that stay whole: a heading wider than its column wraps onto more
// lines (the header grows to hold them), and the columns share the list's width in the
// proportions given, so that every column is in view without scrolling sideways. No column
// gets narrower than the longest word of its heading; only when those alone are wider than
// the list does it scroll. A column the user drags keeps its width until the list is resized,
// and its new proportion from then on.
class FittingHeaderView final : public QHeaderView
{
    Q_OBJECT

public:
    explicit FittingHeaderView(QWidget *parent = nullptr);

    // The columns' widths in proportion to these, at the list's width once it is shown; these
    // widths until then. Call once the model is set.
    void setProportions(const QList<int> &widths);
    // Hides or shows a column; the columns shown share the width, a hidden one keeps its proportion.
    void setColumnShown(int logicalIndex, bool shown);

    QSize sizeHint() const override;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader *option, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitSections();
    void fitSectionsOnce();
    void takeUsersWidths();
    void headingsMayNeedOtherLines();
    // The narrowest a column may be: its heading's longest word and the heading's margins.
    int narrowest(int logicalIndex) const;
    int headingHeight(int logicalIndex, int width) const;
    QString heading(int logicalIndex) const;

    QList<double> m_proportions;
    bool m_fitting = false;
    bool m_refitWanted = false;
};

} // namespace platform
