// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "selectallonfocus.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace platform {
namespace {

class SelectAllFilter final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn) {
            auto *box = static_cast<QLineEdit *>(watched);
            // After the click that gave the focus has placed its caret.
            QTimer::singleShot(0, box, [box] {
                const int length = int(box->text().size());
                box->setSelection(length, -length);
            });
        }
        return false;
    }
};

} // namespace

void selectAllOnFocus(QLineEdit *box)
{
    box->installEventFilter(new SelectAllFilter(box));
}

} // namespace platform
