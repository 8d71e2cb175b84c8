// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mixyourown/bandslider.h"
#include "mixyourown/ratioeditor.h"
#include "mixyourown/ratioeditordialog.h"
#include "platformwidgets/inputalert.h"
#include "mixyourown/mixturemodel.h"

#include <QClipboard>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace mixyourown;
using namespace Qt::StringLiterals;

namespace {

// A controller over a table holding the built-in mixtures, answering its duplicate question.
struct Fixture
{
    // Table the controller edits; loadDefaultMixtures fills it with the built-in rows, which
    // number four here, since a refused Add leaves rowCount() at 4 and an accepted one makes it 5.
    MixtureModel table;
    // Controller that every RatioEditorDialog in these tests is built on; the dialog reads its
    // start values from it and reports ratioAdded() and ratioName() through it.
    RatioEditor controller;
    // Counts calls to the duplicate lookup, so a test can prove that Add asks exactly once and
    // that Apply in Edit mode never asks.
    int questions = 0;

    // Mode defaults to AddNew; tests pass AddSimilar or Edit to start from a table row instead of
    // the dialog's own start values.
    explicit Fixture(quint8 mode = RatioEditor::AddNew)
    {
        table.loadDefaultMixtures();
        controller.setTable(&table);
        controller.setMode(mode);
        // The lookup lambda captures this and reads table, so the Fixture must stay in place for
        // as long as the controller may call it; each call is counted before it is answered from
        // the table.
        controller.setMixtureLookup([this](double b, double s, double a, double g) {
            ++questions;
            return table.findMixture(b, s, a, g);
        });
    }

    // Gives the controller a row's numbers as texts, as the user would see them, through
    // numtext::general; each test calls this before it constructs the dialog, which takes its
    // start values from the controller.
    void startFromRow(int row)
    {
        const MixtureRow &r = table.row(row);
        controller.setRow(row);
        controller.setBagsPerYard(estimator::numtext::general(r.bagsPerYard));
        controller.setSandPerYard(estimator::numtext::general(r.sandPerYard));
        controller.setStonePerYard(estimator::numtext::general(r.stonePerYard));
        controller.setWaterPerBag(estimator::numtext::general(r.waterPerBag));
        // The row's strength becomes the description text; startDescriptionIsNotFiltered shows it
        // is displayed unfiltered.
        controller.setDescription(r.strength);
    }
};

// Reads a child by object name, trying QLabel first and then QLineEdit; a name that matches
// neither gives a "<missing name>" text, so a wrong name fails the comparison with a readable
// value instead of a null dereference.
QString text(RatioEditorDialog &editor, const QString &name)
{
    if (auto *label = editor.findChild<QLabel *>(name))
        return label->text();
    if (auto *box = editor.findChild<QLineEdit *>(name))
        return box->text();
    return u"<missing "_s + name + u'>';
}

// The three parts of the ratio shown as labels, in the order the tests compare them: cement, sand,
// stone.
QStringList ratioLabels(RatioEditorDialog &editor)
{
    return {text(editor, u"lblRatio(0)"_s), text(editor, u"lblRatio(1)"_s), text(editor, u"lblRatio(2)"_s)};
}

QStringList sliderTexts(RatioEditorDialog &editor)
{
    return {text(editor, u"txtCSA(0)"_s), text(editor, u"txtCSA(1)"_s), text(editor, u"txtCSA(2)"_s),
            text(editor, u"txtCSA(3)"_s)};
}

// One button serves both modes; its text is "&Add" in the add modes and "&Apply" in Edit.
void clickAdd(RatioEditorDialog &editor)
{
    editor.findChild<QPushButton *>(u"cmdAdd"_s)->click();
}

} // namespace

class RatioEditorDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startState()
    {
        Fixture f;
        RatioEditorDialog editor(f.controller, nullptr);
        QCOMPARE(editor.windowTitle(), u"Add New Mix Your Own Ratio"_s);
        QCOMPARE(editor.findChild<QPushButton *>(u"cmdAdd"_s)->text(), u"&Add"_s);
        // The start labels follow from the start sliders: bags at 50 steps, sand at 51 and stone
        // at 74 give "2.75" and "4", matching the rows "start sand" and "start stone rounds up to
        // a whole" of the logic test.
        QCOMPARE(ratioLabels(editor), QStringList({u"1"_s, u"2.75"_s, u"4"_s}));
        QCOMPARE(sliderTexts(editor), QStringList({u"6"_s, u"5"_s, u"0.51"_s, u"0.74"_s}));
        QCOMPARE(text(editor, u"txtDescription"_s), u"Moderately strong"_s);
        QCOMPARE(text(editor, u"lblWater"_s), u"Water is aprox. 6 gallons per 1 cu foot of cement\n"
                                              "One (94lb) bag of cement = 1 cu foot of cement"_s);
        QCOMPARE(text(editor, u"lblCSA(1)"_s), u"94lb Cement (bags):"_s);
        // Each slider runs over steps 1 to 100 and carries a marked band; these pairs are the band
        // ends expected for sliders 0 to 3.
        const QList<std::pair<int, int>> bands = {{40, 80}, {10, 100}, {20, 100}, {30, 100}};
        for (int i = 0; i < 4; ++i) {
            BandSlider *slider = editor.slider(i);
            QCOMPARE(slider->objectName(), u"sldrCSA("_s + QString::number(i) + u')');
            QCOMPARE(std::pair(slider->minimum(), slider->maximum()), std::pair(1, 100));
            QCOMPARE(std::pair(slider->bandFrom(), slider->bandTo()), bands[i]);
        }
        // No alert is shown before the user has done anything.
        QVERIFY(!editor.alert()->isVisibleTo(&editor));
        editor.show(); // the band is painted without fault
        // Waits until the window is really exposed, so the slider bands are painted during the
        // test and not skipped.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
    }

    void slidersMoveTheTextsAndTheRatio()
    {
        Fixture f;
        RatioEditorDialog editor(f.controller, nullptr);
        // Least bags with most sand and stone gives the largest parts, 270 each, as in the logic
        // test's "least bags, most sand" row.
        editor.slider(1)->setValue(1);
        editor.slider(2)->setValue(100);
        editor.slider(3)->setValue(100);
        QCOMPARE(ratioLabels(editor), QStringList({u"1"_s, u"270"_s, u"270"_s}));
        QCOMPARE(sliderTexts(editor), QStringList({u"6"_s, u"0.1"_s, u"1.00"_s, u"1.00"_s}));
        // Bags 4, sand 9 and stone 27 give exact parts just below and just above a half in the
        // second decimal, which round to "6.07" and "18.23".
        editor.slider(1)->setValue(4);
        editor.slider(2)->setValue(9);
        editor.slider(3)->setValue(27);
        QCOMPARE(ratioLabels(editor), QStringList({u"1"_s, u"6.07"_s, u"18.23"_s}));
    }

    void addingTheStartStateFindsTheBuiltInDuplicate()
    {
        Fixture f;
        RatioEditorDialog editor(f.controller, nullptr);
        // The dialog's untouched start values equal a built-in row, so this Add asks the lookup
        // once and is refused.
        clickAdd(editor);
        QCOMPARE(f.questions, 1);
        // A refused Add leaves the table at its four built-in rows.
        QCOMPARE(f.table.rowCount(), 4);
        QVERIFY(editor.alert()->isVisibleTo(&editor));
        QCOMPARE(editor.alert()->message(), u"Mix ratio was already found in your custom (mix your own) mixtures"_s);
        // Duplicate alerts use the up-arrow icons; description alerts use the down-arrow ones.
        QCOMPARE(editor.alert()->iconImage(), u"UpArrow"_s);
        QCOMPARE(editor.alert()->iconImageFlashed(), u"IvUpArrow"_s);
        // Both the dialog and the controller report that nothing was added.
        QVERIFY(!editor.ratioAdded());
        QVERIFY(!f.controller.ratioAdded());

        // One step away it is new; the same Add again is then a duplicate.
        editor.slider(3)->setValue(75);
        // Stone at 75 steps instead of 74 is not in the table, so this Add succeeds, and the new
        // ratio's name shows the stone part as 4.05.
        clickAdd(editor);
        QCOMPARE(f.table.rowCount(), 5);
        QVERIFY(!editor.alert()->isVisibleTo(&editor));
        QVERIFY(editor.ratioAdded());
        QVERIFY(f.controller.ratioAdded());
        QCOMPARE(f.controller.ratioName(), u"1 - 2.75 - 4.05"_s);
        // The stored stone value is the slider text 0.75, and a new row is for one yard.
        QCOMPARE(f.table.row(4).stonePerYard, 0.75);
        QCOMPARE(f.table.row(4).yardsText, u"1"_s);
        // The same values now match the row just added, so this Add is refused and the table stays
        // at five rows.
        clickAdd(editor);
        QCOMPARE(f.table.rowCount(), 5);
        QVERIFY(editor.ratioAdded()); // never returns to false
    }

    void addSimilarStartsFromTheRow()
    {
        // AddSimilar starts from a row's numbers but still adds a new row, so its title is the
        // same as AddNew's.
        Fixture f(RatioEditor::AddSimilar);
        f.startFromRow(0);
        RatioEditorDialog editor(f.controller, nullptr);
        QCOMPARE(editor.windowTitle(), u"Add New Mix Your Own Ratio"_s);
        // Row 0 shows water 6, bags 7, sand 0.49 and stone 0.67, giving the ratio 1 - 1.89 - 2.58.
        QCOMPARE(sliderTexts(editor), QStringList({u"6"_s, u"7"_s, u"0.49"_s, u"0.67"_s}));
        QCOMPARE(ratioLabels(editor), QStringList({u"1"_s, u"1.89"_s, u"2.58"_s}));
        QCOMPARE(text(editor, u"txtDescription"_s), u"Ratio Strongest"_s);
        // Adding row 0's numbers unchanged finds row 0 itself, so the table keeps four rows.
        clickAdd(editor);
        QCOMPARE(f.table.rowCount(), 4);
        // Water at 61 steps makes the ratio new; the row is stored with waterPerBag 6.1 from the
        // slider text.
        editor.slider(0)->setValue(61);
        clickAdd(editor);
        QCOMPARE(f.table.rowCount(), 5);
        QCOMPARE(f.table.row(4).waterPerBag, 6.1);
    }

    void editStartsOnTheNearestStepAndAppliesWithoutDuplicateTest()
    {
        Fixture f(RatioEditor::Edit);
        // A row with 4.56 bags, between two slider steps, and 12 gallons of water, above the
        // slider's range; rescaling to 4 yards gives it a yardsText of "4".
        f.table.appendRow(MixtureRow::oneYard(u"odd"_s, 4.56, 0.5, 0.5, 12, u"old"_s));
        f.table.rescaleMixtures(4);
        f.startFromRow(4);
        // A blank description is stored as an empty strength.
        f.controller.setDescription(u"   "_s);
        RatioEditorDialog editor(f.controller, nullptr);
        QCOMPARE(editor.windowTitle(), u"Edit Mix Your Own Ratio"_s);
        QCOMPARE(editor.findChild<QPushButton *>(u"cmdAdd"_s)->text(), u"&Apply"_s);
        // 4.56 bags is placed on the nearest step, 46, which is 4.6 bags.
        QCOMPARE(editor.slider(1)->value(), 46);
        QCOMPARE(editor.slider(0)->value(), 100); // 12 gallons is beyond the slider
        clickAdd(editor);
        // Edit never asks the duplicate lookup.
        QCOMPARE(f.questions, 0);
        const MixtureRow &row = f.table.row(4);
        // The row takes the slider values, not its old ones: 4.56 becomes 4.6 and 12 gallons
        // becomes 10, the slider's top.
        QCOMPARE(row.bagsPerYard, 4.6);
        QCOMPARE(row.waterPerBag, 10.0);
        QCOMPARE(row.yardsText, u"4"_s); // left for the rescale that follows the editor
        QCOMPARE(row.bagsText, u"4.6"_s);
        // The water text is bags times water per bag: 4.6 × 10 = 46.
        QCOMPARE(row.waterText, u"46"_s);
        QCOMPARE(row.strength, QString());
        QVERIFY(f.controller.ratioAdded());

        // Apply with another row's numbers rewrites this row all the same.
        editor.slider(0)->setValue(60);
        // These are row 0's steps; Apply writes them into row 4 without a duplicate test, so no
        // row is added and row 4 takes row 0's label.
        editor.slider(1)->setValue(70);
        editor.slider(2)->setValue(49);
        editor.slider(3)->setValue(67);
        clickAdd(editor);
        QCOMPARE(f.table.rowCount(), 5);
        QCOMPARE(f.table.row(4).ratioLabel, u"1 - 1.89 - 2.58"_s);
    }

    // A start value that is not a number leaves its slider where it was.
    void startValueThatIsNoNumberKeepsTheSlider()
    {
        Fixture f(RatioEditor::AddSimilar);
        f.startFromRow(1);
        f.controller.setSandPerYard(u"much"_s);
        RatioEditorDialog editor(f.controller, nullptr);
        // Sand "much" cannot be read, so slider 2 keeps 51, the start step seen in startState,
        // while the bags slider still takes row 1's value.
        QCOMPARE(editor.slider(2)->value(), 51);
        QCOMPARE(editor.slider(1)->value(), 60);
    }

    // Each row gives a key, its modifiers and the text the key event carries; a control character
    // is named in the alert by its key combination, here Ctrl+B for character 2.
    void descriptionRefusesPunctuationAndControlCodes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown"); // between the parentheses of the message
        QTest::newRow("hyphen") << int(Qt::Key_Minus) << 0 << u"-"_s << u"-"_s;
        QTest::newRow("full stop") << int(Qt::Key_Period) << 0 << u"."_s << u"."_s;
        QTest::newRow("a control code, named by its keys")
            << int(Qt::Key_B) << int(Qt::ControlModifier) << QString(QChar(2)) << u"Ctrl+B"_s;
    }

    // Each refused key is sent after "ab" has been typed, so the test shows that the text is left
    // unchanged and the alert names the character.
    void descriptionRefusesPunctuationAndControlCodes()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Fixture f;
        RatioEditorDialog editor(f.controller, nullptr);
        auto *description = editor.findChild<QLineEdit *>(u"txtDescription"_s);
        // The description starts as "Moderately strong", so it is cleared before typing.
        description->clear();
        QTest::keyClicks(description, u"ab"_s);
        // A hand-made event carries exactly the given text, including control character 2, to the
        // line edit's key handling.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), typed);
        QCoreApplication::sendEvent(description, &press);
        QCOMPARE(description->text(), u"ab"_s);
        QVERIFY(editor.alert()->isVisibleTo(&editor));
        QCOMPARE(editor.alert()->message(), u"Can not have ( "_s + shown + u" ) in Description");
        QCOMPARE(editor.alert()->iconImage(), u"DownArrow"_s);
        QCOMPARE(editor.alert()->iconImageFlashed(), u"IvDownArrow"_s);

        // An accepted character stops the alert and is entered.
        QTest::keyClicks(description, u"c 1_"_s);
        // Letters, space, digits and underscore are accepted.
        QCOMPARE(description->text(), u"abc 1_"_s);
        QVERIFY(!editor.alert()->isVisibleTo(&editor));
    }

    // Text that does not come from a key (a middle-click paste of the selection and an input
    // method both go through insert()) passes the same filter: control characters are dropped,
    // and a refused character keeps the whole insertion out and the alert names each refused one.
    void descriptionFiltersTextThatArrivesWithoutKeys_data()
    {
        QTest::addColumn<QString>("inserted");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("shown"); // empty: accepted
        // Both refused characters are named once each in order of appearance, separated by a
        // space, although the full stop occurs twice.
        QTest::newRow("with a hyphen and full stops") << u"x-y.z."_s << u"ab"_s << u"- ."_s;
        // BEL, CR and LF are dropped silently, leaving the "x" between "a" and "b", and no alert
        // is shown.
        QTest::newRow("with control codes") << u"x\u0007\r\n"_s << u"axb"_s << QString();
        // The refused insertion would replace the selection; because it is refused, the selected
        // "ab" stays.
        QTest::newRow("replacing the selection") << u"1/2"_s << u"ab"_s << u"/"_s;
        // An accented letter above ASCII is accepted, as descriptionRejects shows for 0xE9.
        QTest::newRow("plain text") << u"x_1 \u00E9"_s << u"ax_1 \u00E9b"_s << QString();
    }

    void descriptionFiltersTextThatArrivesWithoutKeys()
    {
        QFETCH(QString, inserted);
        QFETCH(QString, expected);
        QFETCH(QString, shown);
        Fixture f;
        RatioEditorDialog editor(f.controller, nullptr);
        editor.show();
        auto *description = editor.findChild<QLineEdit *>(u"txtDescription"_s);
        description->setText(u"ab"_s);
        // The data tag decides whether the insertion replaces the whole text or goes between "a"
        // and "b".
        if (QString::fromLatin1(QTest::currentDataTag()).startsWith(u"replacing"))
            description->selectAll();
        else
            description->setCursorPosition(1);
        description->insert(inserted);
        QCoreApplication::processEvents(); // the text is mended, or the alert shown, once the edit has ended
        QCOMPARE(description->text(), expected);
        // The alert is shown only when the row names refused characters.
        QCOMPARE(editor.alert()->isVisibleTo(&editor), !shown.isEmpty());
        if (!shown.isEmpty())
            QCOMPARE(editor.alert()->message(), u"Can not have ( "_s + shown + u" ) in Description");
    }

    // Ctrl+V and Shift+Insert paste as in any text box; a copied line's break is dropped.
    void descriptionTakesAPaste_data()
    {
        // Both common paste shortcuts are tried.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
    }

    void descriptionTakesAPaste()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Fixture f;
        RatioEditorDialog editor(f.controller, nullptr);
        editor.show();
        auto *description = editor.findChild<QLineEdit *>(u"txtDescription"_s);
        description->setText(u"Walk"_s);
        description->setFocus();
        // Moves the cursor to the end without selecting, so the paste appends.
        description->end(false);
        // The leading space is kept and the trailing line break dropped.
        QGuiApplication::clipboard()->setText(u" Clean\n"_s);
        QTest::keyClick(description, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCoreApplication::processEvents();
        QCOMPARE(description->text(), u"Walk Clean"_s);
        // The cursor ends after the pasted text: 4 characters of "Walk" plus 6 of " Clean" gives
        // 10.
        QCOMPARE(description->cursorPosition(), 10);
        QVERIFY(!editor.alert()->isVisibleTo(&editor));

        // What the description may not hold keeps the whole paste out, and is named.
        QGuiApplication::clipboard()->setText(u"x/y; z"_s);
        QTest::keyClick(description, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCoreApplication::processEvents();
        QCOMPARE(description->text(), u"Walk Clean"_s);
        QVERIFY(editor.alert()->isVisibleTo(&editor));
        QCOMPARE(editor.alert()->message(), u"Can not have ( / ; ) in Description"_s);
    }

    // A stored strength with a refused character (from an older mixture file) is shown as it is;
    // only new text is filtered.
    void startDescriptionIsNotFiltered()
    {
        // The stored description holds a comma and a hyphen, both of which descriptionRejects
        // refuses.
        Fixture f(RatioEditor::Edit);
        f.startFromRow(0);
        f.controller.setDescription(u"3,000 psi - walks"_s);
        RatioEditorDialog editor(f.controller, nullptr);
        auto *description = editor.findChild<QLineEdit *>(u"txtDescription"_s);
        QCOMPARE(description->text(), u"3,000 psi - walks"_s);
        // Puts the cursor at the end so the insertion appends.
        description->setCursorPosition(int(description->text().size()));
        description->insert(u" ok"_s);
        // Only the inserted " ok" is checked; the comma and hyphen already in the text do not
        // block it.
        QCOMPARE(description->text(), u"3,000 psi - walks ok"_s);
    }
};

QTEST_MAIN(RatioEditorDialogTest)
#include "tst_ratioeditordialog.moc"
