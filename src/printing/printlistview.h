#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QAbstractItemModel;

namespace printing {

class PrintSurface;

// A list as its view shows it: the model's rows, each column's width on screen and the view's
// name, which names the list's column switches ("lsvJS_Column2").
struct ListToPrint
{
    const QAbstractItemModel *model = nullptr;
    QString name;
    QList<int> columnWidths; // pixels, one per model column; a missing width counts as 0
    double pixelsPerInch = 96; // the window's scale
};

// Prints a list as a paged report: a centred title on the first page, the column headings on
// every page, one line per row, optional rules, and a one-inch reserve at the bottom of a page.
// The columns printed are those switched on in section IniFileSectionName of IniFilePath.
class clsPrintLV final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    const ListToPrint &lvToPrint() const { return m_list; }
    void setLvToPrint(const ListToPrint &list) { m_list = list; }
    QString IniFilePath() const { return m_iniFilePath; }
    void setIniFilePath(const QString &path) { m_iniFilePath = path; }
    QString IniFileSectionName() const { return m_iniSection; }
    void setIniFileSectionName(const QString &section) { m_iniSection = section; }

    // Prints every row on `surface` and ends the document; on a failure the document is aborted
    // and PrintError raised instead of PrintComplete. `Orientation` non-zero prints portrait.
    // True when the document was ended normally.
    bool PrintListView(PrintSurface &surface, double sngRowSpacing, int intItemFontSize, const QString &strHeader,
                       int Orientation, bool ShowGrid);

Q_SIGNALS:
    void PrintStart();
    void PrintComplete();
    void PrintError();

private:
    bool IsColumnPrinted(int column) const; // column from 1
    void ReadColumnSwitches();
    void ComputeColumnStops();
    void PrintColumnHeadings();
    void DrawColumnRules();
    int columnCount() const;
    QString cellText(int row, int column) const; // both from 1

    ListToPrint m_list;
    QString m_iniFilePath;
    QString m_iniSection;

    PrintSurface *m_surface = nullptr; // only while PrintListView runs
    int m_itemFontSize = 6;
    double m_lineHeight = 0;
    double m_tableTop = 0;
    QList<double> m_columnStops; // index c - 1
    QList<bool> m_printed;       // index c - 1
};

} // namespace printing
