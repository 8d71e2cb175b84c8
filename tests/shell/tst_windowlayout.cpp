// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

// Every column and heading whole, in the desktop's language and at its scale. Registered for
// English and Spanish, each at 1x and at 2x (QT_SCALE_FACTOR=2): at the default size and at the
// smallest, every column of the job list is in view without scrolling sideways, no heading of
// the job list or of Mix Your Own loses a word, every label shows its whole text (or a tool tip
// holding it), and the print preview keeps its whole toolbar. The windows' pictures are kept
// in test-output/ for people to look at.

#include "app/translations.h"
#include "jobwidgets/jobdetailsdialog.h"
#include "mixyourown/mixyourownwindow.h"
#include "printing/letterhead.h"
#include "printing/previewdocument.h"
#include "printing/printpreviewdialog.h"
#include "scriptedprompts.h"
#include "settings/settingsstore.h"
#include "shell/mainactions.h"
#include "shell/mainwindow.h"
#include "shell/tools/settingswindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// What is wrong with the headings of `view`, each problem one line; empty when all are whole.
QStringList cutHeadings(const QTreeView &view)
{
    QStringList cut;
    const QHeaderView *header = view.header();
    const QAbstractItemModel *model = view.model();
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    if (header->length() > view.viewport()->width())
        cut << u"the columns take %1 pixels of %2: the list scrolls sideways"_s.arg(header->length())
                   .arg(view.viewport()->width());
    const QFontMetrics metrics = header->fontMetrics();
    for (int c = 0; c < model->columnCount(); ++c) {
        if (header->isSectionHidden(c))
            continue;
        const QString text = model->headerData(c, Qt::Horizontal).toString();
        const int room = header->sectionSize(c) - margin;
        for (const QString &word : text.split(QRegularExpression(u"\\s+"_s), Qt::SkipEmptyParts)) {
            if (metrics.horizontalAdvance(word) > room)
                cut << u"\"%1\": the word \"%2\" is wider than its column (%3 pixels)"_s.arg(text, word).arg(room);
        }
        const int lines = metrics.boundingRect(QRect(0, 0, std::max(1, room), 100000), Qt::TextWordWrap, text).height();
        if (lines > header->height())
            cut << u"\"%1\" needs %2 pixels of height, the header has %3"_s.arg(text).arg(lines).arg(header->height());
        if (header->sectionViewportPosition(c) + header->sectionSize(c) > view.viewport()->width())
            cut << u"\"%1\" is not in view"_s.arg(text);
    }
    return cut;
}

// Labels shown without their whole text and without a tool tip that holds it.
QStringList cutLabels(const QWidget &window)
{
    QStringList cut;
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QString plain = QString(label->text()).remove(u'&');
        const QRect room = label->contentsRect();
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000),
                                                               label->wordWrap() ? Qt::TextWordWrap : 0, plain);
        const bool whole = needed.width() <= room.width() && needed.height() <= room.height();
        if (!whole && !label->toolTip().contains(plain))
            cut << u"%1 \"%2\" is %3x%4"_s.arg(label->objectName(), plain).arg(label->width()).arg(label->height());
    }
    return cut;
}

QString outputFolder()
{
    QString folder = qEnvironmentVariable("SLABROOK_TEST_OUTPUT");
    if (folder.isEmpty())
        folder = QDir::current().filePath(u"test-output"_s);
    QDir().mkpath(folder);
    return folder;
}

// The picture's name tells the language and the scale: "main-window-es-2x.png".
void keepPicture(QWidget &window, const QString &name)
{
    const QString language = QLocale::system().language() == QLocale::Spanish ? u"es"_s : u"en"_s;
    const QString scale = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qEnvironmentVariable("QT_SCALE_FACTOR") : u"1"_s;
    QVERIFY(window.grab().save(QDir(outputFolder()).filePath(name + u'-' + language + u'-' + scale + u"x.png")));
}

void showAt(QWidget &window, QSize size)
{
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
}

} // namespace

class WindowLayoutTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<settings::SettingsStore> m_settings;
    ScriptedPrompts m_prompts;

    std::unique_ptr<shell::MainWindow> mainWindowWithRows()
    {
        auto window = std::make_unique<shell::MainWindow>(*m_settings, m_prompts);
        window->findChild<QTabBar *>(u"tbsType"_s)->setCurrentIndex(0);
        for (const auto &[box, text] : {std::pair{"txtDesp", "Garage floor and the walk to the street"},
                                        {"txtLength", "10"}, {"txtWidth", "10"}, {"txtHeight", "4"}, {"txtWaste", "5"}})
            window->findChild<QLineEdit *>(QLatin1StringView(box))->setText(QString::fromUtf8(text));
        for (int i = 0; i < 3; ++i)
            window->actions().add->trigger();
        return window;
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QLocale::Language language = QLocale::system().language();
        QVERIFY2(language == QLocale::Spanish || language == QLocale::English,
                 "run with LANG, LC_ALL and LANGUAGE set to es_US.UTF-8 or en_US.UTF-8");
        app::installTranslations();
        qputenv("CUPS_SERVER", QByteArray(QDir::tempPath().toUtf8() + "/no-such-scheduler.sock"));
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_settings = std::make_unique<settings::SettingsStore>(m_dir->path(), m_dir->filePath(u"slabrook.ini"_s));
    }

    void mainWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("units");
        QTest::newRow("default size 940x700") << QSize(940, 700) << u"main-window"_s << u"US"_s;
        QTest::newRow("smallest size 699x489") << QSize(699, 489) << u"main-window-smallest"_s << u"US"_s;
        QTest::newRow("metric, default size") << QSize(940, 700) << u"main-window-metric"_s << u"Metric"_s;
        QTest::newRow("metric, smallest size") << QSize(699, 489) << u"main-window-metric-smallest"_s << u"Metric"_s;
    }

    void mainWindow()
    {
        QFETCH(QSize, size);
        QFETCH(QString, picture);
        QFETCH(QString, units);
        m_settings->write(settings::MeasurementUnits, units);
        const auto window = mainWindowWithRows();
        showAt(*window, size);
        keepPicture(*window, picture);
        const QStringList headings = cutHeadings(*window->findChild<QTreeView *>(u"lsvJS"_s));
        QVERIFY2(headings.isEmpty(), qPrintable(headings.join(u'\n')));
        const QStringList labels = cutLabels(*window);
        QVERIFY2(labels.isEmpty(), qPrintable(labels.join(u'\n')));

        // The costs in the totals' place, every way priced so each shows its longest lines.
        for (const auto &[box, text] : {std::pair{"txtTCPY", "1120"}, {"txtP80", "15.10"}, {"txtDeliveryFee", "125"},
                                        {"txtShortLoadBelow", "50"}, {"txtShortLoadFee", "75.50"},
                                        {"txtCementBag", "14.25"}, {"txtSandYard", "38"}, {"txtStoneYard", "42"}})
            window->findChild<QLineEdit *>(QLatin1StringView(box))->setText(QString::fromUtf8(text));
        auto *figures = window->findChild<QTabWidget *>(u"tabFigures"_s);
        figures->setCurrentWidget(window->findChild<QWidget *>(u"JobCostsPanel"_s));
        QCoreApplication::processEvents();
        keepPicture(*window, picture + u"-costs"_s);
        const QStringList costLabels = cutLabels(*window);
        QVERIFY2(costLabels.isEmpty(), qPrintable(costLabels.join(u'\n')));
    }

    void mixYourOwn()
    {
        mixyourown::MixYourOwnWindow window(*m_settings, m_prompts, nullptr);
        showAt(window, window.sizeHint());
        keepPicture(window, u"mix-your-own"_s);
        const QStringList headings = cutHeadings(*window.findChild<QTreeView *>(u"lvwMx"_s));
        QVERIFY2(headings.isEmpty(), qPrintable(headings.join(u'\n')));
        const QStringList labels = cutLabels(window);
        QVERIFY2(labels.isEmpty(), qPrintable(labels.join(u'\n')));
    }

    // The dialogs of the estimate's details and letterhead, filled in, at the size they open with.
    void estimateDetailsDialogs()
    {
        jobdocument::JobDocument::JobDetails details{u"Renée O'Brien"_s, u"12 Calle Peñasco\nSpringfield, IL"_s,
                                                     u"Lot 7"_s, u"2026-12-24"_s, u"E-0042"_s, u"Net 30."_s};
        jobwidgets::JobDetailsDialog dialog(details);
        showAt(dialog, dialog.sizeHint());
        keepPicture(dialog, u"job-details"_s);
        QStringList labels = cutLabels(dialog);
        QVERIFY2(labels.isEmpty(), qPrintable(labels.join(u'\n')));

        printing::Letterhead letterhead;
        letterhead.company = u"Ace Concrete & Paving, Inc."_s;
        letterhead.address = {u"12 Main St"_s, u"Suite 4"_s, u"Springfield, IL 62701"_s};
        letterhead.phone = u"(555) 010-0199"_s;
        letterhead.email = u"office@ace.example"_s;
        letterhead.logo = m_dir->filePath(u"missing-logo.png"_s);
        printing::writeLetterhead(*m_settings, letterhead);
        shell::tools::SettingsWindow settings(*m_settings, m_prompts, 0);
        showAt(settings, settings.sizeHint());
        keepPicture(settings, u"settings"_s);
        labels = cutLabels(settings);
        QVERIFY2(labels.isEmpty(), qPrintable(labels.join(u'\n')));
    }

    // Every action of the preview's toolbar on the toolbar itself, none behind its overflow arrow.
    void printPreviewToolbar()
    {
        printing::PrintPreviewDialog dialog(
            printing::PreviewDocument::record({}, [](printing::PrintSurface &) { return true; }), u"Garage.cej"_s);
        // The size it asks for on a screen of 1920x1080 at 1x; the test's screen is smaller.
        showAt(dialog, QSize(860, 1000));
        keepPicture(dialog, u"print-preview"_s);
        const auto *toolbar = dialog.findChild<QToolBar *>(u"previewToolbar"_s);
        QVERIFY(toolbar);
        for (QAction *action : toolbar->actions()) {
            if (action->isSeparator())
                continue;
            const QWidget *shown = toolbar->widgetForAction(action);
            const QString name = shown && action->objectName().isEmpty() ? shown->objectName() : action->objectName();
            QVERIFY2(shown && shown->isVisible() && toolbar->rect().contains(shown->geometry()),
                     qPrintable(name + u" \"" + action->text() + u"\" is not on the toolbar"));
        }
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "tst_windowlayout.moc"
