/*
 * Compares a raw save-parameter record with a table of the field values its application uses. The
 * application name picks both the table and the number of fields, and the record is then read as
 * one pointer followed by 32-bit integers. A record that fits one row completely is accepted.
 * Otherwise the row with the fewest differences is used for the message.
 */
#include "vsaverecordcheck.h"

#include <QMap>
#include <QStringList>
#include <QVector>

#include <cstdint>

#include "ivdocument.h"

namespace {

// One kind of save: the values each field may hold (a field not listed holds 0).
struct Row
{
    const char *name;
    // Keyed by field number, where field 1 is the medium pointer and field 2 the first integer
    // after it.
    QMap<int, QVector<int>> allowed;
    bool anyFormat = false;       // field 2 may hold any format code
    bool formatRepeated = false;  // the presentation's field 12 repeats field 2
    bool noMedium = false;        // the medium pointer is null
};

const QVector<int> kOne{1};
const QVector<int> kFlag{0, 1};

QVector<Row> rowsOf(const QString &app)
{
    if (app == QLatin1String("vok")) {
        // The trailing flags are positional: anyFormat, formatRepeated, noMedium. A row that needs
        // the last one must spell out the two before it.
        return {
            {"a save in a format", {{3, kOne}, {5, kOne}, {6, kOne}, {7, kOne}, {10, kFlag}}, true, true},
            {"the copy over its own file", {{3, kOne}, {6, kOne}, {7, kOne}, {10, kOne}, {12, {6, 7}}}},
            {"a save as an ordinary document", {{3, kOne}, {5, kOne}, {6, kOne}, {7, kOne}, {9, kFlag}}, false, false,
             true},
        };
    }
    if (app == QLatin1String("ux")) {
        return {
            {"a save in a format",
             {{3, kOne}, {5, kOne}, {6, kOne}, {7, kOne}, {10, kFlag}, {11, {-1}}, {12, kOne}, {14, kOne}, {17, kOne}},
             true},
            {"the copy over its own file", {{2, {10, 11}}, {3, kOne}, {6, kOne}, {7, kOne}, {10, kOne}}},
            {"a save as an ordinary document", {{3, kOne}, {5, kOne}, {6, kOne}, {7, kOne}, {9, kFlag}}, false, false,
             true},
        };
    }
    if (app == QLatin1String("pdf")) {
        return {
            {"the PDF protection save", {{3, kOne}, {6, kOne}, {7, kOne}, {8, kOne}, {14, kOne}}},
            {"the PDF save before a decryption", {{3, kOne}, {6, kOne}, {7, kOne}, {10, kOne}, {14, kOne}}},
            {"a save as an ordinary document", {{3, kOne}, {5, kOne}, {6, kOne}, {7, kOne}, {14, kOne}}},
        };
    }
    // Any other application name ends here. The first two rows differ in field 5 alone: 1 for a
    // save in a format, 0 for a save over its own file.
    return {
        {"a save in a format", {{3, kOne}, {5, kOne}, {6, kOne}, {7, kOne}, {10, kFlag}, {14, kOne}}, true},
        {"a save over its own file", {{3, kOne}, {6, kOne}, {7, kOne}, {10, kFlag}, {14, kOne}}, true},
        {"a save as an ordinary document", {{2, {-1}}, {3, kOne}, {5, kOne}, {6, kOne}, {7, kOne}, {9, kOne}, {14, kOne}}},
    };
}

int fieldCountOf(const QString &app)
{
    // The result is the number of the last field, counting the pointer as field 1, so 18 means 17
    // integers. The record handed in must be at least that long, as nothing checks its size.
    if (app == QLatin1String("vok"))
        return 18;
    if (app == QLatin1String("ux"))
        return 19;
    return 17;
}

QString describe(const QVector<int> &values)
{
    QStringList texts;
    for (int v : values)
        texts << QString::number(v);
    return texts.join(QStringLiteral(" or "));
}

} // namespace

QString saveRecordProblem(const QString &app, const void *params)
{
    if (!params)
        return QString();
    const auto *medium = *static_cast<const FileMedium *const *>(params);
    // The integers start directly behind the pointer. With 8-byte pointers field 2 is at offset 8,
    // field 3 at 12 and field 12 at 48.
    const auto *fields = reinterpret_cast<const std::int32_t *>(static_cast<const char *>(params) + sizeof(FileMedium *));
    const int count = fieldCountOf(app);
    auto value = [fields](int n) { return fields[n - 2]; };

    QString nearestName;
    QStringList nearest;
    bool first = true;
    for (const Row &row : rowsOf(app)) {
        QStringList wrong;
        if (row.noMedium && medium)
            wrong << QStringLiteral("the medium is given, not null");
        for (int n = 2; n <= count; ++n) {
            if (n == 2 && row.anyFormat)
                continue;
            if (n == 12 && row.formatRepeated) {
                if (value(12) != value(2))
                    wrong << QStringLiteral("field 12 is %1, not the format code %2").arg(value(12)).arg(value(2));
                continue;
            }
            // A field missing from the row must be 0, so a new row has to list each field that may
            // hold something else.
            const QVector<int> allowed = row.allowed.value(n, QVector<int>{0});
            if (!allowed.contains(value(n)))
                wrong << QStringLiteral("field %1 is %2, not %3").arg(n).arg(value(n)).arg(describe(allowed));
        }
        if (wrong.isEmpty())
            return QString();
        // Fewer differences win and a tie keeps the earlier row. The flag is needed because the
        // list starts empty, and no count is below 0.
        if (first || wrong.size() < nearest.size()) {
            nearest = wrong;
            nearestName = QLatin1String(row.name);
            first = false;
        }
    }
    return QStringLiteral("nearest row: %1; %2").arg(nearestName, nearest.join(QStringLiteral("; ")));
}
