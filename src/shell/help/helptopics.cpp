// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "helptopics.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

namespace shell::help {

QUrl helpPageUrl(const QString &page)
{
    // `page` may carry an anchor, as in "tools.html#settings", which QUrl parses as the fragment.
    return QUrl(u"qthelp://" + QString::fromUtf16(HelpNamespace) + u"/doc/pages/" + page);
}

QUrl helpContentsUrl()
{
    return helpPageUrl(QStringLiteral("index.html"));
}

QUrl helpTopicUrl(int contextId)
{
    // A linear search over thirteen pairs. Three topics share tools.html and differ only in the
    // anchor. Zero and any number not listed fall through to the invalid URL.
    static const std::array<std::pair<int, const char16_t *>, 13> topics = {{
        {GettingStartedTopic, u"gettingstarted.html"},
        {SectionEntryTopic, u"sections.html"},
        {JobListTopic, u"joblist.html"},
        {JobTotalsTopic, u"totals.html"},
        {CalculationsTopic, u"calculations.html"},
        {FilesTopic, u"files.html"},
        {CommandsTopic, u"commands.html"},
        {MixYourOwnTopic, u"mixyourown.html"},
        {PrintingTopic, u"printing.html"},
        {SettingsTopic, u"tools.html#settings"},
        {CalculatorTopic, u"tools.html#calculator"},
        {UpdateTopic, u"tools.html#update"},
        {TroubleshootingTopic, u"troubleshooting.html"},
    }};
    for (const auto &[id, page] : topics) {
        if (id == contextId)
            return helpPageUrl(QString::fromUtf16(page));
    }
    return QUrl();
}

QString helpSearchQuery(const QString &typed)
{
    // Splits the typed text into terms at whitespace outside quotes and joins them with single
    // spaces. For example, `gnome-calculator Foot/Slab "two words` gives `"gnome-calculator"
    // "Foot/Slab" "two words"`.
    QStringList terms;
    QString current;
    bool quoted = false;
    // A term made only of letters, digits, '_' and '*' is kept as is, and so is one that starts
    // with a quote; any other term is wrapped in quotes. An empty term adds nothing, so runs of
    // spaces give no empty terms.
    const auto flush = [&] {
        if (current.isEmpty())
            return;
        const bool plainWord = std::all_of(current.cbegin(), current.cend(), [](QChar c) {
            return c.isLetterOrNumber() || c == u'_' || c == u'*';
        });
        terms << (plainWord || current.startsWith(u'"') ? current : u'"' + current + u'"');
        current.clear();
    };
    for (const QChar c : typed) {
        // A quote closes an open phrase and ends the term. Otherwise it ends any term before it
        // and opens a phrase. So `ab"cd"` gives the two terms `ab` and `"cd"`.
        if (c == u'"') {
            if (quoted) {
                current += c;
                quoted = false;
                flush();
            } else {
                flush();
                current += c;
                quoted = true;
            }
        } else if (c.isSpace() && !quoted) {
            flush();
        } else {
            current += c;
        }
    }
    // A phrase left open at the end is closed here, before the last flush.
    if (quoted)
        current += u'"';
    flush();
    return terms.join(u' ');
}

} // namespace shell::help
