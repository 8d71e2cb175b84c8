// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shapeicons.h"

#include "shapes.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace estimator {
namespace {

const QColor kConcrete(176, 176, 168);

QPixmap drawShape(const Shape &shape, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 16.0, size / 16.0);
    p.setPen(QPen(QColor(70, 70, 70), 0.8));
    p.setBrush(kConcrete);
    shape.paintIcon(p);
    return pixmap;
}

} // namespace

void paintFootSlab(QPainter &p)
{
    // A slab in perspective.
    const QPointF top[] = {{1, 8}, {6, 4}, {15, 4}, {10, 8}};
    p.drawPolygon(top, 4);
    p.setBrush(kConcrete.darker(120));
    const QPointF front[] = {{1, 8}, {10, 8}, {10, 11}, {1, 11}};
    p.drawPolygon(front, 4);
    const QPointF side[] = {{10, 8}, {15, 4}, {15, 7}, {10, 11}};
    p.drawPolygon(side, 4);
}

void paintBlockFill(QPainter &p)
{
    // A wall of blocks with filled cores.
    for (int row = 0; row < 3; ++row) {
        const double y = 3 + row * 4;
        const double shift = (row % 2) ? 2.5 : 0;
        for (int col = -1; col < 3; ++col) {
            const QRectF block(1 + shift + col * 5, y, 5, 4);
            p.drawRect(block.intersected(QRectF(1, 1, 14, 14)));
        }
    }
}

void paintColumnPillar(QPainter &p)
{
    p.drawRect(QRectF(4.5, 3, 7, 10));
    p.drawEllipse(QRectF(4.5, 1.5, 7, 3));
    p.drawEllipse(QRectF(4.5, 11.5, 7, 3));
}

QIcon shapeIcon(const Shape &shape)
{
    // Painted once per shape: the list asks for a row's icon every time it paints the row.
    static QHash<int, QIcon> cache;
    auto it = cache.find(shape.code);
    if (it == cache.end()) {
        QIcon icon;
        for (int size : {16, 24, 32, 48})
            icon.addPixmap(drawShape(shape, size));
        it = cache.insert(shape.code, icon);
    }
    return *it;
}

} // namespace estimator
