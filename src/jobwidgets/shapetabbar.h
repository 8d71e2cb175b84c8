// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QList>
#include <QStringList>
#include <QTabBar>

namespace jobwidgets {

// The shape tabs, each a shape's picture and name, all whole in the width the bar is given:
// where the names do not fit side by side on one line, each breaks onto two, and then the
// pictures get smaller. Each tab's tool tip names its shape.
class ShapeTabBar final : public QTabBar
{
    Q_OBJECT

public:
    explicit ShapeTabBar(QWidget *parent = nullptr);

    struct ShapeTab
    {
        QIcon icon;
        QString name;
    };
    // The tabs are fitted to the width once, after the last is added.
    void addShapes(const QList<ShapeTab> &tabs);
    QString shapeName(int index) const { return m_names.value(index); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void fit();
    void applyForm(bool twoLines, int iconSize);
    QString twoLineName(const QString &name) const;

    QStringList m_names;
    bool m_fitting = false;
};

} // namespace jobwidgets
