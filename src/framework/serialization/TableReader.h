#pragma once

#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "framework/debugging/DebugMessenger.h"
#include "framework/serialization/CSVReader.h"

namespace Fenwold::Serialization {

/// How numbers are written; the defaults belong to no country.
struct NumberCulture {
    std::string DecimalPoint = ".";
    std::string GroupSeparator = ",";
    std::string CurrencySymbol = "¤";
};

class TableFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A header row, then rows of one key and its numbers. A cell that is not a number counts as 0.
class NumberTable {
public:
    /// Throws a `TableFormatError`.
    NumberTable(CSVReader& p_reader, const NumberCulture& p_culture);

    /// Column 0 is the first after the keys.
    float GetValue(std::size_t p_lineIndex, std::size_t p_columnIndex) const {
        return m_values.at(p_lineIndex).at(p_columnIndex);
    }

protected:
    std::span<const std::string> LineKeys() const { return m_keys; }
    std::span<const std::string> ColumnKeys() const { return std::span(m_header).subspan(1); }

private:
    std::vector<std::string> m_header;
    std::vector<std::string> m_keys;
    std::vector<std::vector<float>> m_values;
};

/// A table whose rows, and columns too, may be addressed by enumerations that its keys name.
template <class Line = std::size_t, class Column = std::size_t>
class TableReader : private NumberTable {
public:
    static TableReader ReadFromCSV(CSVReader p_reader, const NumberCulture& p_culture = {}) {
        return TableReader(p_reader, p_culture);
    }
    static TableReader ReadFromCSV(std::string_view p_input, char p_separator = ',',
                                   const NumberCulture& p_culture = {}) {
        return ReadFromCSV(CSVReader(p_input, p_separator), p_culture);
    }

    float GetValue(Line p_line, Column p_column) const {
        const std::size_t column = IndexOf(m_columns, p_column, "Invalid column: ");
        return NumberTable::GetValue(IndexOf(m_lines, p_line, "Invalid line: "), column);
    }

    /// The zero value for a text that names no member.
    template <class Key>
    static Key ParseValue(std::string_view p_text) {
        return engine::ParseEnum<Key>(p_text).value_or(Key{});
    }

private:
    TableReader(CSVReader& p_reader, const NumberCulture& p_culture)
        : NumberTable(p_reader, p_culture),
          m_lines(MapKeys<Line>(LineKeys())),
          m_columns(MapKeys<Column>(ColumnKeys())) {}

    template <class Key>
    static std::map<Key, std::size_t> MapKeys([[maybe_unused]] std::span<const std::string> p_texts) {
        std::map<Key, std::size_t> indices;
        if constexpr (std::is_enum_v<Key>) {
            for (std::size_t index = 0; index < p_texts.size(); ++index) {
                if (!indices.emplace(ParseValue<Key>(p_texts[index]), index).second) {
                    Debugging::DebugMessenger::LogWarning(
                        fmt::format("Line key {} present more than once", p_texts[index]));
                }
            }
        }
        return indices;
    }

    template <class Key>
    static std::size_t IndexOf([[maybe_unused]] const std::map<Key, std::size_t>& p_indices, Key p_key,
                               [[maybe_unused]] const char* p_complaint) {
        if constexpr (std::is_enum_v<Key>) {
            if (!p_indices.contains(p_key)) {
                throw std::invalid_argument(p_complaint + std::string(engine::EnumName(p_key)));
            }
            return p_indices.at(p_key);
        } else {
            return p_key;
        }
    }

    std::map<Line, std::size_t> m_lines;
    std::map<Column, std::size_t> m_columns;
};

}  // namespace Fenwold::Serialization
