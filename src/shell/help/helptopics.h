// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

namespace shell::help {

// What the help window is asked to do; the numbers are the help commands the program passes.
enum class HelpCommand {
    Contents = 1,
    Index = 2,
    Search = 3,
    Topic = 15,
    CloseAll = 18,
};

// Context numbers of the help topics, for a window or command that opens help at its own page.
enum HelpContext {
    GettingStartedTopic = 1000,
    SectionEntryTopic = 1010,
    JobListTopic = 1020,
    JobTotalsTopic = 1030,
    CalculationsTopic = 1040,
    FilesTopic = 1050,
    CommandsTopic = 1060,
    MixYourOwnTopic = 1070,
    PrintingTopic = 1080,
    SettingsTopic = 1090,
    CalculatorTopic = 1091,
    UpdateTopic = 1092,
    TroubleshootingTopic = 1100,
};

// The namespace of our help pages inside the collection.
inline constexpr char16_t HelpNamespace[] = u"com.fernhollow.slabrook";

// qthelp://com.fernhollow.slabrook/doc/pages/<page>
QUrl helpPageUrl(const QString &page);
// The page of a context number; an invalid URL for an unknown number.
QUrl helpTopicUrl(int contextId);
QUrl helpContentsUrl();

// The search text as the search engine needs it: a word holding punctuation ("gnome-calculator",
// ".cej", "Foot/Slab") is put in double quotes, which the engine otherwise reads as operators.
QString helpSearchQuery(const QString &typed);

} // namespace shell::help
