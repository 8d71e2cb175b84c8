// SPDX-FileCopyrightText: 2026 Fernhollow Software
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

namespace app {
namespace {

// The seven come after the flag, so the check below wants eight items in all, as in "--calculate
// slab 0 1 10 10 4 5".
constexpr int kCalculateArguments = 7;

// --calculate's LENGTH WIDTH HEIGHT are the boxes the first shapes share; the others have
// inputs of their own, which --section names.
bool calculateTakes(const estimator::Shape &shape)
{
    // Only shapes whose rows join their dimensions into shared boxes pass here, so --calculate
    // rejects the others and shapeChoices lists only these.
    return shape.rowInputs == estimator::RowInputs::JoinedDimensions;
}

// "1 (slab), 2 (block), 3 (column)": the codes and words the table of shapes takes.
QString shapeChoices()
{
    // Built from the table each time, so the error text follows whatever shapes the table holds.
    QStringList choices;
    for (const estimator::Shape &shape : estimator::shapes()) {
        if (calculateTakes(shape))
            choices << QString::number(shape.code) + u" (" + QLatin1StringView(shape.word) + u')';
    }
    return choices.join(QStringLiteral(", "));
}

QString shapeWords()
{
    // Unlike shapeChoices this lists every shape, since --section takes them all.
    QStringList words;
    for (const estimator::Shape &shape : estimator::shapes())
        words << QLatin1StringView(shape.word);
    return words.join(QStringLiteral(", "));
}

// The names --section takes for a shape: quantity, waste and its inputs.
QStringList sectionNames(const estimator::Shape &shape)
{
    // The order matters: quantity at index 0, waste at 1, then the shape's inputs from index 2 in
    // their table order, which parseSection uses to find an input's slot.
    QStringList names{QStringLiteral("quantity"), QStringLiteral("waste")};
    for (const estimator::ShapeInput &input : shape.inputs)
        names << QLatin1StringView(input.word);
    return names;
}

// 0, 1 or inches, feet, 8, 12; -1 when the text names no option.
int sizeOption(const QString &text)
{
    // Trimmed and lower-cased first, so " Feet " reads as the second option; any other text, such
    // as "2", gives -1 and --calculate rejects it.
    const QString name = text.trimmed().toLower();
    if (name == u"0" || name == u"inches" || name == u"8")
        return estimator::InchesOrEightInchBlock;
    if (name == u"1" || name == u"feet" || name == u"12")
        return estimator::FeetOrTwelveInchBlock;
    return -1;
}

// All other fields of the line stay at their defaults; callers return it at once, so no later
// check runs after a failure.
CommandLine failure(QString message)
{
    CommandLine line;
    line.action = CommandLine::Action::Error;
    line.error = std::move(message);
    return line;
}

} // namespace

namespace {

// --section SHAPE [--units us|metric] [--option 0|1] NAME=VALUE...: left out, the units are US,
// the quantity is 1, the waste 0 and an input empty, as a box nothing was typed into counts.
CommandLine parseSection(const QStringList &arguments)
{
    // arguments.at(0) is "--section" itself, so at least the shape must follow.
    if (arguments.size() < 2)
        return failure(QCoreApplication::translate("app", "--section needs a shape: one of %1").arg(shapeWords()));
    // An unknown shape fails here, before any NAME=VALUE is read, so the error lists shapes rather
    // than names.
    const estimator::Shape *shape = estimator::shapeByName(arguments.at(1));
    if (!shape)
        return failure(QCoreApplication::translate("app", "unknown shape \"%1\": use one of %2")
                           .arg(arguments.at(1), shapeWords()));
    CommandLine line;
    line.action = CommandLine::Action::Calculate;
    estimator::SectionInputs &section = line.section;
    // Field order here is shape code, size option, quantity, inputs, waste; the inputs start
    // empty, as boxes nothing was typed into.
    section = {shape->code, estimator::InchesOrEightInchBlock, QStringLiteral("1"), {}, QStringLiteral("0")};
    // Names are compared lower-cased below, and given records each one so a repeat in any letter
    // case is caught.
    const QStringList names = sectionNames(*shape);
    QStringList given;
    bool optionGiven = false;
    bool unitsGiven = false;
    for (qsizetype i = 2; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--units") {
            // The ++i makes the next argument the value and skips it in the loop; when --units
            // comes last, value() gives an empty string, which fails the check.
            const QString value = arguments.value(++i).trimmed().toLower();
            if (unitsGiven || (value != u"us" && value != u"metric"))
                return failure(QCoreApplication::translate("app", "--units takes us or metric, once"));
            unitsGiven = true;
            line.units = value == u"metric" ? estimator::UnitSystem::Metric : estimator::UnitSystem::US;
            continue;
        }
        if (argument == u"--option") {
            // Shapes without a size option reject --option before its value is read, so the error
            // names the shape rather than the value.
            if (!shape->hasSizeOption())
                return failure(QCoreApplication::translate("app", "%1 has no size option").arg(QLatin1StringView(shape->word)));
            const QString value = arguments.value(++i);
            // The value is not trimmed, unlike --units, so "1 " is rejected, and a second --option
            // fails even with the same value.
            if (optionGiven || (value != u"0" && value != u"1"))
                return failure(QCoreApplication::translate("app", "--option takes 0 or 1, once"));
            optionGiven = true;
            section.sizeOption = value.toInt();
            continue;
        }
        // With no '=', left(-1) gives the whole argument, so the name is still computed; equals <
        // 0 then rejects it.
        const qsizetype equals = argument.indexOf(u'=');
        const QString name = argument.left(equals).trimmed().toLower();
        // Anything starting with "--" is rejected even when it holds '=', so "--length=5" fails
        // rather than setting length.
        if (equals < 0 || argument.startsWith(u"--") || !names.contains(name))
            return failure(QCoreApplication::translate("app", "\"%1\" is not NAME=VALUE for %2: the names are %3")
                               .arg(argument, QLatin1StringView(shape->word), names.join(QStringLiteral(", "))));
        // "Length=1 length=2" counts as twice, since both lower-case to the same name.
        if (given.contains(name))
            return failure(QCoreApplication::translate("app", "%1 is given twice").arg(name));
        given << name;
        // Everything after the first '=' is the value, untrimmed: "length=10'=6" gives "10'=6",
        // and "length=" sets an empty input.
        const QString value = argument.sliced(equals + 1);
        // Any name besides quantity and waste is an input, at its place in names minus the two
        // that lead the list.
        if (name == u"quantity")
            section.quantity = value;
        else if (name == u"waste")
            section.waste = value;
        else
            section.inputs[std::size_t(names.indexOf(name) - 2)] = value;
    }
    // Returned straight from parseCommandLine, so the further-arguments check there never applies
    // to --section.
    return line;
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    // The arguments start after the program name: the first is the option or job file.
    CommandLine line;
    // With no arguments the default line comes back unchanged, with no action or job file set
    // here.
    if (arguments.isEmpty())
        return line;
    const QString &first = arguments.first();
    if (first == u"--help" || first == u"-h") {
        line.action = CommandLine::Action::Help;
    } else if (first == u"--version" || first == u"-v") {
        line.action = CommandLine::Action::Version;
    } else if (first == u"--calculate") {
        // The count is exact: six or nine arguments both fail, and the message gives how many
        // came.
        if (arguments.size() != 1 + kCalculateArguments)
            return failure(QCoreApplication::translate("app", "--calculate takes 7 arguments: SHAPE OPTION QUANTITY "
                                                              "LENGTH WIDTH HEIGHT WASTE (got %1)")
                               .arg(arguments.size() - 1));
        // A known shape that --calculate does not take gets the same "unknown shape" message,
        // listing only the shapes it does take.
        const estimator::Shape *shape = estimator::shapeByName(arguments.at(1));
        if (!shape || !calculateTakes(*shape))
            return failure(QCoreApplication::translate("app", "unknown shape \"%1\": use one of %2")
                               .arg(arguments.at(1), shapeChoices()));
        // The option text may be a digit, a unit word or a block size, as sizeOption reads it.
        const int option = sizeOption(arguments.at(2));
        if (option < 0)
            return failure(QCoreApplication::translate("app", "unknown size option \"%1\": use 0 (inches, 8-inch "
                                                              "block) or 1 (feet, 12-inch block)")
                               .arg(arguments.at(2)));
        line.action = CommandLine::Action::Calculate;
        // The five box texts go through as typed, in order quantity, length, width, height, waste;
        // reading them as numbers is left to sectionFromBoxes.
        line.section = estimator::sectionFromBoxes(shape->code, option, arguments.at(3), arguments.at(4),
                                                   arguments.at(5), arguments.at(6), arguments.at(7));
    } else if (first == u"--section") {
        // parseSection checks its own arguments, so the count check at the end is skipped.
        return parseSection(arguments);
    } else if (first == u"--summary" || first == u"--costs") {
        // Exactly one job file after the flag; both flags share the parse and differ only in the
        // action.
        if (arguments.size() != 2)
            return failure(QCoreApplication::translate("app", "%1 takes one job file").arg(first));
        line.action = first == u"--summary" ? CommandLine::Action::Summary : CommandLine::Action::Costs;
        line.jobFile = arguments.at(1);
        return line;
    } else if (first == u"--export-pdf" || first == u"--export-csv") {
        // The output file comes before the job file, and both must be there.
        if (arguments.size() != 3)
            return failure(QCoreApplication::translate("app", "%1 takes an output file and a job file: %1 OUT FILE.cej")
                .arg(first));
        line.action = first == u"--export-pdf" ? CommandLine::Action::ExportPdf : CommandLine::Action::ExportCsv;
        line.outputFile = arguments.at(1);
        line.jobFile = arguments.at(2);
        return line;
    } else if (first == u"--print") {
        line.action = CommandLine::Action::Print;
        // The only form with a named printer is exactly "--print --printer NAME FILE"; --printer
        // after the file is rejected.
        if (arguments.size() == 4 && arguments.at(1) == u"--printer") {
            line.printerName = arguments.at(2);
            line.jobFile = arguments.at(3);
        } else if (arguments.size() == 2 && !arguments.at(1).startsWith(u"--")) {
            line.jobFile = arguments.at(1);
        } else {
            return failure(QCoreApplication::translate("app", "--print takes a job file, with --printer NAME before "
                                                              "it for a named printer"));
        }
        // A printer name of only spaces counts as none; the size test keeps this to the --printer
        // form, where the name was given.
        if (line.printerName.trimmed().isEmpty() && arguments.size() == 4)
            return failure(QCoreApplication::translate("app", "--printer needs the name of a printer"));
        return line;
    } else if (first.startsWith(u'-')) {
        // Any other first argument starting with '-' is rejected, so a job file whose name starts
        // with '-' cannot be opened this way.
        return failure(QCoreApplication::translate("app", "unknown option \"%1\"").arg(first));
    } else {
        // A job file to open, as the file manager passes it.
        line.jobFile = first;
    }
    // Help, version and a plain job file reach here; "slabrook a.cej b.cej" fails, while
    // --calculate, already counted exactly above, is let through.
    if (line.action != CommandLine::Action::Calculate && arguments.size() > 1)
        return failure(QCoreApplication::translate("app", "%1 takes no further arguments").arg(first));
    return line;
}

QString usageText()
{
    // One translatable string under the "app" context; the forms and counts it lists are the ones
    // parseCommandLine and parseSection enforce.
    return QCoreApplication::translate("app", "Usage: slabrook [JOBFILE | OPTION]\n"
        "Estimate concrete for footings, slabs, block walls, columns, stairs, curbs and\n"
        "gutters, round slabs and post holes.\n"
        "\n"
        "With no option the program's window opens, showing JOBFILE (.cej) when one is given.\n"
        "\n"
        "  --calculate SHAPE OPTION QUANTITY LENGTH WIDTH HEIGHT WASTE\n"
        "        print the eight figures of one section, one a line: preliminary cubic\n"
        "        feet and yards, total cubic feet and yards with waste, and the bags of\n"
        "        40, 60, 80 and 90 lb.\n"
        "        SHAPE   1 or slab (footing or slab), 2 or block (block fill),\n"
        "                3 or column (round column or pillar)\n"
        "        OPTION  0: height in inches (8-inch block), 1: in feet (12-inch block)\n"
        "        LENGTH and WIDTH in feet; HEIGHT is the thickness, the wall height\n"
        "        or the diameter; WASTE in percent. Texts are read as typed in the window.\n"
        "  --section SHAPE [--units us|metric] [--option 0|1] NAME=VALUE...\n"
        "        print the figures of a section of any shape, its inputs named: in US\n"
        "        units (the default) the same eight; with --units metric six, the\n"
        "        preliminary and total cubic metres and the bags of 20, 25, 30 and\n"
        "        40 kg. Beside quantity (1 when left out) and waste (0 when left out),\n"
        "        each SHAPE takes these NAMEs; an input left out counts as 0:\n"
        "          slab      length width (ft), thickness (in; --option 1: ft)\n"
        "          block     length height (ft; --option 0: 8-inch block, 1: 12-inch)\n"
        "          column    height (ft), diameter (in; --option 1: ft)\n"
        "          stairs    steps, rise tread (in), width (ft), landing (in)\n"
        "          curb      length (ft), curbwidth curbheight gutterwidth flag (in)\n"
        "          circle    diameter (ft), thickness (in; --option 1: ft)\n"
        "          posthole  diameter depth postwidth postthickness gravel (in)\n"
        "        A length also reads as feet and inches: 10' 6\", 10 ft 6 in, 6 1/2\".\n"
        "        In metric units an input in feet above is in metres and one in inches\n"
        "        in centimetres, each a plain number; block's --option 0 is 200 mm\n"
        "        block and 1 is 300 mm block.\n"
        "  --summary JOBFILE\n"
        "        print the job totals the window shows for JOBFILE with the stored prices,\n"
        "        tax and truck limits: one line per box, its name, a tab and its text\n"
        "        (txtTJCF, txtTJCY, txtTrucks, txtYC, txtB40 to txtB90, txtTP40 to txtTP90,\n"
        "        then the bag weights as txtB40.ToolTipText to txtB90.ToolTipText).\n"
        "        A metric job prints txtTJCM (cubic metres), txtTrucks, txtYC, txtB1 to\n"
        "        txtB4, txtTP1 to txtTP4, then txtB1.ToolTipText to txtB4.ToolTipText\n"
        "        (weights in kg).\n"
        "        Exit code 1 when the file could not be read whole.\n"
        "  --costs JOBFILE\n"
        "        print what JOBFILE costs three ways with the stored prices, fees and\n"
        "        mixture, one line each, fields separated by tabs:\n"
        "          bags        the best priced bag size, its count, its cost with tax\n"
        "          readymix    the volume ordered (rounded up to the order increment),\n"
        "                      the truck loads, the cost with fees and tax\n"
        "          mixyourown  the mixture's ratio, its cement bags, sand and stone\n"
        "                      (cubic yards), the cost with tax (US jobs only)\n"
        "          cheapest    bags, readymix, mixyourown or none\n"
        "        An option without a price prints - in its fields. Exit code 1 when the\n"
        "        file could not be read whole.\n"
        "  --export-pdf OUT.pdf JOBFILE\n"
        "        write the estimate report of JOBFILE to OUT.pdf, as File > Export PDF\n"
        "        does, with the stored print options, printer paper and prices; it ends\n"
        "        with the costs and the inputs they come from.\n"
        "  --export-csv OUT.csv JOBFILE\n"
        "        write the job's rows, summary figures and the four lines of --costs to\n"
        "        OUT.csv (UTF-8, plain numbers).\n"
        "  Every job command speaks the job file's units: a metric job's report, CSV and\n"
        "  summary give cubic metres and the stored metric bags, prices and truck limits.\n"
        "  --print [--printer NAME] JOBFILE\n"
        "        print the estimate report of JOBFILE on the stored printer choice, or on\n"
        "        the printer NAME, or on the default printer when none is stored. Exit\n"
        "        code 1, and nothing printed, when the job can be read only in part, the\n"
        "        print service does not answer, the stored printer is no longer\n"
        "        installed, there is no such printer or no default one. What the printer\n"
        "        cannot do of the stored choice is said on standard error.\n"
        "  --help       show this help\n"
        "  --version    show the version\n"
        "\n"
        "Examples: slabrook --calculate slab 0 1 10 10 4 5\n"
        "          slabrook --section stairs steps=3 rise=7 tread=11 width=3\n"
        "          slabrook --section slab --units metric length=5 width=4 thickness=10\n");
}

void printSectionFigures(const estimator::SectionInputs &section, estimator::UnitSystem units, QTextStream &out)
{
    // A generic lambda, so the same loop prints the metric and the US figure sets, one figure text
    // a line.
    const auto print = [&out](const auto &figures) {
        for (const QString &figure : estimator::figureTexts(figures))
            out << figure << u'\n';
    };
    // The units alone pick the calculation; the section's inputs go to either one unchanged.
    if (units == estimator::UnitSystem::Metric)
        print(estimator::calculateMetricSection(section));
    else
        print(estimator::calculateSection(section));
}

} // namespace app
