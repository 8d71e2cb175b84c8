// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in the desktop's language. Registered three times: under es_US.UTF-8 every text a
// user reads is Spanish, under en_US.UTF-8 every text is the English one of the sources, and under
// de_DE.UTF-8, a language the program has no translation for, every text is English too, Qt's
// own included; the files it writes are the same bytes under each.

#include "app/translations.h"
#include "printing/estimatereport.h"
#include "estimator/jobsectionmodel.h"
#include "fakeprinterservice.h"
#include "mixyourown/mixyourownwindow.h"
#include "printersetup/librarytranslation.h"
#include "printersetup/printersetupdialog.h"
#include "scriptedprompts.h"
#include "settings/settingsstore.h"
#include "shell/mainactions.h"
#include "shell/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeView>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using Answer = platform::Prompts::Answer;

namespace {

// The result is true if any character is a letter, so texts made only of digits, punctuation or
// spaces, such as "10", are never compared. An empty text gives false.
bool hasLetters(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// Every text a window shows or tells, each named by where it sits, in the window's tree order.
QList<std::pair<QString, QString>> textsOf(QWidget &window)
{
    // Each entry pairs "objectName.property" with its text. The name makes a mismatch easy to
    // find, and the order is what lets compareWithSource pair entries by index.
    QList<std::pair<QString, QString>> texts;
    auto add = [&texts](const QObject *owner, const char *what, const QString &text) {
        if (hasLetters(text))
            texts.append({owner->objectName() + u'.' + QLatin1StringView(what), text});
    };
    // As the title bar shows it, without the place of the changed mark.
    add(&window, "windowTitle", QString(window.windowTitle()).remove(u"[*]"_s));
    // findChildren searches the whole tree, so nested widgets, actions and menus are all visited.
    // Both runs in translatedAndSource walk the tree in the same order.
    const auto objects = window.findChildren<QObject *>();
    for (const QObject *object : objects) {
        // Each object goes into the first branch that matches it. Menus are tested before buttons,
        // labels and other widgets, so a QMenu gives only its title and not a toolTip.
        if (const auto *action = qobject_cast<const QAction *>(object)) {
            add(action, "text", action->text());
            add(action, "toolTip", action->toolTip());
        } else if (const auto *menu = qobject_cast<const QMenu *>(object)) {
            add(menu, "title", menu->title());
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(object)) {
            add(button, "text", button->text());
            add(button, "toolTip", button->toolTip());
        } else if (const auto *label = qobject_cast<const QLabel *>(object)) {
            add(label, "text", label->text());
            add(label, "toolTip", label->toolTip());
        } else if (const auto *edit = qobject_cast<const QLineEdit *>(object)) {
            add(edit, "toolTip", edit->toolTip());
            add(edit, "placeholderText", edit->placeholderText());
        } else if (const auto *box = qobject_cast<const QGroupBox *>(object)) {
            add(box, "title", box->title());
        } else if (const auto *tabs = qobject_cast<const QTabBar *>(object)) {
            // Every tab is added under the same name and is told apart only by its position.
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs, "tab", tabs->tabText(i));
        } else if (const auto *header = qobject_cast<const QHeaderView *>(object)) {
            // A header without a model adds nothing.
            if (const QAbstractItemModel *model = header->model()) {
                for (int i = 0; i < model->columnCount(); ++i)
                    add(header, "heading", model->headerData(i, Qt::Horizontal).toString());
            }
        } else if (const auto *widget = qobject_cast<const QWidget *>(object); widget && widget->isWindow()) {
            add(widget, "windowTitle", widget->windowTitle());
        }
    }
    return texts;
}

// Menus (and the menu bar) where two entries share an accelerator key.
QStringList sharedAccelerators(const QWidget &window)
{
    QStringList shared;
    auto check = [&shared](const QString &where, const QList<QAction *> &actions) {
        // Keys are folded to lower case, so "&File" and "&find" count as a clash.
        QHash<QChar, QString> taken;
        for (const QAction *action : actions) {
            const QString text = action->text();
            // The first ampersand followed by some other character marks the key. Text without
            // one, such as "Print", is skipped.
            const qsizetype at = text.indexOf(QRegularExpression(u"&[^&]"_s));
            // Hidden actions take no part, so a key shared only with a hidden entry is not
            // reported.
            if (at < 0 || !action->isVisible())
                continue;
            const QChar key = text.at(at + 1).toLower();
            // A third entry with the same key is reported against the second, because insert has
            // replaced the text stored for that key.
            if (taken.contains(key))
                shared << where + u": \"" + taken.value(key) + u"\" and \"" + text + u'"';
            taken.insert(key, text);
        }
    };
    // Each menu is checked on its own, so the same key may appear in two different menus. The menu
    // bar is a separate check over the menu titles.
    const auto menus = window.findChildren<QMenu *>();
    for (const QMenu *menu : menus)
        check(menu->objectName(), menu->actions());
    if (const auto *bar = window.findChild<QMenuBar *>())
        check(u"menu bar"_s, bar->actions());
    return shared;
}

} // namespace

// Every test function builds its windows over a fresh settings store in a fresh temporary
// directory, with ScriptedPrompts standing in for every dialog.
class TranslationsTest : public QObject
{
    Q_OBJECT

    bool m_spanish = false;
    // This is recreated in init() for each test function, so files from one test never reach the
    // next.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The store's files are placed inside m_dir. Both are replaced in init().
    std::unique_ptr<settings::SettingsStore> m_settings;
    // Every window a test makes shares this object. It is reset in init() so that queues and logs
    // start empty.
    ScriptedPrompts m_prompts;

    // The Spanish text in a Spanish run, the English one otherwise.
    QString expected(const char *english, const char *spanish) const
    {
        // The literals are UTF-8, so accented text such as "Sí" keeps its letters.
        return QString::fromUtf8(m_spanish ? spanish : english);
    }

    std::unique_ptr<shell::MainWindow> newMainWindow()
    {
        // Each call builds an independent window over the same settings and prompts.
        return std::make_unique<shell::MainWindow>(*m_settings, m_prompts);
    }

    // The texts of a window made by `make`, with the translations installed and without them.
    template<typename Make>
    std::pair<QList<std::pair<QString, QString>>, QList<std::pair<QString, QString>>> translatedAndSource(Make make)
    {
        // first holds the texts with the translators installed. second holds the texts with them
        // removed, which are the source strings.
        std::pair<QList<std::pair<QString, QString>>, QList<std::pair<QString, QString>>> both;
        {
            // The first window is destroyed at the end of this block, before the translators are
            // removed and the second window is made.
            auto window = make();
            both.first = textsOf(*window);
        }
        // Only translators that are children of the application are found here. The not-Spanish
        // check in qtTextsOnlyInTheProgramsLanguage relies on the same parenting.
        const auto translators = QCoreApplication::instance()->findChildren<QTranslator *>();
        for (QTranslator *translator : translators)
            QCoreApplication::removeTranslator(translator);
        {
            auto window = make();
            both.second = textsOf(*window);
        }
        // The translators are installed again, so the tests that follow run translated as well.
        for (QTranslator *translator : translators)
            QCoreApplication::installTranslator(translator);
        return both;
    }

    // Under English every text is its source; under Spanish every text with words is
    // translated, except those that read the same in both.
    void compareWithSource(const QList<std::pair<QString, QString>> &shown,
                           const QList<std::pair<QString, QString>> &source, const QStringList &sameInSpanish)
    {
        // Both runs must give the same entries, or the pairing by index below would compare
        // unrelated texts.
        QCOMPARE(shown.size(), source.size());
        QStringList wrong;
        for (qsizetype i = 0; i < shown.size(); ++i) {
            // Under English or German, any difference is a fault. Under Spanish, an unchanged text
            // is a fault unless its source is listed in sameInSpanish.
            const bool same = shown[i].second == source[i].second;
            if (!m_spanish && !same)
                wrong << shown[i].first + u": \"" + shown[i].second + u"\" instead of \"" + source[i].second + u'"';
            if (m_spanish && same && !sameInSpanish.contains(source[i].second))
                wrong << shown[i].first + u": \"" + source[i].second + u"\" is not translated";
        }
        // Every mismatch is reported at once, one per line, instead of stopping at the first.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The language comes from the system locale, as set by the environment variables named in
        // the message.
        const QLocale::Language language = QLocale::system().language();
        QVERIFY2(language == QLocale::Spanish || language == QLocale::English || language == QLocale::German,
                 "run with LANG, LC_ALL and LANGUAGE set to es_US.UTF-8, en_US.UTF-8 or de_DE.UTF-8");
        // German counts as not Spanish, so expected() gives the English text.
        m_spanish = language == QLocale::Spanish;
        // This is done once for the process. translatedAndSource later removes and restores what
        // it installed.
        app::installTranslations();
        // No print server: nothing here prints, and the system's is never reached.
        qputenv("CUPS_SERVER", QByteArray(QDir::tempPath().toUtf8() + "/no-such-scheduler.sock"));
    }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        // The store is pointed at a settings file inside the temporary directory.
        m_settings = std::make_unique<settings::SettingsStore>(m_dir->path(), m_dir->filePath(u"slabrook.ini"_s));
        // The texts checked are those of US jobs, which a German or Spanish desktop would not start with.
        QVERIFY(m_settings->write(settings::MeasurementUnits, QStringLiteral("US")));
        // This clears the queued answers and every log.
        m_prompts = ScriptedPrompts();
    }

    // Qt's own texts (buttons, key names, the help's search) are in the program's language and
    // no other: a German desktop gets English throughout, not English menus with "Strg+N".
    void qtTextsOnlyInTheProgramsLanguage()
    {
        // These contexts belong to Qt itself, so they show that Qt's own translations are loaded
        // under Spanish and under no other language.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), expected("&Yes", "&Sí"));
        QCOMPARE(QCoreApplication::translate("QHelpSearchQueryWidget", "Search"), expected("Search", "Buscar"));
        // NativeText renders key names through the translations, so "Ctrl" reads "Control" under
        // Spanish.
        QCOMPARE(QKeySequence(u"Ctrl+N"_s).toString(QKeySequence::NativeText), expected("Ctrl+N", "Control+N"));
        // Outside Spanish no translator at all may be installed, so German gets no translated Qt
        // texts either.
        if (!m_spanish)
            QVERIFY(QCoreApplication::instance()->findChildren<QTranslator *>().isEmpty());
    }

    void mainMenus_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("spanish");
        QTest::newRow("File menu") << u"mnuFile"_s << u"&File"_s << u"&Archivo"_s;
        QTest::newRow("Edit menu") << u"mnuEdit"_s << u"&Edit"_s << u"&Editar"_s;
        QTest::newRow("Options menu") << u"mnuOptions"_s << u"&Options"_s << u"&Opciones"_s;
        QTest::newRow("Tools menu") << u"mnuTools"_s << u"&Tools"_s << u"&Herramientas"_s;
        // The Spanish title moves its accelerator to the "u".
        QTest::newRow("Help menu") << u"mnuHelp"_s << u"&Help"_s << u"Ay&uda"_s;
    }

    void mainMenus()
    {
        QFETCH(QString, name);
        QFETCH(QString, english);
        QFETCH(QString, spanish);
        const auto window = newMainWindow();
        const QMenu *menu = window->menuBar()->findChild<QMenu *>(name);
        QVERIFY(menu);
        QCOMPARE(menu->title(), m_spanish ? spanish : english);
    }

    void mainActionsAndToolTips_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("spanish");
        QTest::addColumn<QString>("englishTip");
        QTest::addColumn<QString>("spanishTip");
        // Names such as "mnuFiles(0)" are looked up literally with findChild.
        QTest::newRow("New") << u"mnuFiles(0)"_s << u"&New"_s << u"&Nuevo"_s << u"New"_s << u"Nuevo"_s;
        QTest::newRow("Remove All")
            << u"mnuEdits(2)"_s << u"Re&move All"_s << u"Quitar &todo"_s << u"Remove All"_s << u"Quitar todo"_s;
        // The menu text ends in an ellipsis while its tool tip does not.
        QTest::newRow("Mix Your Own") << u"mnuMixYourOwn"_s << u"Mix Your Own..."_s
                                      << u"Haga su propia mezcla..."_s << u"Mix Your Own"_s
                                      << u"Haga su propia mezcla"_s;
    }

    void mainActionsAndToolTips()
    {
        QFETCH(QString, name);
        QFETCH(QString, english);
        QFETCH(QString, spanish);
        QFETCH(QString, englishTip);
        QFETCH(QString, spanishTip);
        const auto window = newMainWindow();
        const QAction *action = window->findChild<QAction *>(name);
        QVERIFY(action);
        QCOMPARE(action->text(), m_spanish ? spanish : english);
        QCOMPARE(action->toolTip(), m_spanish ? spanishTip : englishTip);
    }

    void messageBox()
    {
        const auto window = newMainWindow();
        // Tab 0 is the slab tab, as the first row of the job file below shows with "10x10x4" and
        // 1.2963.
        window->findChild<QTabBar *>(u"tbsType"_s)->setCurrentIndex(0);
        for (const auto &[box, text] : {std::pair{"txtDesp", "Garage"}, {"txtLength", "10"}, {"txtWidth", "10"},
                                        {"txtHeight", "4"}, {"txtWaste", "5"}})
            window->findChild<QLineEdit *>(QLatin1StringView(box))->setText(QLatin1StringView(text));
        // Adding one row gives Remove All something to confirm.
        window->actions().add->trigger();
        QCOMPARE(window->jobModel().rowCount(), 1);
        // The scripted No refuses the confirmation, so the row must still be there afterwards.
        m_prompts.answers.push_back(Answer::No);
        window->actions().removeAll->trigger();
        // Exactly one question must be asked, the confirmation, and its title and text must be in
        // the desktop's language.
        QCOMPARE(m_prompts.asked.size(), 1);
        QCOMPARE(m_prompts.asked[0].title, expected("Remove all?", "¿Quitar todo?"));
        QCOMPARE(m_prompts.asked[0].text,
                 expected("Please confirm you want to remove all from list?", "¿Confirma que quiere quitar todo de la lista?"));
        QCOMPARE(window->jobModel().rowCount(), 1);
    }

    void reportTitleAndHeadings()
    {
        // Only the file name from the full path appears in the title.
        QCOMPARE(printing::estimateReportTitle(u"/home/crew/Jobs/Garage.cej"_s),
                 expected("Garage.cej - Concrete Estimate Report", "Garage.cej - Informe de estimado de concreto"));
        estimator::JobSectionModel list;
        // An empty job list still has its column headings. Column 3 holds the total cubic feet.
        const printing::JobListWithSummary report(list, {});
        QCOMPARE(report.headerData(0, Qt::Horizontal).toString(), expected("Description", "Descripción"));
        QCOMPARE(report.headerData(3, Qt::Horizontal).toString(),
                 expected("Total Cubic Feet", "Total de pies cúbicos"));
    }

    // The whole main window and Mix Your Own: every text with words, compared with its source.
    void everyTextInTheDesktopsLanguage()
    {
        // Units, bag weights and names read the same in Spanish.
        const QStringList sameInSpanish = {u"Slabrook"_s, u"#40 lbs"_s, u"#60 lbs"_s, u"#80 lbs"_s, u"#90 lbs"_s};
        {
            const auto [shown, source] = translatedAndSource([this] { return newMainWindow(); });
            // The lower bound stops the check from passing if textsOf found almost nothing.
            QVERIFY(shown.size() > 50);
            compareWithSource(shown, source, sameInSpanish);
            // The English File menu has two C's (Export CSV, Close); the Spanish keeps each key once.
            if (m_spanish) {
                const auto window = newMainWindow();
                const QStringList shared = sharedAccelerators(*window);
                QVERIFY2(shared.isEmpty(), qPrintable(shared.join(u'\n')));
            }
        }
        {
            const auto [shown, source] = translatedAndSource(
                [this] { return std::make_unique<mixyourown::MixYourOwnWindow>(*m_settings, m_prompts, nullptr); });
            // Mix Your Own gets the same two checks, with a lower bound of its own.
            QVERIFY(shown.size() > 15);
            compareWithSource(shown, source, sameInSpanish);
            if (m_spanish) {
                mixyourown::MixYourOwnWindow window(*m_settings, m_prompts, nullptr);
                const QStringList shared = sharedAccelerators(window);
                QVERIFY2(shared.isEmpty(), qPrintable(shared.join(u'\n')));
            }
        }
    }

    // The printer setup library speaks the desktop's language on its own, as in a host without
    // translations of its own.
    void printerSetupDialog()
    {
        // The result tells whether a translation was installed, which must be true only under
        // Spanish.
        QCOMPARE(printersetup::installLibraryTranslation(), m_spanish);
        FakePrinterService service;
        service.add(u"Plain"_s, u"usb://Plain"_s);
        service.defaultName = u"Plain"_s;
        const auto make = [&service, this] {
            auto dialog = std::make_unique<printersetup::PrinterSetupDialog>(service, m_prompts);
            dialog->load();
            return dialog;
        };
        // The dialog that make() returns is destroyed at the end of this statement.
        QCOMPARE(make()->windowTitle(), expected("Printer Setup", "Configurar impresora"));
        const auto [shown, source] = translatedAndSource(make);
        QVERIFY(shown.size() > 20);
        compareWithSource(shown, source, {u"Color"_s, u"dpi"_s, u"Plain"_s, u"Plain Model 1"_s, u"usb://Plain"_s});
    }

    // A job saved under Spanish is the file saved under English, byte for byte.
    void jobFileIsTheSameInEveryLanguage()
    {
        const auto window = newMainWindow();
        auto *tabs = window->findChild<QTabBar *>(u"tbsType"_s);
        // The line edit is found by object name on the captured window.
        auto type = [&window](const char *box, const char *text) {
            window->findChild<QLineEdit *>(QLatin1StringView(box))->setText(QString::fromUtf8(text));
        };
        struct Section { int tab; const char *description, *length, *width, *height; };
        // The descriptions are Spanish in every run, so any difference in the file could only come
        // from the interface language. The block and the column leave the width empty.
        for (const Section &s : {Section{0, "Losa del garaje", "10", "10", "4"}, Section{1, "Muro de bloque", "40", "", "8"},
                                 Section{2, "Columnas", "10", "", "12"}}) {
            tabs->setCurrentIndex(s.tab);
            type("txtDesp", s.description);
            type("txtLength", s.length);
            type("txtWidth", s.width);
            type("txtHeight", s.height);
            type("txtWaste", "5");
            window->actions().add->trigger();
        }
        QCOMPARE(window->jobModel().rowCount(), 3);
        const QString path = m_dir->filePath(u"Garaje.cej"_s);
        // The save dialog is answered from the queue with this path.
        m_prompts.fileNames.push_back(path);
        QVERIFY(window->saveJobFileAs());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Each row has twenty empty fields between the waste and the final 0.
        const QByteArray reserved = ",,,,,,,,,,,,,,,,,,,,";
        // Numbers are written with a dot and no grouping, and every row ends in CRLF, whatever the
        // locale. The slab row's 35 and 1.2963 match the first shape case.
        QCOMPARE(file.readAll(),
                 "\"1\",\"Losa del garaje\",1,\"10x10x4\",35,1.2963,117,78,59,52,5" + reserved + "0\r\n"
                 "\"2\",\"Muro de bloque\",1,\"40x8\",107.52,3.9822,359,239,180,160,5" + reserved + "0\r\n"
                 "\"3\",\"Columnas\",1,\"10x12\",8.2467,0.3054,28,19,14,13,5" + reserved + "0\r\n");
    }
};

// QTEST_MAIN supplies main() with a QApplication, which the widgets need.
QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
