// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

class QPainter;

namespace estimator {

struct Shape;

// A shape's picture for its tab and its rows in the job list, drawn rather than shipped so it
// stays sharp at any size.
QIcon shapeIcon(const Shape &shape);

// The shape table's painters, each on a 16 x 16 square.
void paintFootSlab(QPainter &p);
void paintBlockFill(QPainter &p);
void paintColumnPillar(QPainter &p);
void paintStairs(QPainter &p);
void paintCurbAndGutter(QPainter &p);
void paintCircleSlab(QPainter &p);
void paintPostHole(QPainter &p);

} // namespace estimator
