/*
 * Loads a whole table at construction: the first record is the header, and each later one gives a
 * key and a row of floats. Cells are rewritten into plain number form before they are parsed.
 */
#include "framework/serialization/TableReader.h"

#include <cmath>

#include "engine/base/Strings.h"

namespace Fenwold::Serialization {
namespace {

/// As a spreadsheet may write it: "1,234.5", "¤3", "(4)" or "4-" for a negative.
float ParseCell(std::string_view p_cell, const NumberCulture& p_culture) {
    std::string text =
        engine::ReplaceAll(engine::ReplaceAll(p_cell, p_culture.CurrencySymbol, ""), p_culture.GroupSeparator, "");
    // Group separators must be gone before this step. With "." for groups and "," for decimals,
    // "1.234,5" becomes "1234,5" and then "1234.5"; the other order would lose the decimal point.
    text = engine::ReplaceAll(engine::Trim(text), p_culture.DecimalPoint, ".");
    if (text.starts_with('(') && text.ends_with(')')) {
        text = "-" + text.substr(1, text.size() - 2);
    } else if (text.ends_with('-') || text.ends_with('+')) {
        // Moves a trailing sign to the front, so "4-" becomes "-4".
        text = text.back() + text.substr(0, text.size() - 1);
    }
    const float value = engine::ParseFloat(text).value_or(0.0f);
    // Infinity and NaN count as 0 too.
    return std::isfinite(value) ? value : 0.0f;
}

}  // namespace

NumberTable::NumberTable(CSVReader& p_reader, const NumberCulture& p_culture) {
    if (!p_reader.CanRead()) {
        throw TableFormatError("No header found! check your input");
    }
    m_header = *p_reader.ReadLine();
    while (const std::optional<CSVReader::Record> line = p_reader.ReadLine()) {
        // Both counts include the key column.
        if (line->size() != m_header.size()) {
            throw TableFormatError(
                fmt::format("Invalid line length. Expected: {} Found: {}", m_header.size(), line->size()));
        }
        m_keys.push_back(line->front());
        std::vector<float>& row = m_values.emplace_back();
        for (const std::string& cell : std::span(*line).subspan(1)) {
            row.push_back(ParseCell(cell, p_culture));
        }
    }
}

}  // namespace Fenwold::Serialization
