// Maps a record to a table through one list of its fields.
//
//   const Table<Note> notes("note", {Column::Of<&Note::id>("id").AutoIncrement(), Column::Of<&Note::text>("text")});
//   notes.Select(database, "WHERE text = ?", text);
//
// A clause is the program's own text; whatever varies goes into its arguments.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/date_time.h"
#include "platform/storage/database.h"

namespace platform {

/// Flags and enumerations are stored as their numbers, and dates as their ticks.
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

    template <auto Field>
    static Column Of(std::string_view name) {
        return OfField<Field>(name, Field);
    }

    Column PrimaryKey() const { return {name, type, get, set, Key::Primary, false, {}}; }
    Column AutoIncrement() const { return {name, type, get, set, Key::AutoIncrement, false, {}}; }
    /// Columns that name the same index are unique together. The default name is "{table}_{column}".
    Column Unique(std::string_view index = {}) const { return {name, type, get, set, key, true, index}; }

private:
    /// A number that its field cannot hold would be read as another.
    template <class Number>
    static void CheckFits(std::int64_t value) {
        if (!std::in_range<Number>(value)) {
            throw DatabaseException("A stored number does not fit the field of its column");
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
                    if constexpr (std::is_enum_v<T>) {
                        CheckFits<std::underlying_type_t<T>>(std::get<Stored>(value));
                    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
                        CheckFits<T>(std::get<Stored>(value));
                    }
                    static_cast<Record*>(record)->*Field = static_cast<T>(std::get<Stored>(value));
                },
                Key::None,
                false,
                {}};
    }
};

/// What tables of all records share.
class TableCore {
public:
    TableCore(std::string_view name, std::vector<Column> columns);

    /// Creates the table and its indexes where they are missing, and adds the columns that an existing one lacks.
    void CreateOrExtend(Database& database) const;

    template <class... Arguments>
    void Delete(Database& database, std::string_view clause = {}, const Arguments&... arguments) const {
        database.Write("DELETE FROM " + _quotedName + " " + std::string(clause), {ToSqlValue(arguments)...});
    }

protected:
    std::vector<SqlRow> SelectRows(Database& database, std::string_view clause, const SqlRow& arguments) const;
    void Fill(void* record, const SqlRow& row) const;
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
            Fill(&records.emplace_back(), row);
        }
        return records;
    }

    /// Gives the record its auto-increment key, if it has one.
    void Insert(Database& database, Record& record) const { InsertRecord(database, &record); }

    /// Takes the place of any row with the same key or the same unique values.
    void InsertOrReplace(Database& database, const Record& record) const { ReplaceRecord(database, &record); }
};

}  // namespace platform
