// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "aboutbox.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell::tools {

AboutBox::AboutBox(QWidget *mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("imgIcon"));
    m_picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = m_title->font();
    // The title is 1.8 times the label's default size: a 10-point font becomes 18 points.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.8);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_version = new QLabel(this);
    m_version->setObjectName(QStringLiteral("lblVersion"));
    m_caption = new QLabel(this);
    m_caption->setObjectName(QStringLiteral("lblWarnCaption"));
    m_caption->setWordWrap(true);
    auto *company = new QLabel(QStringLiteral("Fernhollow Software"), this);
    company->setObjectName(QStringLiteral("lblCompany"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto *texts = new QVBoxLayout;
    texts->addWidget(m_title);
    texts->addWidget(m_version);
    texts->addWidget(company);
    texts->addSpacing(8);
    texts->addWidget(m_caption);
    texts->addStretch();
    auto *row = new QHBoxLayout;
    row->addWidget(m_picture);
    // Stretch 1 gives any extra width to the text column, so the picture keeps its own size.
    row->addLayout(texts, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // The window takes the layout's size hint and cannot be resized by the user; it grows with the
    // caption's text.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Without a floor the word-wrapped caption could settle into a narrow, tall column, and the
    // fixed-size window would follow it.
    m_caption->setMinimumWidth(300);
}

void AboutBox::setWarnCaption(const QString &text)
{
    m_caption->setText(text);
}

void AboutBox::setTitleName(const QString &title)
{
    m_title->setText(title);
    setWindowTitle(tr("About %1").arg(title));
}

void AboutBox::setVersional(const QString &version)
{
    m_version->setText(version);
}

void AboutBox::setBGPLeft(int left)
{
    // Negative offsets are clamped to zero: -5 becomes 0.
    m_pictureLeft = qMax(0, left);
    placePicture();
}

void AboutBox::setBGPTop(int top)
{
    m_pictureTop = qMax(0, top);
    placePicture();
}

void AboutBox::placePicture()
{
    // The offset is made with the label's contents margins; with its top-left alignment the
    // picture moves right and down by that many pixels.
    m_picture->setContentsMargins(m_pictureLeft, m_pictureTop, 0, 0);
}

void AboutBox::showSplashScreen(const QIcon &icon, int modal)
{
    // A null icon hides the label, so the texts take the whole row.
    if (!icon.isNull())
        m_picture->setPixmap(icon.pixmap(64, 64));
    m_picture->setVisible(!icon.isNull());
    // exec() blocks until the window closes; show() returns at once. showAboutBox needs exec():
    // its box lives on the stack and would be destroyed as soon as show() returned.
    if (modal)
        exec();
    else
        show();
}

void configureAboutBox(AboutBox &box, const ProgramVersion &version)
{
    box.setWarnCaption(
        QCoreApplication::translate("shell::tools::AboutBox", "Thank you for finding this application to be a valued "
                                                              "addition to your software."));
    box.setTitleName(QStringLiteral("Slabrook"));
    box.setVersional(QCoreApplication::translate("shell::tools::AboutBox", "Version %1").arg(version.text()));
    box.setBGPLeft(0);
    box.setBGPTop(0);
}

void showAboutBox(QWidget *mainWindow, const QIcon &icon, const ProgramVersion &version)
{
    AboutBox box(mainWindow);
    configureAboutBox(box, version);
    box.showSplashScreen(icon, 1);
}

} // namespace shell::tools
