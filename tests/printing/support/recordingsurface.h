// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "printing/printsurface.h"

#include <QList>

// A print surface that draws nothing and records every text, line and page event, with a
// fixed-pitch font whose character is 0.6 em wide and whose line is 1.2 em high.
class RecordingSurface final : public printing::PrintSurface
{
public:
    struct Call
    {
        enum Kind { Text, Line, NewPage, EndDocument, AbortDocument };
        Kind kind = Text;
        int page = 1;
        QString text;       // Text
        double x = 0, y = 0; // Text: top-left; Line: start
        double x2 = 0, y2 = 0; // Line: end
        double width = 0;   // Text: its width as printed
        int weight = 0;     // Line
        double fontSize = 0; // Text
        bool bold = false;  // Text
        QString fontName;   // Text
    };

    RecordingSurface(double portraitWidth = 8.0, double portraitHeight = 10.5)
        : m_width(portraitWidth), m_height(portraitHeight)
    {
    }

    QList<Call> calls;
    int page = 1;
    // Failure injection: newPage() fails when it would start this page; endDocument() fails.
    int failStartingPage = 0;
    bool failEnd = false;
    // Font families setFontName() accepts; any other name fails.
    QStringList installedFonts{QStringLiteral("Courier New")};

    QList<Call> texts() const { return ofKind(Call::Text); }
    QList<Call> lines() const { return ofKind(Call::Line); }
    QList<Call> ofKind(Call::Kind kind) const;
    QStringList textsOnPage(int onPage) const;

    Orientation orientation() const override { return m_orientation; }
    void setOrientation(Orientation orientation) override { m_orientation = orientation; }
    bool setFontName(const QString &family) override;
    QString fontName() const override { return m_fontName; }
    void setFontSize(double points) override { m_fontSize = points; }
    double fontSize() const override { return m_fontSize; }
    void setBold(bool bold) override { m_bold = bold; }
    bool bold() const override { return m_bold; }
    double currentX() const override { return m_x; }
    double currentY() const override { return m_y; }
    void setCurrentX(double x) override { m_x = x; }
    void setCurrentY(double y) override { m_y = y; }
    double printableWidth() const override;
    double printableHeight() const override;
    double textWidth(const QString &text) const override;
    double textHeight(const QString &text) const override;
    void printText(const QString &text) override;
    void setLineWeight(int attribute) override { m_weight = attribute; }
    int lineWeight() const override { return m_weight; }
    void drawLine(double x1, double y1, double x2, double y2) override;
    bool newPage() override;
    bool endDocument() override;
    void abortDocument() override;

private:
    double m_width;
    double m_height;
    Orientation m_orientation = Orientation::Portrait;
    QString m_fontName = QStringLiteral("Sans");
    double m_fontSize = 10;
    bool m_bold = true; // a printer can come with bold on; the report must switch it off
    double m_x = 0;
    double m_y = 0;
    int m_weight = 1;
};
