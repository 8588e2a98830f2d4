/*
 * Builds SQL from a list of column descriptions, and moves records to and from SQLite rows through
 * each column's getter and setter. The order of the columns, fixed at construction, is shared by
 * the column list and by the rows written and read, so values are matched by position, not by
 * name. The schema has to be brought up to date before rows are read or written. Records travel as
 * untyped pointers, so each must be of the type that the columns were made for.
 */
#include "platform/storage/table.h"

#include <limits>
#include <map>

#include "base/format.h"

namespace platform {
namespace {

std::string QuotedName(std::string_view name) {
    return Concat('"', name, '"');
}

/// A stored value for the log, cut short where it is long.
std::string Shown(const SqlValue& value) {
    // Counted in bytes: a text of 40 is shown whole, one of 41 as its first 40 and an ellipsis.
    constexpr std::size_t kShownLength = 40;
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return Concat(*number);
    }
    if (std::holds_alternative<std::monostate>(value)) {
        return "null";
    }
    const std::string& text = std::get<std::string>(value);
    return text.size() <= kShownLength ? Concat("'", text, "'") : Concat("'", text.substr(0, kShownLength), "…'");
}

// An auto-increment id becomes "id" integer primary key autoincrement not null. Uniqueness is left
// to the indexes, and a required value to Fill.
std::string ColumnDeclaration(const Column& column) {
    return Concat(QuotedName(column.name), " ", column.type, column.key == Column::Key::None ? "" : " primary key",
                  column.key == Column::Key::AutoIncrement ? " autoincrement" : "",
                  column.key == Column::Key::None ? "" : " not null");
}

}  // namespace

TableCore::TableCore(std::string_view name, std::vector<Column> columns)
    : _name(name), _quotedName(QuotedName(name)), _columns(std::move(columns)) {
    std::vector<std::string> names;
    for (const Column& column : _columns) {
        names.push_back(QuotedName(column.name));
    }
    _columnList = Join(names, ", ");
}

void TableCore::CreateOrExtend(Database& database) const {
    // A view or an index of the table's name, which no write could change, is left by another program.
    const std::vector<SqlRow> kinds =
        database.Query("SELECT type FROM sqlite_master WHERE name = ? COLLATE NOCASE", {_name});
    // No row means that the name is free, and the table is made below.
    if (!kinds.empty() && kinds.front() != SqlRow{std::string("table")}) {
        throw DatabaseException(Concat(_name, " is no table"), {LocalFault::Kind::Damaged, database.path()});
    }
    std::vector<std::string> declarations;
    for (const Column& column : _columns) {
        declarations.push_back(ColumnDeclaration(column));
    }
    // An existing table stays as it is, even with fewer columns, so the missing ones are added
    // next. Indexes come last, since they may name a column just added.
    database.Write(Concat("CREATE TABLE IF NOT EXISTS ", _quotedName, " (", Join(declarations, ", "), ")"));
    AddMissingColumns(database);
    CreateIndexes(database);
}

void TableCore::AddMissingColumns(Database& database) const {
    const std::string lookUp = "SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE";
    for (const Column& column : _columns) {
        if (database.Query(lookUp, {_name, std::string(column.name)}).empty()) {
            // Older rows hold null in the new column, which Fill reports as damage if the column
            // is required. SQLite cannot add a primary key this way, so the key has to be there
            // from the table's creation.
            database.Write(Concat("ALTER TABLE ", _quotedName, " ADD COLUMN ", ColumnDeclaration(column)));
        }
    }
}

void TableCore::CreateIndexes(Database& database) const {
    std::map<std::string, std::vector<std::string>> indexes;
    for (const Column& column : _columns) {
        if (column.isUnique) {
            const std::string index =
                column.indexName.empty() ? Concat(_name, "_", column.name) : std::string(column.indexName);
            // A unique "text" of table "note" that names no index goes to "note_text".
            indexes[index].push_back(QuotedName(column.name));
        }
    }
    for (const auto& [index, columns] : indexes) {
        // An existing index is recognised by its name alone, so changing the columns under the
        // same name has no effect on a database that has it.
        database.Write(Concat("CREATE UNIQUE INDEX IF NOT EXISTS ", QuotedName(index), " ON ", _quotedName, " (",
                              Join(columns, ", "), ")"));
    }
}

std::vector<SqlRow> TableCore::SelectRows(Database& database, std::string_view clause, const SqlRow& arguments) const {
    return database.Query(Concat("SELECT ", _columnList, " FROM ", _quotedName, " ", clause), arguments);
}

void TableCore::Fill(const Database& database, void* record, const SqlRow& row) const {
    for (std::size_t index = 0; index < _columns.size(); ++index) {
        const Column& column = _columns[index];
        const SqlValue& value = row[index];
        if (std::holds_alternative<std::monostate>(value) && !column.isRequired) {
            continue;
        }
        try {
            if (std::holds_alternative<std::monostate>(value)) {
                throw DatabaseException("A column that the game always fills holds no value");
            }
            const auto* number = std::get_if<std::int64_t>(&value);
            // Text skips this check and is left to the setter. With a least of 1, a stored 0 is
            // damage and 1 passes.
            if (number && *number < column.least) {
                throw DatabaseException(
                    Concat("A stored number is less than ", column.least, ", the least of its column"));
            }
            column.set(record, value);
        } catch (const DatabaseException& failure) {
            // The game never writes such a value: a sound copy of the file mends it, where a retry cannot.
            throw DatabaseException(Concat(failure.message(), ": ", _name, ".", column.name, " holds ", Shown(value)),
                                    {LocalFault::Kind::Damaged, database.path()});
        }
    }
}

void TableCore::InsertRecord(Database& database, void* record) const {
    SqlRow row = RowOf(record);
    const Column* assigned = nullptr;
    for (std::size_t index = 0; index < _columns.size(); ++index) {
        if (_columns[index].key == Column::Key::AutoIncrement) {
            assigned = &_columns[index];
            // Null makes SQLite choose the number, whatever the record holds in its key.
            row[index] = std::monostate();
        }
    }
    // SQLite numbers the row past the greatest number that the table has held, and refuses it, as though the disk
    // were full, once that is the last there is. The game never comes near it: the file is damaged.
    if (assigned) {
        // The sequence also remembers deleted rows: with 7 there and 5 as the greatest rowid, the
        // result is 7. Each coalesce gives 0 for a missing value, since SQLite's max of several
        // arguments is null if one is.
        const std::vector<SqlRow> greatest = database.Query(
            Concat("SELECT max(coalesce((SELECT CAST(seq AS INTEGER) FROM sqlite_sequence WHERE name = ?), 0), "
                   "coalesce((SELECT max(rowid) FROM ",
                   _quotedName, "), 0))"),
            {_name});
        const auto* number =
            greatest.empty() || greatest[0].empty() ? nullptr : std::get_if<std::int64_t>(&greatest[0][0]);
        if (number && *number == std::numeric_limits<std::int64_t>::max()) {
            throw DatabaseException(Concat("The numbers of the rows of ", _name, " have come to their end"),
                                    {LocalFault::Kind::Damaged, database.path()});
        }
    }
    WriteRow(database, "INSERT", row);
    if (assigned) {
        try {
            // Read before another insert can change it. The setter checks the range: a signed
            // 32-bit field refuses 2147483648.
            assigned->set(record, database.lastInsertId());
        } catch (const DatabaseException& failure) {
            throw DatabaseException(
                Concat(failure.message(), ": ", _name, ".", assigned->name, " was given ", database.lastInsertId()),
                {LocalFault::Kind::Damaged, database.path()});
        }
    }
}

void TableCore::ReplaceRecord(Database& database, const void* record) const {
    // Even an auto-increment key goes in as the record holds it, and nothing is written back to
    // the record.
    WriteRow(database, "INSERT OR REPLACE", RowOf(record));
}

void TableCore::WriteRow(Database& database, std::string_view verb, const SqlRow& row) const {
    // One placeholder for each value, so the row must be as long as the column list and in its
    // order.
    const std::vector<char> placeholders(row.size(), '?');
    database.Write(Concat(verb, " INTO ", _quotedName, " (", _columnList, ") VALUES (", Join(placeholders, ", "), ")"),
                   row);
}

SqlRow TableCore::RowOf(const void* record) const {
    SqlRow row;
    for (const Column& column : _columns) {
        row.push_back(column.get(record));
    }
    return row;
}

}  // namespace platform
