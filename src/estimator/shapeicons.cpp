// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shapeicons.h"

#include "shapes.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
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

// A round body of concrete seen from above and in front: its edge, `depth` deep, then its top.
void paintDisc(QPainter &p, const QRectF &top, qreal depth)
{
    const QRectF bottom = top.translated(0, depth);
    QPainterPath edge;
    edge.moveTo(top.left(), top.center().y());
    edge.lineTo(bottom.left(), bottom.center().y());
    edge.arcTo(bottom, 180, 180);
    edge.lineTo(top.right(), top.center().y());
    edge.arcTo(top, 0, -180);
    p.setBrush(kConcrete.darker(120));
    p.drawPath(edge);
    p.setBrush(kConcrete);
    p.drawEllipse(top);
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

void paintStairs(QPainter &p)
{
    // Three steps seen from the side and a little above, as the slab is.
    const QPointF side[] = {{1, 14}, {1, 11}, {5, 11}, {5, 8}, {9, 8}, {9, 5}, {13, 5}, {13, 14}};
    const QPointF end[] = {{13, 5}, {15, 3}, {15, 12}, {13, 14}};
    p.setBrush(kConcrete.darker(120));
    p.drawPolygon(side, 8);
    p.drawPolygon(end, 4);
    p.setBrush(kConcrete);
    for (int i = 0; i < 3; ++i) {
        const double x = 1 + 4 * i;
        const double y = 11 - 3 * i;
        const QPointF tread[] = {{x, y}, {x + 4, y}, {x + 6, y - 2}, {x + 2, y - 2}};
        p.drawPolygon(tread, 4);
    }
}

void paintCurbAndGutter(QPainter &p)
{
    // The gutter's flag with the curb standing at its back edge, in cross-section.
    const QPointF front[] = {{1, 14}, {1, 11}, {10, 11}, {10, 6}, {13, 6}, {13, 14}};
    p.setBrush(kConcrete.darker(120));
    p.drawPolygon(front, 6);
    const QPointF end[] = {{13, 6}, {15, 4}, {15, 12}, {13, 14}};
    p.drawPolygon(end, 4);
    p.setBrush(kConcrete);
    const QPointF flagTop[] = {{1, 11}, {10, 11}, {12, 9}, {3, 9}};
    p.drawPolygon(flagTop, 4);
    const QPointF curbTop[] = {{10, 6}, {13, 6}, {15, 4}, {12, 4}};
    p.drawPolygon(curbTop, 4);
}

void paintCircleSlab(QPainter &p)
{
    paintDisc(p, QRectF(1, 3, 14, 7), 3);
}

void paintPostHole(QPainter &p)
{
    // The concrete around the foot of a post.
    paintDisc(p, QRectF(3, 7.5, 10, 3), 3.5);
    p.setBrush(QColor(150, 112, 72)); // the wooden post
    const QPointF post[] = {{6.5, 9.5}, {6.5, 1}, {9.5, 1}, {9.5, 9.5}};
    p.drawPolygon(post, 4);
    const QPointF postSide[] = {{9.5, 9.5}, {9.5, 1}, {10.5, 0.5}, {10.5, 8.8}};
    p.setBrush(QColor(150, 112, 72).darker(125));
    p.drawPolygon(postSide, 4);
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
