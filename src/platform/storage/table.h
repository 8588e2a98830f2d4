// Maps a record to a table through one list of its fields.
//
//   const Table<Note> notes("note", {Column::Of<&Note::id>("id").AutoIncrement(), Column::Of<&Note::text>("text")});
//   notes.Select(database, "WHERE text = ?", text);
//
// A clause is the program's own text; whatever varies goes into its arguments.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/date_time.h"
#include "base/enum.h"
#include "platform/storage/database.h"

namespace platform {

/// Flags and enumerations are stored as their numbers, and dates as their ticks. A stored value that its field cannot
/// hold as the game writes it, such as text in a number's column, 2 for a flag or a number that no member of an
/// enumeration has, is damage of the file: reading it throws `DatabaseException` with that fault.
template <class T>
SqlValue ToSqlValue(const T& value) {
    if constexpr (std::is_same_v<T, DateTime>) {
        return value.ticks();
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(value);
    } else {
        return static_cast<std::int64_t>(value);
    }
}

struct Column {
    enum class Key { None, Primary, AutoIncrement };

    std::string_view name;
    std::string_view type;
    SqlValue (*get)(const void* record);
    void (*set)(void* record, const SqlValue& value);
    Key key = Key::None;
    bool isUnique = false;
    std::string_view indexName;
    /// The least number that the game stores in the column.
    std::int64_t least = std::numeric_limits<std::int64_t>::min();
    /// Whether the game stores a value in every row, so that a row without one is damage rather than its default.
    bool isRequired = false;

    template <auto Field>
    static Column Of(std::string_view name) {
        return OfField<Field>(name, Field);
    }

    Column PrimaryKey() const {
        return With([](Column& column) { column.key = Key::Primary; });
    }
    Column AutoIncrement() const {
        return With([](Column& column) { column.key = Key::AutoIncrement; });
    }
    /// Columns that name the same index are unique together. The default name is "{table}_{column}".
    Column Unique(std::string_view index = {}) const {
        return With([index](Column& column) {
            column.isUnique = true;
            column.indexName = index;
        });
    }
    Column AtLeast(std::int64_t minimum) const {
        return With([minimum](Column& column) { column.least = minimum; });
    }
    /// Only the record knows it: the table's column still takes null, as every column but its key does.
    Column Required() const {
        return With([](Column& column) { column.isRequired = true; });
    }

private:
    template <class Change>
    Column With(const Change& change) const {
        Column column = *this;
        change(column);
        return column;
    }

    /// A number that its field cannot hold would be read as another.
    template <class Number>
    static void CheckFits(std::int64_t value) {
        if (!std::in_range<Number>(value)) {
            throw DatabaseException("A stored number does not fit the field of its column");
        }
    }

    template <class T>
    static void CheckHeld(std::int64_t value) {
        if constexpr (std::is_same_v<T, bool>) {
            if (value != 0 && value != 1) {
                throw DatabaseException("A stored flag is neither 0 nor 1");
            }
        } else if constexpr (std::is_same_v<T, DateTime>) {
            if (!DateTime::IsInCalendar(value)) {
                throw DatabaseException("A stored date lies outside the calendar");
            }
        } else if constexpr (std::is_enum_v<T>) {
            CheckFits<std::underlying_type_t<T>>(value);
            if constexpr (NamedEnum<T>) {
                if (!IsDefined(static_cast<T>(value))) {
                    throw DatabaseException("A stored number names no member of the enumeration of its column");
                }
            }
        } else if constexpr (std::is_integral_v<T>) {
            CheckFits<T>(value);
        }
    }

    template <auto Field, class T, class Record>
    static Column OfField(std::string_view name, T Record::*) {
        using Stored = std::conditional_t<std::is_same_v<T, std::string>, std::string, std::int64_t>;
        return {name,
                std::is_same_v<T, std::string> ? "varchar"
                : std::is_same_v<T, DateTime>  ? "bigint"
                                               : "integer",
                [](const void* record) { return ToSqlValue(static_cast<const Record*>(record)->*Field); },
                [](void* record, const SqlValue& value) {
                    if (!std::holds_alternative<Stored>(value)) {
                        throw DatabaseException("A stored value does not have the type of its column");
                    }
                    if constexpr (std::is_same_v<Stored, std::int64_t>) {
                        CheckHeld<T>(std::get<Stored>(value));
                    }
                    static_cast<Record*>(record)->*Field = static_cast<T>(std::get<Stored>(value));
                }};
    }
};

/// What tables of all records share.
class TableCore {
public:
    TableCore(std::string_view name, std::vector<Column> columns);

    const std::string& name() const { return _name; }
    const std::vector<Column>& columns() const { return _columns; }

    /// Creates the table and its indexes where they are missing, and adds the columns that an existing one lacks.
    void CreateOrExtend(Database& database) const;

    template <class... Arguments>
    void Delete(Database& database, std::string_view clause = {}, const Arguments&... arguments) const {
        database.Write("DELETE FROM " + _quotedName + " " + std::string(clause), {ToSqlValue(arguments)...});
    }

protected:
    std::vector<SqlRow> SelectRows(Database& database, std::string_view clause, const SqlRow& arguments) const;
    /// Throws `DatabaseException` with the damage of the file for a value that the record cannot hold.
    void Fill(const Database& database, void* record, const SqlRow& row) const;
    void InsertRecord(Database& database, void* record) const;
    void ReplaceRecord(Database& database, const void* record) const;

private:
    void AddMissingColumns(Database& database) const;
    void CreateIndexes(Database& database) const;
    void WriteRow(Database& database, std::string_view verb, const SqlRow& row) const;
    SqlRow RowOf(const void* record) const;

    std::string _name;
    std::string _quotedName;
    std::vector<Column> _columns;
    std::string _columnList;
};

template <class Record>
class Table : public TableCore {
public:
    using TableCore::TableCore;

    /// A null leaves its field at the default.
    template <class... Arguments>
    std::vector<Record> Select(Database& database, std::string_view clause = {}, const Arguments&... arguments) const {
        std::vector<Record> records;
        for (const SqlRow& row : SelectRows(database, clause, {ToSqlValue(arguments)...})) {
            Fill(database, &records.emplace_back(), row);
        }
        return records;
    }

    /// Gives the record its auto-increment key, if it has one.
    void Insert(Database& database, Record& record) const { InsertRecord(database, &record); }

    /// Takes the place of any row with the same key or the same unique values.
    void InsertOrReplace(Database& database, const Record& record) const { ReplaceRecord(database, &record); }
};

}  // namespace platform
